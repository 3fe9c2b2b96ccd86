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
    // The text is either the label's or the panel's caption: an empty label left visible would
    // squeeze the caption into the panel's top edge.
    ui_->Label1->setVisible(!ui_->Label1->text().isEmpty());
    adjustSize();
    CentralizaNaTela(this);
    QDialog::showEvent(event);
    Guarda([this] { SomErro(); });
}

void TF_ImpressaoEtiquetasMensagem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Guarda([this] { SpeedButton3Click(); });
        return;
    }
    // A notice closes with the keys an operator reaches for; a question still needs its answer.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space;
    if (enter && ui_->SpeedButton1->isVisible() && !ui_->SpeedButton2->isVisible()) {
        Guarda([this] { SpeedButton1Click(); });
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
