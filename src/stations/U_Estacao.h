#pragma once
// A weighing station without its widgets: its state, its devices, its queries and the handlers
// of its screen, written once for the three stations. What differs comes from the station's
// profile; what the operator sees goes through TTelaEstacao. The screen's handlers delegate here.

#include "core/Query.h"
#include "devices/U_DispositivosEstacao.h"
#include "stations/U_CodigoEtiqueta.h"
#include "stations/U_ContextoEstacao.h"
#include "stations/U_DadosEtiquetaEstacao.h"
#include "stations/U_EnderecoEstacao.h"
#include "stations/U_EtiquetaEstacao.h"
#include "stations/U_GancheiraEstacao.h"
#include "stations/U_GravacaoEstacao.h"
#include "stations/U_GuardaEstacao.h"
#include "stations/U_LeituraGenerica.h"
#include "stations/U_PerfilEstacao.h"
#include "stations/U_ProdutoEstacao.h"
#include "stations/U_TelaEstacao.h"

#include <QDateTime>
#include <QObject>

#include <cstdint>
#include <optional>
#include <utility>

// The current carcass and the last scale reading (the net weight is TEstadoPesagem's).
struct TLeituraAtual {
    double idLinhaProducao = 0;
    int32_t idRegistroAbate = 0;  // 0 = none
    int32_t banda = 0;            // 1 or 2; 0 = none
    int32_t tipoPeca = 0;         // 1, 2, 3; 9 the bare "PA"; 0 = none
    int32_t idCarcacaPesagem = 0;
    QString sexoCarcaca;
    QVariant dataAbate;  // null = none
    bool etiquetaLida = false;
    int32_t diasValidade = 0;
    QString numeroCaixa;
    QString codigoFabrica;
    QString historicoEstoque;
    QString produtoAoEntrar;
    QString produtoAoSair;
    QDateTime dataAbertura;
};

class TEstacao : public QObject, public TEstacaoPesagem {
    Q_OBJECT
public:
    TEstacao(const TPerfilEstacao& perfil, TContextoEstacao& contexto, TTelaEstacao& tela,
             QObject* parent = nullptr);
    ~TEstacao() override;

    const TPerfilEstacao& perfil() const { return perfil_; }
    TContextoEstacao& contexto() { return contexto_; }
    TTelaEstacao& tela() { return tela_; }
    TDispositivosEstacao& dispositivos() { return dispositivos_; }
    TLeituraGenerica& leitura() { return leituraGenerica_; }

    // Lifecycle.
    void FormCreate();
    void FormShow();
    void FormClose();

    // Weighing open ("F1-E&ncerrar Pesagem") or closed.
    bool PesagemAberta() const { return pesagemAberta_; }
    void btnAbrirPesagemClick();
    void chkManualClick();

    // Reader and label (the label checks are in U_ValidaEtiqueta.cpp).
    void ComDataPacketLeitorPacket(const QString& pacote);
    void TrataCodigoLido();
    void edtManualIDExit();
    // Reading-time checks; true when an error occurred.
    bool ValidaEtiquetaProduto(TCampoEstacao origem, const QString& etiqueta);
    // Confirmation-time check; sets erro, erro_codigo_barras and the carcass fields.
    void LerEtiqueta();
    void LocalizaParametros(int campo_chave, const QString& coluna_relacionada);

    // Product and tare.
    void edtProdutoEnter();
    void edtProdutoExit();
    // btnProdutoClick before its lookup: keeps the product as entered and answers the lookup's
    // statement (only numbers the station holds go into it); empty after a refusal.
    QString IniciaPesquisaProduto();
    void edtTaraExit();
    // false: the tare was refused (the product stays without tare and unarmed).
    bool CalculaTara();
    static double BuscaSequencialProduto(const QString& codigo);
    // The same, from the product query when it stands on that code.
    double SequencialProduto(const QString& codigo) const;
    // The chosen product, its tare and the reasons it accepts.
    const TProdutoEstacao& produto() const { return produto_; }
    TProdutoEstacao& produto() { return produto_; }

    // Storage address: false keeps the focus on the combo.
    bool cbxEnderecamentoExit();
    const TEnderecoEstacao& endereco() const { return endereco_; }

    // limpaProduto: at the hook-rack stations, refresh the grids first (nothing else differs).
    void LimpaLeitura(bool limpaProduto);

    // The hook rack (U_GancheiraEstacao.cpp): F6 starts a new one or continues the last.
    void btnGancheiraClick();
    // true: address, product and tare usable again, product cleared; false: all three locked.
    void LiberaCampos(bool liberar);
    // A dialog of the station is up (the hook-rack stations' reversal): the readings stop.
    void SuspendeLeituras();
    // It closed: after a reversal (estornou) the station waits in reversal mode until the scale
    // is emptied; an open weighing reads again (without a label, only with a product), and what
    // the scale sent meanwhile is dropped.
    void RetomaLeituras(bool estornou);
    // A character typed in the product field: the readings stop until the product is taken.
    void ProdutoDigitado();
    // The 5-second timer after a confirmation: the waiting message again.
    void tmMensagemTimer();
    // "Aguardando Pesagem Produto..." while the readings are armed and nothing failed.
    void MostraEspera();
    // A new pallet for the next piece, the inputs unlocked (the smaller cuts' pallet start).
    void IniciaNovoPallet();
    // "Gancheira" ticked (hook racks, one pallet each) or not (a pallet for every piece).
    void chkGancheiraClick(bool marcado);
    // The hook rack: its pallet, whether that pallet's row is still to be written, its pieces.
    const TGancheiraEstacao& gancheira() const { return gancheira_; }
    TGancheiraEstacao& gancheira() { return gancheira_; }
    // The hook-rack label of a pallet; true when a job was handed to the generator.
    bool ImprimeEtiquetaPallet(double pallet);

    // The carcass guard and the side panel (U_GuardaEstacao).
    const TGuardaEstacao& guarda() const { return guarda_; }

    // The order field of a station that chooses its order (U_OrdemEstacao.cpp).
    void edtOrdemProducaoEnter();
    // btnOrdemProducaoClick before its lookup: the lookup's statement.
    QString IniciaPesquisaOrdem();
    // false: the focus stays in the order field.
    bool edtOrdemProducaoExit();
    // The order weighed for: the number in the order field (0 when it holds none) where the
    // station has one, else the list's.
    int OrdemProducao() const;

    // Piece traceability decided by the chosen product's order (U_PecasEstacao.cpp).
    void VerificaControlePecas();
    // The same decision from the sales order of the order's first weighing (a station whose
    // product comes from the carcass, which decides from its grid).
    void DecideControlePecas(const QVariant& idOrdemVenda);
    bool UtilizaControlePC() const { return utilizaControlePC_; }
    // Refuses the weighing (erro) when the order's input pieces are used up.
    void ValidaSaldoPecas();

    // The confirmation (U_ConfirmaEstacao.cpp, U_GravaPesagem.cpp).
    void btnConfirmaClick();
    void ValidaQuantidadeOP(const TQuery& ordemAtiva);
    void ValidaProdutoRendimento();
    // Answers whether the weighing may go on (a refusal was shown otherwise).
    bool ValidaQuartoTraseiro(int tipoPeca, const TRegistro& contagens);
    // The stock label of a lot; p_setar2Via = 1 makes it a second copy with reason
    // p_idMotivo2Via; numeroCaixa, when known, is the box a notice of an unprinted label names.
    // True when a job was handed to the generator.
    bool Imprime_Etiquetas(double p_id_lote_entrada, double p_id_idioma, double p_setar2Via,
                           double p_idMotivo2Via, const QString& numeroCaixa = {});
    // What the station gives its stock-label jobs (its hooks), as Imprime_Etiquetas uses it.
    TEstacaoEtiqueta EstacaoEtiqueta(const QString& numeroCaixa = {});
    // The stock label number of the weighing being stored.
    QString NumeroCaixaConfirmacao(double sequencia);
    QDate DataValidade() const;
    void LeituraGenerica(const QString& vString);

    // What the screen, the collaborators beside the station and tests read.
    const TLeituraAtual& LeituraAtual() const { return leituraAtual_; }
    const TEstadoPesagem& Estado() const { return estado_; }
    // Whether the station prints a label for every piece, or for those of products that ask.
    bool ProcessoEtiqueta() const { return processoEtiqueta_; }
    bool ProcessoEtiquetaProduto() const { return processoEtiquetaProduto_; }
    // The last code the confirmation checked.
    const QString& CodigoLido() const { return CodBarra; }
    const QString& NomeTerminal() const { return nomeTerminal; }
    // The stock-label layout the last confirmation found active.
    double IdLayout() const { return id_layout; }
    // The label code items of the length LocalizaParametros last looked up.
    const TQuery& ParametrosCodigoBarras() const { return dadosEtiqueta_.ParametrosCodigoBarras(); }

    // A weight the station takes as its scale routine would have left it (a station driven
    // without its scale: the headless tools and benchmarks).
    void PesoNaBalanca(double liquido) { estado_.pesoLiquido = liquido; }
    // A reversal at work: no scale reading may confirm a weighing until it ends.
    void EntraEmEstorno();
    void SaiDoEstorno();

    // TEstacaoPesagem: the scale routine's view of the station.
    std::optional<double> ValorTara() const override { return tela_.ValorTara(); }
    void MostraPesos(const QString& bruto, const QString& tara, const QString& liquido) override {
        tela_.MostraPesos(bruto, tara, liquido);
    }
    void LiberaConfirmacao(bool liberar) override { tela_.LiberaConfirmacao(liberar); }
    bool PesagemAutomatica() const override { return tela_.PesagemAutomatica(); }
    void ClicaConfirma() override { tela_.ClicaConfirma(); }
    void MostraMensagem(const QString& texto) override { tela_.DefineMensagem(texto); }
    bool CampoChavePreenchido() const override;
    bool DadosEtiquetaAbertos() const override;
    bool ProdutoAberto() const override;
    bool LeituraPendente() const override;
    void PecaSaiuSemConfirmacao() override;

    // A column of the carcass data; null while they are not loaded.
    QVariant DadoEtiqueta(const QString& coluna) const;

private:
    // TEstacaoPesagem: the scale routine works on the station's state.
    TEstadoPesagem& EstadoPesagem() override { return estado_; }

    bool leitorSerial() const;
    TCampoEstacao campoDaPeca() const;
    void verificaParametros();
    double layoutAtivoDaEstacao(double layout) const;
    void carregaDispositivos();
    bool aceitaProduto();
    // Steps of the reading-time check. Their reads go ahead in three round trips: those the label
    // alone decides, those its carcass data decide, and those of the product found.
    void antecipaEtiqueta(TAntecipacao& antecipacao, const QString& codigo) const;
    void antecipaDadosEtiqueta(TAntecipacao& antecipacao, const QString& codigo) const;
    std::vector<std::unique_ptr<TQuery>> consultasDoProduto(const QString& codigo,
                                                            double sequencial) const;
    std::unique_ptr<TQuery> consultaConferencia(const TEtiquetaRastreabilidade& e) const;
    std::unique_ptr<TQuery> consultaOrdemMateriaPrima() const;
    std::unique_ptr<TQuery> consultaGrupo(const QString& codigo) const;
    std::unique_ptr<TQuery> consultaRegrasDoProduto(const QString& produto,
                                                    double sequencial) const;
    bool regraConferencia(const TEtiquetaRastreabilidade& e);
    void abreDadosEtiqueta(const TEtiquetaRastreabilidade& e);
    bool ordemDaMateriaPrima();
    // Both answer whether they proposed a product (and ran its exit handler).
    bool regraGrupo(const QString& codigo, bool& erro);
    bool propoeCandidato(TCampoEstacao origem);
    void propoeProduto(const QString& codigo);
    void regrasDoProduto(TCampoEstacao origem, bool& erro);
    // Steps of the confirmation-time check; true (or false for registroDaEtiqueta) stops it.
    bool codigoValido();
    bool registroDaEtiqueta();
    bool jaLida(const QString& campo);
    bool abatidaHaMuito();
    bool composicaoLida();
    void carcacaEMotivos();
    void recusaMotivos(TQuery& anomalias);
    void recusaCodigo(const QString& texto, bool limpaProduto);
    // Steps of the confirmation.
    // Its independent reads sent together, as the steps will ask them (state as it stands now):
    // each step's own statement then takes its answer.
    void antecipaConfirmacao(TAntecipacao& antecipacao) const;
    std::unique_ptr<TQuery> consultaOrdem(bool comQuantidade) const;
    std::unique_ptr<TQuery> consultaRegistroDaEtiqueta(qint64 idRegistroAbate, int banda) const;
    static std::unique_ptr<TQuery> consultaCarcaca(qint64 idRegistroAbate);
    std::unique_ptr<TQuery> consultaRendimento(double sequencial, qint64 idRegistroAbate,
                                               int tipoPeca) const;
    std::unique_ptr<TQuery> consultaItem(double sequencial) const;
    void falhaConfirmacao(const QString& texto, int tamanho);
    double verificaConfirmacao();
    void verificaOrdem();
    void verificaParametrosConfirmacao();
    void rendimentoDaPeca(double sequencial);
    void verificaLimitesPeso(const TRegistro& itemOrdem);
    bool quartoTraseiro(double sequencialProduto) const;
    void avancaGancheira();
    void novoPallet();
    std::optional<QString> grava(double sequencial, TAntecipacao& antecipacao);
    // After the commit, the reads that follow a stored piece (the label's parameters, the grids)
    // in one round trip.
    void antecipaDepoisDaGravacao(TAntecipacao& antecipacao);
    std::optional<QString> falhaGravacao();
    bool pesagemGravada(double idQuarteio);
    TRegistro antesDaGravacao(double sequencial);
    // The weighing's values as the confirmation decided them (TGravacaoEstacao writes them).
    TValoresPesagem valoresPesagem(double sequencial, double idIdioma);
    QString linhaSucesso() const;

    TLeituraAtual leituraAtual_;
    TEstadoPesagem estado_;
    bool erro_codigo_barras = false;
    bool processoEtiqueta_ = false;
    bool processoEtiquetaProduto_ = false;
    QString CodBarra;
    int32_t qtd_dig = 0;
    QString nomeTerminal;
    double tipo_movimento_entrada = 0;
    double tipo_movimento_saida = 0;
    QString especie_movimento;
    double id_layout = 0;
    double id_parametro_lote = 0, id_item_tabela_pcp = 0;
    double id_especie = 0, id_linha_abate = 0;
    QString descricao_especie, descricao_linha;
    int OrdemNaEntrada = 0;
    QDate DataMovimentoAbertura;  // the list's movement date at opening
    TBalanca objBalanca;

    TQuery Q_ParametroNumeroEtiqueta;

    const TPerfilEstacao& perfil_;
    TContextoEstacao& contexto_;
    TTelaEstacao& tela_;
    TDispositivosEstacao dispositivos_;
    TLeituraGenerica leituraGenerica_;
    TGancheiraEstacao gancheira_{tela_};
    TEnderecoEstacao endereco_{perfil_, contexto_, tela_};
    TGuardaEstacao guarda_{perfil_, contexto_, tela_};
    TProdutoEstacao produto_{perfil_.produto, contexto_};
    TDadosEtiquetaEstacao dadosEtiqueta_;
    bool pesagemAberta_ = false;
    bool utilizaControlePC_ = false;
    bool propondoProduto_ = false;  // the label check proposes a product
    double layoutVerificado_ = 0;   // found active by this confirmation
    QDate diaDoRegistro_;           // the server's day when the label's record was read
};
