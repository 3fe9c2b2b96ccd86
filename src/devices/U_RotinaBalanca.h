#pragma once
// Scale reading: TBalanca turns one scale message into a weight and a stable/unstable verdict;
// TLeituraGenerica runs the stations' routine LeituraGenerica for each message, written once and
// driving a station through TEstacaoPesagem. The three stations differ only by TVarianteLeitura.

#include "U_ParametrizacaoPeriferico.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <optional>

// The digits of a text, in order.
QString SomenteDigitos(QStringView texto);

class TBalanca {
public:
    int16_t PosicaoCaracterEstabilizacao() const { return FPosicaoCaracterEstabilizacao; }
    void setPosicaoCaracterEstabilizacao(int16_t v) { FPosicaoCaracterEstabilizacao = v; }
    const QString& CaracterPesoEstavel() const { return FCaracterPesoEstavel; }
    void setCaracterPesoEstavel(const QString& v) { FCaracterPesoEstavel = v; }
    int16_t PosicaoInicioPeso() const { return FPosicaoInicioPeso; }
    void setPosicaoInicioPeso(int16_t v) { FPosicaoInicioPeso = v; }
    int16_t TamanhoPeso() const { return FTamanhoPeso; }
    void setTamanhoPeso(int16_t v) { FTamanhoPeso = v; }
    int16_t CasasDecimaisPeso() const { return FCasasDecimaisPeso; }
    void setCasasDecimaisPeso(int16_t v) { FCasasDecimaisPeso = v; }
    // 1 = stability character, 0 = repeated identical weights, anything else = never stable.
    int16_t UtilizaEstabilizacaoBalanca() const { return FUtilizaEstabilizacaoBalanca; }
    void setUtilizaEstabilizacaoBalanca(int16_t v) { FUtilizaEstabilizacaoBalanca = v; }
    int16_t QuantidadeVerificacoesPeso() const { return FQuantidadeVerificacoesPeso; }
    void setQuantidadeVerificacoesPeso(int16_t v) { FQuantidadeVerificacoesPeso = v; }

    double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }
    bool StringProcessada() const { return FStringProcessada; }

    // Parses one message; afterwards Peso and PesoEstavel hold the result. A weight field that is
    // not a plain unsigned number keeps the previous weight (and counts as a repetition).
    void processarString(QStringView stringBalanca);

    int32_t QuantidadeVezesPesoVerificado = 0;

private:
    double ExtraiPeso(QStringView mensagem) const;

    int16_t FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    int16_t FPosicaoInicioPeso = 0;
    int16_t FTamanhoPeso = 0;
    int16_t FCasasDecimaisPeso = 0;
    int16_t FUtilizaEstabilizacaoBalanca = 0;
    int16_t FQuantidadeVerificacoesPeso = 0;
    double FPesoAnterior = 0;
    double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoEstavelAnterior = false;
};

// The seven message settings of a station's scale, from its peripheral settings.
void ConfiguraBalanca(TBalanca& balanca, const TParametrizacaoPeriferico& p);
// The scale framer's start and stop texts: the character of each code, empty for 0.
QString TextoCaracter(int32_t codigo);

// The station state the routine reads and changes (fields of the station).
struct TEstadoPesagem {
    bool Pesando = false;              // readings are acted on
    bool Nova_Pesagem = false;         // armed for a new piece
    double PesoMinimoNovaPesagem = 0;  // kg
    bool Estorno = false;              // hook-rack stations: reversal mode
    bool pesandoNovoPallet = false;    // hook-rack stations: a new hook rack is being started
    double pesoGancheiraOLD =
        0;                   // hook-rack stations: gross weight before the piece (0 = use the tare)
    bool erro = false;       // the step under way found an error
    double pesoLiquido = 0;  // net weight confirmation reads (pesoLiquido / PesoPeca)
};

// What the routine needs of a station's screen.
class TEstacaoPesagem {
public:
    virtual ~TEstacaoPesagem() = default;
    virtual TEstadoPesagem& EstadoPesagem() = 0;
    // The tare field in kg; empty when it cannot be read.
    virtual std::optional<double> ValorTara() const = 0;
    // txtPesoBruto, txtTara, txtPesoLiquido.
    virtual void MostraPesos(const QString& bruto, const QString& tara, const QString& liquido) = 0;
    // true: lamp enabled and on, btnConfirma enabled; false: btnConfirma disabled, lamp off.
    virtual void LiberaConfirmacao(bool liberar) = 0;
    virtual bool PesagemAutomatica() const = 0;  // chkPesagemAuto ticked
    virtual void ClicaConfirma() = 0;            // click btnConfirma (the confirmation)
    // Hook-rack stations only.
    virtual void MostraMensagem(const QString& texto) { Q_UNUSED(texto); }  // lblMensagem
    virtual bool CampoChavePreenchido() const {
        return true;
    }  // edtManualID / edtProduto not empty
    virtual bool DadosEtiquetaAbertos() const { return true; }  // Q_DadosEtiqueta open with a row
    virtual bool ProdutoAberto() const { return true; }         // Q_Produto open with a row
};

// How a station's copy of the routine differs from the quarter station's.
struct TVarianteLeitura {
    bool incremento = false;          // work on gross - pesoGancheiraOLD (hook-rack stations)
    bool exigeDadosEtiqueta = false;  // ready only with the carcass data loaded
    bool automaticaExigeProduto =
        false;                         // automatic confirmation only with product and carcass data
    bool mensagemForaEstorno = false;  // outside reversal mode, lblMensagem := textoForaEstorno
    QString textoForaEstorno;
};

const TVarianteLeitura& VarianteQuarteio();
const TVarianteLeitura& VarianteGancheira();
const TVarianteLeitura& VarianteCorteMenor();

// "###0.000"
QString FormataPeso(double peso);

class TLeituraGenerica : public QObject {
    Q_OBJECT
public:
    TLeituraGenerica(TEstacaoPesagem& estacao, TBalanca& balanca, const TVarianteLeitura& variante,
                     QObject* parent = nullptr);

    // Milliseconds every message waits, from its arrival, before it is parsed.
    void setTempoEspera(int milissegundos) { tempoEspera_ = qMax(0, milissegundos); }
    int TempoEspera() const { return tempoEspera_; }

    // One scale message. Ignored unless the station is weighing. The message is parsed once
    // TempoEspera has passed since now, after every message that came before it; the call never
    // waits, so the screen stays responsive.
    void LeituraGenerica(const QString& vString);

    qsizetype pendentes() const { return static_cast<qsizetype>(fila_.size()); }
    // Drops messages not yet parsed (the station closes).
    void Descarta() {
        fila_.clear();
        timer_.stop();
    }

private:
    struct Mensagem {
        QString texto;
        qint64 chegada;  // ns on relogio_
    };
    void drena();
    void processa(const QString& vString);
    void processaBase(double bruto, bool estavel);
    void processaGancheira(double bruto, bool estavel);

    TEstacaoPesagem& estacao_;
    TBalanca& balanca_;
    const TVarianteLeitura& variante_;
    int tempoEspera_ = 0;
    std::deque<Mensagem> fila_;
    QTimer timer_;
    QElapsedTimer relogio_;
    bool processando_ = false;
};
