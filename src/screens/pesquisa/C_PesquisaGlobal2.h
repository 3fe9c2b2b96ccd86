#pragma once
// The suite's lookup dialog with word search.
// Created and freed with the module's other lookup dialogs; no screen of this module opens it,
// so it is the shared lookup dialog under its own name.

#include "screens/pesquisa/C_PesquisaGlobal5.h"

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};
