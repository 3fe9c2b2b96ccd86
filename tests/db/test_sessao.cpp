// Session-private rows between workstations: the host's settings, IN-lists and accounting
// inconsistencies a session writes are reached by that session alone, through the views or the
// tables under them, by another login or by another session of the same login.

#include "tests/db/Estacao.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QThread>

#include <string>

namespace {

struct Tabela {
    const char* dados;  // the table under the view
    const char* visao;
    const char* colunas;
    const char* valores;

    // One row through the view, as the module writes it.
    std::string insere() const {
        return std::string("insert into ") + visao + " (" + colunas + ") values (" + valores + ")";
    }
    // The same row straight into the table, under a key of the caller's choice.
    std::string insereComChave(const std::string& chave) const {
        return std::string("insert into ") + dados + " (chave_sessao, " + colunas + ") values ('" +
               chave + "', " + valores + ")";
    }
};

const Tabela kTabelas[] = {
    {"vorta.vorta_session_dados", "vorta.vorta_session", "name, c_value, n_value",
     "'*BDE*USER NAME', 'estacao', 1"},
    {"vorta.clausula_in_dados", "vorta.clausula_in", "chave, numero", "3, 42"},
    {"vorta_fis.inconsistencia_pendente_dados", "vorta_fis.inconsistencia_pendente",
     "codigo_empresa, data, chave, descricao_erro", "1, localtimestamp, 7, 'conta sem rateio'"},
    {"vorta_fis.inconsistencia_contabilizacao_dados", "vorta_fis.inconsistencia_contabilizacao",
     "codigo_empresa, data, chave, descricao_erro", "1, localtimestamp, 7, 'conta sem rateio'"},
};

const std::string kSemPermissao = "42501";

std::string conta(const char* tabela) {
    return std::string("select count(*) from ") + tabela;
}

// A second workstation login with the suite's rights, over the cluster's socket; dropped at the
// end (roles belong to the whole cluster).
class OutraLogin {
public:
    explicit OutraLogin(TestDatabase& db)
        : db_(db), nome_(QStringLiteral("estacao_%1").arg(db.name())) {
        db_.exec(QStringLiteral("create role %1 login in role vorta_user").arg(nome_));
    }
    ~OutraLogin() {
        try {
            db_.exec(QStringLiteral("drop role if exists %1").arg(nome_));
        } catch (...) {
            // The cluster goes with the test run anyway.
        }
    }
    OutraLogin(const OutraLogin&) = delete;
    OutraLogin& operator=(const OutraLogin&) = delete;
    QString conninfo() const {
        return QStringLiteral("host='%1' port=%2 user=%3 dbname=%4")
            .arg(TestEnv("PESAGEM_TEST_PGHOST"), TestEnv("PESAGEM_TEST_PGPORT"), nome_, db_.name());
    }

private:
    TestDatabase& db_;
    QString nome_;
};

}  // namespace

TEST(SessaoPrivada, CadaSessaoAlcancaSoAsProprias) {
    TestDatabase db;
    OutraLogin outraLogin(db);
    Estacao dona(db);
    for (const Tabela& t : kTabelas) ASSERT_EQ(dona.exec(t.insere()), "") << t.visao;
    const std::string chave = dona.valor("select vorta.chave_sessao()");

    Estacao mesmaLogin(db);
    Estacao outra(outraLogin.conninfo());
    struct Intrusa {
        const char* quem;
        Estacao& estacao;
    };
    const Intrusa intrusas[] = {{"same login", mesmaLogin}, {"another login", outra}};
    for (const Intrusa& i : intrusas) {
        for (const Tabela& t : kTabelas) {
            SCOPED_TRACE(std::string(i.quem) + ": " + t.dados);
            Estacao& e = i.estacao;
            EXPECT_EQ(e.valor(conta(t.visao)), "0");
            EXPECT_EQ(e.valor(conta(t.dados)), "0");
            EXPECT_EQ(e.valor(std::string("with m as (update ") + t.dados +
                              " set chave_sessao = chave_sessao returning 1) select count(*) "
                              "from m"),
                      "0");
            EXPECT_EQ(e.valor(std::string("with m as (delete from ") + t.dados +
                              " returning 1) select count(*) from m"),
                      "0");
            // Rows written under the owner's key are refused.
            EXPECT_EQ(e.exec(t.insereComChave(chave)), kSemPermissao);
            // Naming the owner's key in a session setting gives no way in.
            ASSERT_EQ(e.exec("set vorta.chave_sessao = '" + chave + "'"), "");
            EXPECT_NE(e.valor("select vorta.chave_sessao()"), chave);
            EXPECT_EQ(e.valor(conta(t.dados)), "0");
            ASSERT_EQ(e.exec("reset vorta.chave_sessao"), "");
        }
    }

    for (const Tabela& t : kTabelas) {
        SCOPED_TRACE(t.dados);
        EXPECT_EQ(dona.valor(conta(t.visao)), "1");
        EXPECT_EQ(dona.valor(conta(t.dados)), "1");
        EXPECT_EQ(
            db.scalar(
                QString::fromStdString(conta(t.dados)) +
                QStringLiteral(" where chave_sessao = '%1'").arg(QString::fromStdString(chave))),
            QStringLiteral("1"));
    }
    // The module's own connections take the suite's role; the session keeps its rows.
    ASSERT_EQ(dona.exec("set role vorta_user"), "");
    EXPECT_EQ(dona.valor("select vorta.chave_sessao()"), chave);
    for (const Tabela& t : kTabelas) EXPECT_EQ(dona.valor(conta(t.visao)), "1") << t.visao;
}

TEST(SessaoPrivada, LinhasDeSessoesEncerradasSaemQuandoOutraGrava) {
    TestDatabase db;
    OutraLogin outraLogin(db);
    std::string encerrada;
    {
        Estacao antes(db);
        for (const Tabela& t : kTabelas) ASSERT_EQ(antes.exec(t.insere()), "") << t.visao;
        encerrada = antes.valor("select vorta.chave_sessao()");
    }
    // The server notices the closed connection a moment later.
    for (int i = 0;
         i < 200 && db.scalar(QStringLiteral("select count(*) from pg_stat_activity "
                                             "where usename = 'pesagem' and datname "
                                             "= current_database()")) != QLatin1String("0");
         ++i)
        QThread::msleep(10);
    Estacao depois(outraLogin.conninfo());
    for (const Tabela& t : kTabelas) {
        SCOPED_TRACE(t.dados);
        ASSERT_EQ(depois.exec(t.insere()), "");
        EXPECT_EQ(db.scalar(QString::fromStdString(conta(t.dados)) +
                            QStringLiteral(" where chave_sessao = '%1'")
                                .arg(QString::fromStdString(encerrada))),
                  QStringLiteral("0"));
        EXPECT_EQ(depois.valor(conta(t.visao)), "1");
    }
}
