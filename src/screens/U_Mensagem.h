#pragma once
// The stations' message: in panel mode the message is Panel1's caption with "&Sim", "&Ok <F5>"
// and "&Não"; in lines mode a multi-line text with its own OK. It always sounds; F5 is OK.

#include "screens/U_Mensagens.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TF_Mensagem;
}
class QLabel;
class QToolButton;
class QFrame;
class TPainel;

class TF_Mensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_Mensagem(QWidget* parent = nullptr);
    ~TF_Mensagem() override;

    TPainel* Panel1() const;
    QFrame* pnlMsgLinhas() const;
    QLabel* lblPnlMsg() const;
    QLabel* Label(int n) const;         // Label1 .. Label11
    QToolButton* SpeedButton1() const;  // "&Ok <F5>"
    QToolButton* SpeedButton2() const;  // "&Sim"
    QToolButton* SpeedButton3() const;  // "&Não"
    QToolButton* btnOkMsg() const;

    QString PlayerErro;
    void SomErro();

    // A notice (only "&Ok <F5>") or a yes/no question ("&Sim" and "&Não").
    void MostraBotoesAviso();
    void MostraBotoesPergunta();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void SpeedButton2Click();
    void SpeedButton3Click();
    std::unique_ptr<Ui::TF_Mensagem> ui_;
};
