// The error screen and the handler guard on a real database: the suite's wording, the technical
// text, the accounting inconsistency list and its report.

#include "core/Query.h"
#include "core/U_Datamodule_Library.h"
#include "screens/GradeRodape.h"
#include "screens/Guarda.h"
#include "screens/U_Erro.h"
#include "screens/U_ProcessarContabilizacaoInconsistencia.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TextoPdf.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

// Members are destroyed in reverse order, so erro and dm go before the database they were attached
// to. Keep testDb first.
struct ErroTest : ::testing::Test {
    TestDatabase testDb;
    TDataModule_Library dm;
    TF_Erro erro;
    void SetUp() override {
        dm.Database1.Attach(testDb.connect());
        testDb.exec(
            QStringLiteral("insert into vorta_fis.empresa (codigo_empresa, razao_social) values "
                           "(1, 'Frigorífico Boa Carne')"));
        // The handler captures this fixture, so errors caught by the guard during a test end up in
        // its erro member, where the test can read them.
        InstalaTratadorErro([this](std::exception_ptr e) { erro.Translate(nullptr, e); });
    }
    // Replaces the handler before the members are destroyed; left in place, it would point to an
    // erro that no longer exists.
    void TearDown() override { InstalaTratadorErro({}); }

    // What a failed posting leaves behind, on the module's own session.
    void pendencias(int n,
                    const QString& descricao = QStringLiteral("Conta contábil não cadastrada")) {
        // The key runs from 1 to n, giving n separate pending rows, all for company 1, which SetUp
        // inserted.
        for (int i = 1; i <= n; ++i) {
            TQuery q(
                kDataBase,
                QStringLiteral("insert into vorta_fis.inconsistencia_pendente (codigo_empresa, "
                               "data, chave, especie, documento, descricao_erro) "
                               "values (1, localtimestamp, :chave, 'NF', '12345', :descricao)"));
            q.bind(QStringLiteral("chave"), FieldType::Integer, i)
                .bind(QStringLiteral("descricao"), FieldType::Text, descricao);
            q.exec();
        }
    }
    qlonglong conta(const QString& tabela) {
        // SQL takes no bound parameter for a table name, so it is joined into the text; pass only
        // names written in the test.
        TQuery q(kDataBase, QStringLiteral("select count(*) n from ") + tabela);
        q.open();
        return q.field(QStringLiteral("N")).asInteger();
    }
};

// A receiver with a member function that throws, so the test can connect it in the
// pointer-to-member form.
struct Botao : QPushButton {
    void falha() {
        throw DatabaseError(QStringLiteral(
            "ERROR:  duplicate key value violates unique constraint \"quarteio_peca_ativa\""));
    }
};

}  // namespace

TEST_F(ErroTest, AFailingHandlerShowsTheSuitesWordingAndKeepsTheTechnicalText) {
    Botao botao;
    // An exception must not leave a slot through Qt's event delivery. Conecta stands between the
    // two: it catches what falha throws and gives it to the installed handler, which calls
    // Translate.
    Conecta(&botao, &QPushButton::clicked, &botao, &Botao::falha);
    // The answer is prepared before the click, because Translate shows a modal screen and click()
    // returns only after that screen is closed.
    RespostaModal resposta([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });  // "Fechar"
    botao.click();
    ASSERT_TRUE(resposta.visto());
    EXPECT_EQ(resposta.classe(), QStringLiteral("TF_Erro"));
    EXPECT_TRUE(resposta.contem(QStringLiteral("Registro já existente")))
        << resposta.texto().toStdString();
    EXPECT_FALSE(erro.isVisible());
    // The screen is a member and is hidden, not destroyed, on closing, so its texts can still be
    // read here.
    EXPECT_TRUE(erro.sMensagemTecnica.contains(QStringLiteral("quarteio_peca_ativa")));
}

// The operator reads a short sentence in the language in force; the server's text, a reader's
// code or a rule's name stay behind "Detalhes".
TEST_F(ErroTest, TechnicalTextStaysBehindTheDetails) {
    // Language 1 is Portuguese, 2 Spanish and 3 English. The same reader message appears under 3
    // and 2, so the sentence is seen to depend on the language and not only on the technical text.
    const struct {
        int idioma;
        const char* tecnica;
        const char* frase;
        const char* ausente;  // what the operator must not read
    } casos[] = {
        {1,
         "ERROR:  duplicate key value violates unique constraint \"quarteio_peca_ativa_uk\"\n"
         "DETAIL:  Key (id_registro_abate)=(4000407) already exists.",
         "Registro já existente: os dados informados repetem um registro gravado.",
         "quarteio_peca_ativa_uk"},
        {3, "'0000ABCD12' is not a valid integer value",
         "The code read or typed is not valid. Read or type the code again.", "0000ABCD12"},
        {2, "'0000ABCD12' is not a valid integer value",
         "El código leído o digitado no es válido. Lea o digite el código otra vez.", "0000ABCD12"},
        {3,
         "connection to server at \"127.0.0.1\", port 54329 failed: Connection refused\n\tIs the "
         "server running on that host and accepting TCP/IP connections?",
         "The connection to the database was lost. Close the system and log in again.", "TCP/IP"},
        {1, "ERROR:  relation \"vorta_pcp.nada\" does not exist",
         "Não foi possível concluir a operação. Os detalhes técnicos estão em \"Detalhes\".",
         "vorta_pcp.nada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecnica);
        dm.siLangDispatcher_Main.SetActiveLanguage(c.idioma);
        const QString tecnica = QString::fromUtf8(c.tecnica);
        QString detalhe;
        bool escondido = false;
        // Runs while the screen is open. The hidden state has to be noted before the button is
        // clicked, since the click opens the technical memo.
        RespostaModal resposta([&](QWidget* w) {
            // All cases share one screen and each opens the details, so from the second case on
            // this also checks that they are folded again at every showing.
            escondido = !erro.memoTecnico()->isVisible();
            auto* detalhes = w->findChild<QToolButton*>(QStringLiteral("btnDetalhes"));
            ASSERT_NE(detalhes, nullptr);
            detalhes->click();
            // detalhe stays empty if the click did not reveal the memo, and the comparison with
            // tecnica then fails.
            if (erro.memoTecnico()->isVisible()) detalhe = erro.memoTecnico()->toPlainText();
            qobject_cast<QDialog*>(w)->accept();
        });
        erro.Translate(tecnica);
        ASSERT_TRUE(resposta.visto());
        EXPECT_EQ(erro.Memo1()->toPlainText(), QString::fromUtf8(c.frase));
        EXPECT_FALSE(resposta.contem(QString::fromUtf8(c.ausente))) << qPrintable(resposta.texto());
        EXPECT_TRUE(escondido);
        EXPECT_EQ(detalhe, tecnica);
        // The copyable text keeps the technical message in full, whatever sentence the operator
        // was shown.
        EXPECT_TRUE(erro.InformacoesTecnicas().contains(tecnica));
    }
    // The last case already runs in Portuguese; setting it again keeps the ending the same if the
    // table is reordered or extended.
    dm.siLangDispatcher_Main.SetActiveLanguage(1);
}

TEST_F(ErroTest, CopyingTechnicalInformationAndALostWordingQuery) {
    const QString tecnica = QStringLiteral("linha um\nlinha dois\nlinha três");
    RespostaModal r1;
    erro.Translate(tecnica);
    EXPECT_EQ(erro.Memo1()->toPlainText(), tecnica);  // passed through unchanged by the suite
    // With an unchanged message both sections hold the same three lines: heading, text, a blank
    // line, heading, text and a final line break.
    const QString esperado = QStringLiteral("****** Mensagem Exibida ******\n") + tecnica +
                             QStringLiteral("\n\n****** Mensagem Técnica ******\n") + tecnica +
                             u'\n';
    EXPECT_EQ(erro.InformacoesTecnicas(), esperado);
    // The action is found by object name, which does not change with the language as captions do,
    // and is triggered without opening the menu.
    for (QAction* a : erro.PopupMenu1()->actions())
        if (a->objectName() == QLatin1String("Copiarinformaestcnicas1")) a->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), esperado);

    // Without the database the operator still reads what failed.
    dm.Database1.Detach();
    RespostaModal r2;
    erro.Translate(QStringLiteral("server closed the connection unexpectedly"));
    EXPECT_TRUE(r2.visto());
    EXPECT_EQ(erro.Memo1()->toPlainText(),
              QStringLiteral("A conexão com o banco de dados foi perdida. Feche o sistema e entre "
                             "novamente."));
    // The sentence shown replaces the server's text only in the memo; the original remains
    // available for support.
    EXPECT_EQ(erro.sMensagemTecnica, QStringLiteral("server closed the connection unexpectedly"));
}

TEST_F(ErroTest, AccountingErrorsListTheirInconsistenciesAndClearThem) {
    pendencias(2);
    int linhas = 0;
    QString total;
    // An error that contains CTB_ONLINE opens the inconsistency list instead of the error screen,
    // so the answer expects that class and closes it with its own button. The grid is read here,
    // while the list is open.
    RespostaModal lista([&](QWidget* w) {
        auto* tela = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
        linhas = tela->cxGrid1()->grade()->model()->rowCount();
        total = tela->cxGrid1()->rodape(0);
        tela->B_Sair->click();
    });
    erro.Translate(QStringLiteral("ORA-20001: CTB_ONLINE - lançamento não contabilizado"));
    EXPECT_EQ(lista.classe(), QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"));
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(total, QStringLiteral("Total:2"));
    // Both tables must end empty: the pending rows were consumed for the list, and the list's rows
    // were cleared after it closed. Rows left over would show up again with the next accounting
    // error.
    EXPECT_EQ(conta(QStringLiteral("vorta_fis.inconsistencia_contabilizacao")), 0);
    EXPECT_EQ(conta(QStringLiteral("vorta_fis.inconsistencia_pendente")), 0);

    // No rows: nothing shown, the table cleared all the same.
    {
        // This watcher has nothing to answer; the block ends it before comum starts to watch for
        // the next screen.
        RespostaModal nada;
        erro.Translate(QStringLiteral("CTB_ONLINE"));  // its messages are modal: shown by now
        EXPECT_FALSE(nada.visto());
    }

    // The test is case-sensitive: lower case is an ordinary error.
    RespostaModal comum;
    erro.Translate(QStringLiteral("ctb_online falhou"));
    EXPECT_EQ(comum.classe(), QStringLiteral("TF_Erro"));
}

TEST_F(ErroTest, TheReportPrintsTheFullDescriptionPageByPage) {
    // The repeated sentence has 33 characters, so the end marker starts after 660, far beyond the
    // grid's 250. Finding the marker proves that a description was printed whole.
    const QString longa = QStringLiteral("Conta 3.1.01 sem centro de custo ").repeated(20) +
                          QStringLiteral("FIM-DA-DESCRICAO");
    pendencias(60, longa);
    // Opening the query runs the function, which makes the pending rows available to the screen.
    // It must come before the screen reopens its query, or there would be nothing to print.
    TQuery(kDataBase,
           QStringLiteral("select vorta_fis.pkg_inconsistencia_contabil_grava_inconsistencia()"))
        .open();
    TF_ProcessarContabilizacaoInconsistencia tela;
    tela.Q_InconsistenciaReabre();
    // Stops here if the rows are not loaded, so a wrong count of markers further down can only
    // come from the printing.
    ASSERT_EQ(tela.QuantidadeInconsistencias(), 60);
    const QString conteudo = TextoPdf([&](QPrinter& pdf) { tela.Imprime(pdf); });
    ASSERT_FALSE(conteudo.isEmpty());
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Relação Inconsistências Contabilização")));
    // The name is stored as 'Frigorífico Boa Carne' and prints in capitals except for the accented
    // í, which stays lower case; the expected text spells it that way.
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Empresa: FRIGORíFICO BOA CARNE")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Período:")));
    EXPECT_EQ(conteudo.count(QStringLiteral("FIM-DA-DESCRICAO")),
              60);  // never the grid's 250-character cut
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Vorta - Sistemas Corporativos - RB")));
    // A second page number shows that sixty long descriptions went over a page break.
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Pag.: 2")));
}

TEST_F(ErroTest, AnErrorWhileTheScreenIsShownComesNextWithItsOwnTechnicalText) {
    // While the first error is on screen a device reports a second one through the guard: the
    // report returns at once, and the second screen follows the first.
    QStringList vistos;  // what each showing read: the memo, then the technical text
    bool segundoDado = false;
    // Translate blocks until the screens are closed, so the operator is played by a timer that
    // ticks inside the modal loop, every 10 ms.
    QTimer operador;
    operador.setInterval(10);
    QObject::connect(&operador, &QTimer::timeout, [&] {
        // Ticks before the first showing or between two showings find no screen and do nothing.
        if (!erro.isVisible()) return;
        if (!erro.isActiveWindow()) {  // keys reach only the active window
            // Activation may take effect later, so this tick ends here and a later one presses the
            // key.
            erro.activateWindow();
            return;
        }
        // exchange returns the old value: false on the first useful tick, so the second error is
        // raised once, and true from then on.
        if (!std::exchange(segundoDado, true))
            Guarda([] { throw DatabaseError(QStringLiteral("segundo: leitor desconectado")); });
        // Read after the second error was reported, so the first entry also proves that the
        // waiting error did not overwrite the text on screen.
        vistos << erro.Memo1()->toPlainText() + QStringLiteral(" | ") + erro.sMensagemTecnica;
        QTest::keyClick(&erro, Qt::Key_Return);  // "Fechar"
    });
    operador.start();
    erro.Translate(QStringLiteral("primeiro: balança sem resposta"));
    // Both showings are already recorded when Translate returns: the first call also works off the
    // error that arrived meanwhile.
    EXPECT_EQ(vistos, (QStringList{
                          QStringLiteral("primeiro: balança sem resposta | primeiro: balança sem "
                                         "resposta"),
                          QStringLiteral("segundo: leitor desconectado | segundo: leitor "
                                         "desconectado"),
                      }));
    EXPECT_FALSE(erro.isVisible());

    // The queue is empty afterwards: a later error is shown once, by itself.
    vistos.clear();
    // segundoDado is still true, so no new error is raised; the running timer merely reads and
    // closes this screen. A second entry would be a leftover from the queue.
    erro.Translate(QStringLiteral("terceiro"));
    EXPECT_EQ(vistos, QStringList{QStringLiteral("terceiro | terceiro")});
}

TEST_F(ErroTest, TheScreenFollowsTheLanguageInForceWhenShownQtsOwnTextsToo) {
    // The screen exists before the language is chosen, as the module builds it at load.
    struct Caso {
        int idioma;
        const char* titulo;
        const char* ok;
        const char* fechar;
        const char* sim;  // a standard button of Qt's
    };
    // Portuguese comes last, so the test starts with a change of language and leaves Portuguese in
    // force.
    const Caso casos[] = {
        {2, "Mensaje", "&Aceptar", "Cerrar", "&Sí"},
        {3, "Message", "&OK", "Close", "&Yes"},
        {1, "Mensagem", "&OK", "Fechar", "&Sim"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        dm.siLangDispatcher_Main.SetActiveLanguage(c.idioma);
        QString fechar;
        // The title, button and menu texts are taken from a screen built before any of these
        // languages was set, so they are right only if it is translated again for the showing.
        RespostaModal resposta([&](QWidget* w) {
            for (QAction* a : erro.PopupMenu1()->actions())
                if (a->objectName() == QLatin1String("Fechar1")) fechar = a->text();
            qobject_cast<QDialog*>(w)->accept();
        });
        erro.Translate(QStringLiteral("falha"));
        ASSERT_TRUE(resposta.visto());
        EXPECT_EQ(resposta.titulo(), QString::fromUtf8(c.titulo));
        EXPECT_TRUE(resposta.contem(QString::fromUtf8(c.ok))) << resposta.texto().toStdString();
        EXPECT_EQ(fechar, QString::fromUtf8(c.fechar));
        // A new box for each language, never shown: the caption of a standard button comes from
        // Qt's own translation, so that has to change along with the suite's texts.
        QMessageBox caixa;
        caixa.setStandardButtons(QMessageBox::Yes);
        EXPECT_EQ(caixa.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.sim));
    }
}
