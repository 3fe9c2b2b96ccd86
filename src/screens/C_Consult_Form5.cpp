/*
 * Adds search, details, print and chart buttons to the working screen and routes their clicks to
 * virtual handlers, so a list screen only overrides the ones it needs.
 */
#include "screens/C_Consult_Form5.h"

#include "screens/Guarda.h"

#include <QPrintDialog>
#include <QToolButton>

// The base constructor has already made B_Sair, which is why its hint can be replaced here and why
// it stands before the divider.
TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Sair->setStatusTip(B_Sair->toolTip());
    AdicionaDivisor();
    B_Localiza =
        AdicionaBotao(QStringLiteral("B_Localiza"), tr("&Localizar"), tr("Localiza um registro"));
    b_detalhe = AdicionaBotao(QStringLiteral("b_detalhe"), tr("&Detalhes"),
                              tr("Exibir detalhes do item selecionado"));
    b_imprime = AdicionaBotao(QStringLiteral("b_imprime"), tr("&Imprime"),
                              tr("Imprimir os dados da consulta"));
    b_grafico = AdicionaBotao(QStringLiteral("b_grafico"), tr("&Gráfico"),
                              tr("Exibir o gráfico da consulta"));
    Conecta(B_Localiza, &QToolButton::clicked, this, &TF_Consult_Form5::B_LocalizaClick);
    Conecta(b_detalhe, &QToolButton::clicked, this, &TF_Consult_Form5::b_detalheClick);
    Conecta(b_imprime, &QToolButton::clicked, this, &TF_Consult_Form5::b_imprimeClick);
    Conecta(b_grafico, &QToolButton::clicked, this, &TF_Consult_Form5::b_graficoClick);
}

// Created on the first call and then reused, so choices held by the dialog last as long as the
// screen, which owns it as parent.
QPrintDialog* TF_Consult_Form5::PrintDialog1() {
    if (!printDialog_) printDialog_ = new QPrintDialog(this);
    return printDialog_;
}

void TF_Consult_Form5::B_LocalizaClick() {
    LimpaControleAtivo();
}
