#pragma once
// The standard message: large text, an error sound, answered with the keyboard.

#include "screens/U_Mensagens.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TF_MensagemPadrao;
}
class QLabel;
class QPushButton;

class TF_MensagemPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget* parent = nullptr);
    ~TF_MensagemPadrao() override;

    QLabel* lblMsg() const;
    QPushButton* btnOk() const;
    QPushButton* btnSim() const;
    QPushButton* btnNao() const;

    bool DisparaSomErro = false;
    QString PlayerErro;  // the sound file

    void SomErro();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    std::unique_ptr<Ui::TF_MensagemPadrao> ui_;
};
