#include "screens/U_MensagemPadrao.h"

#include "screens/Guarda.h"
#include "screens/Som.h"
#include "ui_U_MensagemPadrao.h"

#include <QCoreApplication>
#include <QPushButton>

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      PlayerErro(ArquivoSom(QStringLiteral("Erro.wav"))),
      ui_(std::make_unique<Ui::TF_MensagemPadrao>()) {
    ui_->setupUi(this);
    connect(ui_->btnOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(ui_->btnSim, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(ui_->btnNao, &QPushButton::clicked, this, [this] { done(mrNo); });
}

TF_MensagemPadrao::~TF_MensagemPadrao() = default;

QLabel* TF_MensagemPadrao::lblMsg() const {
    return ui_->lblMsg;
}
QPushButton* TF_MensagemPadrao::btnOk() const {
    return ui_->btnOk;
}
QPushButton* TF_MensagemPadrao::btnSim() const {
    return ui_->btnSim;
}
QPushButton* TF_MensagemPadrao::btnNao() const {
    return ui_->btnNao;
}

void TF_MensagemPadrao::SomErro() {
    TocaSom(PlayerErro);
}

void TF_MensagemPadrao::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Guarda([this] { FormShow(); });
}

void TF_MensagemPadrao::FormShow() {
    if (DisparaSomErro) SomErro();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
