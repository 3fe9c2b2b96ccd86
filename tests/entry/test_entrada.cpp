// The module's entry points: DBSync over the session rows and the language, the clock check of
// the list screens, and the screen's life in either mode.

#include "core/Query.h"
#include "core/U_Datamodule_Library.h"
#include "entry/Pesagem.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/telas/U_EtiquetasPendentes.h"
#include "screens/AbreTelaPrincipal.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Stores each "NAME=value" text as a row named "*BDE*NAME", numbered from 1 in list order. DBSync
// is expected to give the entries back in that order and without the prefix. The text is split at
// "=", so a value must not hold one itself; "LANGUAGE=" stores an empty value. Numbering starts
// again at 1 on each call.
void addSession(PGconn* conn, const QStringList& rows) {
    int order = 0;
    for (const QString& row : rows) {
        const QStringList kv = row.split(u'=');
        // These byte arrays need names of their own: params holds bare pointers into them, which
        // must stay valid until PQexecParams returns.
        const QByteArray name = (u"*BDE*"_s + kv[0]).toUtf8(), value = kv.value(1).toUtf8(),
                         n = QByteArray::number(++order);
        const char* params[] = {name.constData(), value.constData(), n.constData()};
        PGresult* r = PQexecParams(
            conn, "insert into vorta.vorta_session (name, c_value, n_value) values ($1,$2,$3)", 3,
            nullptr, params, nullptr, nullptr, 0);
        ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
}

// Translated at the moment of the call, so the result follows the active language. The tests use
// it both to see a language switch and to recognise the warning box.
QString clockWarning() {
    return QCoreApplication::translate(
        "AbreTelaPrincipal", "Data/hora do servidor é muito diferente do computador local.");
}

// Answers the next modal window that appears, remembering what it was.
struct ModalAnswer {
    QString seenText;
    bool dialogSeen = false;
    // The timer starts here and fires once, inside the event loop of the modal window. Build the
    // object before the call that blocks, and keep it alive until the timer has fired, because the
    // lambda writes to its members. If no modal window is up at that moment, nothing is answered
    // and both fields keep their initial values.
    explicit ModalAnswer(int afterMs = 50) {
        QTimer::singleShot(afterMs, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // QMessageBox is itself a QDialog, so it has to be tested first; otherwise a warning
            // would count as the screen having been shown.
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                seenText = box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
                dialogSeen = dlg->isVisible();
                dlg->accept();
            }
        });
    }
};

}  // namespace

TEST(DBSync, TakesTheSessionRowsChoosesTheLanguageAndReattaches) {
    TestDatabase testDb;
    PGconn* host = testDb.connect();
    TDatabase& db = DataModule_Library->Database1;
    addSession(host,
               {u"LANGUAGE=3"_s, u"DEFAULT COMPANY=5"_s, u"SERVER NAME=127.0.0.1:5432/pesagem"_s});
    DBSync(nullptr, host, nullptr);
    EXPECT_EQ(db.Params, (QStringList{u"LANGUAGE=3"_s, u"DEFAULT COMPANY=5"_s,
                                      u"SERVER NAME=127.0.0.1:5432/pesagem"_s}));
    EXPECT_EQ(db.Handle(), host);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), 3);
    EXPECT_EQ(clockWarning(),
              QStringLiteral("Server date/time is too different from this computer's."));
    // The session table is empty after the call, which is why the second DBSync below finds no
    // parameters.
    EXPECT_EQ(testDb.scalar(u"select count(*) from vorta.vorta_session_dados"_s),
              QStringLiteral("0"));

    // Left open across the next DBSync to show that attaching again closes open queries; it is
    // then reopened on the same connection.
    TQuery open(kDataBase, QStringLiteral("select 1 um"));
    open.open();
    // Called again with no rows left by the host: empty parameters, Portuguese, re-attached.
    DBSync(nullptr, host, nullptr);
    EXPECT_FALSE(open.isOpen());
    EXPECT_TRUE(db.Params.isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), 1);
    EXPECT_EQ(clockWarning(),
              QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    open.open();
    EXPECT_EQ(open.field(QStringLiteral("UM")).asInteger(), 1);
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);

    struct Case {
        const char* row;
        int language;
    };
    // The empty value comes right after language 2, so its result of 1 shows a fall back to
    // Portuguese and not the previous language kept. Text that is no number and a missing LANGUAGE
    // row give 1 as well, while blanks around the digit are ignored.
    const Case cases[] = {{"LANGUAGE=2", 2},
                          {"LANGUAGE=", 1},
                          {"LANGUAGE=espanhol", 1},
                          {"OTHER=2", 1},
                          {"LANGUAGE= 3 ", 3}};
    for (const Case& c : cases) {
        addSession(host, {QString::fromUtf8(c.row)});
        DBSync(nullptr, host, nullptr);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), c.language) << c.row;
    }
    // The dispatcher is shared by the whole process, so the language goes back to Portuguese for
    // the tests that follow.
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(1);
}

TEST(DBSync, FailuresReachTheHost) {
    EXPECT_THROW(DBSync(nullptr, nullptr, nullptr), DatabaseError);
    // A database without the session table: the error propagates, the component stays attached
    // with its old parameter list.
    TestDatabase testDb;
    PGconn* host = testDb.connect();
    // A first good call gives the component a known handle and list to compare with after the
    // failure.
    DBSync(nullptr, host, nullptr);
    const QStringList before = DataModule_Library->Database1.Params;
    testDb.exec(QStringLiteral("drop view vorta.vorta_session"));
    EXPECT_THROW(DBSync(nullptr, host, nullptr), DatabaseError);
    EXPECT_EQ(DataModule_Library->Database1.Params, before);
    EXPECT_EQ(DataModule_Library->Database1.Handle(), host);
}

TEST(AbreTelaPrincipal, ClockBoundsAreThreeHoursEitherWayIncluded) {
    const QDateTime server(QDate(2026, 12, 15), QTime(12, 0));
    struct Case {
        qint64 offsetSecs;
        bool ok;
    };
    // Three hours are 10800 seconds: a difference of 10800 passes in either direction, 10801 does
    // not.
    const Case cases[] = {{0, true},
                          {3 * 3600, true},
                          {-3 * 3600, true},
                          {3 * 3600 + 1, false},
                          {-3 * 3600 - 1, false},
                          {86400, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RelogioCompativel(server.addSecs(c.offsetSecs), server), c.ok) << c.offsetSecs;
}

TEST(AbreTelaPrincipal, ModalScreenOpensOnlyWhenTheClocksAgree) {
    const QDateTime server(QDate(2026, 12, 15), QTime(12, 0));
    for (qint64 offset : {3 * 3600, -3 * 3600}) {
        QPointer<QDialog> tela = new QDialog;
        ModalAnswer answer;
        // Returns only once the modal screen has closed, so the answer must already be waiting.
        // Fixed clocks keep the result independent of the machine's time.
        AbreTelaPrincipal(tela, true,
                          {[&] { return server.addSecs(offset); }, [&] { return server; }});
        EXPECT_TRUE(answer.dialogSeen) << offset;
        EXPECT_TRUE(answer.seenText.isEmpty());
        EXPECT_TRUE(tela.isNull());  // freed after it closed
    }
    QPointer<QDialog> tela = new QDialog;
    ModalAnswer answer;
    AbreTelaPrincipal(tela, true,
                      {[&] { return server.addSecs(3 * 3600 + 1); }, [&] { return server; }});
    EXPECT_EQ(answer.seenText, clockWarning());
    EXPECT_FALSE(answer.dialogSeen);
    EXPECT_TRUE(tela.isNull());  // freed although never shown
}

TEST(AbreTelaPrincipal, ModelessScreenIgnoresTheClockAndFreesItselfWhenClosed) {
    const QDateTime server(QDate(2026, 12, 15), QTime(12, 0));
    QPointer<QDialog> tela = new QDialog;
    // A full day apart would be refused in modal mode; here the call returns at once with the
    // screen showing.
    AbreTelaPrincipal(tela, false, {[&] { return server.addDays(1); }, [&] { return server; }});
    ASSERT_FALSE(tela.isNull());
    EXPECT_TRUE(tela->isVisible());
    tela->close();
    // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
    // deferred delete is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
}

// LibExit frees the module-wide objects: this test makes them again when it ends, so it may run
// after the others in one process.
void InicializaModulo();

TEST(LibExit, PrintsEveryQueuedLabelAndLeavesNoGeneratorThreadBehind) {
    TestDatabase testDb;
    PGconn* host = testDb.connect();
    DBSync(nullptr, host, nullptr);
    testDb.exec(QStringLiteral(
        "insert into vorta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, "
        "layout_etiqueta) values (10, 'Saída', 1, 1, 'select :ID_LOTE_ENTRADA as x', "
        "'^XA<<X>>^XZ')"));
    QTemporaryDir pasta;
    // Linux keeps one directory per thread of the process here, so the number of entries is the
    // number of threads.
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };
    // Taken before the first job, so threads that already exist do not count as left behind.
    const qsizetype antes = threads();
    for (int lote = 1; lote <= 3; ++lote) {
        TEtiqueta job;
        job.imprimeTesteira = true;
        job.qtdEtiquetas = 1;
        job.idLayoutImpressao = 10;
        job.numeroCaixa = QStringLiteral("ISENTO");
        job.idLoteEntrada = lote;
        // A plain file takes the place of the printer port, one per lot, so each label can be read
        // back separately.
        job.portaImpressora = pasta.filePath(QStringLiteral("lote%1.prn").arg(lote));
        TGeraEtiquetaTesteira::CriarEtq(job, false);
    }
    bool janelaVista = false;
    QTimer olhar;
    QObject::connect(&olhar, &QTimer::timeout, [&] {
        // Once seen, it stays true: later ticks find the window gone and must not clear it.
        janelaVista |=
            qobject_cast<TF_EtiquetasPendentes*>(QApplication::activeModalWidget()) != nullptr;
    });
    olhar.start(20);
    // The timer can only tick while this call runs an event loop, as it does while the pending
    // labels window is up.
    LibExit();
    EXPECT_TRUE(janelaVista);
    EXPECT_EQ(GeradoresEtiquetaAtivos(), 0);
    EXPECT_EQ(threads(), antes);
    EXPECT_EQ(DataModule_Library, nullptr);
    for (int lote = 1; lote <= 3; ++lote) {
        QFile etiqueta(pasta.filePath(QStringLiteral("lote%1.prn").arg(lote)));
        ASSERT_TRUE(etiqueta.open(QIODevice::ReadOnly)) << lote;
        // The layout's query returns the lot number as x, which replaces <<X>>: lot 2 gives
        // ^XA2^XZ, followed by a line end.
        EXPECT_EQ(etiqueta.readAll(), "^XA" + QByteArray::number(lote) + "^XZ\r\n");
    }
    // DataModule_Library is null at this point, and other tests use it without checking.
    InicializaModulo();
}
