#include "labels/telas/C_ImpressoraEstacao.h"

#include "labels/U_ConfiguracaoImpressora.h"

#include <QComboBox>

TF_ImpressoraEstacao::TF_ImpressoraEstacao(QWidget* parent) : TF_Single_Form5(parent) {
    setWindowTitle(tr("Impressora"));
}

void TF_ImpressoraEstacao::PreparaCombo(QComboBox* combo) {
    combo_ = combo;
    combo_->setEditable(true);
    // Enter must not add the typed port to the pick list.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->addItems(ItensPortaImpressoraEstacao());
    // No port until the operator chooses one or a saved one is read: a label job then fails
    // with the printer message instead of going to a file named after the control.
    combo_->setCurrentIndex(-1);
    combo_->setEditText(QString());
}

QString TF_ImpressoraEstacao::PortaImpressora() const {
    return combo_->currentText();
}

void TF_ImpressoraEstacao::LePortaImpressora(const QString& secao) {
    combo_->setEditText(LePortaImpressoraEstacao(secao, combo_->currentText()));
}

void TF_ImpressoraEstacao::GravaPortaImpressora(const QString& secao) const {
    GravaPortaImpressoraEstacao(secao, combo_->currentText());
}

void TF_ImpressoraEstacao::SelecionaPrimeiraPortaSeVazia() {
    if (!combo_->currentText().trimmed().isEmpty()) return;
    combo_->setCurrentIndex(0);
    combo_->setEditText(combo_->itemText(0));
}
