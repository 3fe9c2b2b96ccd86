/*
 * Holds the lookup dialogs in global pointers and makes creating and freeing them repeatable.
 * Creation skips those that exist and release nulls what it deletes, so the accessor can build
 * them on demand, even after a release.
 */
#include "screens/pesquisa/U_Pesquisas.h"

#include <QApplication>

#include <stdexcept>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {
template <typename T>
void Cria(T*& referencia) {
    if (!referencia) referencia = new T();
}

template <typename T>
void Libera(T*& referencia) {
    // Cleared before the delete, so code run by the destructor finds null and not a dialog half
    // destroyed.
    T* dialogo = referencia;
    referencia = nullptr;
    delete dialogo;
}
}  // namespace

void CriaPesquisas() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::logic_error("the lookup dialogs need a QApplication");
    Cria(F_PesquisaGlobal);
    Cria(F_PesquisaGlobal2);
    Cria(F_PesquisaGlobal5);
    Cria(F_PesquisaGlobal5Report);
}

void LiberaPesquisas() {
    Libera(F_PesquisaGlobal);
    Libera(F_PesquisaGlobal2);
    Libera(F_PesquisaGlobal5);
    Libera(F_PesquisaGlobal5Report);
}

TF_PesquisaGlobal5& PesquisaGlobal5() {
    if (!F_PesquisaGlobal5) CriaPesquisas();
    return *F_PesquisaGlobal5;
}
