#pragma once
// The suite's plain lookup dialog. Created and freed with the module's other lookup dialogs; no
// screen of this module opens it, so it is the shared lookup dialog under its own name.

#include "screens/pesquisa/C_PesquisaGlobal5.h"

class TF_PesquisaGlobal : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};
