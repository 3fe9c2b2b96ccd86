#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <stdexcept>

QString TestEnv(const char* name) {
    const QString v = qEnvironmentVariable(name);
    if (v.isEmpty())
        throw std::runtime_error(std::string(name) + " is not set: run the tests with ./run test");
    return v;
}

PGconn* AdminConnect(const QString& database) {
    const QString conninfo =
        QStringLiteral("host='%1' port=%2 user=postgres dbname='%3'")
            .arg(TestEnv("PESAGEM_TEST_PGHOST"), TestEnv("PESAGEM_TEST_PGPORT"), database);
    PGconn* conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string error = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot reach the test cluster: " + error);
    }
    return conn;
}

namespace {
// Each database-wide setting of the template (%2) given to the copy (%1); set_config reads the
// stored text as the setting itself does, so list settings keep their form.
constexpr char kCopiaAjustes[] = R"(DO $$
DECLARE
    ajuste text;
BEGIN
    FOR ajuste IN SELECT unnest(s.setconfig) FROM pg_db_role_setting s
                  JOIN pg_database d ON d.oid = s.setdatabase
                  WHERE d.datname = '%2' AND s.setrole = 0 LOOP
        PERFORM set_config(split_part(ajuste, '=', 1), substr(ajuste, strpos(ajuste, '=') + 1), true);
        EXECUTE format('ALTER DATABASE %I SET %s FROM CURRENT', '%1', split_part(ajuste, '=', 1));
    END LOOP;
END
$$)";

void run(PGconn* conn, const QString& sql) {
    PGresult* res = PQexec(conn, sql.toUtf8().constData());
    const auto status = PQresultStatus(res);
    const std::string error = PQresultErrorMessage(res);
    PQclear(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("test SQL failed: " + error + " in: " + sql.toStdString());
}
}  // namespace

TestDatabase::TestDatabase(Modelo modelo) {
    static std::atomic<int> counter{0};
    name_ = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter++);
    const QString modeloNome =
        TestEnv(modelo == Demo            ? "PESAGEM_TEST_DEMO_TEMPLATE"
                : modelo == DemoComFaixas ? "PESAGEM_TEST_DEMO_FAIXAS_TEMPLATE"
                                          : "PESAGEM_TEST_TEMPLATE");
    PGconn* admin = AdminConnect(QStringLiteral("postgres"));
    try {
        run(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name_, modeloNome));
        // Database settings (the search path, orafce's time zone) do not travel with a template.
        run(admin, QString::fromLatin1(kCopiaAjustes).arg(name_, modeloNome));
    } catch (...) {
        PQfinish(admin);
        throw;
    }
    PQfinish(admin);
    own_ = connect();
    // The demo plant's dates follow the day (the run may have gone past midnight since its load).
    if (modelo != Esquema) exec(QStringLiteral("select vorta.demo_acompanha_dia()"));
}

TestDatabase::~TestDatabase() {
    for (PGconn* c : connections_) PQfinish(c);
    try {
        PGconn* admin = AdminConnect(QStringLiteral("postgres"));
        PQclear(PQexec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                                  .arg(name_)
                                  .toUtf8()
                                  .constData()));
        PQfinish(admin);
    } catch (...) {
        // The cluster is gone; ./run test removes it anyway.
    }
}

PGconn* TestDatabase::connect() {
    PGconn* conn = AdminConnect(name_);
    connections_.push_back(conn);
    return conn;
}

void TestDatabase::exec(const QString& sql) {
    run(own_, sql);
}

QString TestDatabase::scalar(const QString& sql) {
    PGresult* res = PQexec(own_, sql.toUtf8().constData());
    const bool ok = PQresultStatus(res) == PGRES_TUPLES_OK;
    const QString value =
        ok && PQntuples(res) > 0 ? QString::fromUtf8(PQgetvalue(res, 0, 0)) : QString();
    const std::string error = PQresultErrorMessage(res);
    PQclear(res);
    if (!ok) throw std::runtime_error("test SQL failed: " + error);
    return value;
}

QString TestDatabase::conninfoFor(const QString& database) {
    return QStringLiteral("host=127.0.0.1 port=%1 user=pesagem dbname=%2 passfile='%3'")
        .arg(TestEnv("PESAGEM_TEST_PGPORT"), database, TestEnv("PESAGEM_TEST_PGPASSFILE"));
}
