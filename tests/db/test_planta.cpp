// The plant schema on the demo plant: a piece of a carcass has one active weighing however many
// stations weigh it at once, and the demo plant holds what the quarter weighing list opens on.

#include "core/U_Funcoes.h"
#include "tests/db/Estacao.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// PostgreSQL's unique_violation, which a station gets when it weighs a piece that already has a
// standing weighing.
const std::string kUnicaAtiva = "23505";

// One weighing of a piece as the quarter station writes it (the product is irrelevant here).
std::string pesaPeca(long long registro, int tipo, int banda, bool estornada = false) {
    // A registro of 0 stands for a cut without a carcass: the carcass, the piece type and the side
    // then all go in as NULL, whatever tipo and banda say. With estornada the row is stored
    // already reversed, so it never counts as a standing weighing.
    const std::string peca = registro ? std::to_string(registro) : "NULL";
    return "insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, data_movimentacao, "
           "peso, tara,"
           " usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca, id_registro_abate, "
           "banda, origem,"
           " data_estorno, usuario_estorno) values (nextval('vorta_pcp.sq_quarteio'), 21, "
           "localtimestamp,"
           " 70.25, 1.35, trim(user), 1, 'Q', " +
           (registro ? std::to_string(tipo) : "NULL") + ", " + peca + ", " +
           (registro ? std::to_string(banda) : "NULL") + ", 'Q', " +
           (estornada ? "localtimestamp, trim(user)" : "NULL, NULL") + ")";
}

// Touches only the standing weighing, so a piece reversed earlier keeps its first reversal date.
// An update that matches no row also succeeds, so an empty SQLSTATE alone does not prove that
// something was reversed.
std::string estorno(long long registro, int tipo, int banda) {
    return "update vorta_pcp.quarteio set data_estorno = localtimestamp, usuario_estorno = "
           "trim(user)"
           " where id_registro_abate = " +
           std::to_string(registro) + " and tipo_peca = " + std::to_string(tipo) +
           " and banda = " + std::to_string(banda) + " and data_estorno is null";
}

// Waits until the backend pid is blocked on a lock (another station's uncommitted weighing).
bool esperaBloqueio(TestDatabase& db, int pid) {
    // Polls every 20 ms for at most 10 seconds, so a station that never blocks makes the test fail
    // instead of hang. It tells only that the backend waits on some lock, not whose;
    // esperaBloqueioPor asks that.
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < fim) {
        if (db.scalar(QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and "
                                     "wait_event_type = 'Lock'")
                          .arg(pid)) == QLatin1String("1"))
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Waits until the backend pid waits on a lock that the backend `por` holds.
bool esperaBloqueioPor(TestDatabase& db, int pid, int por) {
    // The numbered markers are filled by number, not by place: for pid 200 and por 100 the query
    // reads "select 100 = any(pg_blocking_pids(200))", and the boolean comes back as the text t.
    // Naming the blocker matters where three sessions hold locks, because a wait on the wrong one
    // would let a test go on from a state it did not mean to build.
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < fim) {
        if (db.scalar(QStringLiteral("select %2 = any(pg_blocking_pids(%1))").arg(pid).arg(por)) ==
            QLatin1String("t"))
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Yesterday's carcasses 7 to 12 are not weighed in the demo plant.
constexpr long long kCarcacaEsperando = 4000407;
// A second unweighed carcass, so that a case can weigh the same piece type and side without
// meeting the rows that another case left on the first one.
constexpr long long kOutraCarcacaEsperando = 4000409;

// A step of a kept total's test: a statement one of the sessions sends.
struct PassoTotal {
    // Borrowed, not owned: the sessions must outlive the array of steps.
    Estacao& estacao;
    std::string sql;
};

// Runs the steps in order; after each one the kept total is what counting gives (`diferencas`,
// the rows where they disagree, counts none).
template <size_t N>
void ConfereAposCadaPasso(TestDatabase& db, const PassoTotal (&passos)[N],
                          const QString& diferencas) {
    // The steps build on each other, so a statement that fails ends the run: the rows later steps
    // point at would be wrong. The ASSERT leaves only this function, not the test that called it.
    // A wrong total, on the other hand, is reported and the run goes on, which shows whether a
    // later step puts it right or makes it worse. The step number starts at 0.
    int n = 0;
    for (const PassoTotal& p : passos) {
        SCOPED_TRACE(p.sql);
        ASSERT_EQ(p.estacao.exec(p.sql), "");
        EXPECT_EQ(db.scalar(diferencas), QLatin1String("0")) << "after step " << n;
        ++n;
    }
}

}  // namespace

TEST(UmaPesagemAtivaPorPeca, DuasEstacoesAoMesmoTempoGravamSoUma) {
    TestDatabase db(TestDatabase::Demo);
    struct Caso {
        const char* fim;  // how the first station ends its transaction
        long long registro;
        const char* estadoSegunda;  // SQLSTATE the second station gets
    };
    // The outcome of the second station hangs on how the first one ends: a commit makes its row
    // final, so the waiting insert is a duplicate; a rollback removes it, so the waiting insert
    // goes through. Each case has its own carcass, since the first leaves a committed weighing
    // behind.
    const Caso casos[] = {
        {"commit", kCarcacaEsperando, "23505"},
        {"rollback", kOutraCarcacaEsperando, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fim);
        // New connections for each case, so neither starts with a transaction or a pending result
        // from the one before.
        Estacao primeira(db), segunda(db);
        ASSERT_EQ(primeira.exec("begin"), "");
        // The open transaction holds the piece's key without making the row visible to others,
        // which is the state a second station meets when both weigh at once.
        ASSERT_EQ(primeira.exec(pesaPeca(c.registro, 1, 1)), "");
        // Sent without waiting: a plain exec would block this thread, and nothing could then end
        // the first station's transaction.
        segunda.envia(pesaPeca(c.registro, 1, 1));
        // Proves the two really overlapped. If the first ended before the second's insert had
        // reached the index, the test would only show two weighings one after the other.
        ASSERT_TRUE(esperaBloqueio(db, segunda.pid()))
            << "the second station did not wait for the first";
        ASSERT_EQ(primeira.exec(c.fim), "");
        EXPECT_EQ(segunda.recebe(), c.estadoSegunda);
        // An empty string means success, and Estacao keeps a constraint name only for a failed
        // statement. The name shows that the refusal came from the rule on standing weighings and
        // not from another unique key, such as a clash of ids.
        if (*c.estadoSegunda) {
            EXPECT_EQ(segunda.restricao(), "quarteio_peca_ativa_uk");
        }
        // One standing row in both cases: the first station's after the commit, the second's after
        // the rollback.
        EXPECT_EQ(
            db.scalar(QStringLiteral(
                          "select count(*) from vorta_pcp.quarteio where id_registro_abate = %1"
                          " and tipo_peca = 1 and banda = 1 and data_estorno is null")
                          .arg(c.registro)),
            QLatin1String("1"));
    }
}

TEST(UmaPesagemAtivaPorPeca, EstornoLiberaAPecaParaNovaPesagem) {
    TestDatabase db(TestDatabase::Demo);
    Estacao a(db), b(db);
    ASSERT_EQ(a.exec(pesaPeca(kCarcacaEsperando, 3, 2)), "");
    // The first weighing is already committed here, so the refusal comes at once and a blocking
    // exec is enough.
    ASSERT_EQ(b.exec(pesaPeca(kCarcacaEsperando, 3, 2)), kUnicaAtiva);
    ASSERT_EQ(a.exec(estorno(kCarcacaEsperando, 3, 2)), "");
    // The station that was refused takes the freed piece, and the next line shows that the station
    // that reversed it has no prior claim: the key now belongs to the new weighing.
    EXPECT_EQ(b.exec(pesaPeca(kCarcacaEsperando, 3, 2)), "");
    EXPECT_EQ(a.exec(pesaPeca(kCarcacaEsperando, 3, 2)), kUnicaAtiva);
    // Nothing was deleted: the reversed weighing stays beside the new one.
    EXPECT_EQ(db.scalar(QStringLiteral(
                            "select count(*) || '/' || count(data_estorno) from vorta_pcp.quarteio"
                            " where id_registro_abate = %1 and tipo_peca = 3 and banda = 2")
                            .arg(kCarcacaEsperando)),
              QLatin1String("2/1"));
}

TEST(UmaPesagemAtivaPorPeca, SoAMesmaPecaDaMesmaCarcacaERecusada) {
    TestDatabase db(TestDatabase::Demo);
    Estacao estacao(db);
    // The weighing the cases are measured against: piece type 2 of side 1. Each of them then
    // changes one part of that key or none.
    ASSERT_EQ(estacao.exec(pesaPeca(kCarcacaEsperando, 2, 1)), "");
    struct Caso {
        const char* nome;
        std::string sql;
        std::string estado;
    };
    // Every accepted insert stays, so the cases run in this order against a growing table. The
    // reversed row is accepted although a standing one for the same piece exists, because only
    // standing weighings compete. The two cuts are equal in every key column, but those are NULL
    // and do not clash.
    const Caso casos[] = {
        {"same piece", pesaPeca(kCarcacaEsperando, 2, 1), kUnicaAtiva},
        {"other side", pesaPeca(kCarcacaEsperando, 2, 2), ""},
        {"other piece type", pesaPeca(kCarcacaEsperando, 1, 1), ""},
        {"other carcass", pesaPeca(kOutraCarcacaEsperando, 2, 1), ""},
        {"same piece already reversed", pesaPeca(kCarcacaEsperando, 2, 1, true), ""},
        {"cut without a carcass", pesaPeca(0, 0, 0), ""},
        {"another cut without a carcass", pesaPeca(0, 0, 0), ""},
        // a reversed weighing of the demo (yesterday's carcass 3, side B front) was weighed again
        {"demo piece weighed again after its reversal", pesaPeca(4000403, 3, 2), kUnicaAtiva},
    };
    // Plain EXPECT, so one wrong case does not hide the rest; a refused insert runs outside any
    // transaction and leaves the session usable.
    for (const Caso& c : casos) EXPECT_EQ(estacao.exec(c.sql), c.estado) << c.nome;
}

TEST(PlantaDemo, AbreALista) {
    TestDatabase db(TestDatabase::Demo);
    Estacao conexao(db);

    // The quartering lines this user may work on, and the company's default line among them.
    const std::string linha = conexao.valor(
        "select min(l.id_linha_producao) from vorta_pcp.linha_producao l"
        " join vorta_fis.empresa e on e.codigo_empresa = l.codigo_empresa"
        " join vorta_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao"
        "  and u.usuario = trim(user)"
        " where l.ativa = 1 and l.tipo_processo = 'T' and "
        "vorta.permissao_empresa(l.codigo_empresa) = 1");
    // min() over no rows still returns one row, with NULL, which valor gives as an empty string
    // instead of throwing. Without this check the empty text would be pasted into the statements
    // below and fail there as a syntax error.
    ASSERT_FALSE(linha.empty()) << "no quartering line for the demo user";
    // Counts the permitted quartering lines of the default company other than the one found. Zero
    // means that no second line competes with it when the list opens.
    EXPECT_EQ(
        conexao.valor("select count(*) from vorta_pcp.linha_producao where tipo_processo = 'T'"
                      " and codigo_empresa = vorta.pkg_vorta_get_empresa()"
                      " and vorta.permissao_empresa(codigo_empresa) = 1 and id_linha_producao <> " +
                      linha),
        "0");

    // One running order with items; its family; the parameters row with both layouts active.
    EXPECT_EQ(
        conexao.valor(
            "select count(distinct h.id_tabela_pcp) || '/' || count(distinct i.id_item_tabela_pcp)"
            "  || '/' || count(distinct t.id_familia)"
            " from vorta_pcp.historico_horas_tabela_pcp h"
            " join vorta_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp"
            " join vorta_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp"
            " where t.origem = 'T' and h.situacao = 'A' and h.data_fim is null"
            " and t.id_linha_producao = " +
            linha),
        "1/6/1");
    // Both joins are inner and ask for an active layout, so a missing or inactive one, for the
    // quarter or for the hook rack, drops the row and gives 0. The count of 1 therefore vouches
    // for both.
    EXPECT_EQ(
        conexao.valor(
            "select count(*) from vorta_pcp.parametros t"
            " join vorta_ven.layout_exp lq on lq.id_layout_exp = t.layout_quarteio and lq.ativo = 1"
            " join vorta_ven.layout_exp lg on lg.id_layout_exp = t.layout_gancheira and lg.ativo = "
            "1"
            " where t.codigo_empresa = 1"),
        "1");

    // Today's weighings on the line, one of them reversed, all with their stock lot.
    EXPECT_EQ(
        conexao.valor(
            "select (count(*) filter (where data_estorno is null) > 0)::text || '/'"
            "  || count(*) filter (where data_estorno is not null) || '/' || count(*) filter "
            "(where id_lote_entrada is null)"
            " from vorta_pcp.quarteio where origem = 'Q' and data_movimentacao::date = current_date"
            " and data_movimentacao <= localtimestamp and id_linha_producao = " +
            linha),
        "true/1/0");

    // Carcasses waiting on the line: pieces not yet weighed, slaughtered within the line's limit.
    EXPECT_GT(std::stoi(conexao.valor(
                  "select count(*) from vorta_pec.registro_abate r"
                  " cross join generate_series(1, 2) b cross join generate_series(1, 3) t"
                  " join vorta_pcp.linha_producao l on l.id_linha_producao = " +
                  linha +
                  " where current_date - r.data_abate <= l.dias_limite_data_abate"
                  " and not exists (select 1 from vorta_pcp.quarteio q where q.id_registro_abate = "
                  "r.id_registro_abate"
                  "  and q.banda = b and q.tipo_peca = t and q.data_estorno is null)")),
              0);
}

TEST(PlantaDemo, SequenciasAFrenteDosDados) {
    TestDatabase db(TestDatabase::Demo);
    Estacao conexao(db);
    struct Caso {
        const char* sequencia;
        const char* maior;
    };
    // Each sequence is paired with the highest number its data already uses; an empty table counts
    // as 0. For box numbers only the first eight characters are compared, as a number, because
    // that is the part measured against the sequence.
    const Caso casos[] = {
        {"vorta_pcp.sq_quarteio", "select coalesce(max(id_quarteio), 0) from vorta_pcp.quarteio"},
        {"vorta_pcp.sq_lote_entrada",
         "select coalesce(max(id_lote_entrada), 0) from vorta_pcp.lote_entrada"},
        {"vorta_pcp.sq_pallet", "select coalesce(max(id_pallet), 0) from vorta_pcp.pallet"},
        {"vorta_pcp.sq_numero_caixa",
         "select coalesce(max(left(numero_caixa, 8)::bigint), 0) from vorta_pcp.lote_entrada"},
    };
    for (const Caso& c : casos) {
        // nextval gives the very number the next insert would get, and uses it up.
        const long long proximo =
            std::stoll(conexao.valor(std::string("select nextval('") + c.sequencia + "')"));
        // Strictly greater: with data up to 500, a sequence giving 500 would clash with the last
        // row, while 501 is the first free number.
        EXPECT_GT(proximo, std::stoll(conexao.valor(c.maior))) << c.sequencia;
    }
}

// A copy of the plant made on a later day than its load moves its dates by the days since, dates
// and timestamps alike, once.
TEST(PlantaDemo, DatasAcompanhamODia) {
    TestDatabase db(TestDatabase::Demo);
    const QString datas = QStringLiteral(
        "select (select max(data_abate) from vorta_pec.registro_abate) || '|' || "
        "(select max(data_movimentacao) from vorta_pcp.quarteio)");
    // The newest slaughter date and the newest weighing timestamp as one text, joined by a bar,
    // kept from before the shift for comparison.
    const QString hoje = db.scalar(datas);
    // Makes the plant look as if it had been loaded two days ago; the call below must then report
    // a shift of 2.
    db.exec(QStringLiteral("update vorta.demo_dia_carga set dia = current_date - 2"));
    EXPECT_EQ(db.scalar(QStringLiteral("select vorta.demo_acompanha_dia()")), QStringLiteral("2"));
    // Takes the two days off again in the query and expects the text from before. A newest date on
    // the 10th must have become the 12th, and 12 less 2 is 10 again; the timestamp must keep its
    // time of day as well.
    EXPECT_EQ(db.scalar(QStringLiteral(
                  "select (select max(data_abate) - 2 from vorta_pec.registro_abate) || '|' || "
                  "(select max(data_movimentacao) - interval '2 days' from vorta_pcp.quarteio)")),
              hoje);
    // A second call on the same day must report 0, and the dates must still be only two days
    // ahead. A shift applied again would leave them four ahead, and the next check would see the
    // 12th instead of the 10th.
    EXPECT_EQ(db.scalar(QStringLiteral("select vorta.demo_acompanha_dia()")), QStringLiteral("0"));
    // Only the date part before the bar is compared this time.
    EXPECT_EQ(db.scalar(QStringLiteral("select max(data_abate) - 2 from vorta_pec.registro_abate")),
              hoje.section(u'|', 0, 0));
}

TEST(PlantaDemo, EstacaoTemBalancaELeitor) {
    TestDatabase db(TestDatabase::Demo);
    // to_regclass gives NULL for a missing table instead of an error, so the query answers f and
    // the test is skipped where a direct select would fail.
    if (db.scalar(
            QStringLiteral("select to_regclass('vorta_pcp.parametro_balanca_item') is not null")) !=
        QLatin1String("t"))
        GTEST_SKIP() << "the peripheral settings tables are not in the schema";
    Estacao conexao(db);
    // The settings row is looked up under the name the program itself gives this machine, so a
    // plant prepared under another name fails here. In the query below, a workstation without a
    // scale item passes the filter through coalesce, but its NULL field turns the whole joined
    // text to NULL, which valor returns as empty, not as 1/S/S.
    const std::string estacao = NomeEstacao().toStdString();
    // The list's scale settings row: the workstation with its default scale item.
    EXPECT_EQ(conexao.valor(
                  "select count(*) || '/' || min(pbi.comunicacao) || '/' || min(p.tipo_leitor)"
                  " from vorta_pcp.parametro_balanca p"
                  " left join vorta_pcp.parametro_balanca_item pbi on pbi.id_parametro_balanca = "
                  "p.id_parametro_balanca"
                  " where coalesce(pbi.padrao, 1) = 1 and p.codigo_empresa = 1 and p.estacao = '" +
                  estacao + "'"),
              "1/S/S")
        << "workstation " << estacao;
}

TEST(PlantaDemo, EtiquetaDoQuarteioSaiDoLoteGravado) {
    TestDatabase db(TestDatabase::Demo);
    // Both columns must be there, hence 2; with only one of them the statements below could not
    // run.
    if (db.scalar(QStringLiteral(
            "select count(*) from information_schema.columns where table_schema = 'vorta_ven'"
            " and table_name = 'layout_exp' and column_name in ('sql', 'layout_etiqueta')")) !=
        QLatin1String("2"))
        GTEST_SKIP() << "label layout columns are not in the schema";
    Estacao conexao(db);
    // Kept as the text of a subquery, so both reads below use the layout the company's parameters
    // point to, not a fixed id.
    const std::string layout =
        "(select layout_quarteio from vorta_pcp.parametros where codigo_empresa = 1)";
    const std::string modelo = conexao.valor(
        "select layout_etiqueta from vorta_ven.layout_exp where id_layout_exp = " + layout);
    // rfind with position 0 can match only at the very start, so this checks the beginning of the
    // text without searching the rest.
    EXPECT_EQ(modelo.rfind("^XA\n^CI28\n", 0), 0u);
    // These are looked for in the template, before any value is filled in, so the placeholders
    // must still be there as written. Only their presence counts, not their order.
    for (const char* parte : {"<<DESCRICAO>>", "<<PESO_LIQUIDO>>", "^BC", "<<NUMERO_CAIXA>>",
                              "<<DATA_PRODUCAO>>", "<<DATA_VALIDADE>>", "<<SIF>>", "^XZ"})
        EXPECT_NE(modelo.find(parte), std::string::npos) << parte;

    // The layout's statement, given today's last lot, yields that lot's box number and SIF.
    const std::string lote =
        conexao.valor("select max(id_lote_entrada) from vorta_pcp.quarteio where origem = 'Q'");
    std::string sql =
        conexao.valor("select sql from vorta_ven.layout_exp where id_layout_exp = " + layout);
    // The marker is replaced as text because PostgreSQL has no named parameters of this form. Only
    // the first occurrence is filled in, so a layout statement that named the lot twice would fail
    // when run below.
    const auto p = sql.find(":ID_LOTE_ENTRADA");
    ASSERT_NE(p, std::string::npos);
    sql.replace(p, std::string(":ID_LOTE_ENTRADA").size(), lote);
    // Wrapping the statement in a subquery lets one call check the number of rows along with two
    // of the columns; it needs the statement to stand without a closing semicolon. One row is
    // required because a join that repeated the lot would print its label more than once.
    EXPECT_EQ(
        conexao.valor("select count(*) || '/' || min(numero_caixa) || '/' || min(sif) from (" +
                      sql + ") x"),
        "1/" +
            conexao.valor(
                "select numero_caixa from vorta_pcp.lote_entrada where id_lote_entrada = " + lote) +
            "/3781");
}

// The demo approver can log in, and its password reaches only the step that made the role: no
// test (nor anything else ./run starts) finds it in its environment.
TEST(PlantaDemo, SenhaDoAprovadorSoNaCriacaoDoPapel) {
    TestDatabase db(TestDatabase::Demo);
    // A role can have a password and still be barred from logging in, or the other way round, so
    // both are asked. pg_authid, unlike the public view of roles, tells whether a password is set,
    // and only a superuser may read it.
    EXPECT_EQ(db.scalar(QStringLiteral("select rolcanlogin and rolpassword is not null from "
                                       "pg_authid where rolname = 'supervisor'")),
              QStringLiteral("t"));
    QFile arquivo(
        QFileInfo(TestEnv("PESAGEM_TEST_PGPASSFILE")).dir().filePath(QStringLiteral("aprovador")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << "./run keeps the password next to pgpass";
    const QByteArray senha = arquivo.readAll();
    // An empty text is contained in every variable, so an empty file would make the loop below
    // accuse all of them.
    ASSERT_FALSE(senha.isEmpty());
    // environ ends with a null pointer and holds NAME=value entries. A failure prints only the
    // part before the equals sign, so the password does not reach the test log.
    for (char** v = environ; *v; ++v)
        EXPECT_FALSE(QByteArray(*v).contains(senha)) << QByteArray(*v).split('=').first().data();
}

// The pieces an address holds, kept as a total beside the weighings: after any mix of stored,
// reversed, moved, palletised and deleted weighings from several sessions (each adds to a slot
// of its own), committed or rolled back, the total is what counting the weighings gives.
TEST(TotalDoEndereco, IgualAContagemDasPesagens) {
    TestDatabase db(TestDatabase::Demo);
    // Takes the rows the count has and the total lacks, and the other way round, so the result is
    // 0 only when both agree. If an address has 3 pieces counted and 2 kept, each side adds a row
    // and the result is 2. The kept rows are summed because an address and product can have one
    // per slot, and one slot may hold a negative part of the sum. Sums of 0 are dropped, since
    // counting gives no row for an empty address.
    const QString diferencas = QStringLiteral(
        "select count(*) from ("
        " (select id_endereco_almoxarifado, sequencial_produto, count(*) pecas,"
        "         count(*) filter (where id_pallet is null) soltas"
        "    from vorta_pcp.quarteio"
        "   where data_estorno is null and origem = 'Q' and forma_pesagem = 'Q'"
        "     and id_endereco_almoxarifado is not null group by 1, 2"
        "  except"
        "  select id_endereco_almoxarifado, sequencial_produto, sum(pecas), sum(pecas_soltas)"
        "    from vorta_pcp.total_endereco_produto group by 1, 2 having sum(pecas) <> 0)"
        " union all"
        " (select id_endereco_almoxarifado, sequencial_produto, sum(pecas), sum(pecas_soltas)"
        "    from vorta_pcp.total_endereco_produto group by 1, 2 having sum(pecas) <> 0"
        "  except"
        "  select id_endereco_almoxarifado, sequencial_produto, count(*),"
        "         count(*) filter (where id_pallet is null)"
        "    from vorta_pcp.quarteio"
        "   where data_estorno is null and origem = 'Q' and forma_pesagem = 'Q'"
        "     and id_endereco_almoxarifado is not null group by 1, 2)) d");
    // The demo plant's weighings were counted as they were loaded.
    ASSERT_EQ(db.scalar(diferencas), QLatin1String("0"));
    // Without rows on the kept side, the comparison above could pass by comparing nothing with
    // nothing.
    ASSERT_NE(db.scalar(QStringLiteral("select count(*) from vorta_pcp.total_endereco_produto")),
              QLatin1String("0"));

    // Steps alternate between the two sessions, and several change a row the other one stored, so
    // a total must come out right even when the addition and the subtraction come from different
    // backends.
    Estacao a(db), b(db);
    // Stops after the new id; each step supplies the rest, starting with the address and the
    // product.
    const std::string nova =
        "insert into vorta_pcp.quarteio (id_quarteio, id_endereco_almoxarifado, "
        "sequencial_produto, data_movimentacao, peso, tara, id_linha_producao, forma_pesagem, "
        "origem) values (nextval('vorta_pcp.sq_quarteio'), ";
    // Worked out again by each statement, so it follows the newest row. After the five inserts,
    // minus 4 is the first of them, minus 3 the second, minus 2 the one at address 102, minus 1
    // the one of origin G, and 0 the one of form C. This relies on nothing else storing weighings
    // during the test.
    const std::string ultima = "(select max(id_quarteio) from vorta_pcp.quarteio)";
    // Followed for address 101 and product 21, starting from k pieces: the first two inserts give
    // k+2, the reversal k+1. The pallet step keeps the pieces and takes one off the loose ones.
    // Changing that row's product gives k, and undoing the reversal k+1. The rolled-back insert
    // uses up an id but leaves no row, so the two deletes at the end take the row of form C and
    // then the one whose origin became Q.
    const PassoTotal passos[] = {
        {a, nova + "101, 21, localtimestamp, 70, 1, 1, 'Q', 'Q')"},
        {b, nova + "101, 21, localtimestamp, 71, 1, 1, 'Q', 'Q')"},
        {b, nova + "102, 23, localtimestamp, 60, 1, 1, 'Q', 'Q')"},
        {a, nova + "101, 25, localtimestamp, 20, 1, 1, 'Q', 'G')"},  // another origin
        {a, nova + "101, 21, localtimestamp, 20, 1, 1, 'C', 'Q')"},  // another form
        {a, "update vorta_pcp.quarteio set data_estorno = localtimestamp where id_quarteio = " +
                ultima + " - 4"},
        {b, "update vorta_pcp.quarteio set id_endereco_almoxarifado = 104 where id_quarteio = " +
                ultima + " - 2"},
        {a,
         "update vorta_pcp.quarteio set id_pallet = 9003 where id_quarteio = " + ultima + " - 3"},
        {b,
         "update vorta_pcp.quarteio set sequencial_produto = 22, peso = 55 "
         "where id_quarteio = " +
             ultima + " - 3"},
        {a, "update vorta_pcp.quarteio set origem = 'Q' where id_quarteio = " + ultima + " - 1"},
        {b, "update vorta_pcp.quarteio set data_estorno = null where id_quarteio = " + ultima +
                " - 4"},
        {a, "begin; " + nova + "101, 21, localtimestamp, 70, 1, 1, 'Q', 'Q'); rollback"},
        {b, "delete from vorta_pcp.quarteio where id_quarteio = " + ultima},
        {a, "delete from vorta_pcp.quarteio where id_quarteio = " + ultima},
    };
    ConfereAposCadaPasso(db, passos, diferencas);
}

// The quarter grid's day totals, kept the same way: after weighings stored, reversed, moved to
// another day or address, their lots' order and quantity changed, deleted or rolled back, from
// two sessions, each line, origin, day and order's pieces and weight are what counting gives.
TEST(TotalDaGrade, IgualAContagemDoDia) {
    TestDatabase db(TestDatabase::Demo);
    // The pieces come from the lot's quantity and the weight from the weighing, so a change to
    // either table must reach the total. The inner join leaves out weighings without a lot, and
    // the filter those whose lot has no order.
    const QString contagem = QStringLiteral(
        "select q.id_linha_producao, q.origem, q.data_movimentacao::date, l.id_tabela_pcp,"
        "       coalesce(sum(l.quantidade), 0), coalesce(sum(q.peso), 0)"
        "  from vorta_pcp.quarteio q"
        "  join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada"
        " where q.data_estorno is null and q.id_endereco_almoxarifado is not null"
        "   and l.id_tabela_pcp is not null group by 1, 2, 3, 4");
    // A group is dropped only when both its sums are 0, so weight left behind where no pieces
    // remain still shows as a difference.
    const QString mantido = QStringLiteral(
        "select id_linha_producao, origem, dia, id_tabela_pcp, sum(pecas), sum(peso)"
        "  from vorta_pcp.total_grade_dia group by 1, 2, 3, 4"
        " having sum(pecas) <> 0 or sum(peso) <> 0");
    // Each query stands in both halves of the comparison. Passing the two in one arg call fills
    // all the markers in a single pass, so nothing inside the first query is taken for a marker.
    const QString diferencas = QStringLiteral(
                                   "select count(*) from ((%1 except %2) union all (%2 "
                                   "except %1)) d")
                                   .arg(contagem, mantido);
    ASSERT_EQ(db.scalar(diferencas), QLatin1String("0"));
    ASSERT_NE(db.scalar(QStringLiteral("select count(*) from vorta_pcp.total_grade_dia")),
              QLatin1String("0"));

    Estacao a(db), b(db);
    // The newest and the oldest lot that have an order. Both are looked up anew by every
    // statement, and both stay valid through the steps, because the one that changes a lot's order
    // gives it another order and never none.
    const std::string lote =
        "(select max(id_lote_entrada) from vorta_pcp.lote_entrada where id_tabela_pcp is not null)";
    const std::string outroLote =
        "(select min(id_lote_entrada) from vorta_pcp.lote_entrada where id_tabela_pcp is not null)";
    const std::string nova =
        "insert into vorta_pcp.quarteio (id_quarteio, id_endereco_almoxarifado, "
        "sequencial_produto, data_movimentacao, peso, tara, id_linha_producao, forma_pesagem, "
        "origem, id_lote_entrada) values (nextval('vorta_pcp.sq_quarteio'), 101, 21, ";
    const std::string ultima = "(select max(id_quarteio) from vorta_pcp.quarteio)";
    // The weighing of 70 is reversed and comes back as 66 in one update, so the total must gain 66
    // and not 70. The one of 71.5 leaves today's total for yesterday's, and the third drops out
    // with its address. Raising a lot's quantity by 2 adds 2 pieces for every counted weighing of
    // that lot and no weight; a new order on the other lot moves its weighings between groups
    // although no weighing changes.
    const PassoTotal passos[] = {
        {a, nova + "localtimestamp, 70, 1, 1, 'Q', 'Q', " + lote + ")"},
        {b, nova + "localtimestamp, 71.5, 1, 1, 'Q', 'Q', " + outroLote + ")"},
        {b, nova + "localtimestamp, 60, 1, 2, 'Q', 'G', " + lote + ")"},
        {a, nova + "localtimestamp, 20, 1, 1, 'Q', 'Q', null)"},  // no lot
        {a, "update vorta_pcp.quarteio set data_estorno = localtimestamp where id_quarteio = " +
                ultima + " - 3"},
        {b,
         "update vorta_pcp.quarteio set data_movimentacao = localtimestamp - interval '1 day' "
         "where id_quarteio = " +
             ultima + " - 2"},
        {a, "update vorta_pcp.quarteio set id_endereco_almoxarifado = null where id_quarteio = " +
                ultima + " - 1"},
        {b, "update vorta_pcp.quarteio set data_estorno = null, peso = 66 where id_quarteio = " +
                ultima + " - 3"},
        {a,
         "update vorta_pcp.lote_entrada set quantidade = quantidade + 2 where id_lote_entrada = " +
             lote},
        {b,
         "update vorta_pcp.lote_entrada set id_tabela_pcp = (select max(t.id_tabela_pcp) "
         "from vorta_pcp.tabela_pcp t where t.id_tabela_pcp <> lote_entrada.id_tabela_pcp) "
         "where id_lote_entrada = " +
             outroLote},
        {a, "update vorta_pcp.quarteio set id_lote_entrada = " + outroLote +
                " where id_quarteio = " + ultima + " - 3"},
        {a, "begin; " + nova + "localtimestamp, 70, 1, 1, 'Q', 'Q', " + lote + "); rollback"},
        {b, "delete from vorta_pcp.quarteio where id_quarteio = " + ultima + " - 3"},
    };
    ConfereAposCadaPasso(db, passos, diferencas);
}

// The hook-rack stations' count, kept the same way: allocated pallets at an address holding a
// standing hook-rack weighing, through weighings stored and reversed, pallets allocated, moved,
// freed and deleted.
TEST(TotalDoEndereco, PalletsIgualAContagem) {
    TestDatabase db(TestDatabase::Demo);
    // Groups by the pallet's address, not the weighing's. The exists test counts a pallet once
    // however many weighings stand on it, so a second weighing must not raise the total, nor the
    // reversal of one of two lower it.
    const QString contagem = QStringLiteral(
        "select id_endereco_almoxarifado, count(*) from vorta_pcp.pallet p"
        " where data_alocacao is not null and id_endereco_almoxarifado is not null"
        "   and exists (select 1 from vorta_pcp.quarteio q where q.id_pallet = p.id_pallet"
        "                  and q.data_estorno is null and q.origem = 'G') group by 1");
    const QString mantido = QStringLiteral(
        "select id_endereco_almoxarifado, sum(pallets) from vorta_pcp.total_endereco_pallet"
        " group by 1 having sum(pallets) <> 0");
    const QString diferencas = QStringLiteral(
                                   "select count(*) from ((%1 except %2) union all (%2 "
                                   "except %1)) d")
                                   .arg(contagem, mantido);
    ASSERT_EQ(db.scalar(diferencas), QLatin1String("0"));
    Estacao a(db), b(db);
    const std::string pallet =
        "insert into vorta_pcp.pallet (id_pallet, id_endereco_almoxarifado, data_alocacao, "
        "situacao, tipo) values ";
    // Every weighing goes in at address 101, also those on pallet 8002 at 102, so a total that
    // followed the weighing's address would show up as wrong.
    const std::string pesa =
        "insert into vorta_pcp.quarteio (id_quarteio, id_endereco_almoxarifado, "
        "sequencial_produto, data_movimentacao, peso, tara, id_linha_producao, forma_pesagem, "
        "origem, id_pallet) values (nextval('vorta_pcp.sq_quarteio'), 101, 25, localtimestamp, "
        "20, 1, 1, 'Q', ";
    // After the four weighings, minus 3 and minus 2 are the hook-rack ones on pallet 8001, minus 1
    // the one on 8002, and 0 the one of origin Q.
    const std::string ultima = "(select max(id_quarteio) from vorta_pcp.quarteio)";
    // Pallet 8001 adds 1 to address 101 with its first hook-rack weighing and nothing with its
    // second. Pallet 8002 counts at 102 only once allocated, and stops when its one weighing is
    // reversed. 8001 takes its 1 along to address 104, loses it when all its weighings are
    // reversed, and regains it when a single one returns. Freeing and allocating it again takes
    // the 1 off and puts it back. The one statement that deletes both its weighings and the pallet
    // must subtract it once, not twice.
    const PassoTotal passos[] = {
        {a, pallet + "(8001, 101, localtimestamp, 'C', 'N'), (8002, 102, null, 'C', 'N')"},
        {a, pesa + "'G', 8001)"},
        {b, pesa + "'G', 8001)"},
        {b, pesa + "'G', 8002)"},  // not allocated
        {a, pesa + "'Q', 8001)"},  // another origin
        {a, "update vorta_pcp.pallet set data_alocacao = localtimestamp where id_pallet = 8002"},
        {b, "update vorta_pcp.pallet set id_endereco_almoxarifado = 104 where id_pallet = 8001"},
        {a, "update vorta_pcp.quarteio set data_estorno = localtimestamp where id_quarteio = " +
                ultima + " - 1"},
        {b,
         "update vorta_pcp.quarteio set id_pallet = 8001 where id_quarteio = " + ultima + " - 2"},
        {a, "update vorta_pcp.quarteio set data_estorno = localtimestamp where id_pallet = 8001"},
        {b, "update vorta_pcp.quarteio set data_estorno = null where id_quarteio = " + ultima +
                " - 3"},
        {a, "update vorta_pcp.pallet set data_alocacao = null where id_pallet = 8001"},
        {b, "update vorta_pcp.pallet set data_alocacao = localtimestamp where id_pallet = 8001"},
        {a, "begin; " + pesa + "'G', 8002); rollback"},
        {b,
         "with q as (delete from vorta_pcp.quarteio where id_pallet = 8001) "
         "delete from vorta_pcp.pallet where id_pallet = 8001"},
        {a, "update vorta_pcp.quarteio set data_estorno = null where id_pallet = 8002"},
    };
    ConfereAposCadaPasso(db, passos, diferencas);
}

// Two sessions in the same slot moving a piece, a pallet or a hook-rack weighing the opposite
// ways (between two addresses, two pallets): the second move waits for the first instead of
// deadlocking. A third session holds the higher key's row, so the first move stops between its
// two rows; the second then asks for the lower one, which the first already holds.
TEST(TotalDoEndereco, MovimentosOpostosEsperamSemImpasse) {
    TestDatabase db(TestDatabase::Demo);
    // Two connections whose backends share a slot (process id modulo 16): among 17, two do.
    std::vector<std::unique_ptr<Estacao>> conexoes;
    // Plain pointers into the list; they stay valid as it grows because the vector moves only the
    // owning pointers, not the connections.
    Estacao* primeira = nullptr;
    Estacao* segunda = nullptr;
    // There are 16 possible remainders, so the 17th connection must repeat one: process ids 1000
    // and 1016 both give 8. All of them stay open, so no process id is reused while the search
    // runs. Only the newest is compared with the earlier ones, since those were already compared
    // with each other.
    while (!segunda && conexoes.size() < 17) {
        conexoes.push_back(std::make_unique<Estacao>(db));
        for (size_t i = 0; i + 1 < conexoes.size() && !segunda; ++i)
            if (conexoes[i]->pid() % 16 == conexoes.back()->pid() % 16) {
                primeira = conexoes[i].get();
                segunda = conexoes.back().get();
            }
    }
    ASSERT_NE(segunda, nullptr);
    // The slot both movers write to; the rows prepared and locked below must be in this one, or
    // the moves would not meet.
    const int faixa = primeira->pid() % 16;
    // The session that holds the higher row. It also stores the test's rows, and those are counted
    // in its own slot, which need not be the movers'.
    Estacao bloqueio(db);
    const std::string pesa =
        "insert into vorta_pcp.quarteio (id_quarteio, id_endereco_almoxarifado, "
        "sequencial_produto, data_movimentacao, peso, tara, id_linha_producao, forma_pesagem, "
        "origem, id_pallet) values ";
    struct Caso {
        const char* nome;
        std::string preparo;
        std::string linhaAlta;     // locks the higher address's total row of the slot
        std::string primeiraMove;  // from the higher address (102) to the lower (101)
        std::string segundaMove;   // from the lower to the higher
        QString diferencas;
    };
    // The comparison of the address totals, run after both moves are committed: waiting for each
    // other must not cost a count.
    const QString pecas = QStringLiteral(
        "select count(*) from ("
        " (select id_endereco_almoxarifado, sequencial_produto, count(*), "
        "         count(*) filter (where id_pallet is null)"
        "    from vorta_pcp.quarteio where data_estorno is null and origem = 'Q' "
        "     and forma_pesagem = 'Q' and id_endereco_almoxarifado is not null group by 1, 2"
        "  except select id_endereco_almoxarifado, sequencial_produto, sum(pecas), "
        "         sum(pecas_soltas) from vorta_pcp.total_endereco_produto group by 1, 2"
        "  having sum(pecas) <> 0)"
        " union all"
        " (select id_endereco_almoxarifado, sequencial_produto, sum(pecas), sum(pecas_soltas)"
        "    from vorta_pcp.total_endereco_produto group by 1, 2 having sum(pecas) <> 0"
        "  except select id_endereco_almoxarifado, sequencial_produto, count(*), "
        "         count(*) filter (where id_pallet is null)"
        "    from vorta_pcp.quarteio where data_estorno is null and origem = 'Q' "
        "     and forma_pesagem = 'Q' and id_endereco_almoxarifado is not null group by 1, 2)) d");
    const QString contagemPallets = QStringLiteral(
        "select id_endereco_almoxarifado, count(*) from vorta_pcp.pallet p"
        " where data_alocacao is not null and id_endereco_almoxarifado is not null"
        "   and exists (select 1 from vorta_pcp.quarteio q where q.id_pallet = p.id_pallet"
        "                  and q.data_estorno is null and q.origem = 'G') group by 1");
    const QString mantidoPallets = QStringLiteral(
        "select id_endereco_almoxarifado, sum(pallets) from vorta_pcp.total_endereco_pallet"
        " group by 1 having sum(pallets) <> 0");
    const std::string s = std::to_string(faixa);
    // The first two cases create the movers' slot rows for both addresses beforehand, because "for
    // update" on a row that does not exist locks nothing. The first mover goes from 102 to 101 yet
    // must take the lower row first. If each took its old address first, one would hold 102 and
    // want 101 while the other held 101 and wanted 102. The last case locks pallet rows the same
    // way, with "for no key update", which blocks another update of the row but not a foreign key
    // check against it.
    const Caso casos[] = {
        {"a piece",
         pesa +
             "(7001, 102, 21, localtimestamp, 70, 1, 1, 'Q', 'Q', null), "
             "(7002, 101, 21, localtimestamp, 71, 1, 1, 'Q', 'Q', null); "
             "insert into vorta_pcp.total_endereco_produto (id_endereco_almoxarifado, "
             "sequencial_produto, faixa) values (101, 21, " +
             s + "), (102, 21, " + s + ") on conflict do nothing",
         "select 1 from vorta_pcp.total_endereco_produto where id_endereco_almoxarifado = 102 "
         "and sequencial_produto = 21 and faixa = " +
             s + " for update",
         "update vorta_pcp.quarteio set id_endereco_almoxarifado = 101 where id_quarteio = 7001",
         "update vorta_pcp.quarteio set id_endereco_almoxarifado = 102 where id_quarteio = 7002",
         pecas},
        {"a pallet",
         "insert into vorta_pcp.pallet (id_pallet, id_endereco_almoxarifado, data_alocacao, "
         "situacao, tipo) values (8001, 102, localtimestamp, 'C', 'N'), "
         "(8002, 101, localtimestamp, 'C', 'N'); " +
             pesa +
             "(7003, 102, 25, localtimestamp, 20, 1, 1, 'Q', 'G', 8001), "
             "(7004, 101, 25, localtimestamp, 20, 1, 1, 'Q', 'G', 8002); "
             "insert into vorta_pcp.total_endereco_pallet (id_endereco_almoxarifado, "
             "faixa) values (101, " +
             s + "), (102, " + s + ") on conflict do nothing",
         "select 1 from vorta_pcp.total_endereco_pallet where id_endereco_almoxarifado = 102 "
         "and faixa = " +
             s + " for update",
         "select vorta_pcp.pkg_pallet_alocar_pallet(8001, 101, null)",
         "select vorta_pcp.pkg_pallet_alocar_pallet(8002, 102, null)",
         QStringLiteral("select count(*) from ((%1 except %2) union all (%2 except %1)) d")
             .arg(contagemPallets, mantidoPallets)},
        // Pallets' rows are no session's slot: here any two sessions would deadlock.
        {"a hook-rack weighing between pallets",
         "insert into vorta_pcp.pallet (id_pallet, id_endereco_almoxarifado, data_alocacao, "
         "situacao, tipo) values (8003, 101, localtimestamp, 'C', 'N'), "
         "(8004, 102, localtimestamp, 'C', 'N'); " +
             pesa +
             "(7005, 102, 25, localtimestamp, 20, 1, 1, 'Q', 'G', 8004), "
             "(7006, 101, 25, localtimestamp, 20, 1, 1, 'Q', 'G', 8003)",
         "select 1 from vorta_pcp.pallet where id_pallet = 8004 for no key update",
         "update vorta_pcp.quarteio set id_pallet = 8003 where id_quarteio = 7005",
         "update vorta_pcp.quarteio set id_pallet = 8004 where id_quarteio = 7006",
         QStringLiteral("select count(*) from ((%1 except %2) union all (%2 except %1)) d")
             .arg(contagemPallets, mantidoPallets)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Outside a transaction block, so these rows are committed before the movers look for
        // them.
        ASSERT_EQ(bloqueio.exec(c.preparo), "");
        ASSERT_EQ(bloqueio.exec("begin"), "");
        ASSERT_EQ(bloqueio.exec(c.linhaAlta), "");
        ASSERT_EQ(primeira->exec("begin"), "");
        primeira->envia(c.primeiraMove);
        // The first mover now holds the lower row and waits for the higher one. Starting the
        // second any earlier could let it take the lower row first, and the crossing would not be
        // tested.
        ASSERT_TRUE(esperaBloqueioPor(db, primeira->pid(), bloqueio.pid()));
        ASSERT_EQ(segunda->exec("begin"), "");
        segunda->envia(c.segundaMove);
        // Must be blocked by the first mover and not by the third session, which would mean that
        // it went for the higher row first.
        ASSERT_TRUE(esperaBloqueioPor(db, segunda->pid(), primeira->pid()));
        // Frees the higher row, and the first move can finish.
        ASSERT_EQ(bloqueio.exec("commit"), "");
        // 40P01 here would be the deadlock.
        EXPECT_EQ(primeira->recebe(), "");
        // Has to come before the second result is read: the second mover waits until the first
        // one's transaction ends, so reading it sooner would hang the test.
        ASSERT_EQ(primeira->exec("commit"), "");
        EXPECT_EQ(segunda->recebe(), "");
        // Ends the transaction, so the same two sessions can begin the next case and the check
        // below sees both moves.
        ASSERT_EQ(segunda->exec("commit"), "");
        EXPECT_EQ(db.scalar(c.diferencas), QLatin1String("0"));
    }
}
