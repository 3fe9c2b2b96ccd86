#pragma once
// The module-wide lookup dialogs: one instance of each, from the module's load to LibExit.

#include "screens/pesquisa/C_PesquisaGlobal.h"
#include "screens/pesquisa/C_PesquisaGlobal2.h"
#include "screens/pesquisa/C_PesquisaGlobal5.h"
#include "screens/pesquisa/C_PesquisaGlobal5Report.h"

// Null until CriaPesquisas, and again once LiberaPesquisas has begun freeing them.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

// Creates the four when they do not exist. Widgets need the QApplication, so this runs at the
// module's load when the host has one, or on the first lookup otherwise.
void CriaPesquisas();
// Frees the four, clearing each reference before its dialog goes.
void LiberaPesquisas();

// The lookup dialog every code field opens (F3 or its search button):
//   const QVariant codigo = PesquisaGlobal5().Open(sql, 1, 2, 3, pgWordSearch);
//   if (!codigo.isNull()) edtProduto->setText(codigo.toString());
TF_PesquisaGlobal5& PesquisaGlobal5();
