// The approval login against a real role with a password, over the server's password
// authentication.

#include "core/U_Datamodule_Library.h"
#include "screens/U_VerificaSenha.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

const char* kSenha = "Carne#Boa-2026";

struct VerificaSenhaTest : ::testing::Test {
    TestDatabase testDb;
    TDataModule_Library dm;
    QString papel = QStringLiteral("aprov_%1").arg(QCoreApplication::applicationPid());

    void SetUp() override {
        PGconn* admin = AdminConnect(QStringLiteral("postgres"));
        PQclear(PQexec(admin,
                       QStringLiteral("drop role if exists %1").arg(papel).toUtf8().constData()));
        PQclear(PQexec(admin, QStringLiteral("create role %1 login password '%2'")
                                  .arg(papel, QString::fromLatin1(kSenha))
                                  .toUtf8()
                                  .constData()));
        PQfinish(admin);
        // The module's connection as a workstation has it: over TCP with a password.
        dm.Database1.Open(TestDatabase::conninfoFor(testDb.name()));
    }
    void TearDown() override {
        dm.Database1.Close();
        PGconn* admin = AdminConnect(QStringLiteral("postgres"));
        PQclear(PQexec(admin,
                       QStringLiteral("drop role if exists %1").arg(papel).toUtf8().constData()));
        PQfinish(admin);
    }

    // Types a user and a password the way an operator does and ends with the given key.
    struct Tentativa {
        bool conectou;
        QString usuario;
        QString mensagem;
        bool fechou;
    };
    Tentativa tenta(const QString& usuario, const QString& senha, Qt::Key fim) {
        TF_VerificaSenha dlg;
        Tentativa t{};
        RespostaModal* erroMsg = nullptr;
        RespostaModal login([&](QWidget*) {
            EXPECT_EQ(dlg.focusWidget(), dlg.Senha());
            EXPECT_EQ(dlg.Usuario()->text(),
                      QStringLiteral("PESAGEM"));  // the module's own user, upper case
            dlg.Usuario()->setFocus();
            dlg.Usuario()->selectAll();
            QTest::keyClicks(dlg.Usuario(), usuario);
            QTest::keyClick(dlg.Usuario(), Qt::Key_Return);  // leaves the field: upper case
            QTest::keyClicks(dlg.Senha(), senha);
            erroMsg = new RespostaModal;
            QTest::keyClick(dlg.Senha(), fim);
            t.fechou = !dlg.isVisible();
            if (!t.fechou) dlg.SpeedButton1->click();
        });
        dlg.exec();
        t.conectou = dlg.Conectou;
        t.usuario = dlg.Usuario()->text();
        // The error message is modal: it came and went inside the key that caused it.
        t.mensagem = erroMsg && erroMsg->visto() ? erroMsg->texto() : QString();
        delete erroMsg;
        return t;
    }
};

}  // namespace

TEST_F(VerificaSenhaTest, TheServerDecides) {
    struct Case {
        const char* senha;
        Qt::Key fim;
        bool conectou;
    };
    const Case cases[] = {
        {kSenha, Qt::Key_Return, true},
        {kSenha, Qt::Key_Escape, true},  // Esc tries the login instead of cancelling
        {"errada", Qt::Key_Return, false},
        {"", Qt::Key_Return, false},
    };
    for (const Case& c : cases) {
        const Tentativa t = tenta(papel, QString::fromLatin1(c.senha), c.fim);
        EXPECT_EQ(t.conectou, c.conectou) << c.senha;
        EXPECT_EQ(t.fechou, c.conectou) << c.senha;  // a refusal leaves the dialog open
        EXPECT_EQ(t.usuario, papel.toUpper()) << c.senha;
        EXPECT_EQ(t.mensagem.contains(QStringLiteral("Senha e usuário não combinam !")),
                  !c.conectou)
            << c.senha;
    }
}

TEST_F(VerificaSenhaTest, AConnectionThatAskedForNoPasswordProvesNothing) {
    // Over the cluster's own socket the server trusts anyone: that is no approval.
    dm.Database1.Close();
    dm.Database1.Attach(testDb.connect());
    TF_VerificaSenha dlg;
    bool recusou = false;
    RespostaModal login([&](QWidget*) {
        dlg.Usuario()->setText(papel.toUpper());
        QTest::keyClicks(dlg.Senha(), QString::fromLatin1(kSenha));
        RespostaModal erroMsg;
        QTest::keyClick(dlg.Senha(), Qt::Key_Return);
        recusou = erroMsg.contem(QStringLiteral("Senha e usuário não combinam !"));
        dlg.SpeedButton1->click();
    });
    dlg.exec();
    EXPECT_TRUE(recusou);
    EXPECT_FALSE(dlg.Conectou);
}
