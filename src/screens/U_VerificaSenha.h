#pragma once
// Approval by another person's login: the typed user and password open a verifying connection to
// the same server, which accepts or refuses them. Nothing here stores or compares a password.

#include "core/Database.h"
#include "screens/C_Filter5.h"

#include <memory>

namespace Ui {
class TF_VerificaSenha;
}
class QLineEdit;

class TF_VerificaSenha : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget* parent = nullptr);
    ~TF_VerificaSenha() override;

    QLineEdit* Usuario() const;
    QLineEdit* Senha() const;
    TDatabase Database_Login{QStringLiteral("Database_Senha")};
    bool Conectou = false;
    bool encerra_item = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SpeedButton2Click() override;
    void FormShow() override;

private:
    void UsuarioExit();
    bool ConectaVerificacao();

    std::unique_ptr<Ui::TF_VerificaSenha> ui_;
};

// The approval login, modal over `dono`: the approver's user (upper case) once the server accepted
// the login; empty when it was cancelled.
QString LoginAprovacao(QWidget* dono);
