#pragma once
// List screen base: search, details, print and chart buttons next to "&Sair".

#include "screens/C_Form5.h"

class QPrintDialog;

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;
    // Made when a list screen first prints.
    QPrintDialog* PrintDialog1();

protected:
    // The list screens add their search; the base commits a pending edit first.
    virtual void B_LocalizaClick();
    virtual void b_detalheClick() {}
    virtual void b_imprimeClick() {}
    virtual void b_graficoClick() {}

private:
    QPrintDialog* printDialog_ = nullptr;
};
