#include "labels/telas/U_PesagemGancheiraImpressora.h"

#include "ui_U_PesagemGancheiraImpressora.h"

QPointer<TF_PesagemGancheiraImpressora> F_PesagemGancheiraImpressora;

TF_PesagemGancheiraImpressora::TF_PesagemGancheiraImpressora(QWidget* parent)
    : TF_ImpressoraEstacao(parent), ui_(std::make_unique<Ui::TF_PesagemGancheiraImpressora>()) {
    setObjectName(QStringLiteral("F_PesagemGancheiraImpressora"));
    ui_->setupUi(Conteudo());
    PreparaCombo(ui_->cmbPortaImpressora);
    resize(340, 150);
    F_PesagemGancheiraImpressora = this;
}

TF_PesagemGancheiraImpressora::~TF_PesagemGancheiraImpressora() = default;
