#pragma once
// "Montagem Pallet Gancheira": the pallet label, then the box labels (from a serial reader of
// the screen's own or a keyboard reader typing into the box field), each box checked and listed
// with running totals, the chamber and address, and the confirmation that allocates the pallet
// and attaches every listed box in one transaction. The rules are the stations' core
// (TMontagemPallet); this screen holds the widgets and the reader port.

#include "devices/U_ComPort.h"
#include "devices/U_LigacaoDispositivo.h"
#include "devices/U_ParametrizacaoPeriferico.h"
#include "screens/C_Form5.h"
#include "screens/SaidaCampo.h"
#include "stations/U_MontagemPallet.h"

#include <memory>

namespace Ui {
class TF_PesagemGancheiraMontagemPallet;
}
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QToolButton;
class TGradeRodape;
class TNumEdit;

class TF_PesagemGancheiraMontagemPallet : public TF_Single_Form5 {
    Q_OBJECT
    // First: the base's application-wide event filter reaches eventFilter while the members
    // below are made.
    std::unique_ptr<Ui::TF_PesagemGancheiraMontagemPallet> ui_;

public:
    explicit TF_PesagemGancheiraMontagemPallet(QWidget* parent = nullptr);
    ~TF_PesagemGancheiraMontagemPallet() override;

    QToolButton* SpeedButton3;
    QToolButton* B_CodBarManual;
    TLigacaoSerial ComPort3{QStringLiteral("ComPort3"), this};
    TComDataPacket ComDataPacketLeitor{this};

    TParametrizacaoPeriferico parametroPeriferico;
    QString DadosEntrada;

    QLineEdit* edtPallet() const;
    QWidget* pnlCamara() const;
    TNumEdit* nEdtCamara() const;
    QToolButton* b_Camara() const;
    QLabel* lblCamara() const;
    QWidget* pnlEndereco() const;
    TNumEdit* nEdtEndereco() const;
    QToolButton* b_endereco() const;
    QLabel* lblEndereco() const;
    QLineEdit* EdtCodBar() const;
    TGradeRodape* grdEndPallet() const;
    QPushButton* b_confirma() const;

    // The rules and the box list; null until the screen is shown.
    TMontagemPallet* montagem() const { return montagem_.get(); }

    // A code from the reader or a manual input: "P" codes to the pallet field, others to the
    // box field.
    void ComDataPacketLeitorPacket(const QString& codigo);

    void done(int resultado) override;

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent* key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void AbreLeitor();
    void ComPort3BeforeOpen();
    void ReservaLeitor();
    void LiberaLeitor();
    bool leitorSerial() const;
    void CodigoManual(const QString& titulo, const QString& rotulo);
    void B_CodBarManualClick();
    void SpeedButton3Click();

    void edtPalletExit();
    void EdtCodBarExit();
    void nEdtCamaraExit();
    void edtEnderecoExit();
    void b_CamaraClick();
    void b_enderecoClick();
    void b_confirmaClick();

    // A refusal in the shared message dialog with "&OK" only.
    void Avisa(const TAvisoMontagem& aviso);
    // The grid and its footer from the box list.
    void MostraCaixas();

    std::unique_ptr<TMontagemPallet> montagem_;
    QStandardItemModel* modelo_;
    TSaidaCampo saidaPallet_;
    TSaidaCampo saidaCodBar_;
    bool fechada_ = true;
};
