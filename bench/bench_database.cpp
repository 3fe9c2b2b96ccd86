// Two measures, each through the database component against raw libpq on the same connection,
// interleaved in rounds so both see the same machine:
// - a one-row select with two parameters (parse, bind by name, typed result) against raw
//   PQexecPrepared (prepared once, as the component prepares each text once per session): at
//   most +10 %;
// - a transaction of 10 single-row inserts (TTransaction, each insert under its statement
//   savepoint) against what the server receives from it sent raw: each prepared insert between
//   its SAVEPOINT and RELEASE in one pipelined round trip, the first with the BEGIN, then COMMIT:
//   at most 1.25 times the raw time. The statement savepoints' own cost (the same without them)
//   is printed beside it.

#include "core/Database.h"
#include "core/Query.h"

#include <libpq-fe.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* kRawSql = "select id, nome, peso from bench_item where id = $1 and ativo = $2";
const QString kSql =
    QStringLiteral("select id, nome, peso from bench_item where id = :id and ativo = :ativo");
const char* kRawInsert = "insert into bench_pesagem (id, peso, lote) values ($1, $2, $3)";
const QString kInsert =
    QStringLiteral("insert into bench_pesagem (id, peso, lote) values (:id, :peso, :lote)");
const int kInsertsPorTransacao = 10;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void must(PGconn* conn, const char* sql) {
    PGresult* r = PQexec(conn, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        throw std::runtime_error(std::string(sql) + ": " + PQresultErrorMessage(r));
    }
    PQclear(r);
}

}  // namespace

static int run(int argc, char** argv) {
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
    must(conn,
         "create temp table bench_pesagem (id bigint primary key, peso numeric(12,3), lote int "
         "not null)");

    for (const auto& [nome, texto] :
         {std::pair{"cru_select", kRawSql}, {"cru_insert", kRawInsert}}) {
        PGresult* r = PQprepare(conn, nome, texto, 0, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            throw std::runtime_error(std::string("prepare: ") + PQresultErrorMessage(r));
        PQclear(r);
    }

    TDatabase db(kDataBase);
    db.Attach(conn);

    double checksum = 0;
    auto raw = [&](int i) {
        const QByteArray id = QByteArray::number(i % 1000 + 1);
        const char* values[] = {id.constData(), "1"};
        PGresult* r = PQexecPrepared(conn, "cru_select", 2, values, nullptr, nullptr, 0);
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
    long long proximoId = 0;
    // comSavepoint: as the component sends them; without: what they cost.
    auto rawTxCom = [&](int i, bool comSavepoint) {
        for (int k = 0; k < kInsertsPorTransacao; ++k) {
            const QByteArray id = QByteArray::number(++proximoId);
            const QByteArray peso = QByteArray::number(100.0 + (i + k) % 50 * 0.25);
            const char* values[] = {id.constData(), peso.constData(), "7"};
            const auto envia = [&](const char* texto) {
                PQsendQueryParams(conn, texto, 0, nullptr, nullptr, nullptr, nullptr, 0);
            };
            PQenterPipelineMode(conn);
            if (k == 0) envia("BEGIN");
            if (comSavepoint) envia("SAVEPOINT pesagem_comando");
            PQsendQueryPrepared(conn, "cru_insert", 3, values, nullptr, nullptr, 0);
            if (comSavepoint) envia("RELEASE SAVEPOINT pesagem_comando");
            PQpipelineSync(conn);
            for (int fim = 0; fim < 1;) {
                PGresult* r = PQgetResult(conn);
                if (!r) continue;
                const auto estado = PQresultStatus(r);
                if (estado == PGRES_PIPELINE_SYNC)
                    ++fim;
                else if (estado != PGRES_COMMAND_OK)
                    throw std::runtime_error(std::string("insert: ") + PQresultErrorMessage(r));
                PQclear(r);
            }
            PQexitPipelineMode(conn);
        }
        must(conn, "COMMIT");
    };
    auto rawTx = [&](int i) { rawTxCom(i, true); };
    auto rawTxSemSavepoint = [&](int i) { rawTxCom(i, false); };
    // As a station writes rows: one query, bound again for each row, inside its transaction.
    auto componentTx = [&](int i) {
        TTransaction tx(db);
        TQuery q(kDataBase, kInsert);
        for (int k = 0; k < kInsertsPorTransacao; ++k) {
            q.bind(QStringLiteral("id"), FieldType::Integer, ++proximoId)
                .bind(QStringLiteral("peso"), FieldType::Float, 100.0 + (i + k) % 50 * 0.25)
                .bind(QStringLiteral("lote"), FieldType::Integer, 7);
            q.exec();
        }
        tx.commit();
    };

    // Runs both sides in alternating order, round after round; medians of the rounds.
    auto compare = [&](auto&& rawFn, auto&& componentFn, int count, int warmUp) {
        auto time = [&](auto&& fn) {
            const auto start = Clock::now();
            for (int i = 0; i < count; ++i) fn(i);
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
        };
        for (int i = 0; i < warmUp; ++i) (i % 2 ? rawFn(i) : componentFn(i));
        std::vector<double> rawTimes, componentTimes;
        for (int r = 0; r < rounds; ++r) {
            if (r % 2) {
                rawTimes.push_back(time(rawFn));
                componentTimes.push_back(time(componentFn));
            } else {
                componentTimes.push_back(time(componentFn));
                rawTimes.push_back(time(rawFn));
            }
        }
        return std::pair{median(rawTimes), median(componentTimes)};
    };

    const auto [rawUs, compUs] = compare(raw, component, perRound, 2000);
    const double overhead = (compUs / rawUs - 1.0) * 100.0;
    std::printf("one-row select, two parameters, %d rounds x %d statements (median of rounds)\n",
                rounds, perRound);
    std::printf("  raw PQexecPrepared : %6.2f us\n", rawUs);
    std::printf("  component (TQuery): %7.2f us\n", compUs);
    std::printf("  overhead          : %+7.1f %%  (target: at most +10 %%)\n", overhead);

    // Transactions are compared in pairs, one of each side back to back in alternating order, so
    // a busy machine slows both alike; the ratio is the median of the rounds' ratios.
    const int transacoes = 50;
    for (int i = 0; i < 200; ++i) (i % 2 ? rawTx(i) : componentTx(i));
    std::vector<double> rawTxTimes, compTxTimes, razoes;
    for (int r = 0; r < rounds; ++r) {
        double rawSoma = 0, compSoma = 0;
        auto mede = [](auto&& fn, int i) {
            const auto start = Clock::now();
            fn(i);
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        };
        for (int i = 0; i < transacoes; ++i) {
            if (i % 2) {
                rawSoma += mede(rawTx, i);
                compSoma += mede(componentTx, i);
            } else {
                compSoma += mede(componentTx, i);
                rawSoma += mede(rawTx, i);
            }
        }
        rawTxTimes.push_back(rawSoma / transacoes);
        compTxTimes.push_back(compSoma / transacoes);
        razoes.push_back(compSoma / rawSoma);
    }
    const double rawTxUs = median(rawTxTimes), compTxUs = median(compTxTimes);
    const double razao = median(razoes);
    std::printf("transaction of %d single-row inserts, %d rounds x %d pairs (median of rounds)\n",
                kInsertsPorTransacao, rounds, transacoes);
    // What the statement savepoints themselves cost at the server, raw on both sides.
    std::vector<double> semSavepoint;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < transacoes; ++i) rawTxSemSavepoint(i);
        semSavepoint.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count() / transacoes);
    }
    std::printf("  raw, what the server receives  : %8.1f us\n", rawTxUs);
    std::printf("  raw without statement savepoints: %7.1f us\n", median(semSavepoint));
    std::printf("  component (TTransaction, TQuery): %7.1f us\n", compTxUs);
    std::printf("  ratio                           : %7.2f x  (target: at most 1.25 x)\n", razao);
    std::printf("  (checksum %.1f)\n", checksum);
    db.Detach();
    PQfinish(conn);
    return overhead <= 10.0 && razao <= 1.25 ? 0 : 2;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
