#pragma once
// The quarter station's printer choice (TF_QuarteioDetalhe creates it with itself).

#include "labels/telas/C_ImpressoraEstacao.h"

#include <QPointer>

#include <memory>

namespace Ui {
class TF_QuarteioImpressora;
}

class TF_QuarteioImpressora : public TF_ImpressoraEstacao {
    Q_OBJECT
public:
    explicit TF_QuarteioImpressora(QWidget* parent = nullptr);
    ~TF_QuarteioImpressora() override;

private:
    std::unique_ptr<Ui::TF_QuarteioImpressora> ui_;
};

// The open station's choice screen, read by its label jobs; set on creation, empty once the
// screen is gone.
extern QPointer<TF_QuarteioImpressora> F_QuarteioImpressora;
