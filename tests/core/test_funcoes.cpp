// The shared queries and the data module on a real database.

#include "core/Query.h"
#include "core/U_Datamodule_Library.h"
#include "core/U_Funcoes.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

// Each test gets its own fixture: a test database with known rows and the data module attached to
// it. Members are destroyed in reverse order, so the module goes before the database it works on;
// keep testDb declared first.
struct Funcoes : ::testing::Test {
    TestDatabase testDb;
    TDataModule_Library dm;
    void SetUp() override {
        // Attached, not opened: the module runs on a connection made elsewhere, which keeps its
        // login user. The DataModule test at the end covers a connection the module opens itself.
        dm.Database1.Attach(testDb.connect());
        // testDb.exec runs in a session other than the module's, so these rows must be committed
        // before the functions can see them. The tests count on the exact values: company 1 only,
        // layout 10 active and 11 inactive, and a sequence whose first number is 7.
        testDb.exec(
            QStringLiteral("insert into vorta_fis.empresa (codigo_empresa, razao_social) values "
                           "(1, 'Frigorífico Boa Carne ltda');"
                           "insert into vorta_ven.layout_exp (id_layout_exp, descricao, ativo) "
                           "values (10, 'Quarto', 1), (11, 'Velho', 0);"
                           "create sequence vorta_pcp.sq_teste start 7;"));
    }
};

// Writes one row to vorta_session in the session of conn; the table is private to each session, so
// the connection chosen decides who sees it. The order travels as text and the server infers its
// type from the column. n must outlive the call, as params only points into its bytes.
void insertSession(PGconn* conn, const char* name, const char* value, int order) {
    const QByteArray n = QByteArray::number(order);
    const char* params[] = {name, value, n.constData()};
    PGresult* r = PQexecParams(
        conn, "insert into vorta.vorta_session (name, c_value, n_value) values ($1,$2,$3)", 3,
        nullptr, params, nullptr, nullptr, 0);
    // ASSERT_EQ needs a function returning void, and on failure it leaves only this helper: the
    // calling test goes on.
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
}

}  // namespace

TEST_F(Funcoes, NomeEmpresa) {
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-3), QStringLiteral("<Todas>"));
    // Only a-z are upper-cased, as the suite compares names.
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("FRIGORíFICO BOA CARNE LTDA"));
    // Company 2 has no row: the name comes back empty, with neither an exception nor the <Todas>
    // of zero and negative codes.
    EXPECT_EQ(NomeEmpresa(2), QString());
    // No statement for <Todas>: works even detached.
    dm.Database1.Detach();
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
}

TEST_F(Funcoes, UsuarioEmpresaAtualEDataHora) {
    // Attach leaves the login user in place; a connection opened by the module runs as vorta_user
    // instead.
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("postgres"));
    // Nobody has chosen a company yet, so this is the default one; SetEmpresa then replaces it for
    // the following calls.
    EXPECT_EQ(EmpresaAtual(), QVariant(1));
    dm.SetEmpresa(7);
    EXPECT_EQ(EmpresaAtual(), QVariant(7));
    const QDateTime server = DataHoraServidor();
    // abs accepts a server clock ahead of or behind this machine's, and five seconds leave room
    // for the round trip.
    EXPECT_LE(std::abs(server.secsTo(QDateTime::currentDateTime())), 5);
}

// The arguments are table, wanted column, key column, key and an optional SQL condition. Only the
// key is bound: pasted into the text, the quoted key used below would match every row and return a
// description instead of null.
TEST_F(Funcoes, BuscaValorBindsTheKeyAndAddsTheCondition) {
    EXPECT_EQ(BuscaValor(QStringLiteral("vorta_ven.layout_exp"), QStringLiteral("descricao"),
                         QStringLiteral("id_layout_exp"), 10)
                  .toString(),
              QStringLiteral("Quarto"));
    // Layout 10 exists but has ativo = 1, so the added condition leaves no row. It narrows the
    // key's match and does not replace it.
    EXPECT_TRUE(BuscaValor(QStringLiteral("vorta_ven.layout_exp"), QStringLiteral("descricao"),
                           QStringLiteral("id_layout_exp"), 10, QStringLiteral("ativo = 0"))
                    .isNull());
    // A key that looks like SQL is only a value.
    EXPECT_TRUE(BuscaValor(QStringLiteral("vorta_ven.layout_exp"), QStringLiteral("descricao"),
                           QStringLiteral("descricao"), QStringLiteral("x' or '1'='1"))
                    .isNull());
    // A key without a row also gives null, so the caller cannot tell a missing row from one the
    // condition excluded.
    EXPECT_TRUE(BuscaValor(QStringLiteral("vorta_ven.layout_exp"), QStringLiteral("descricao"),
                           QStringLiteral("id_layout_exp"), 99)
                    .isNull());
}

TEST_F(Funcoes, LeConfiguracaoELayoutAtivo) {
    EXPECT_EQ(LeConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt(), 2);
    // Emptying the table from another session and asking again shows that the value 2 came from a
    // row and is not remembered between calls.
    testDb.exec(QStringLiteral("delete from vorta.config_vorta"));
    EXPECT_TRUE(LeConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).isNull());
    EXPECT_EQ(LayoutAtivo(10), 1.0);
    EXPECT_EQ(LayoutAtivo(11), 0.0);
    // Layout 12 does not exist and gives the same 0.0 as the inactive layout 11.
    EXPECT_EQ(LayoutAtivo(12), 0.0);
    // The seeded layout has no use date, so a non-empty one afterwards can only come from this
    // call.
    RegistraUsoLayout(QStringLiteral("data_base"), 10);
    EXPECT_FALSE(
        testDb
            .scalar(QStringLiteral(
                "select data_utilizacao from vorta_ven.layout_exp where id_layout_exp = 10"))
            .isEmpty());
}

// The layout's use is written once a day: a use earlier today stays as it was, a use of an
// earlier day becomes today's.
TEST_F(Funcoes, RegistraUsoLayoutUmaVezPorDia) {
    // %1 takes an SQL expression, not a value, so the server does the comparison and answers t or
    // f.
    const QString usoDoLayout = QStringLiteral(
        "select data_utilizacao = %1 from vorta_ven.layout_exp where id_layout_exp = 10");
    // Midnight is the earliest use that still counts as today. Had the call written the current
    // time over it, the exact comparison below would fail.
    testDb.exec(
        QStringLiteral("update vorta_ven.layout_exp set data_utilizacao = "
                       "date_trunc('day', localtimestamp) where id_layout_exp = 10"));
    RegistraUsoLayout(QStringLiteral("data_base"), 10);
    EXPECT_EQ(testDb.scalar(usoDoLayout.arg(QStringLiteral("date_trunc('day', localtimestamp)"))),
              QStringLiteral("t"));
    // A day back at the same time of day falls on yesterday's date, so the call has to write.
    testDb.exec(
        QStringLiteral("update vorta_ven.layout_exp set data_utilizacao = "
                       "localtimestamp - interval '1 day' where id_layout_exp = 10"));
    RegistraUsoLayout(QStringLiteral("data_base"), 10);
    // Only the dates are compared, since the time of day written by the call is not known here.
    EXPECT_EQ(testDb.scalar(QStringLiteral("select data_utilizacao::date = localtimestamp::date "
                                           "from vorta_ven.layout_exp where id_layout_exp = 10")),
              QStringLiteral("t"));
    EXPECT_EQ(testDb.scalar(QStringLiteral("select data_utilizacao from vorta_ven.layout_exp "
                                           "where id_layout_exp = 11")),
              QString());  // another layout is not touched
}

TEST_F(Funcoes, ProximoSequencial) {
    // Blanks around the name and its letter case do not matter: this call and the next draw 7 and
    // 8 from the same sequence.
    EXPECT_EQ(ProximoSequencial(QStringLiteral("  Vorta_Pcp.SQ_teste ")), 7.0);
    EXPECT_EQ(ProximoSequencial(QStringLiteral("vorta_pcp.sq_teste")), 8.0);
    try {
        ProximoSequencial(QStringLiteral("  vorta_pcp.sq_nada  "));
        FAIL() << "missing sequence accepted";
    } catch (const std::exception& e) {
        // The message quotes the name without the blanks it was passed with.
        EXPECT_STREQ(e.what(), "Sequence vorta_pcp.sq_nada não existe!");
    }
    // Inside a transaction the failure leaves it usable.
    TTransaction tx(dm.Database1);
    // PostgreSQL refuses further statements in a transaction once one has failed, until a
    // rollback. The function must therefore keep a bad name from leaving the caller's transaction
    // in that state.
    EXPECT_THROW(ProximoSequencial(QStringLiteral("x; drop table vorta_fis.empresa")),
                 std::exception);
    // 9 follows the 8 drawn above: the transaction still runs and the two failed calls used up no
    // number.
    EXPECT_EQ(ProximoSequencial(QStringLiteral("vorta_pcp.sq_teste")), 9.0);
    tx.commit();
    EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from vorta_fis.empresa")),
              QStringLiteral("1"));
}

// The type of the value picks the column: 5 and 2.5 go to numero, the text to caracter and the
// date to data. The first argument groups the values of one list, so lists 99 and 98 live side by
// side in the same session.
TEST_F(Funcoes, ClausulaInPerValueTypeAndPrivateToTheSession) {
    GravaClausulaIn(99, 5);
    GravaClausulaIn(99, 2.5);
    GravaClausulaIn(99, QStringLiteral("Dianteiro"));
    GravaClausulaIn(99, QDate(2026, 12, 15));
    GravaClausulaIn(98, 1);
    // A boolean and an empty variant have no column to go to and are refused with an exception.
    for (const QVariant& bad : {QVariant(true), QVariant()}) {
        try {
            GravaClausulaIn(99, bad);
            FAIL() << "accepted " << bad.typeName();
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
        }
    }
    // count(column) skips nulls, so each count tells how many values landed in that column. The
    // four accepted values must give 2, 1 and 1, and the sum is 5 + 2.5 = 7.5, without the 1
    // stored under key 98.
    TQuery q(kDataBase, QStringLiteral("select count(numero) n, count(data) d, count(caracter) c, "
                                       "max(caracter) txt, sum(numero) s "
                                       "from vorta.clausula_in where chave = 99"));
    q.open();
    // The alias is n and the lookup asks for N: field names are found regardless of case.
    EXPECT_EQ(q.field(QStringLiteral("N")).asInteger(), 2);
    EXPECT_EQ(q.field(QStringLiteral("D")).asInteger(), 1);
    EXPECT_EQ(q.field(QStringLiteral("C")).asInteger(), 1);
    EXPECT_EQ(q.field(QStringLiteral("TXT")).asString(), QStringLiteral("Dianteiro"));
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("S")).asFloat(), 7.5);
    // Another session sees none of them.
    EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from vorta.clausula_in")),
              QStringLiteral("0"));
    LimpaClausulaIn(99);
    // Opening the same query again runs it again, so it sees the list emptied.
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("N")).asInteger(), 0);
    // Clearing list 99 must leave list 98 alone.
    TQuery other(kDataBase,
                 QStringLiteral("select count(*) n from vorta.clausula_in where chave = 98"));
    other.open();
    EXPECT_EQ(other.field(QStringLiteral("N")).asInteger(), 1);
}

TEST_F(Funcoes, MensagemPacoteWordsKnownFailuresAndPassesTheRest) {
    EXPECT_EQ(MensagemPacote(QStringLiteral("Produto bloqueado")),
              QStringLiteral("Produto bloqueado"));
    const QString dup = MensagemPacote(
        QStringLiteral("ERROR:  duplicate key value violates unique constraint "
                       "\"quarteio_peca_unica\"\nDETAIL:  Key (x)=(1) already exists."));
    // The wording replaces the server's text but keeps the constraint's name, which tells which
    // rule was broken.
    EXPECT_TRUE(dup.startsWith(QStringLiteral("Registro já existente"))) << dup.toStdString();
    EXPECT_TRUE(dup.contains(QStringLiteral("quarteio_peca_unica")));
    // The actual server texts of each failure kind, produced here and worded by the suite.
    testDb.exec(QStringLiteral(
        "create table public.pai (id int primary key);"
        "create table public.filho (id int primary key, pai int not null references public.pai, q "
        "int check (q > 0));"
        "insert into public.pai values (1); insert into public.filho values (1, 1, 1);"));
    struct Case {
        const char* sql;
        const char* starts;
    };
    // Each statement breaks one rule against the rows above: id 1 is taken, parent 9 does not
    // exist, parent 1 still has a child, pai is null, and -1 fails q > 0. A failed statement
    // changes nothing, so no case disturbs the next.
    const Case cases[] = {
        {"insert into public.filho values (1, 1, 1)", "Registro já existente"},
        {"insert into public.filho values (2, 9, 1)", "Referência inválida"},
        {"delete from public.pai", "O registro não pode ser alterado nem excluído"},
        {"insert into public.filho values (3, null, 1)", "O campo PAI é obrigatório"},
        {"insert into public.filho values (4, 1, -1)", "Valor não permitido"},
    };
    for (const Case& c : cases) {
        try {
            TQuery(kDataBase, QString::fromUtf8(c.sql)).exec();
            ADD_FAILURE() << c.sql << " succeeded";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(MensagemPacote(e.message()).startsWith(QString::fromUtf8(c.starts)))
                << c.sql << " -> " << MensagemPacote(e.message()).toStdString();
        }
    }
    EXPECT_TRUE(MensagemPacote(QStringLiteral("server closed the connection unexpectedly"))
                    .contains(QStringLiteral("conexão com o banco de dados foi perdida")));
    EXPECT_TRUE(MensagemPacote(QStringLiteral("ERROR:  permission denied for table quarteio"))
                    .startsWith(QStringLiteral("Acesso negado a quarteio")));
    // A blank wording gives the message back.
    testDb.exec(
        QStringLiteral("create or replace function vorta.pkg_erro_mensagem_pkg(p_mensagem text) "
                       "returns text language sql as $$ select '  '::text $$"));
    // The function now answers two spaces, which count as blank. Replacing it in the database also
    // shows that the wording is done there, not in the program.
    EXPECT_EQ(MensagemPacote(QStringLiteral("original")), QStringLiteral("original"));
}

TEST_F(Funcoes, SincronizaSessaoTakesTheRowsInOrderAndLeavesNone) {
    PGconn* other = testDb.connect();
    // The rows go in against their n_value order: LANGUAGE first with 2, then DEFAULT COMPANY with
    // 1. OUTRA has 0 and would lead the result if rows without the *BDE* prefix were taken.
    insertSession(dm.Database1.Handle(), "*BDE*LANGUAGE", "2", 2);
    insertSession(dm.Database1.Handle(), "*BDE*DEFAULT COMPANY", "3", 1);
    insertSession(dm.Database1.Handle(), "OUTRA", "x", 0);
    insertSession(other, "*BDE*LANGUAGE", "3", 1);  // another workstation's session
    // The rows come back as name=value lines sorted by n_value, with the prefix removed: DEFAULT
    // COMPANY (1) before LANGUAGE (2).
    EXPECT_EQ(SincronizaSessao(dm.Database1), QStringLiteral("DEFAULT COMPANY=3\nLANGUAGE=2"));
    // The first call removed the rows it returned, so a setting is handed over once.
    EXPECT_EQ(SincronizaSessao(dm.Database1), QString());
    TQuery left(kDataBase, QStringLiteral("select count(*) n from vorta.vorta_session"));
    left.open();
    EXPECT_EQ(left.field(QStringLiteral("N")).asInteger(), 1);  // the non-BDE row stays
    // The other session still holds its own LANGUAGE row, neither returned nor deleted by the
    // calls above.
    PGresult* r = PQexec(other, "select c_value from vorta.vorta_session");
    ASSERT_EQ(PQntuples(r), 1);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "3");
    PQclear(r);
}

TEST(NomeEstacao, ClientNameOrComputerName) {
    const QString pc = QStringLiteral("balanca-07");
    struct Case {
        // nullopt stands for no client name at all, as distinct from one that is present but
        // blank; both fall back to the computer name.
        std::optional<QString> client;
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, "BALANCA-07"},
        {QStringLiteral("   "), "BALANCA-07"},
        {QStringLiteral("Console"), "BALANCA-07"},
        {QStringLiteral("MS Sans Serif"), "BALANCA-07"},
        {QStringLiteral(" ab "), "BALANCA-07"},
        {QStringLiteral("term?nal01"), "BALANCA-07"},
        {QStringLiteral("term\u00ffnal01"), "BALANCA-07"},
        {QStringLiteral("console"), "CONSOLE"},  // the comparison is case-sensitive
        {QStringLiteral("quarteio01"), "QUARTEIO01"},
        {QStringLiteral(" abcd"), " ABCD"},  // a used client name is not trimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscolheNomeEstacao(c.client, pc), QString::fromUtf8(c.expected))
            << c.client.value_or(QStringLiteral("<none>")).toStdString();

    // The environment belongs to the whole process, so the variable has to be removed again before
    // the fallback is checked, and so that later tests do not see it.
    qputenv("ClientName", "caixa-remota");
    EXPECT_EQ(NomeEstacao(), QStringLiteral("CAIXA-REMOTA"));
    qunsetenv("ClientName");
    // The zeroed buffer and the size less one keep the name terminated even if gethostname has to
    // cut it.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    // The computer name is limited to 15 characters: a host name of 20 loses its last five.
    EXPECT_EQ(NomeEstacao(), MaiusculasAscii(QString::fromLocal8Bit(host).left(15)));
}

// Four digits make one character, low byte first: 4100 is 0x0041, A, and E300 is 0x00E3. Malformed
// or incomplete input raises nothing; what was decoded before it is returned.
TEST(HexParaTexto, DecodesUtf16LittleEndianPairs) {
    struct Case {
        const char* hex;
        QString text;
    };
    const Case cases[] = {
        {"410042004300", QStringLiteral("ABC")},
        {"", QString()},
        {"41", QString()},                 // one byte is no character
        {"4100420", QStringLiteral("A")},  // odd last digit ignored; 3 bytes, 1 character
        {"410042004", QStringLiteral("AB")},
        {"E3000A00", QStringLiteral("\u00e3\n")},
        {"4100ZZ004300", QStringLiteral("A")},  // stops at the first bad pair
        {"4100420043", QStringLiteral("AB")},   // lone last byte dropped
    };
    for (const Case& c : cases) EXPECT_EQ(HexParaTexto(c.hex), c.text) << c.hex;
}

TEST(DataModule, OwnConnectionTakesRoleSettingsAndCompany) {
    TestDatabase testDb;
    TDataModule_Library dm;
    EXPECT_EQ(dm.Database1.ParamValue(QStringLiteral("SQLPASSTHRU MODE")),
              QStringLiteral("SHARED AUTOCOMMIT"));
    // A changed count means a default parameter was added or lost.
    EXPECT_EQ(dm.Database1.Params.size(), 18);
    dm.Database1.Params << QStringLiteral("DEFAULT COMPANY=4");
    // The defaults already hold a DEFAULT COMPANY entry; removing it leaves only the 4. This has
    // to come before Open, which sets the session's company from the list.
    dm.Database1.Params.removeAll(QStringLiteral("DEFAULT COMPANY=1"));
    dm.Database1.Open(TestDatabase::conninfoFor(testDb.name()));
    TQuery q(kDataBase, QStringLiteral("select current_user u, current_setting('DateStyle') ds"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("U")).asString(), QStringLiteral("vorta_user"));
    EXPECT_EQ(q.field(QStringLiteral("DS")).asString(), QStringLiteral("ISO, DMY"));
    EXPECT_EQ(EmpresaAtual(), QVariant(4));
    // Session-private rows work under the taken role too.
    GravaClausulaIn(99, 10);
    TQuery lista(kDataBase,
                 QStringLiteral("select count(*) n from vorta.clausula_in where chave = 99"));
    lista.open();
    EXPECT_EQ(lista.field(QStringLiteral("N")).asInteger(), 1);

    // A company that is not a number falls back to 1, as does a list without the entry, checked
    // next.
    dm.Database1.Params = QStringList{QStringLiteral("DEFAULT COMPANY=abc")};
    EXPECT_EQ(EmpresaPadrao(dm.Database1), 1.0);
    dm.Database1.Params.clear();
    EXPECT_EQ(EmpresaPadrao(dm.Database1), 1.0);
}
