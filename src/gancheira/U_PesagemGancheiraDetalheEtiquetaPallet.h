#pragma once
// "Etiqueta Pallet": prints the label of a pallet of the hook-rack station again. The station
// fills in its newest pallet; the operator may type (or the dialog's own serial reader may read)
// another. The rules are the stations' core (TReimpressaoEstacao), the entry and reader the
// base's (TDialogoLeitor); this dialog holds the widgets.

#include "screens/estacao/U_DialogoLeitor.h"
#include "stations/U_ReimpressaoEstacao.h"

#include <memory>

namespace Ui {
class TF_PesagemGancheiraDetalheEtiquetaPallet;
}
class QLabel;

class TF_PesagemGancheiraDetalheEtiquetaPallet : public TDialogoLeitor {
    Q_OBJECT

public:
    explicit TF_PesagemGancheiraDetalheEtiquetaPallet(TEstacao& estacao, QWidget* parent = nullptr);
    ~TF_PesagemGancheiraDetalheEtiquetaPallet() override;

    QString origem;  // the station's weighing origin, at show

    QLabel* txtPallet() const;
    QLabel* txtData() const;
    QLabel* txtQtdeEtiqueta() const;
    QLabel* txtPesoLiquido() const;
    QLabel* txtUsuario() const;

protected:
    void FormShow() override;
    void SpeedButton2Click() override;

private:
    void rdbEntradaLeitorClick() override;
    void rdbEntradaManualClick() override;
    void edtEtiquetaExit() override;
    // In either entry the pallet read is the one shown, and so the one OK prints.
    void CodigoLido() override;
    // The field's pallet shown (a leading 'P' dropped from the field), or told unknown.
    void LePallet();
    void CarregaPallet(const QString& numero);
    void LimpaDetalhes();

    std::unique_ptr<Ui::TF_PesagemGancheiraDetalheEtiquetaPallet> ui_;
    TReimpressaoEstacao reimpressao_;
};
