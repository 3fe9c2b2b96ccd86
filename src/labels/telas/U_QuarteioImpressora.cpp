#include "labels/telas/U_QuarteioImpressora.h"

#include "ui_U_QuarteioImpressora.h"

QPointer<TF_QuarteioImpressora> F_QuarteioImpressora;

TF_QuarteioImpressora::TF_QuarteioImpressora(QWidget* parent)
    : TF_ImpressoraEstacao(parent), ui_(std::make_unique<Ui::TF_QuarteioImpressora>()) {
    setObjectName(QStringLiteral("F_QuarteioImpressora"));
    ui_->setupUi(Conteudo());
    PreparaCombo(ui_->cmbPortaImpressora);
    resize(340, 150);
    F_QuarteioImpressora = this;
}

TF_QuarteioImpressora::~TF_QuarteioImpressora() = default;
