#include "screens/U_VerificaSenha.h"

#include "core/Query.h"
#include "core/U_Funcoes.h"
#include "screens/Guarda.h"
#include "ui_U_VerificaSenha.h"

#include <libpq-fe.h>

#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QStyle>

namespace {
const QString kSqlQuery1 = QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL");
}

TF_VerificaSenha::TF_VerificaSenha(QWidget* parent)
    : TFilter5(parent), ui_(std::make_unique<Ui::TF_VerificaSenha>()) {
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Login"));
    SetKeyPreview(false);
    ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(48, 48));
    resize(460, 190);
    ui_->Usuario->installEventFilter(this);
    ui_->Senha->installEventFilter(this);
}

TF_VerificaSenha::~TF_VerificaSenha() {
    // The typed password goes with the dialog; the verifying connection closes with its component.
    ui_->Senha->clear();
}

QLineEdit* TF_VerificaSenha::Usuario() const {
    return ui_->Usuario;
}
QLineEdit* TF_VerificaSenha::Senha() const {
    return ui_->Senha;
}

void TF_VerificaSenha::FormShow() {
    Conectou = false;
    // Shown as the operator would leave it: upper case, like a name typed into the field.
    ui_->Usuario->setText(UsuarioBanco());
    UsuarioExit();
    ui_->Senha->setFocus();
}

bool TF_VerificaSenha::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Usuario && event->type() == QEvent::FocusOut)
        Guarda([this] { UsuarioExit(); });
    if ((watched == ui_->Usuario || watched == ui_->Senha) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && watched == ui_->Usuario) {
            ui_->Senha->setFocus();
            return true;
        }
        if (enter || key == Qt::Key_Escape) {  // Esc tries the login too
            Guarda([this] { SpeedButton2Click(); });
            return true;
        }
    }
    return TFilter5::eventFilter(watched, event);
}

void TF_VerificaSenha::UsuarioExit() {
    ui_->Usuario->setText(QLocale().toUpper(ui_->Usuario->text()));
}

bool TF_VerificaSenha::ConectaVerificacao() {
    try {
        TQuery(kDataBase, kSqlQuery1).open();  // the main connection is alive
        TDatabase& principal = DatabaseByName(kDataBase);
        Database_Login.Close();
        Database_Login.Params = principal.Params;
        const QString senha = ui_->Senha->text();
        if (senha.isEmpty()) return false;  // libpq would fall back to a stored password
        PGconn* conn = principal.Handle();
        // PostgreSQL folds unquoted role names to lower case where Oracle folds them to upper.
        Database_Login.Open({{"host", PQhost(conn)},
                             {"port", PQport(conn)},
                             {"dbname", PQdb(conn)},
                             {"user", ui_->Usuario->text().toLower().toUtf8()},
                             {"password", senha.toUtf8()},
                             {"passfile", "/dev/null"},
                             {"connect_timeout", "10"},
                             {"application_name", "pesagem-aprovacao"}});
        // Only a server that checked the password proves who typed it.
        return Database_Login.Connected() && Database_Login.UsedPassword();
    } catch (const std::exception&) {
        return false;
    }
}

void TF_VerificaSenha::SpeedButton2Click() {
    if (ConectaVerificacao()) {
        Conectou = true;
        accept();
        return;
    }
    Conectou = false;
    Database_Login.Close();
    QMessageBox::critical(this, windowTitle(), tr("Senha e usuário não combinam !"),
                          QMessageBox::Ok);
    ui_->Senha->setFocus();
}

QString LoginAprovacao(QWidget* dono) {
    TF_VerificaSenha login(dono);
    login.exec();
    return login.Conectou ? login.Usuario()->text() : QString();
}
