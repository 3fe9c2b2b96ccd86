#pragma once
// The shank label second copy: the carcass by slaughter date and sequence, the pieces and
// sides to print and the printer port. Its rules are the stations' core (U_SegundaViaGarrao);
// the three stations open it with AbreSegundaViaGarrao after an approval login.

#include "screens/C_Form5.h"
#include "stations/U_SegundaViaGarrao.h"

#include <memory>

namespace Ui {
class TF_PesagemGancheiraSegundaViaGarrao;
}
class QCheckBox;
class QComboBox;
class QLineEdit;
class TNumEdit;
class TVisualizacaoEtiqueta;
class QTimer;

class TF_PesagemGancheiraSegundaViaGarrao : public TF_Single_Form5, private TAvisosGarrao {
    Q_OBJECT
public:
    explicit TF_PesagemGancheiraSegundaViaGarrao(QWidget* parent = nullptr);
    ~TF_PesagemGancheiraSegundaViaGarrao() override;

    QToolButton* B_Confirmar;
    QCheckBox* chkTraserio() const;
    QCheckBox* chkPontaAgulha() const;
    QCheckBox* chkDianteiro() const;
    QCheckBox* chkBandaA() const;
    QCheckBox* chkBandaB() const;
    TNumEdit* edtSequencia() const;
    QLineEdit* edtDataAbate() const;
    QComboBox* cmbPortaImpressora() const;
    // The picture of the first label the choice would print, refreshed shortly after it
    // changes.
    TVisualizacaoEtiqueta* VisualizacaoEtiqueta() const;

    // The screen's rules and fields (porta, TempSQL, campo).
    TSegundaViaGarrao& segundaVia() { return segundaVia_; }
    // The choice as the controls hold it.
    TEscolhaGarrao Escolha() const;

    void done(int resultado) override;

protected:
    void FormShow() override;

private:
    void B_ConfirmarClick();
    // Draws the choice's job without printing it or storing the choice.
    void MostraImagem();
    void FormClose();
    // A saved port: an item of the list is selected, a network printer's address is kept as
    // typed, anything else leaves no port.
    void SelecionaPorta(const QString& porta);

    void Informacao(const QString& texto) override;
    void Erro(const QString& texto) override;
    void Aviso(const QString& texto) override;

    std::unique_ptr<Ui::TF_PesagemGancheiraSegundaViaGarrao> ui_;
    TSegundaViaGarrao segundaVia_{*this};
    QTimer* atualizaImagem_;
    bool imprimindo_ = false;  // "&Confirmar" runs (it may wait for a label job)
    bool fechada_ = false;
};

// F10 of the three stations: the approval login, the approver's right to print second copies
// (refused with the standard message), then the screen, modal, released afterwards.
void AbreSegundaViaGarrao(QWidget* dono);
