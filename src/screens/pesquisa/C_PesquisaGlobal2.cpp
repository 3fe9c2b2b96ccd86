/*
 * Sets this dialog's object name; the shared base does the rest.
 */
#include "screens/pesquisa/C_PesquisaGlobal2.h"

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("TF_PesquisaGlobal2"));
}
