#include "labels/telas/U_PortaImpressao.h"

#include "labels/U_ConfiguracaoImpressora.h"
#include "labels/telas/TelasEtiqueta.h"
#include "screens/Guarda.h"
#include "ui_U_PortaImpressao.h"

#include <QComboBox>
#include <QMessageBox>
#include <QToolButton>

TF_PortaImpressao::TF_PortaImpressao(QWidget* parent)
    : TF_Single_Form5(parent), ui_(std::make_unique<Ui::TF_PortaImpressao>()) {
    setObjectName(QStringLiteral("F_PortaImpressao"));
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Porta Impressão"));
    btnOK = AdicionaBotao(QStringLiteral("btnOK"), tr("&OK"), tr("Confirma a Porta de Impressão"));
    MoveSairParaFim(this);
    ui_->cmbPorta->addItems(ItensPortaGRF());
    ui_->cmbPorta->setCurrentIndex(-1);
    ui_->cmbPorta->setEditText(QString());
    Conecta(btnOK, &QToolButton::clicked, this, &TF_PortaImpressao::btnOKClick);
    resize(360, 150);
}

TF_PortaImpressao::~TF_PortaImpressao() = default;

QComboBox* TF_PortaImpressao::cmbPorta() const {
    return ui_->cmbPorta;
}

void TF_PortaImpressao::FormShow() {
    if (const std::optional<QString> porta = LePortaGRF()) ui_->cmbPorta->setEditText(*porta);
    ui_->cmbPorta->setFocus();
}

void TF_PortaImpressao::btnOKClick() {
    const QString porta = ui_->cmbPorta->currentText();
    if (porta.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"),
                              QMessageBox::Ok);
        return;
    }
    GravaPortaGRF(porta);
    accept();
}
