#pragma once
// The graphic packages' port: an editable choice saved as the first line of PORT.INI.

#include "screens/C_Form5.h"

#include <memory>

namespace Ui {
class TF_PortaImpressao;
}
class QComboBox;

class TF_PortaImpressao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget* parent = nullptr);
    ~TF_PortaImpressao() override;

    QToolButton* btnOK;
    QComboBox* cmbPorta() const;

protected:
    void FormShow() override;

private:
    void btnOKClick();

    std::unique_ptr<Ui::TF_PortaImpressao> ui_;
};
