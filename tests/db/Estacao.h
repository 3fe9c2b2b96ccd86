#pragma once
// A workstation's own connection to a test database, for tests of the schema's rules between
// workstations: statements give their SQLSTATE, values come back as text.

#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <stdexcept>
#include <string>

// A connection as the application role (TCP, the role's password file), as a workstation has.
class Estacao {
public:
    explicit Estacao(const TestDatabase& db) : Estacao(TestDatabase::conninfoFor(db.name())) {}
    // Another login, by its own connection settings.
    explicit Estacao(const QString& conninfo) : conn_(PQconnectdb(conninfo.toUtf8().constData())) {
        if (PQstatus(conn_) != CONNECTION_OK) {
            const std::string erro = PQerrorMessage(conn_);
            PQfinish(conn_);
            throw std::runtime_error("cannot connect as a workstation: " + erro);
        }
    }
    ~Estacao() { PQfinish(conn_); }
    Estacao(const Estacao&) = delete;
    Estacao& operator=(const Estacao&) = delete;

    // Runs a statement and gives its SQLSTATE ("" when it succeeded).
    std::string exec(const std::string& sql) { return resultado(PQexec(conn_, sql.c_str())); }
    std::string valor(const std::string& sql) {
        PGresult* r = PQexec(conn_, sql.c_str());
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0;
        const std::string v = ok ? PQgetvalue(r, 0, 0) : std::string();
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) throw std::runtime_error("no value for: " + sql + " " + erro);
        return v;
    }
    // Sends a statement without waiting for it (it may wait on another station's lock).
    void envia(const std::string& sql) {
        ASSERT_EQ(PQsendQuery(conn_, sql.c_str()), 1) << PQerrorMessage(conn_);
    }
    std::string recebe() {
        std::string estado;
        while (PGresult* r = PQgetResult(conn_)) estado = resultado(r);
        return estado;
    }
    int pid() const { return PQbackendPID(conn_); }
    const std::string& restricao() const { return restricao_; }

private:
    std::string resultado(PGresult* r) {
        const auto status = PQresultStatus(r);
        std::string estado;
        restricao_.clear();
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            const char* c = PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME);
            estado = s ? s : "?";
            restricao_ = c ? c : "";
        }
        PQclear(r);
        return estado;
    }
    PGconn* conn_;
    std::string restricao_;
};
