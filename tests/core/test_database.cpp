// The database component against a real PostgreSQL: statement text, parameters, column names,
// autocommit, statement-level rollback inside transactions and sharing across threads.

#include "core/Database.h"
#include "core/Query.h"
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <QDateTime>

#include <optional>
#include <thread>
#include <typeinfo>
#include <utility>

namespace {

struct Fixture : ::testing::Test {
    TestDatabase testDb;
    TDatabase db{QStringLiteral("Data_Base")};
    void SetUp() override {
        db.Attach(testDb.connect());
        testDb.exec(QStringLiteral("create table public.t (id int primary key, nome text)"));
    }
    int count(const QString& where = QStringLiteral("true")) {
        return testDb.scalar(QStringLiteral("select count(*) from public.t where ") + where)
            .toInt();
    }
};

}  // namespace

TEST(ParseSql, PlaceholdersBecomeNumberedParameters) {
    struct Case {
        const char* sql;
        const char* text;
        const char* names;  // as written, in $n order, joined by commas
    };
    const Case cases[] = {
        {"select :a, :b, :A", "select $1, $2, $1", "a,b"},
        {"select ':x', \":y\", :z", "select ':x', \":y\", $1", "z"},
        {"select 'it''s :q', :r", "select 'it''s :q', $1", "r"},
        {"select a::int, :p::numeric", "select a::int, $1::numeric", "p"},
        {"-- :c\nselect :d", "-- :c\nselect $1", "d"},
        {"/* :e */ select :f", "/* :e */ select $1", "f"},
        {"select $$ :g $$, $t$ :h $t$, :i", "select $$ :g $$, $t$ :h $t$, $1", "i"},
        {"SELECT x FROM y WHERE k = :1", "SELECT x FROM y WHERE k = $1", "1"},
        {"select 'unterminated :u", "select 'unterminated :u", ""},
    };
    for (const Case& c : cases) {
        const ParsedSql parsed = ParseSql(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.text, c.text) << c.sql;
        EXPECT_EQ(parsed.names.join(u','), QString::fromUtf8(c.names)) << c.sql;
    }
    EXPECT_EQ(ParseSql(QStringLiteral("/* PRG#1042 */ select 1")).tag, QStringLiteral("PRG#1042"));
}

// Whether a statement begins or ends the transaction is decided once, as its text is parsed.
TEST(ParseSql, StatementsThatBeginOrEndTheTransaction) {
    using C = ControleTransacao;
    struct Case {
        const char* sql;
        C controle;
    };
    const Case cases[] = {
        {"BEGIN", C::Inicia},
        {"start transaction isolation level read committed, read write", C::Inicia},
        {"/* PRG#9 */ commit work;", C::Confirma},
        {"-- ends it\n END ; ", C::Confirma},
        {"commit and chain", C::Confirma},
        {"rollback", C::Desfaz},
        {"ABORT;", C::Desfaz},
        {"rollback to savepoint x", C::Savepoint},
        {"savepoint antes", C::Savepoint},
        {"RELEASE SAVEPOINT antes", C::Savepoint},
        {"release antes;", C::Savepoint},
        {"commit prepared 'x'", C::Nenhum},
        {"commit; select 1", C::Nenhum},
        {"select 1 -- commit", C::Nenhum},
        {"begin :nivel", C::Nenhum},  // with a parameter it is no such statement
        {"committed", C::Nenhum},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSql(QString::fromUtf8(c.sql)).controle, c.controle) << c.sql;
}

// Only reads may be sent ahead of the step that reads them.
TEST(ParseSql, ReadsAreToldFromStatementsThatWriteOrLock) {
    struct Case {
        const char* sql;
        bool leitura;
    };
    const Case cases[] = {
        {"select 1", true},
        {"/* PRG#3 delete */ SELECT x from t where y = 'update'", true},
        {"with r as (select 1) select * from r", true},
        {"select id_update, deleted from t", true},
        {"select \"insert\" from t", true},
        {"with n as (insert into t values (1) returning id) select * from n", false},
        {"select * from t for update", false},
        {"select * from t for share", false},
        {"update t set x = 1", false},
        {"insert into t select 1", false},
        {"values (1)", false},
        {"savepoint x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSql(QString::fromUtf8(c.sql)).leitura, c.leitura) << c.sql;
}

TEST_F(Fixture, ColumnNamesAreReportedTheOracleWay) {
    TQuery q(QStringLiteral("data_base"),
             QStringLiteral("select 1 nome, 2 \"Data\", 3 \"USER\", 4 \"minusculo\", 5 as Misto"));
    q.open();
    QStringList names, real;
    for (int i = 0; i < q.rows().columnCount(); ++i) {
        names << q.rows().column(i).name;
        real << q.rows().column(i).realName;
    }
    EXPECT_EQ(names.join(u','), QStringLiteral("NOME,Data,USER,minusculo,MISTO"));
    EXPECT_EQ(real.join(u','), QStringLiteral("nome,Data,USER,minusculo,misto"));
    EXPECT_EQ(q.field(QStringLiteral("Nome")).asInteger(), 1);
    EXPECT_EQ(q.field(QStringLiteral("DATA")).asInteger(), 2);
    EXPECT_THROW(q.field(QStringLiteral("nada")), DatabaseError);
}

TEST_F(Fixture, ValuesComeBackTypedAndParametersRoundTrip) {
    const QDateTime when(QDate(2026, 12, 15), QTime(5, 30, 12, 250));
    TQuery q(
        kDataBase,
        QStringLiteral("select :i::int i, :f::numeric(12,3) f, :t::text t, :d::timestamp d, "
                       ":n::text n, true b, :t = 'O''Brien; drop table t' same, :dd::date dd"));
    q.bind(QStringLiteral("i"), FieldType::Integer, 42)
        .bind(QStringLiteral("f"), FieldType::Float, 1234.5)
        .bind(QStringLiteral("t"), FieldType::Text, QStringLiteral("O'Brien; drop table t"))
        .bind(QStringLiteral("d"), FieldType::DateTime, when)
        .bindNull(QStringLiteral("n"), FieldType::Text)
        .bind(QStringLiteral("dd"), FieldType::Unknown, QDate(2026, 2, 3));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("I")).value().typeId(), QMetaType::LongLong);
    EXPECT_EQ(q.field(QStringLiteral("I")).asInteger(), 42);
    EXPECT_EQ(q.field(QStringLiteral("F")).value().typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("F")).asFloat(), 1234.5);
    EXPECT_EQ(q.field(QStringLiteral("T")).asString(), QStringLiteral("O'Brien; drop table t"));
    EXPECT_EQ(q.field(QStringLiteral("D")).asDateTime(), when);
    EXPECT_TRUE(q.field(QStringLiteral("N")).isNull());
    EXPECT_EQ(q.field(QStringLiteral("B")).value(), QVariant(true));
    EXPECT_EQ(q.field(QStringLiteral("SAME")).value(), QVariant(true));
    EXPECT_EQ(q.field(QStringLiteral("DD")).asDateTime().date(), QDate(2026, 2, 3));
    EXPECT_EQ(count(), 0);  // the table is still there
}

TEST_F(Fixture, TimestampsWithZoneAreInstants) {
    TQuery q(kDataBase, QStringLiteral("select :d::timestamptz d"));
    const QDateTime utc(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    q.bind(QStringLiteral("d"), FieldType::Text, QStringLiteral("2026-06-01 09:00:00-03"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("D")).asDateTime().toUTC(), utc);
}

TEST_F(Fixture, OutsideATransactionEveryStatementCommitsAtOnce) {
    TQuery q(kDataBase, QStringLiteral("insert into public.t values (:id, :nome)"));
    q.bind(QStringLiteral("id"), FieldType::Integer, 1)
        .bind(QStringLiteral("nome"), FieldType::Text, QStringLiteral("a"));
    EXPECT_EQ(q.exec(), 1);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(count(), 1);  // seen from another connection
}

TEST_F(Fixture, AFailingStatementInsideATransactionFailsAlone) {
    auto insert = [](int id) {
        TQuery q(kDataBase, QStringLiteral("insert into public.t values (:id, 'x')"));
        q.bind(QStringLiteral("id"), FieldType::Integer, id);
        q.exec();
    };
    TTransaction tx(db);
    EXPECT_TRUE(tx.started());
    EXPECT_THROW(db.StartTransaction(), DatabaseError);  // only when none is active
    insert(1);
    try {
        TQuery bad(kDataBase,
                   QStringLiteral("/* PRG#77 */ insert into public.t values (1, 'dup')"));
        bad.exec();
        FAIL() << "duplicate accepted";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
        EXPECT_EQ(e.tag(), QStringLiteral("PRG#77"));
    }
    EXPECT_TRUE(db.InTransaction());
    insert(2);
    EXPECT_EQ(count(), 0);  // nothing visible before the commit
    tx.commit();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(count(QStringLiteral("nome = 'dup'")), 0);
}

TEST_F(Fixture, AnUncommittedTransactionRollsBackWhenItsScopeEnds) {
    {
        TTransaction tx(db);
        TQuery(kDataBase, QStringLiteral("insert into public.t values (5, 'lost')")).exec();
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(count(), 0);
}

TEST_F(Fixture, TwoThreadsShareTheConnectionOneStatementAtATime) {
    std::atomic<int> wrong{0};
    auto work = [&](int base) {
        for (int i = 0; i < 200; ++i) {
            TQuery q(kDataBase, QStringLiteral("select :a::int * 2 + :b::int r"));
            q.bind(QStringLiteral("a"), FieldType::Integer, base + i)
                .bind(QStringLiteral("b"), FieldType::Integer, 1);
            q.open();
            if (q.field(QStringLiteral("R")).asInteger() != (base + i) * 2 + 1) ++wrong;
        }
    };
    std::thread a(work, 0), b(work, 100000);
    a.join();
    b.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(Fixture, DetachingNeverClosesTheHostsConnection) {
    PGconn* handle = db.Handle();
    db.Detach();
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(PQstatus(handle), CONNECTION_OK);
    PGresult* res = PQexec(handle, "select 1");
    EXPECT_EQ(PQresultStatus(res), PGRES_TUPLES_OK);
    PQclear(res);
    EXPECT_THROW(TQuery(kDataBase, QStringLiteral("select 1")).open(), DatabaseError);
}

TEST_F(Fixture, ReattachingClosesOpenDataSets) {
    TQuery q(kDataBase, QStringLiteral("select 1 um"));
    q.open();
    ASSERT_TRUE(q.isOpen());
    db.Attach(db.Handle());
    EXPECT_FALSE(q.isOpen());
}

TEST_F(Fixture, ComponentsAreFoundByNameWithoutRegardToCase) {
    EXPECT_EQ(FindDatabase(QStringLiteral("DATA_BASE")), &db);
    EXPECT_EQ(FindDatabase(QStringLiteral("outro")), nullptr);
    EXPECT_THROW(TQuery(QStringLiteral("outro"), QStringLiteral("select 1")).open(), DatabaseError);
}

namespace {

void insere(int id) {
    TQuery q(kDataBase, QStringLiteral("insert into public.t values (:id, 'x')"));
    q.bind(QStringLiteral("id"), FieldType::Integer, id);
    q.exec();
}

QString ids(TestDatabase& testDb) {
    return testDb.scalar(
        QStringLiteral("select coalesce(string_agg(id::text, ',' order by id), "
                       "'') from public.t"));
}

}  // namespace

// Label jobs run statements on the station's connection while the station runs short
// transactions: a statement in flight on another thread is waited for, never taken for a
// transaction, so every rollback leaves nothing and every commit keeps its row.
TEST_F(Fixture, TransactionsHoldWhileOtherThreadsRunStatementsOnTheConnection) {
    struct Case {
        const char* nome;
        bool escopo;  // TTransaction, or StartTransaction with Commit/Rollback
        bool confirma;
    };
    const Case cases[] = {{"scope rolled back", true, false},
                          {"scope committed", true, true},
                          {"StartTransaction, Rollback", false, false},
                          {"StartTransaction, Commit", false, true}};
    std::atomic<bool> parar{false};
    std::atomic<int> lidas{0}, falhas{0};
    auto etiqueta = [&] {
        while (!parar) {
            try {
                TQuery q(kDataBase, QStringLiteral("select count(*) n from public.t"));
                q.open();
                ++lidas;
            } catch (const std::exception&) {
                ++falhas;
            }
        }
    };
    std::vector<std::thread> jobs;
    jobs.reserve(3);
    for (int i = 0; i < 3; ++i) jobs.emplace_back(etiqueta);
    const int porCaso = 150;
    int id = 0;
    for (const Case& c : cases) {
        const int primeiro = id + 1;
        for (int i = 0; i < porCaso; ++i) {
            ++id;
            try {
                if (c.escopo) {
                    TTransaction tx(db);
                    EXPECT_TRUE(tx.started()) << c.nome;
                    insere(id);
                    if (c.confirma) tx.commit();
                } else {
                    db.StartTransaction();
                    insere(id);
                    c.confirma ? db.Commit() : db.Rollback();
                }
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.nome << ": " << e.what();
            }
        }
        EXPECT_EQ(count(QStringLiteral("id between %1 and %2").arg(primeiro).arg(id)),
                  c.confirma ? porCaso : 0)
            << c.nome;
    }
    parar = true;
    for (auto& j : jobs) j.join();
    EXPECT_EQ(falhas, 0);
    EXPECT_GT(lidas, 0);
    EXPECT_FALSE(db.InTransaction());
}

// A scope inside a transaction is a savepoint of its own and never ends the outer transaction.
TEST_F(Fixture, ANestedScopeIsASavepointOfItsOwn) {
    {
        TTransaction externa(db);
        insere(1);
        {
            TTransaction interna(db);
            EXPECT_TRUE(interna.nested());
            insere(2);
            interna.commit();
        }
        EXPECT_TRUE(db.InTransaction());  // the inner commit released, it did not commit
        EXPECT_EQ(count(), 0);
    }  // the outer one rolls back, with what the inner one released
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(ids(testDb), QString());

    {
        TTransaction externa(db);
        insere(3);
        {
            TTransaction interna(db);
            insere(4);
            {
                TTransaction maisInterna(db);
                insere(5);
                maisInterna.commit();
            }
        }  // left uncommitted: back to where it began, 4 and 5 with it
        {
            TTransaction interna(db);
            insere(6);
            interna.rollback();
        }
        EXPECT_TRUE(db.InTransaction());
        insere(7);
        externa.commit();
    }
    EXPECT_EQ(ids(testDb), QStringLiteral("3,7"));
}

// A scope whose transaction a statement ended under it reports that on commit; a failing release
// of the statement's savepoint (the statement released it first) is an error, not ignored.
TEST_F(Fixture, SavepointFailuresAreErrors) {
    {
        TTransaction externa(db);
        insere(1);
        TTransaction interna(db);
        db.Execute(QStringLiteral("rollback"));
        EXPECT_FALSE(db.InTransaction());
        EXPECT_THROW(interna.commit(), DatabaseError);
        EXPECT_THROW(externa.commit(), DatabaseError);
    }
    EXPECT_EQ(count(), 0);
    TTransaction tx(db);
    insere(2);
    EXPECT_THROW(db.Execute(QStringLiteral("release savepoint pesagem_comando")), DatabaseError);
    EXPECT_THROW(tx.commit(), DatabaseError);
    EXPECT_EQ(count(), 0);
}

// BEGIN, COMMIT or ROLLBACK sent as a statement runs as one: the server's answer is the
// statement's, and the component's transaction follows it (a scope it ended refuses its commit,
// a transaction it began is the component's to commit and holds savepoints for statements).
TEST_F(Fixture, StatementsThatBeginOrEndTheTransactionAreHandledAsSuch) {
    struct Case {
        const char* nome;
        bool escopo;        // inside a TTransaction, else StartTransaction
        const char* texto;  // sent after inserting row 1
        const char* ids;    // stored once the statement ran
        bool ativa;         // a transaction goes on after it
    };
    const Case cases[] = {
        {"commit in a scope", true, "COMMIT", "1", false},
        {"commit with a tag and options", false, "/* PRG#9 */ commit work;", "1", false},
        {"end", true, "end transaction", "1", false},
        {"rollback in a scope", true, "rollback", "", false},
        {"abort", false, "-- desfaz\n ABORT ;", "", false},
        {"commit and chain", false, "commit and chain", "1", true},
        {"begin inside a transaction", true, "begin", "", true},
    };
    for (const Case& c : cases) {
        testDb.exec(QStringLiteral("delete from public.t"));
        std::optional<TTransaction> tx;
        c.escopo ? (void)tx.emplace(db) : db.StartTransaction();
        insere(1);
        EXPECT_NO_THROW(db.Execute(QString::fromUtf8(c.texto))) << c.nome;
        EXPECT_EQ(ids(testDb), QString::fromUtf8(c.ids)) << c.nome;
        EXPECT_EQ(db.InTransaction(), c.ativa) << c.nome;
        // A statement after it autocommits, or stays in the transaction that goes on.
        insere(2);
        EXPECT_EQ(ids(testDb).endsWith(u'2'), !c.ativa) << c.nome;
        if (tx && c.ativa && c.texto[0] != 'c') {
            EXPECT_NO_THROW(tx->commit()) << c.nome;
        } else if (tx) {
            EXPECT_THROW(tx->commit(), DatabaseError) << c.nome;  // its transaction ended
        } else if (c.ativa) {
            db.Rollback();
        } else {
            EXPECT_THROW(db.Commit(), DatabaseError) << c.nome;  // none is active
        }
        EXPECT_FALSE(db.InTransaction()) << c.nome;
    }

    // A transaction begun by a statement is the component's: Commit ends it, a failing
    // statement inside it fails alone, and a scope in it is a savepoint.
    testDb.exec(QStringLiteral("delete from public.t"));
    db.Execute(QStringLiteral("start transaction isolation level repeatable read"));
    EXPECT_TRUE(db.InTransaction());
    insere(1);
    EXPECT_THROW(insere(1), UniqueViolation);
    {
        TTransaction escopo(db);
        EXPECT_TRUE(escopo.nested());
        insere(2);
    }
    EXPECT_EQ(ids(testDb), QString());
    db.Commit();
    EXPECT_EQ(ids(testDb), QStringLiteral("1"));
    // Outside a transaction the server only warns: the statement succeeds, nothing changes.
    EXPECT_NO_THROW(db.Execute(QStringLiteral("commit")));
    EXPECT_FALSE(db.InTransaction());
}

// Every failure comes as the type a station branches on, inside a transaction or not, with the
// statement's tag and the server's SQLSTATE; the transaction stays usable after each.
TEST_F(Fixture, FailuresComeAsTypesWithTagAndState) {
    testDb.exec(
        QStringLiteral("create table public.filho (id int primary key references public.t (id));"
                       "insert into public.t values (1, 'x')"));
    struct Case {
        const char* sql;
        const char* estado;
        const std::type_info& tipo;
    };
    const Case cases[] = {
        {"insert into public.t values (1, 'dup')", "23505", typeid(UniqueViolation)},
        {"insert into public.filho values (99)", "23503", typeid(ForeignKeyViolation)},
        {"delete from public.t", "23503", typeid(ForeignKeyViolation)},
        {"do $$ begin raise exception 'concorrente' using errcode = '40001'; end $$", "40001",
         typeid(SerializationFailure)},
        {"do $$ begin raise exception 'impasse' using errcode = '40P01'; end $$", "40P01",
         typeid(SerializationFailure)},
        {"select 1 / 0", "22012", typeid(DatabaseError)},
        // Refused before running: while the statement is prepared.
        {"selec 1", "42601", typeid(DatabaseError)},
        {"select * from public.nao_existe", "42P01", typeid(DatabaseError)},
    };
    testDb.exec(QStringLiteral("insert into public.filho values (1)"));
    for (const bool transacao : {false, true}) {
        std::optional<TTransaction> tx;
        if (transacao) tx.emplace(db);
        for (const Case& c : cases) {
            const QString sql = QStringLiteral("/* PRG#5 */ ") + QString::fromUtf8(c.sql);
            try {
                db.Execute(sql);
                ADD_FAILURE() << c.sql << " accepted";
            } catch (const DatabaseError& erro) {
                EXPECT_TRUE(typeid(erro) == c.tipo) << c.sql << ": " << typeid(erro).name();
                EXPECT_EQ(erro.sqlState(), QString::fromLatin1(c.estado)) << c.sql;
                EXPECT_EQ(erro.tag(), QStringLiteral("PRG#5")) << c.sql;
            }
        }
        if (tx) {
            insere(2);
            tx->commit();
        }
    }
    EXPECT_EQ(ids(testDb), QStringLiteral("1,2"));
}

// The connection breaks while COMMIT waits on the server (a deferred trigger sleeping at commit,
// its backend terminated from another session): the outcome is unknown to the client, and says
// so. The next statement runs on a new server session.
TEST_F(Fixture, ACommitCutOffRaisesCommitOutcomeUnknown) {
    testDb.exec(QStringLiteral(
        "create function public.devagar() returns trigger language plpgsql as "
        "$$ begin perform pg_sleep(60); return null; end $$;"
        "create constraint trigger devagar after insert on public.t deferrable initially deferred "
        "for each row execute function public.devagar()"));
    const qlonglong pid =
        db.Execute(QStringLiteral("select pg_backend_pid()")).value(0, 0).toLongLong();
    std::atomic<bool> encerrado{false};
    std::thread admin([&] {
        PGconn* conn = AdminConnect(testDb.name());
        const QByteArray sql =
            QStringLiteral(
                "select pg_terminate_backend(pid) from pg_stat_activity where pid = %1 "
                "and query = 'COMMIT' and wait_event = 'PgSleep'")
                .arg(pid)
                .toUtf8();
        for (int i = 0; i < 1200 && !encerrado; ++i) {  // up to a minute, a loaded machine
            PGresult* r = PQexec(conn, sql.constData());
            encerrado = PQntuples(r) == 1;
            PQclear(r);
            if (!encerrado) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        PQfinish(conn);
    });
    {
        TTransaction tx(db);
        insere(1);
        try {
            tx.commit();
            ADD_FAILURE() << "commit reported as done";
        } catch (const CommitOutcomeUnknown& erro) {
            EXPECT_FALSE(erro.message().isEmpty());
        }
    }
    admin.join();
    EXPECT_TRUE(encerrado);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_NE(db.Execute(QStringLiteral("select pg_backend_pid()")).value(0, 0).toLongLong(), pid);
    EXPECT_EQ(count(), 0);  // this time the server had not committed
}

// Statements are prepared once per server session. Whatever other code on the connection does
// to them (deallocating every prepared statement, altering a table a "select *" reads), the
// next run prepares anew and answers as before, inside a transaction or not; the transaction
// keeps what it wrote.
TEST_F(Fixture, PreparedStatementsOutliveWhatInvalidatesThem) {
    struct Case {
        const char* nome;
        const char* mudanca;  // %1: the table
        const char* colunas;  // after the change
    };
    const Case cases[] = {
        {"deallocated", "deallocate all", "ID,NOME"},
        {"table altered", "alter table %1 add column peso numeric", "ID,NOME,PESO"},
    };
    int n = 0;
    for (const bool transacao : {false, true}) {
        for (const Case& c : cases) {
            const QString tabela = QStringLiteral("public.p%1").arg(++n);
            testDb.exec(QStringLiteral("create table %1 (id int primary key, nome text);"
                                       "insert into %1 values (1, 'a')")
                            .arg(tabela));
            const auto colunas = [&] {
                TQuery q(kDataBase, QStringLiteral("select * from %1 where id = :id").arg(tabela));
                q.bind(QStringLiteral("id"), FieldType::Integer, 1);
                q.open();
                QStringList nomes;
                for (int i = 0; i < q.rows().columnCount(); ++i) nomes << q.rows().column(i).name;
                EXPECT_EQ(q.field(QStringLiteral("NOME")).asString(), QStringLiteral("a"));
                return nomes.join(u',');
            };
            EXPECT_EQ(colunas(), QStringLiteral("ID,NOME"));
            EXPECT_EQ(colunas(), QStringLiteral("ID,NOME"));  // run again, as prepared
            std::optional<TTransaction> tx;
            if (transacao) {
                tx.emplace(db);
                db.Execute(QStringLiteral("insert into %1 values (2, 'b')").arg(tabela));
            }
            QString mudanca = QString::fromLatin1(c.mudanca);
            if (mudanca.contains(QLatin1String("%1"))) mudanca = mudanca.arg(tabela);
            PGresult* r = PQexec(db.Handle(), mudanca.toUtf8().constData());
            ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
            PQclear(r);
            EXPECT_EQ(colunas(), QString::fromLatin1(c.colunas)) << c.nome;
            EXPECT_EQ(colunas(), QString::fromLatin1(c.colunas)) << c.nome;
            if (tx) {
                tx->commit();
                EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from ") + tabela),
                          QStringLiteral("2"))
                    << c.nome;
            }
        }
    }
}

// SAVEPOINT, RELEASE and ROLLBACK TO sent as text are the caller's own, not nested in the
// component's statement savepoint.
TEST_F(Fixture, SavepointsSentAsTextWorkAsWritten) {
    TTransaction tx(db);
    insere(1);
    db.Execute(QStringLiteral("savepoint antes"));
    insere(2);
    db.Execute(QStringLiteral("rollback to savepoint antes"));
    insere(3);
    db.Execute(QStringLiteral("release savepoint antes"));
    // Going back to one that is gone fails, and the transaction tells it as it commits.
    EXPECT_THROW(db.Execute(QStringLiteral("rollback to savepoint antes")), DatabaseError);
    EXPECT_THROW(tx.commit(), DatabaseError);
    EXPECT_EQ(ids(testDb), QString());

    TTransaction segunda(db);
    insere(1);
    db.Execute(QStringLiteral("savepoint antes"));
    insere(2);
    db.Execute(QStringLiteral("rollback to savepoint antes"));
    segunda.commit();
    EXPECT_EQ(ids(testDb), QStringLiteral("1"));
}

namespace {

// Counts the component's round trips to the server, once the session is set up (its first
// statement reads the session's settings first).
struct Idas {
    TDatabase& db;
    int n = 0;
    explicit Idas(TDatabase& d) : db(d) {
        db.Execute(QStringLiteral("select 1"));
        db.RoundTripLog = [this] { ++n; };
    }
    ~Idas() { db.RoundTripLog = nullptr; }
    int toma() { return std::exchange(n, 0); }
};

QString nomeDe(int id) {
    TQuery q(kDataBase, QStringLiteral("select nome from public.t where id = :id"));
    q.bind(QStringLiteral("id"), FieldType::Integer, id);
    q.open();
    return q.isEmpty() ? QStringLiteral("-") : q.field(0).asString();
}

}  // namespace

// Reads sent ahead go in one round trip; each is answered once, to the same text and values, and
// nothing a step reads is older than a write before it.
TEST_F(Fixture, ReadsSentAheadAnswerTheirStepsInOneRoundTrip) {
    testDb.exec(QStringLiteral("insert into public.t values (1, 'um'), (2, 'dois'), (3, 'tres')"));
    Idas idas(db);
    const QString porId = QStringLiteral("select nome from public.t where id = :id");
    const auto consulta = [&](int id) {
        auto q = std::make_unique<TQuery>(kDataBase, porId);
        q->bind(QStringLiteral("id"), FieldType::Integer, id);
        return q;
    };
    TQuery falha(kDataBase, QStringLiteral("select 1 / (nome = 'x')::int from public.t"));
    {
        TAntecipacao antes;
        const auto um = consulta(1), dois = consulta(2), tres = consulta(3);
        antes.envia({um.get(), dois.get(), &falha, tres.get()});
        EXPECT_EQ(idas.toma(), 1);
        EXPECT_EQ(nomeDe(2), QStringLiteral("dois"));
        EXPECT_EQ(nomeDe(1), QStringLiteral("um"));
        EXPECT_EQ(idas.toma(), 0);
        // Taken once: the same read again goes to the server.
        EXPECT_EQ(nomeDe(1), QStringLiteral("um"));
        EXPECT_EQ(idas.toma(), 1);
        // The failed read kept no answer: its own run meets the failure as it is.
        EXPECT_THROW(falha.open(), DatabaseError);
        EXPECT_EQ(idas.toma(), 1);
        // A write drops what was read before it.
        db.Execute(QStringLiteral("update public.t set nome = 'three' where id = 3"));
        idas.toma();
        EXPECT_EQ(nomeDe(3), QStringLiteral("three"));
        EXPECT_EQ(idas.toma(), 1);

        // Its end drops what no step took.
        const auto dois2 = consulta(2);
        antes.envia({dois2.get()});
    }
    idas.toma();
    EXPECT_EQ(nomeDe(2), QStringLiteral("dois"));
    EXPECT_EQ(idas.toma(), 1);

    // A step reached long after (a dialog was open) reads afresh.
    {
        TAntecipacao antes;
        const auto dois = consulta(2);
        antes.envia({dois.get()});
        testDb.exec(QStringLiteral("update public.t set nome = 'two' where id = 2"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        EXPECT_EQ(nomeDe(2), QStringLiteral("two"));
    }

    // Nothing goes ahead inside a transaction, and a transaction begun drops what went before.
    {
        TAntecipacao antes;
        const auto um = consulta(1);
        antes.envia({um.get()});
        testDb.exec(QStringLiteral("update public.t set nome = 'one' where id = 1"));
        TTransaction tx(db);
        idas.toma();
        antes.envia({um.get()});
        EXPECT_EQ(idas.toma(), 0);
        EXPECT_EQ(nomeDe(1), QStringLiteral("one"));
    }
}

// BEGIN goes in the pipeline of the transaction's first statement: a transaction costs no round
// trip of its own, and one that ran nothing costs none at all.
TEST_F(Fixture, ATransactionBeginsWithItsFirstStatement) {
    Idas idas(db);
    db.StartTransaction();
    EXPECT_TRUE(db.InTransaction());
    EXPECT_EQ(idas.toma(), 0);
    insere(1);
    EXPECT_EQ(idas.toma(), 1);
    EXPECT_EQ(ids(testDb), QString());  // not committed yet: another session sees nothing
    insere(2);
    db.Commit();
    EXPECT_EQ(idas.toma(), 2);
    EXPECT_EQ(ids(testDb), QStringLiteral("1,2"));

    struct Case {
        const char* nome;
        bool escopo;
        bool confirma;
    };
    for (const Case& c :
         {Case{"empty scope committed", true, true}, Case{"empty scope rolled back", true, false},
          Case{"empty transaction committed", false, true},
          Case{"empty transaction rolled back", false, false}}) {
        if (c.escopo) {
            TTransaction tx(db);
            if (c.confirma) tx.commit();
        } else {
            db.StartTransaction();
            c.confirma ? db.Commit() : db.Rollback();
        }
        EXPECT_EQ(idas.toma(), 0) << c.nome;
        EXPECT_FALSE(db.InTransaction()) << c.nome;
    }

    // A failing first statement fails alone; a nested scope first sends the BEGIN it needs.
    {
        TTransaction tx(db);
        EXPECT_THROW(insere(1), UniqueViolation);
        {
            TTransaction dentro(db);
            insere(3);
        }
        insere(4);
        tx.commit();
    }
    EXPECT_EQ(ids(testDb), QStringLiteral("1,2,4"));
}
