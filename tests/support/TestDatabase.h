#pragma once
// A database of its own for each test, copied from the template that ./run test loaded with the
// schema, on the private cluster that ./run test started. Dropped when the test ends.

#include "tests/support/QtPrinters.h"

#include <libpq-fe.h>

#include <QString>

#include <vector>

class TestDatabase {
public:
    enum Modelo { Esquema, Demo, DemoComFaixas };
    // Esquema: the schema only. Demo: the schema plus the demo plant of db/demo, its carcass guard
    // off (the range table empty, as at a plant that has not filled it in): the station tests
    // weigh round figures that fit no carcass. DemoComFaixas: the demo plant as ./run demo loads
    // it, with the guard's ranges.
    explicit TestDatabase(Modelo modelo = Esquema);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const QString& name() const { return name_; }
    // A new connection to the test database (as the cluster's superuser, over its socket);
    // closed when the fixture goes.
    PGconn* connect();
    // Runs SQL on a fixture-owned connection, failing the test on error.
    void exec(const QString& sql);
    QString scalar(const QString& sql);  // first column of the first row, as text
    // libpq environment that reaches this database as the application role over TCP.
    static QString conninfoFor(const QString& database);

private:
    QString name_;
    std::vector<PGconn*> connections_;
    PGconn* own_ = nullptr;
};

// Environment of the cluster started by ./run test; the test fails when it is missing.
QString TestEnv(const char* name);
PGconn* AdminConnect(const QString& database);
