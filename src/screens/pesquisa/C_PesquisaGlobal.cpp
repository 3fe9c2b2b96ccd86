/*
 * Gives the shared lookup dialog its own object name, nothing more.
 */
#include "screens/pesquisa/C_PesquisaGlobal.h"

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("TF_PesquisaGlobal"));
}
