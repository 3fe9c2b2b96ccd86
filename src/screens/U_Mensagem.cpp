#include "screens/U_Mensagem.h"

#include "screens/Guarda.h"
#include "screens/Painel.h"
#include "screens/Som.h"
#include "ui_U_Mensagem.h"

#include <QKeyEvent>

TF_Mensagem::TF_Mensagem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      PlayerErro(ArquivoSom(QStringLiteral("Erro.wav"))),
      ui_(std::make_unique<Ui::TF_Mensagem>()) {
    ui_->setupUi(this);
    Conecta(ui_->SpeedButton2, &QToolButton::clicked, this, &TF_Mensagem::SpeedButton2Click);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
    Conecta(ui_->SpeedButton3, &QToolButton::clicked, this, &TF_Mensagem::SpeedButton3Click);
    connect(ui_->btnOkMsg, &QToolButton::clicked, this, &QDialog::accept);
}

TF_Mensagem::~TF_Mensagem() = default;

TPainel* TF_Mensagem::Panel1() const {
    return ui_->Panel1;
}
QFrame* TF_Mensagem::pnlMsgLinhas() const {
    return ui_->pnlMsgLinhas;
}
QLabel* TF_Mensagem::lblPnlMsg() const {
    return ui_->lblPnlMsg;
}
QToolButton* TF_Mensagem::SpeedButton1() const {
    return ui_->SpeedButton1;
}
QToolButton* TF_Mensagem::SpeedButton2() const {
    return ui_->SpeedButton2;
}
QToolButton* TF_Mensagem::SpeedButton3() const {
    return ui_->SpeedButton3;
}
QToolButton* TF_Mensagem::btnOkMsg() const {
    return ui_->btnOkMsg;
}

QLabel* TF_Mensagem::Label(int n) const {
    return findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
}

void TF_Mensagem::SomErro() {
    TocaSom(PlayerErro);
}

void TF_Mensagem::MostraBotoesAviso() {
    ui_->SpeedButton1->setVisible(true);
    ui_->SpeedButton2->setVisible(false);
    ui_->SpeedButton3->setVisible(false);
}

void TF_Mensagem::MostraBotoesPergunta() {
    ui_->SpeedButton1->setVisible(false);
    ui_->SpeedButton2->setVisible(true);
    ui_->SpeedButton3->setVisible(true);
}

void TF_Mensagem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Guarda([this] { FormShow(); });
}

void TF_Mensagem::FormShow() {
    if (!ui_->Panel1->caption().trimmed().isEmpty()) {
        ui_->pnlMsgLinhas->hide();
        for (int n = 1; n <= 11; ++n) Label(n)->hide();
    }
    adjustSize();
    SomErro();
}

void TF_Mensagem::keyPressEvent(QKeyEvent* event) {
    // F5 is OK whichever buttons show; Esc does nothing here.
    if (event->key() == Qt::Key_F5) {
        accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void TF_Mensagem::SpeedButton2Click() {
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
    accept();
}

void TF_Mensagem::SpeedButton3Click() {
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
    reject();
}
