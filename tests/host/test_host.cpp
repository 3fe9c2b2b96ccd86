// pesagem-host as operators start it: libpq's settings, the module loaded with dlopen, and one
// clear message for each thing that can be missing.

#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct HostRun {
    int exitCode = -1;
    QString err;
};

HostRun runHost(const QString& database, const QStringList& args, const QString& port = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PGHOST", "127.0.0.1");
    env.insert("PGPORT", port.isEmpty() ? TestEnv("PESAGEM_TEST_PGPORT") : port);
    env.insert("PGDATABASE", database);
    env.insert("PGUSER", "pesagem");
    env.insert("PGPASSFILE", TestEnv("PESAGEM_TEST_PGPASSFILE"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(PESAGEM_HOST_PATH, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

QString password() {
    QFile f(TestEnv("PESAGEM_TEST_PGPASSFILE"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll()).trimmed().section(u':', 4);
}

}  // namespace

TEST(Host, AttachesTheModuleAndHandsOverTheSession) {
    TestDatabase testDb;
    testDb.exec("grant create, connect on database " + testDb.name() + " to pesagem");
    const HostRun run =
        runHost(testDb.name(), {"--somente-conectar", "--module", PESAGEM_MODULE_PATH});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("módulo " PESAGEM_MODULE_PATH " carregado"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("assumiu 8 parâmetros da sessão (0 restantes)"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("LibExit")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(password()));
}

TEST(Host, OpensTheQuarterListOnTheDemoPlant) {
    TestDatabase testDb(TestDatabase::Demo);
    QTemporaryDir pasta;
    const QString imagem = pasta.filePath("quarteio.png");
    const HostRun run = runHost(
        testDb.name(), {"--module", PESAGEM_MODULE_PATH, "--fecha-apos", "1", "--imagem", imagem});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("abrindo a Pesagem do Quarteio")) << run.err.toStdString();
    EXPECT_TRUE(QImage(imagem).width() > 200) << run.err.toStdString();  // the list was on screen
}

TEST(Host, EachMissingPieceGivesOneClearMessageAndFails) {
    TestDatabase testDb;
    const QString bare = testDb.name() + "_vazio";
    PGconn* admin = AdminConnect("postgres");
    PQclear(PQexec(admin, ("create database " + bare + " owner pesagem").toUtf8().constData()));

    struct Case {
        QString database;
        QStringList args;
        QString port;
        const char* says;
    };
    const Case cases[] = {
        {testDb.name(), {"--somente-conectar"}, "1", "não foi possível conectar ao banco de dados"},
        {testDb.name(),
         {"--somente-conectar", "--module", "/nao/existe/libpesagem.so"},
         {},
         "não foi possível carregar o módulo /nao/existe/libpesagem.so"},
        {bare, {"--somente-conectar", "--module", PESAGEM_MODULE_PATH}, {}, "vorta.vorta_session"},
    };
    for (const Case& c : cases) {
        const HostRun run = runHost(c.database, c.args, c.port);
        EXPECT_EQ(run.exitCode, 1) << c.says << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(password()));
    }
    PQclear(PQexec(admin, ("drop database " + bare + " with (force)").toUtf8().constData()));
    PQfinish(admin);
}
