/*
 * Gives the lookup dialog a second identity, differing only in object name.
 */
#include "screens/pesquisa/C_PesquisaGlobal5Report.h"

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("TF_PesquisaGlobal5Report"));
}
