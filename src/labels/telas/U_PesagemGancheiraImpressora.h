#pragma once
// The hook-rack stations' printer choice (TF_PesagemGancheiraDetalhe and
// TF_PesagemGancheiraDetalheCorteMenor create it with themselves).

#include "labels/telas/C_ImpressoraEstacao.h"

#include <QPointer>

#include <memory>

namespace Ui {
class TF_PesagemGancheiraImpressora;
}

class TF_PesagemGancheiraImpressora : public TF_ImpressoraEstacao {
    Q_OBJECT
public:
    explicit TF_PesagemGancheiraImpressora(QWidget* parent = nullptr);
    ~TF_PesagemGancheiraImpressora() override;

private:
    std::unique_ptr<Ui::TF_PesagemGancheiraImpressora> ui_;
};

// The open station's choice screen, read by its label jobs; set on creation, empty once the
// screen is gone.
extern QPointer<TF_PesagemGancheiraImpressora> F_PesagemGancheiraImpressora;
