#pragma once
// "Estorno Pesagem": the operator picks the last weighing or a label by number (typed, or read
// by the dialog's own serial reader) and reverses its weighing. Every station opens it (the
// hook-rack stations as TF_PesagemGancheiraDetalheEstorno); the rules are the stations' core
// (TEstornoEstacao) with the station's profile, the entry and reader the base's
// (TDialogoLeitor); this dialog holds the widgets.

#include "screens/estacao/U_DialogoLeitor.h"
#include "stations/U_EstornoEstacao.h"

#include <memory>

namespace Ui {
class TF_QuarteioDetalheEstorno;
}
class QLabel;
class QRadioButton;

// The label details group both dialogs show.
struct TCamposDetalhes {
    QLabel *produto, *dataProducao, *quantidade, *numeroSerie, *pesoBruto, *tara, *pesoLiquido,
        *lote, *usuario;
    void Mostra(const TDetalhesEtiqueta& d) const;
};

class TF_QuarteioDetalheEstorno : public TDialogoLeitor {
    Q_OBJECT

public:
    // The station that opens it: its settings, flags, grid and messages.
    explicit TF_QuarteioDetalheEstorno(TEstacao& estacao, QWidget* parent = nullptr);
    ~TF_QuarteioDetalheEstorno() override;

    double idQuarteio = 0;  // 0: the user's last weighing
    bool cancelou = false;
    // The station's line, set before the dialog is shown (0: any); used by the profiles that
    // keep to their order and line.
    double id_linha_producao = 0;
    // A weighing came to be reversed (read by the station after the dialog).
    bool confirmaEstorno() const { return estorno_.Confirmado(); }

    QRadioButton* rdbUltimaPesagem() const;
    QRadioButton* rdbEtiqueta() const;
    TCamposDetalhes Detalhes() const;

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent* key) override;
    void SpeedButton2Click() override;

private:
    void rdbEntradaLeitorClick() override;
    void rdbEntradaManualClick() override;
    // The reader (true) or typing: "Última Pesagem" chosen and shown.
    void EscolheEntrada(bool leitor);
    void rdbUltimaPesagemClick();
    void rdbEtiquetaClick();
    void edtEtiquetaExit() override;
    // Looked up as a typed one in manual entry; with the reader it only fills the field.
    void CodigoLido() override;
    void CarregaEtiqueta(const QString& numeroCaixa, double id);
    void LimpaDetalhes();

    std::unique_ptr<Ui::TF_QuarteioDetalheEstorno> ui_;
    TEstornoEstacao estorno_;
    TRegistro etiqueta_;  // the label shown
};
