// pesagem-host as operators start it: libpq's settings, the module loaded with dlopen, and one
// clear message for each thing that can be missing.

#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The path is also expected text: the first test looks for it in the host's log line, so the host
// must print the module path exactly as it was given.
const QString kModulo = QStringLiteral(PESAGEM_MODULE_PATH);

// What one finished host process left behind. The two outputs stay apart so that a test can tell
// where a message went.
struct HostRun {
    int exitCode = -1;  // -1: the host crashed or aborted
    QString err;
    QString out;
};

// Offscreen gives the host Qt's display-free platform plugin; Nenhuma takes away the settings
// through which Qt would find a display.
enum class Tela { Offscreen, Nenhuma };

// Runs the host to its end on the given database and collects its result. An empty port means the
// test server's own; a case passes another one to provoke a connection failure.
HostRun runHost(const QString& database, const QStringList& args, const QString& port = {},
                Tela tela = Tela::Offscreen, const QProcessEnvironment& extra = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The extra variables go in first, so the connection settings below replace any of the same
    // name: a case can add PGAPPNAME but cannot redirect the host to another server or user.
    for (const QString& nome : extra.keys()) env.insert(nome, extra.value(nome));
    env.insert(u"PGHOST"_s, u"127.0.0.1"_s);
    env.insert(u"PGPORT"_s, port.isEmpty() ? TestEnv("PESAGEM_TEST_PGPORT") : port);
    env.insert(u"PGDATABASE"_s, database);
    env.insert(u"PGUSER"_s, u"pesagem"_s);
    // The password reaches the host only through this file, never through its arguments, so the
    // checks that it stays out of the log concern what libpq read.
    env.insert(u"PGPASSFILE"_s, TestEnv("PESAGEM_TEST_PGPASSFILE"));
    if (tela == Tela::Offscreen) {
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    } else {
        // A machine without a display, as a service account or an SSH login has.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PESAGEM_HOST_PATH), args);
    // This expectation is not fatal, because a function that returns a value cannot use the ASSERT
    // macros. A host still running after 60 seconds marks the test as failed, and the QProcess
    // destructor then kills it.
    EXPECT_TRUE(p.waitForFinished(60000));
    // QProcess gives a meaningful exit code only after a normal exit; -1 keeps a crash apart from
    // the 0 and 1 the tests expect. The text is decoded as UTF-8 because the expected messages
    // have accents.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

// Takes the password from a line of the form host:port:database:user:password. Fields count from
// zero and section runs to the end of the text, so "h:5432:*:u:a:b" gives "a:b". The file is
// expected to hold a single entry.
QString password() {
    QFile f(TestEnv("PESAGEM_TEST_PGPASSFILE"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll()).trimmed().section(u':', 4);
}

}  // namespace

TEST(Host, AttachesTheModuleAndHandsOverTheSession) {
    TestDatabase testDb;
    // runHost logs in as pesagem, so the rights go to that role before the host starts.
    testDb.exec(u"grant create, connect on database "_s + testDb.name() + u" to pesagem"_s);
    const HostRun run = runHost(testDb.name(), {u"--somente-conectar"_s, u"--module"_s, kModulo});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"módulo %1 carregado"_s.arg(kModulo))) << run.err.toStdString();
    // Pins both numbers: eight parameters taken and none left over. Adding or removing a session
    // parameter means changing this text.
    EXPECT_TRUE(run.err.contains(u"assumiu 8 parâmetros da sessão (0 restantes)"_s))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"LibExit"_s)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(password()));
}

// Headless runs picture the list and close it after the given seconds; 0 closes it as it opens.
TEST(Host, OpensTheQuarterListOnTheDemoPlant) {
    TestDatabase testDb(TestDatabase::Demo);
    QTemporaryDir pasta;
    // Kept as text because each value serves as trace, file name and argument. The rounds write
    // quarteio_0.png and quarteio_1.png, so a picture from the first cannot satisfy the second.
    for (const char* segundos : {"0", "1"}) {
        SCOPED_TRACE(segundos);
        const QString imagem =
            pasta.filePath(u"quarteio_%1.png"_s.arg(QString::fromLatin1(segundos)));
        const HostRun run =
            runHost(testDb.name(), {u"--module"_s, kModulo, u"--fecha-apos"_s,
                                    QString::fromLatin1(segundos), u"--imagem"_s, imagem});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(u"abrindo a Pesagem do Quarteio"_s)) << run.err.toStdString();
        // A missing or unreadable file loads as a null image of width 0, so this also fails when
        // no picture was written.
        EXPECT_TRUE(QImage(imagem).width() > 200) << run.err.toStdString();  // the list was shown
    }
}

// The server session the module attaches to has the company of --empresa and the suite's national
// settings, as the suite's host leaves it, and the workstation's name (which the line page lists)
// unless the plant names it: a trigger records them when DBSync takes the rows.
TEST(Host, SetsTheSessionsCompanyAndName) {
    TestDatabase testDb;
    // The trigger fires once per delete statement and notes the session as it is at that moment.
    // Its function runs with the rights of whoever deletes, hence the insert grant to pesagem.
    // clock_timestamp() is the real time rather than the transaction's start, which lets the query
    // below find the newest row.
    testDb.exec(
        uR"(
        create table public.sessao_vista (em timestamptz, empresa integer, datestyle text,
                                          nome text);
        grant insert on public.sessao_vista to pesagem;
        create function public.registra_sessao() returns trigger language plpgsql as $$
        begin
            insert into public.sessao_vista
                values (clock_timestamp(), vorta.pkg_vorta_get_empresa(),
                        current_setting('DateStyle'), current_setting('application_name'));
            return null;
        end $$;
        create trigger registra_sessao after delete on vorta.vorta_session_dados
            for each statement execute function public.registra_sessao())"_s);
    struct Case {
        QStringList args;
        const char* empresa;
        const char* appName;  // PGAPPNAME, the plant's name for the session
        const char* nome;
    };
    // Both runs set ClientName to quarteio-07. The first has no PGAPPNAME, so the name arrives in
    // capitals as QUARTEIO-07; the second shows that PGAPPNAME wins and that the company is 1
    // without --empresa.
    const Case cases[] = {
        {{u"--empresa"_s, u"7"_s}, "7", nullptr, "QUARTEIO-07"},
        {{}, "1", "BALANCA-CENTRAL", "BALANCA-CENTRAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.empresa);
        QProcessEnvironment extra;
        extra.insert(u"ClientName"_s, u"quarteio-07"_s);
        if (c.appName) extra.insert(u"PGAPPNAME"_s, QString::fromLatin1(c.appName));
        const HostRun run = runHost(
            testDb.name(), QStringList{u"--somente-conectar"_s, u"--module"_s, kModulo} + c.args,
            {}, Tela::Offscreen, extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Both runs write to the same table, so only the latest row counts. For the first case it
        // must read "7 ISO, DMY QUARTEIO-07".
        EXPECT_EQ(testDb.scalar(u"select empresa || ' ' || datestyle || ' ' || nome "
                                "from public.sessao_vista order by em desc limit 1"_s),
                  QString::fromLatin1(c.empresa) + u" ISO, DMY "_s + QString::fromLatin1(c.nome));
    }
}

// What needs no screen works without a display; opening a screen there says so and fails.
TEST(Host, WithoutADisplay) {
    TestDatabase testDb;
    struct Case {
        QStringList args;
        int exitCode;
        const char* says;  // on standard output or error
    };
    // The last two cases differ only in --somente-conectar: without it the host goes on to open
    // the screen, and must then exit with 1 instead of crashing.
    const Case cases[] = {
        {{u"--help"_s}, 0, "--fecha-apos"},
        {{u"--somente-conectar"_s, u"--module"_s, kModulo}, 0, "(0 restantes)"},
        {{u"--module"_s, kModulo}, 1, "não há tela para abrir a pesagem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const HostRun run = runHost(testDb.name(), c.args, {}, Tela::Nenhuma);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE((run.out + run.err).contains(QString::fromUtf8(c.says)))
            << run.out.toStdString() << run.err.toStdString();
    }
}

TEST(Host, EachMissingPieceGivesOneClearMessageAndFails) {
    TestDatabase testDb;
    // This database is created without the test template, so the host can log in but does not find
    // the vorta objects.
    const QString bare = testDb.name() + u"_vazio"_s;
    PGconn* admin = AdminConnect(u"postgres"_s);
    // The temporary byte array lives until the end of the full statement, so the pointer stays
    // valid while PQexec runs.
    PQclear(
        PQexec(admin, (u"create database "_s + bare + u" owner pesagem"_s).toUtf8().constData()));
    // Copied from the test template so that only the name is unusual. The double quotes in the SQL
    // allow the line break in it.
    const QString quebra = testDb.name() + u"_quebra\nde_linha"_s;
    PQclear(PQexec(admin, (u"create database \""_s + quebra + u"\" template "_s +
                           TestEnv("PESAGEM_TEST_TEMPLATE"))
                              .toUtf8()
                              .constData()));

    // A server that takes the connection and never answers.
    QTcpServer mudo;
    // No port is given, so the system picks a free one. The kernel completes the connection
    // without an accept here, so the host must give up waiting by itself, within runHost's 60
    // seconds.
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));

    struct Case {
        QString database;
        QStringList args;
        QString port;
        const char* says;
    };
    // Each case gives its own cause and a fragment the message must contain. An empty port selects
    // the test server; port 1 stands for a server that cannot be reached.
    const Case cases[] = {
        {testDb.name(),
         {u"--somente-conectar"_s},
         u"1"_s,
         "não foi possível conectar ao banco de dados"},
        {testDb.name(),
         {u"--somente-conectar"_s},
         QString::number(mudo.serverPort()),
         "não foi possível conectar ao banco de dados"},
        {testDb.name(),
         {u"--somente-conectar"_s, u"--module"_s, u"/nao/existe/libpesagem.so"_s},
         {},
         "não foi possível carregar o módulo /nao/existe/libpesagem.so"},
        {bare, {u"--somente-conectar"_s, u"--module"_s, kModulo}, {}, "vorta.vorta_session"},
        {testDb.name(),
         {u"--somente-conectar"_s, u"--empresa"_s, u"sete"_s},
         {},
         "--empresa: \"sete\""},
        {testDb.name(), {u"--fecha-apos=-1"_s}, {}, "--fecha-apos: \"-1\""},
        {testDb.name(), {u"--somente-conectar"_s, u"--idioma"_s, u"7"_s}, {}, "--idioma: \"7\""},
        // A value the module's parameter list cannot carry: the database name holds a line break.
        {quebra,
         {u"--somente-conectar"_s, u"--module"_s, kModulo},
         {},
         "O parâmetro de sessão \"SERVER NAME\" não pode ser assumido"},
    };
    for (const Case& c : cases) {
        const HostRun run = runHost(c.database, c.args, c.port);
        // Exactly 1 is required: it means a reported refusal, while a crash would come back from
        // runHost as -1.
        EXPECT_EQ(run.exitCode, 1) << c.says << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(password()));
    }
    // PostgreSQL refuses to drop a database that still has sessions; force ends any that a host
    // run left open.
    PQclear(PQexec(admin, (u"drop database "_s + bare + u" with (force)"_s).toUtf8().constData()));
    PQclear(PQexec(admin,
                   (u"drop database \""_s + quebra + u"\" with (force)"_s).toUtf8().constData()));
    PQfinish(admin);
}

// What a script types (a password, say) never reaches the output, not even in a refusal.
TEST(Host, ScriptNeverEchoesTypedText) {
    TestDatabase testDb(TestDatabase::Demo);
    const QString segredo = u"Segredo-9271"_s;
    // The same text goes through two paths: digita types it, and Digita, with a capital, is an
    // unknown step that is refused. The log may give only the length, 12 for "Segredo-9271". The
    // refusal does not change the exit code, which stays 0.
    const HostRun run =
        runHost(testDb.name(), {u"--module"_s, kModulo, u"--fecha-apos"_s, u"2"_s, u"--roteiro"_s,
                                u"espera 300; digita %1; Digita %1; espera 100"_s.arg(segredo)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"roteiro: digita (12 caracteres)"_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"passo desconhecido \"Digita\""_s)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(segredo)) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(segredo)) << run.out.toStdString();
}
