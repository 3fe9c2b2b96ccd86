#pragma once
// The stations' printer choice: one editable combo box whose text is the port every label job
// of the station prints to. The station creates the screen with itself, shows it modally from
// its "&Impressora" button, reads the saved port into it when it is shown and saves the port
// when it closes (PORTIMPRESSORA.INI, a section per station).

#include "screens/C_Form5.h"

class QComboBox;

class TF_ImpressoraEstacao : public TF_Single_Form5 {
    Q_OBJECT
public:
    // The live port choice: the combo box's text, as the operator picked or typed it.
    QString PortaImpressora() const;
    QComboBox* cmbPortaImpressora() const { return combo_; }

    // Station shown: the port saved under `secao`, the combo box's text when none was saved.
    void LePortaImpressora(const QString& secao);
    // Station closed: saves the combo box's text under `secao`. Throws std::runtime_error when
    // the file cannot be written (the caller decides whether that is shown).
    void GravaPortaImpressora(const QString& secao) const;
    // The hook-rack station's rule: a blank port becomes the first item ("PRN").
    void SelecionaPrimeiraPortaSeVazia();

protected:
    explicit TF_ImpressoraEstacao(QWidget* parent);
    // Called by the descendant once its .ui is set up.
    void PreparaCombo(QComboBox* combo);

private:
    QComboBox* combo_ = nullptr;
};
