#pragma once
// LeituraGenerica, the stations' scale routine: written once, driving a station through
// TEstacaoPesagem. The three stations differ only by their profile's TVarianteLeitura.

#include "devices/U_RotinaBalanca.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <optional>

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
    // The armed piece that came onto the scale after the label was read is on it.
    bool pecaDaLeitura = false;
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
    // A label read waits for its piece's confirmation (stations that read labels).
    virtual bool LeituraPendente() const { return false; }
    // That piece left the scale before a confirmation: the reading is cleared and the label must
    // be read again, saying why.
    virtual void PecaSaiuSemConfirmacao() {}
};

// How a station's copy of the routine differs from the quarter station's.
struct TVarianteLeitura {
    bool incremento = false;          // work on gross - pesoGancheiraOLD (hook-rack stations)
    bool exigeDadosEtiqueta = false;  // ready only with the carcass data loaded
    bool automaticaExigeProduto =
        false;                         // automatic confirmation only with product and carcass data
    bool mensagemForaEstorno = false;  // outside reversal mode, lblMensagem := textoForaEstorno
    const char* textoForaEstorno = nullptr;  // untranslated, context "U_RotinaBalanca"
};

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
    void processaBase(double bruto, bool estavel, bool valida);
    void processaGancheira(double bruto, bool estavel, bool valida);
    // A label belongs to the piece that came onto the scale after it; true when that piece has
    // just left (the weight on it, gross or the rack's increment, back to the minimum or below).
    bool pecaSaiu(double peso);
    // An unreadable message, or the reading's piece gone without a confirmation: the confirmation
    // is held and the message goes no further (true).
    bool encerraLeitura(bool valida, double peso);

    TEstacaoPesagem& estacao_;
    TBalanca& balanca_;
    const TVarianteLeitura& variante_;
    int tempoEspera_ = 0;
    std::deque<Mensagem> fila_;
    QTimer timer_;
    QElapsedTimer relogio_;
    bool processando_ = false;
};
