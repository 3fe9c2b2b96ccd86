/*
 * Gives filter dialogs an OK and a cancel button and makes Enter walk through the controls.
 */
#include "screens/C_Filter5.h"

#include "screens/Guarda.h"

#include <QKeyEvent>
#include <QToolButton>

TFilter5::TFilter5(QWidget* parent) : TF_Global_Form5(parent) {
    SetKeyPreview(true);
    SpeedButton2 = AdicionaBotao(QStringLiteral("SpeedButton2"), tr("&OK"), QString());
    SpeedButton1 = AdicionaBotao(QStringLiteral("SpeedButton1"), tr("&Cancela"), QString());
    Conecta(SpeedButton2, &QToolButton::clicked, this, &TFilter5::SpeedButton2Click);
    Conecta(SpeedButton1, &QToolButton::clicked, this, &TFilter5::SpeedButton1Click);
}

void TFilter5::SpeedButton2Click() {
    // The edit has to be committed before accept(), since toolbar buttons take no focus and a
    // click alone leaves the edit pending.
    LimpaControleAtivo();
    accept();
}

void TFilter5::SpeedButton1Click() {
    LimpaControleAtivo();
    reject();
}

void TFilter5::FormKeyPress(QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return;
    QWidget* ativo = focusWidget();
    if (!ativo) return;
    // In a grid the key stays unaccepted, so the event filter lets it go on to the grid after the
    // column has moved.
    if (AvancaColunaGrade(ativo)) return;
    key->accept();
    try {
        focusNextChild();
    } catch (...) {
        // A failing exit handler of the left control does not stop the dialog.
    }
}
