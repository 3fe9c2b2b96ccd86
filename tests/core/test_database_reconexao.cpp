// Lost connections and server fail-over, on clusters of the tests' own (the shared test cluster
// is never restarted): the statement that meets the loss fails with ConnectionLost, the next one
// reconnects and runs on a fresh session set up again, and no transaction is resumed.

#include "core/Database.h"
#include "core/Query.h"
#include "core/U_Datamodule_Library.h"
#include "tests/support/ClusterProprio.h"

#include <gtest/gtest.h>

namespace {

const QString kPerdida = QStringLiteral(
    "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.");

QString valor(TDatabase& db, const QString& sql, const std::vector<Param>& params = {}) {
    return db.Execute(sql, params).text(0, 0);
}

void insere(TDatabase& db, int id) {
    db.Execute(QStringLiteral("insert into public.pesagem values (:id)"),
               {{QStringLiteral("id"), FieldType::Integer, id}});
}

struct Reconexao : ::testing::Test {
    ClusterProprio cluster{5432};
    void SetUp() override {
        cluster.criaBancoComEsquema(QStringLiteral("pesagem"));
        cluster.sql(QStringLiteral("pesagem"),
                    QStringLiteral("create table public.pesagem (id int primary key);"
                                   "grant all on public.pesagem to pesagem, vorta_user"));
    }
    QString contagem() {
        return cluster.sql(QStringLiteral("pesagem"),
                           QStringLiteral("select string_agg(id::text, ',' order by id) from "
                                          "public.pesagem"));
    }
};

}  // namespace

// The data module's own connection: after the loss the session is set up as when it was opened
// (role, national settings, the company chosen), under a new session key.
TEST_F(Reconexao, LostBetweenStatementsTheNextOneRunsOnAFreshSession) {
    TDataModule_Library dm;
    TDatabase& db = dm.Database1;
    db.Open(cluster.conninfo(QStringLiteral("pesagem"), QStringLiteral("pesagem")));
    dm.SetEmpresa(7);
    const QString chave = valor(db, QStringLiteral("select vorta.chave_sessao()"));
    db.Execute(QStringLiteral("insert into vorta.clausula_in (chave, numero) values (1, 10)"));

    cluster.reiniciaImediato();
    QString mensagem;
    try {
        valor(db, QStringLiteral("select 1"));
        FAIL() << "a statement ran on a dead connection";
    } catch (const ConnectionLost& erro) {
        mensagem = erro.message();
        EXPECT_FALSE(erro.sqlState().isEmpty());
    }
    // The next statement reconnects; the wording function words the failure for the operator.
    EXPECT_EQ(valor(db, QStringLiteral("select vorta.pkg_erro_mensagem_erro(:m)"),
                    {{QStringLiteral("m"), FieldType::Text, mensagem}}),
              kPerdida)
        << qPrintable(mensagem);
    EXPECT_NE(valor(db, QStringLiteral("select vorta.chave_sessao()")), chave);
    EXPECT_EQ(valor(db, QStringLiteral("select current_user")), QStringLiteral("vorta_user"));
    EXPECT_EQ(valor(db, QStringLiteral("select current_setting('DateStyle')")),
              QStringLiteral("ISO, DMY"));
    EXPECT_EQ(valor(db, QStringLiteral("select vorta.pkg_vorta_get_empresa()")),
              QStringLiteral("7"));
    // The old session's private rows stayed with it.
    EXPECT_EQ(valor(db, QStringLiteral("select count(*) from vorta.clausula_in")),
              QStringLiteral("0"));

    // While the server is down every statement fails alone, none is kept to run later.
    cluster.para();
    EXPECT_THROW(insere(db, 1), ConnectionLost);
    EXPECT_THROW(insere(db, 2), ConnectionLost);
    cluster.inicia();
    insere(db, 3);
    EXPECT_EQ(contagem(), QStringLiteral("3"));
}

// Reads sent ahead never throw: the loss they met fails the statement after them, as if that one
// had met it, and the next one reconnects.
TEST_F(Reconexao, ALossMetByReadsSentAheadFailsTheNextStatement) {
    TDatabase db(kDataBase);
    db.Open(cluster.conninfo(QStringLiteral("pesagem"), QStringLiteral("pesagem")));
    insere(db, 1);
    cluster.reiniciaImediato();
    TQuery leitura(kDataBase, QStringLiteral("select count(*) from public.pesagem"));
    TAntecipacao antes;
    EXPECT_NO_THROW(antes.envia({&leitura}));
    EXPECT_THROW(leitura.open(), ConnectionLost);
    leitura.open();
    EXPECT_EQ(leitura.field(0).asInteger(), 1);
}

// The host's connection, attached to the data module's component: PQreset keeps the host's own
// handle and parameters; before any other statement the new session gets the host's set-up again
// (national settings, the company of "DEFAULT COMPANY") and whatever else owns session state
// writes its rows through AfterReconnect; the transaction open at the loss is never resumed.
TEST_F(Reconexao, LostDuringATransactionNothingHalfWrittenRemains) {
    PGconn* host =
        PQconnectdb(cluster.conninfo(QStringLiteral("pesagem"), QStringLiteral("pesagem"))
                        .toUtf8()
                        .constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    TDataModule_Library dm;
    TDatabase& db = dm.Database1;
    db.Params = QStringList{QStringLiteral("DEFAULT COMPANY=5")};
    db.Attach(host);
    int reconexoes = 0;
    db.AfterReconnect = [&reconexoes, modulo = db.AfterReconnect](TDatabase& d) {
        modulo(d);
        ++reconexoes;
        d.Execute(
            QStringLiteral("insert into vorta.vorta_session (name, c_value, n_value) values "
                           "('*BDE*LANGUAGE', '2', 1)"));
    };
    {
        TTransaction tx(db);
        insere(db, 1);
        cluster.reiniciaImediato();
        EXPECT_THROW(insere(db, 2), ConnectionLost);
        // The rest of the work fails too: it would otherwise commit alone on a new session.
        EXPECT_THROW(insere(db, 3), ConnectionLost);
        EXPECT_THROW(TQuery(kDataBase, QStringLiteral("select 1")).open(), ConnectionLost);
        EXPECT_TRUE(db.InTransaction());
        EXPECT_EQ(reconexoes, 0);
        EXPECT_THROW(tx.commit(), ConnectionLost);
    }
    EXPECT_FALSE(db.InTransaction());
    // Now the next statement reconnects, with the session rows written first.
    EXPECT_EQ(valor(db, QStringLiteral("select c_value from vorta.vorta_session where name = "
                                       "'*BDE*LANGUAGE'")),
              QStringLiteral("2"));
    EXPECT_EQ(reconexoes, 1);
    EXPECT_EQ(valor(db, QStringLiteral("select current_setting('DateStyle')")),
              QStringLiteral("ISO, DMY"));
    EXPECT_EQ(valor(db, QStringLiteral("select vorta.pkg_vorta_get_empresa()")),
              QStringLiteral("5"));
    EXPECT_EQ(valor(db, QStringLiteral("select current_user")), QStringLiteral("pesagem"));
    EXPECT_EQ(db.Handle(), host);
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(contagem(), QString());

    // The same through StartTransaction: the caller's Rollback ends the lost transaction.
    db.StartTransaction();
    insere(db, 4);
    cluster.reiniciaImediato();
    EXPECT_THROW(insere(db, 5), ConnectionLost);
    EXPECT_THROW(db.StartTransaction(), ConnectionLost);
    db.Rollback();
    insere(db, 6);
    EXPECT_EQ(reconexoes, 2);
    EXPECT_EQ(contagem(), QStringLiteral("6"));
    db.Detach();
    PQfinish(host);
}

// A primary and its streaming standby, the component connected with both hosts: the primary
// stops, the standby is promoted, and after the reconnect the next statement writes there.
TEST_F(Reconexao, FailOverReachesThePromotedStandby) {
    std::unique_ptr<ClusterProprio> standby = cluster.replica(5433);
    TDatabase db(kDataBase);
    db.Open(QStringLiteral("host='%1,%2' port=%3,%4 dbname=pesagem user=pesagem "
                           "target_session_attrs=read-write")
                .arg(cluster.socket(), standby->socket())
                .arg(cluster.porta())
                .arg(standby->porta()));
    EXPECT_EQ(valor(db, QStringLiteral("select current_setting('port')")), QStringLiteral("5432"));
    insere(db, 1);

    cluster.para();
    standby->promove();
    EXPECT_THROW(insere(db, 2), ConnectionLost);
    insere(db, 3);
    EXPECT_EQ(valor(db, QStringLiteral("select current_setting('port')")), QStringLiteral("5433"));
    EXPECT_EQ(standby->sql(QStringLiteral("pesagem"),
                           QStringLiteral("select string_agg(id::text, ',' order by id) from "
                                          "public.pesagem")),
              QStringLiteral("1,3"));
}
