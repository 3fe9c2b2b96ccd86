// One-row select with two parameters: through the database component (parse, bind by name,
// typed result) against raw PQexecParams, on the same connection, interleaved in rounds so
// both see the same machine. Prints per-statement times and the component's overhead.

#include "Database.h"
#include "Query.h"

#include <libpq-fe.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* kRawSql = "select id, nome, peso from bench_item where id = $1 and ativo = $2";
const QString kSql =
    QStringLiteral("select id, nome, peso from bench_item where id = :id and ativo = :ativo");

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void must(PGconn* conn, const char* sql) {
    PGresult* r = PQexec(conn, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        std::fprintf(stderr, "%s: %s", sql, PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
    const int perRound = 500;

    PGconn* conn = PQconnectdb("");
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "connect: %s", PQerrorMessage(conn));
        return 1;
    }
    must(conn,
         "create temp table bench_item (id int primary key, nome text, peso numeric(12,3), ativo "
         "int)");
    must(conn,
         "insert into bench_item select g, 'Quarto traseiro ' || g, g * 1.5, 1 from "
         "generate_series(1, 1000) g");
    must(conn, "analyze bench_item");

    TDatabase db(kDataBase);
    db.Attach(conn);

    double checksum = 0;
    auto raw = [&](int i) {
        const QByteArray id = QByteArray::number(i % 1000 + 1);
        const char* values[] = {id.constData(), "1"};
        PGresult* r = PQexecParams(conn, kRawSql, 2, nullptr, values, nullptr, nullptr, 0);
        checksum += std::atof(PQgetvalue(r, 0, 2));
        PQclear(r);
    };
    auto component = [&](int i) {
        TQuery q(kDataBase, kSql);
        q.bind(QStringLiteral("id"), FieldType::Integer, i % 1000 + 1)
            .bind(QStringLiteral("ativo"), FieldType::Integer, 1);
        q.open();
        checksum += q.field(QStringLiteral("PESO")).asFloat();
    };
    auto time = [&](auto&& fn) {
        const auto start = Clock::now();
        for (int i = 0; i < perRound; ++i) fn(i);
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / perRound;
    };

    for (int i = 0; i < 2000; ++i) (i % 2 ? raw(i) : component(i));  // warm up both paths
    std::vector<double> rawTimes, componentTimes;
    for (int r = 0; r < rounds; ++r) {
        if (r % 2) {
            rawTimes.push_back(time(raw));
            componentTimes.push_back(time(component));
        } else {
            componentTimes.push_back(time(component));
            rawTimes.push_back(time(raw));
        }
    }
    const double rawUs = median(rawTimes), compUs = median(componentTimes);
    const double overhead = (compUs / rawUs - 1.0) * 100.0;
    std::printf("one-row select, two parameters, %d rounds x %d statements (median of rounds)\n",
                rounds, perRound);
    std::printf("  raw PQexecParams : %8.2f us\n", rawUs);
    std::printf("  component (TQuery): %7.2f us\n", compUs);
    std::printf("  overhead          : %+7.1f %%  (target: at most +10 %%)\n", overhead);
    std::printf("  (checksum %.1f)\n", checksum);
    db.Detach();
    PQfinish(conn);
    return overhead <= 10.0 ? 0 : 2;
}
