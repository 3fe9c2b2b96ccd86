#include "screens/U_ImpressaoEtiquetasMensagem.h"

#include "screens/Guarda.h"
#include "screens/Painel.h"
#include "screens/Som.h"
#include "screens/U_Mensagens.h"
#include "ui_U_ImpressaoEtiquetasMensagem.h"

#include <QKeyEvent>

QPointer<TF_ImpressaoEtiquetasMensagem> F_ImpressaoEtiquetasMensagem;

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      PlayerErro(ArquivoSom(QStringLiteral("Erro.wav"))),
      ui_(std::make_unique<Ui::TF_ImpressaoEtiquetasMensagem>()) {
    ui_->setupUi(this);
    Conecta(ui_->SpeedButton1, &QToolButton::clicked, this,
            &TF_ImpressaoEtiquetasMensagem::SpeedButton1Click);
    Conecta(ui_->SpeedButton2, &QToolButton::clicked, this,
            &TF_ImpressaoEtiquetasMensagem::SpeedButton2Click);
    Conecta(ui_->SpeedButton3, &QToolButton::clicked, this,
            &TF_ImpressaoEtiquetasMensagem::SpeedButton3Click);
}

TF_ImpressaoEtiquetasMensagem::~TF_ImpressaoEtiquetasMensagem() = default;

QLabel* TF_ImpressaoEtiquetasMensagem::Label1() const {
    return ui_->Label1;
}
TPainel* TF_ImpressaoEtiquetasMensagem::Panel1() const {
    return ui_->Panel1;
}
QToolButton* TF_ImpressaoEtiquetasMensagem::SpeedButton1() const {
    return ui_->SpeedButton1;
}
QToolButton* TF_ImpressaoEtiquetasMensagem::SpeedButton2() const {
    return ui_->SpeedButton2;
}
QToolButton* TF_ImpressaoEtiquetasMensagem::SpeedButton3() const {
    return ui_->SpeedButton3;
}

void TF_ImpressaoEtiquetasMensagem::SomErro() {
    TocaSom(PlayerErro);
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Guarda([this] { SomErro(); });
}

void TF_ImpressaoEtiquetasMensagem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Guarda([this] { SpeedButton3Click(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click() {
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
    resultado = mrYes;
    done(QDialog::Accepted);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click() {
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
    resultado = mrNo;
    done(QDialog::Rejected);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton1Click() {
    resultado = mrOk;
    done(QDialog::Accepted);
}
