#pragma once
// One workstation's scale and reader settings, loaded from the suite's database by company and
// workstation name (and scale item).

#include <QString>
#include <QVariant>

#include <cstdint>

enum TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum TControleFluxo { cfNenhum, cfHardware, cfSoftware };

// Database texts, compared after upper-casing: "NENHUM", "PAR", "ÍMPAR", "MARCA"; anything else
// is space parity.
TParidadePeriferico ParidadeDeTexto(const QString& texto);
// "NENHUM", "HARDWARE", "SOFTWARE"; anything else is none.
TControleFluxo ControleFluxoDeTexto(const QString& texto);

struct TParametrizacaoPeriferico {
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;
    QString Balanca;
    QString TipoRotinaBalanca;
    QString PortaComunicacao;
    int32_t TempoEspera = 0;
    QString CaracterEstab;
    QString CaracterOsc;
    QString MascaraStringPeso;
    int32_t UtilizaEstabilizacaoBalanca = 1;
    int32_t UtilizaEstabilizacaoBalancao = 1;
    int32_t TamanhoBuffer = 0;
    int32_t TamanhoString = 0;
    int32_t NumeroDecimais = 0;
    int32_t CaracterInicio = 0;
    int32_t CaracterFim = 0;
    int32_t PosicoesInicioPeso = 0;
    int32_t PosicoesInicioEstab = 0;
    int32_t QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    // The scale's capacity in kg (CAPACIDADE_PESO, item wins); 0 = none. A heavier reading is
    // invalid, like a malformed message.
    double CapacidadeBalanca = 0;
    int32_t BitsSegundos = 0;
    int32_t BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    int32_t IntervaloPeso = 0;
    QString PortaComunicacaoLeitor;
    QString TipoLeitor;
    QString StringInicioLeitor;
    QString StringFimLeitor;
    int32_t BitsSegundosLeitor = 0;
    int32_t BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    int32_t EnviarFeedBackLeitorSerial = 0;
    int32_t FormaEnvioPeso = 0;
    int32_t PosicaoInicioIndicadorPesagem = 0;
    int32_t TamanhoIndicadorPesagem = 0;
    int32_t AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    int32_t BitsSegundosLeitor2 = 0;
    int32_t BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    int32_t EnviarFeedBackLeitorSerial2 = 0;
    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    int32_t BitsSegundosLeitorPH = 0;
    int32_t BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    int32_t TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    int32_t TamanhoMedicaoPH = 0;
    int32_t PosicaoInicioMedicaoPH = 0;
    int32_t NumeroDecimaisMedicaoPH = 0;
    bool UsaSpoolImpressaoEtiqueta = false;
    int32_t TerminalSemPortaSerial = 0;
    int32_t utilizaRFID = 0;
    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr;
    QString EquipClasCarcFimStr;
    QString EquipClasPortaComunicacao;
    int32_t EquipClasBitsSegundos = 0;
    int32_t EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0;
    TParidadePeriferico EquipClasParidade = ppNenhum;
    TControleFluxo EquipClasControleFluxo = cfNenhum;
    int16_t PosicaoInicialToucinho = 0;
    int16_t TamanhoToucinho = 0;
    int16_t PosicaoInicialLombo = 0;
    int16_t TamanhoLombo = 0;
    int16_t PosicaoCarneMagra = 0;
    int16_t TamanhoCarneMagra = 0;
    int16_t ComandoLeituraPrix = 0;
    int16_t protocoloBalancaPrix = 0;
    int16_t trocarProdBalancaZerada = 0;
    int16_t protocoloCapturaPeso = 0;
    QString portaImpressora1;
    QString portaImpressora2;
    QString balancaComunicacao;  // "S" serial scale, "I" network scale, anything else none
    QString balancaIP;
    int16_t balancaIpPorta = 0;
    int16_t terminalDIF = 0;
    int16_t detectar_porta_serial = 0;
    QVariant id_parametro_balanca_item = 0;
    QVariant id_parametro_balanca = 0;
};

// Loads the settings of a company's workstation. itemBalanca 0 takes the workstation's default
// scale item (or the workstation alone when it has no items). Database errors reach the caller.
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(int codigoEmpresa,
                                                          const QString& nomeEstacao,
                                                          int itemBalanca);
