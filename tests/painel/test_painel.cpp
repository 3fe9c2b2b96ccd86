// The line page's service on the demo plant: each endpoint's figures on a day of the test's own,
// the login that may only read, and one reading of the database for a hundred pages.

#include "painel/U_PainelDados.h"
#include "painel/U_PainelServico.h"
#include "tests/support/Espera.h"
#include "tests/support/PecasDeBanda.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

#include <poll.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Starts the panel service on a demo database and checks it through real HTTP requests and
// sockets. SetUp loads kFixture and fixes the service's day to kDia, so the expected figures can
// be worked out by hand. For the figures, pede fetches the JSON, linha and em pick a value out of
// it, and tables of paths hold what it must be. The stream tests keep raw sockets open with
// abreEventos and look at the text that piles up in their buffers. The last two tests need no
// service: one listens to the database's notices over libpq, the other logs in with the panel's
// own connection string.
QString conexaoPainel(const QString& banco) {
    return QStringLiteral("host=127.0.0.1 port=%1 user=pesagem_painel dbname=%2 passfile='%3'")
        .arg(TestEnv("PESAGEM_TEST_PGPORT"), banco, TestEnv("PESAGEM_TEST_PGPASSFILE"));
}

// A day of the test's own, far from the demo plant's days: line 1 (quartering, order 1004 of
// 6 x 200 pieces) and line 2 (deboning, order 2004 of 4 x 800 kg).
const QString kDia = QStringLiteral("2020-02-03");
// The rows sit on the edges of the rules. CX06 is weighed at 23:59:59 the day before and CX07 at
// 00:00:00 the day after, so both ends of the day are tried. Pallet 990002 has an allocation date
// and 990001 has none, and just the second is expected in the list of pallets. CX08's piece has no
// id_tabela_pcp but its lot has 2004, and it must still count in that order. Lot and piece ids up
// to 9000008 are taken here, so tests that add their own must go above them.
const QString kFixture = QStringLiteral(R"(
insert into vorta_pcp.pallet (id_pallet, data_abertura, data_alocacao) values
    (990001, '2020-02-03 08:30', null), (990002, '2020-02-03 08:00', '2020-02-03 08:50');
insert into vorta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,
    id_tabela_pcp, id_linha_producao) values
    (9000001, 'CX01', 21, 100.000, 1004, 1), (9000002, 'CX02', 22, 50.500, 1004, 1),
    (9000003, 'CX03', 21, 101.250, 1004, 1), (9000004, 'CX04', 23, 30.000, 1003, 1),
    (9000005, 'CX05', 21, 99.000, 1004, 1),  (9000006, 'CX06', 21, 98.000, 1004, 1),
    (9000007, 'CX07', 21, 97.000, 1004, 1),  (9000008, 'CX08', 31, 5.000, 2004, 2);
insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, data_movimentacao, peso, origem,
    id_linha_producao, nome_terminal, id_tabela_pcp, id_lote_entrada, id_pallet, data_estorno,
    usuario_estorno) values
    (9000001, 21, '2020-02-03 08:05:00', 100.000, 'Q', 1, 'EST-A', 1004, 9000001, 990002, null, null),
    (9000002, 22, '2020-02-03 08:40:00', 50.500, 'G', 1, 'EST-A', 1004, 9000002, 990001, null, null),
    (9000003, 21, '2020-02-03 09:10:00', 101.250, 'G', 1, 'EST-B', 1004, 9000003, 990001, null, null),
    (9000004, 23, '2020-02-03 09:20:00', 30.000, 'Q', 1, 'EST-B', 1003, 9000004, null, null, null),
    (9000005, 21, '2020-02-03 09:30:00', 99.000, 'Q', 1, 'EST-A', 1004, 9000005, null,
     '2020-02-03 10:00:00', 'SUPERVISOR'),
    (9000006, 21, '2020-02-02 23:59:59', 98.000, 'Q', 1, 'EST-A', 1004, 9000006, null,
     '2020-02-03 07:00:00', 'PESAGEM'),
    (9000007, 21, '2020-02-04 00:00:00', 97.000, 'Q', 1, 'EST-A', 1004, 9000007, null, null, null),
    (9000008, 31, '2020-02-03 14:00:00', 5.000, 'C', 2, 'EST-C', null, 9000008, null, null, null);
insert into vorta_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao, data_segunda_via)
values (9000001, 1, 'EST-A', '2020-02-03 12:00'), (9000002, 2, 'EST-A', '2020-02-02 12:00');
)");

// An id that is not there gives an empty object. A lookup in it with em ends in Undefined, so a
// case that expects a value fails on the comparison and nothing crashes.
QJsonObject linha(const QJsonObject& empresa, int id) {
    for (const QJsonValue& l : empresa.value(QStringLiteral("linhas")).toArray())
        if (l.toObject().value(QStringLiteral("id")).toInt() == id) return l.toObject();
    return {};
}

// The value at a path of keys and indexes ("ordem/pecas", "ultimas/0/etiqueta").
QJsonValue em(QJsonValue v, const QString& caminho) {
    for (const QString& parte : caminho.split(u'/')) {
        bool indice = false;
        // A part that parses as a whole number is taken as an array index, otherwise as an object
        // key. Qt gives Undefined for a missing key or an index past the end, and the tables use
        // that to say where a list stops: with two entries in porHora, "porHora/2" is Undefined.
        const int i = parte.toInt(&indice);
        v = indice ? v.toArray().at(i) : v.toObject().value(parte);
    }
    return v;
}

// estado is the HTTP status. It is 0 when no HTTP answer came, because the missing attribute
// converts to 0.
struct Resposta {
    int estado = 0;
    QByteArray corpo;
};

// Makes an asynchronous request blocking: a local event loop runs until the reply has finished.
// finished also comes after a network error, so a refused connection returns with status 0 and
// does not hang. The status is not judged here, since some tests want a refusal.
Resposta pede(const QByteArray& metodo, const QString& url) {
    QNetworkAccessManager rede;
    QNetworkRequest pedido{QUrl(url)};
    QNetworkReply* r = rede.sendCustomRequest(pedido, metodo);
    QEventLoop laco;
    QObject::connect(r, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    laco.exec();
    Resposta resposta{r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), r->readAll()};
    r->deleteLater();
    return resposta;
}

// A new database and a new service for every test, so rows added by one test do not show in the
// figures of another.
class Painel : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture goes in before the service starts, so the service's first reading already
        // finds it.
        testDb.exec(kFixture);
        TAjustesPainel ajustes;
        // Port 0 lets the system pick a free one. Inicia returns the port really used, with 0
        // taken as a failure to start, and url builds the addresses from it.
        ajustes.porta = 0;
        ajustes.conexao = conexaoPainel(testDb.name());
        // Without a fixed day the figures would depend on the date the test runs.
        ajustes.dia = QDate::fromString(kDia, Qt::ISODate);
        servico = std::make_unique<TPainelServico>(ajustes);
        porta = servico->Inicia();
        ASSERT_NE(porta, 0);
    }
    QString url(const QString& caminho) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(porta).arg(caminho);
    }

    // Declared before servico, and members are destroyed in reverse order, so the service is gone
    // before its database is.
    TestDatabase testDb{TestDatabase::DemoComFaixas};
    std::unique_ptr<TPainelServico> servico;
    quint16 porta = 0;
};

TEST_F(Painel, FigurasDoDiaPorLinha) {
    const Resposta r = pede("GET", url(QStringLiteral("/api/empresa/1")));
    ASSERT_EQ(r.estado, 200) << r.corpo.constData();
    const QJsonObject empresa = QJsonDocument::fromJson(r.corpo).object();
    EXPECT_EQ(empresa.value(QStringLiteral("dia")).toString(), kDia);
    EXPECT_TRUE(empresa.value(QStringLiteral("aoVivo")).toBool());
    EXPECT_EQ(empresa.value(QStringLiteral("linhas")).toArray().size(), 2);

    // By hand from the fixture: CX04 belongs to another order, CX05 was reversed that day,
    // CX06 was weighed the day before (and reversed that day), CX07 the day after.
    struct Caso {
        int linha;
        const char* caminho;
        // Null asks for a key that is present without a value, Undefined for a path that does not
        // exist. The two do not compare equal.
        QJsonValue esperado;
    };
    // Order 1004 has CX01, CX02 and CX03: 100 + 50.5 + 101.25 = 251.75 kg, against 6 x 200 = 1200
    // pieces. Order 2004 is planned by weight, 4 x 800 = 3200 kg, so its piece quantity is null.
    // The hourly counts and the latest pieces take in other orders too: hour 9 at EST-B is CX03
    // and CX04. Pallet 990001 holds CX02 and CX03, 151.75 kg. Reversals go by the time of the
    // reversal and not of the weighing, which is why CX06 counts and the total is 2.
    const Caso casos[] = {
        {1, "ordem/id", 1004},
        {1, "ordem/pecas", 3},
        {1, "ordem/peso", 251.75},
        {1, "ordem/quantidadePecas", 1200},
        {1, "ordem/quantidadeKg", QJsonValue::Null},
        {1, "porHora/0/terminal", QStringLiteral("EST-A")},
        {1, "porHora/0/hora", 8},
        {1, "porHora/0/pecas", 2},
        {1, "porHora/1/terminal", QStringLiteral("EST-B")},
        {1, "porHora/1/hora", 9},
        {1, "porHora/1/pecas", 2},
        {1, "porHora/2", QJsonValue::Undefined},
        {1, "ultimas/0/etiqueta", QStringLiteral("CX04")},
        {1, "ultimas/0/hora", QStringLiteral("09:20:00")},
        {1, "ultimas/1/etiqueta", QStringLiteral("CX03")},
        {1, "ultimas/1/peso", 101.25},
        {1, "ultimas/3/etiqueta", QStringLiteral("CX01")},
        {1, "ultimas/4", QJsonValue::Undefined},
        {1, "pallets/0/id", 990001},
        {1, "pallets/0/pecas", 2},
        {1, "pallets/0/peso", 151.75},
        {1, "pallets/1", QJsonValue::Undefined},
        {1, "estornos/total", 2},
        {1, "estornos/ultimos/0/etiqueta", QStringLiteral("CX05")},
        {1, "estornos/ultimos/0/hora", QStringLiteral("10:00:00")},
        {1, "estornos/ultimos/1/etiqueta", QStringLiteral("CX06")},
        {1, "segundasVias/total", 1},
        {1, "segundasVias/ultimas/0/etiqueta", QStringLiteral("CX01")},
        {1, "segundasVias/ultimas/0/motivo", QStringLiteral("ETIQUETA DANIFICADA")},
        {2, "ordem/id", 2004},
        {2, "ordem/pecas", 1},
        {2, "ordem/peso", 5},
        {2, "ordem/quantidadePecas", QJsonValue::Null},
        {2, "ordem/quantidadeKg", 3200},
        {2, "porHora/0/terminal", QStringLiteral("EST-C")},
        {2, "porHora/0/hora", 14},
        {2, "estornos/total", 0},
        {2, "segundasVias/total", 0},
        {2, "pallets/0", QJsonValue::Undefined},
    };
    // EXPECT in the loop, so one run reports every figure that is off and not just the first.
    for (const Caso& c : casos)
        EXPECT_EQ(em(linha(empresa, c.linha), QString::fromLatin1(c.caminho)), c.esperado)
            << "linha " << c.linha << ": " << c.caminho;

    // An unknown company has no lines; the page and its files are served.
    const Resposta outra = pede("GET", url(QStringLiteral("/api/empresa/77")));
    EXPECT_EQ(outra.estado, 200);
    EXPECT_TRUE(QJsonDocument::fromJson(outra.corpo)
                    .object()
                    .value(QStringLiteral("linhas"))
                    .toArray()
                    .isEmpty());
    for (const char* caminho : {"/empresa/1", "/painel.js", "/painel.css", "/icone.svg"}) {
        const Resposta arquivo = pede("GET", url(QString::fromLatin1(caminho)));
        EXPECT_EQ(arquivo.estado, 200) << caminho;
        EXPECT_FALSE(arquivo.corpo.isEmpty()) << caminho;
        // Nothing from outside the service: no address of another host in the page's files
        // (SVG's namespace is a name, never fetched).
        const QByteArray semNomes =
            QByteArray(arquivo.corpo).replace("http://www.w3.org/2000/svg", "");
        // Two slashes alone do not fail a file, as they also start a JavaScript comment. It takes
        // an http or https address left over once the SVG namespace is removed.
        EXPECT_FALSE(semNomes.contains("//") &&
                     (semNomes.contains("http://") || semNomes.contains("https://")))
            << caminho;
    }
    const QJsonObject textos =
        QJsonDocument::fromJson(pede("GET", url(QStringLiteral("/api/textos?idioma=3"))).corpo)
            .object();
    // The label comes from the service in the language asked for; number 3 must answer in English
    // here.
    EXPECT_EQ(textos.value(QStringLiteral("ultimas")).toString(), QStringLiteral("Last pieces"));
}

// A day with more reversals and second copies than a section lists: the latest ones, and the
// day's count of all.
TEST_F(Painel, OsUltimosEOTotalDoDia) {
    // Ten pieces, LX01 to LX10, one minute apart: weighed from 15:01 to 15:10, reversed from 16:01
    // to 16:10 and reprinted from 17:01 to 17:10. These times are later than the fixture's
    // reversals and second copies of the day, so LX10 must head both lists.
    testDb.exec(QStringLiteral(R"(
insert into vorta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,
    id_tabela_pcp, id_linha_producao)
select 9100000 + g, 'LX' || lpad(g::text, 2, '0'), 21, 10, 1004, 1 from generate_series(1, 10) g;
insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, data_movimentacao, peso, origem,
    id_linha_producao, nome_terminal, id_tabela_pcp, id_lote_entrada, data_estorno, usuario_estorno)
select 9100000 + g, 21, timestamp '2020-02-03 15:00' + g * interval '1 minute', 10, 'Q', 1,
       'EST-A', 1004, 9100000 + g, timestamp '2020-02-03 16:00' + g * interval '1 minute',
       'SUPERVISOR'
  from generate_series(1, 10) g;
insert into vorta_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao, data_segunda_via)
select 9100000 + g, 1, 'EST-A', timestamp '2020-02-03 17:00' + g * interval '1 minute'
  from generate_series(1, 10) g;
)"));
    const Resposta r = pede("GET", url(QStringLiteral("/api/empresa/1")));
    ASSERT_EQ(r.estado, 200) << r.corpo.constData();
    const QJsonObject l1 = linha(QJsonDocument::fromJson(r.corpo).object(), 1);
    // The fixture's two reversals of the day, CX05 and CX06, plus these ten. The total covers the
    // whole day while the list beside it stops at kPainelUltimas.
    EXPECT_EQ(em(l1, QStringLiteral("estornos/total")), 12);
    EXPECT_EQ(em(l1, QStringLiteral("estornos/ultimos")).toArray().size(), kPainelUltimas);
    EXPECT_EQ(em(l1, QStringLiteral("estornos/ultimos/0/etiqueta")), QStringLiteral("LX10"));
    // CX01's copy plus these ten. CX02's copy is dated the day before and stays out.
    EXPECT_EQ(em(l1, QStringLiteral("segundasVias/total")), 11);
    EXPECT_EQ(em(l1, QStringLiteral("segundasVias/ultimas")).toArray().size(), kPainelUltimas);
    EXPECT_EQ(em(l1, QStringLiteral("segundasVias/ultimas/0/etiqueta")), QStringLiteral("LX10"));
    EXPECT_EQ(em(linha(QJsonDocument::fromJson(r.corpo).object(), 2),
                 QStringLiteral("segundasVias/total")),
              0);
}

// The carcass sides of the day, as the shrink report reads them, on carcasses the demo plant has
// no pieces of. Hot sides: 407A 141.9, 407B 144.7, 409A 124.7, 410A 153.0, 412A 114.6; the
// ranges are 41-51 % (hind quarter), 10-18 % (needle point), 33-43 % (front quarter).
TEST_F(Painel, QuebraEBandasForaDaFaixa) {
    // registro, banda, tipo, peso, quando, linha, estornada
    testDb.exec(SqlPecasDeBanda(
        QStringLiteral("    (4000407, 1, 1, 65.0, '2020-02-03 08:10', 1, false), "
                       "    (4000407, 1, 2, 19.5, '2020-02-03 08:20', 1, false), "
                       "    (4000407, 1, 3, 54.0, '2020-02-03 08:30', 1, false), "
                       "    (4000407, 2, 1, 66.0, '2020-02-03 09:05', 1, false), "
                       "    (4000407, 2, 2, 20.0, '2020-02-03 09:10', 1, false), "
                       "    (4000407, 2, 3, 55.5, '2020-02-03 09:15', 1, false), "
                       "    (4000412, 1, 1, 52.0, '2020-02-03 09:40', 1, false), "
                       "    (4000412, 1, 3, 44.0, '2020-02-03 09:50', 1, false), "
                       "    (4000409, 1, 1, 65.0, '2020-02-03 10:10', 1, false), "
                       "    (4000409, 1, 2, 17.0, '2020-02-03 10:20', 1, false), "
                       "    (4000409, 1, 3, 45.0, '2020-02-03 10:30', 1, false), "
                       "    (4000410, 1, 1, 60.0, '2020-02-03 11:00', 1, false), "
                       "    (4000410, 1, 2, 20.0, '2020-02-03 11:05', 1, false), "
                       "    (4000410, 1, 3, 70.0, '2020-02-03 11:10', 1, false), "
                       "    (4000412, 1, 2, 15.5, '2020-02-04 07:30', 1, false), "
                       "    (4000411, 1, 1, 60.0, '2020-02-03 08:00', 1, true), "
                       "    (4000411, 2, 1, 60.0, '2020-02-03 08:00', 2, false) ")));
    // In the rows above, banda 1 is side A and 2 is side B; tipo 1 is the hind quarter, 2 the
    // needle point and 3 the front quarter. The shrink is the hot weight less the three pieces.
    // For 407A: 65.0 + 19.5 + 54.0 = 138.5, and 141.9 - 138.5 = 3.4. For 409A the pieces add up to
    // 127.0, more than the hot 124.7, and the negative shrink of -2.3 is kept in the mean.
    const Resposta r = pede("GET", url(QStringLiteral("/api/empresa/1")));
    ASSERT_EQ(r.estado, 200) << r.corpo.constData();
    const QJsonObject empresa = QJsonDocument::fromJson(r.corpo).object();

    // Shrink of the complete sides: 407A 3.4/141.9 = 2.396054 %, 407B 3.2/144.7 = 2.211472 %,
    // 409A -2.3/124.7 = -1.844427 %, 410A 3.0/153.0 = 1.960784 %: mean 1.180971, sample
    // deviation 2.024804. 412A lacks its needle point by the day's end; the reversed piece and
    // the day after count nowhere. 409A's hind quarter (52.1 %) and 410A's hind (39.2 %) and
    // front (45.8 %) quarters are outside: two sides, the last one's pieces first.
    struct Caso {
        int linha;
        const char* caminho;
        QJsonValue esperado;
        // Left at 0, the value must match exactly. Sums and quotients of doubles get a margin,
        // because their last digits depend on the order of the arithmetic.
        double margem = 0;
    };
    // The weights take in the complete sides alone: hot 141.9 + 144.7 + 124.7 + 153.0 = 564.3,
    // pieces 138.5 + 141.5 + 127.0 + 150.0 = 557.0, without 412A. The mean is that of the four
    // percentages, 1.180971, and not the shrink of the totals, 7.3 / 564.3 = 1.29 %. bandasFora
    // counts sides while fora lists pieces, so 2 sides give 3 entries: 410A's front quarter of
    // 11:10 (70.0 / 153.0 = 45.75 %), its hind of 11:00, then 409A's hind of 10:10.
    const Caso casos[] = {
        {1, "carcaca/bandas", 5},
        {1, "carcaca/completas", 4},
        {1, "carcaca/incompletas", 1},
        {1, "carcaca/pesoQuente", 564.3, 1e-9},
        {1, "carcaca/pesoPecas", 557.0, 1e-9},
        {1, "carcaca/quebraMedia", 1.180971, 1e-5},
        {1, "carcaca/quebraDesvio", 2.024804, 1e-5},
        {1, "carcaca/bandasFora", 2},
        {1, "carcaca/fora/0/sequencia", 10},
        {1, "carcaca/fora/0/banda", 1},
        {1, "carcaca/fora/0/tipoPeca", 3},
        {1, "carcaca/fora/0/percentual", 45.751634, 1e-5},
        {1, "carcaca/fora/0/minimo", 33},
        {1, "carcaca/fora/0/maximo", 43},
        {1, "carcaca/fora/1/sequencia", 10},
        {1, "carcaca/fora/1/tipoPeca", 1},
        {1, "carcaca/fora/1/percentual", 39.215686, 1e-5},
        {1, "carcaca/fora/2/sequencia", 9},
        {1, "carcaca/fora/2/tipoPeca", 1},
        {1, "carcaca/fora/2/percentual", 52.125100, 1e-5},
        {1, "carcaca/fora/2/maximo", 51},
        {1, "carcaca/fora/3", QJsonValue::Undefined},
        // The other line has only 411B's hind quarter: no complete side, no shrink.
        {2, "carcaca/bandas", 1},
        {2, "carcaca/completas", 0},
        {2, "carcaca/incompletas", 1},
        {2, "carcaca/quebraMedia", QJsonValue::Null},
        {2, "carcaca/bandasFora", 0},
        {2, "carcaca/fora/0", QJsonValue::Undefined},
    };
    for (const Caso& c : casos) {
        const QJsonValue v = em(linha(empresa, c.linha), QString::fromLatin1(c.caminho));
        if (c.margem > 0)
            EXPECT_NEAR(v.toDouble(), c.esperado.toDouble(), c.margem)
                << "linha " << c.linha << ": " << c.caminho;
        else
            EXPECT_EQ(v, c.esperado) << "linha " << c.linha << ": " << c.caminho;
    }
}

// Nothing on the service changes anything: every other method is refused, whatever the path.
TEST_F(Painel, SoLeitura) {
    // Any status from 400 up will do, since the test asks for a refusal and not for a particular
    // code. The event path is included because a GET on it stays open; pede returns once the
    // refusal has ended the response.
    for (const QByteArray metodo : {"POST", "PUT", "DELETE", "PATCH"})
        for (const char* caminho : {"/api/empresa/1", "/empresa/1", "/api/empresa/1/eventos"})
            EXPECT_GE(pede(metodo, url(QString::fromLatin1(caminho))).estado, 400)
                << metodo.constData() << ' ' << caminho;
}

// A page following company 1's events from a loopback address of its own (127.0.0.0/8).
std::unique_ptr<QTcpSocket> abreEventos(quint16 porta, const QString& de, QByteArray& recebido) {
    // The caller must keep recebido alive and in place as long as the socket lives, because the
    // handler below appends to it through a reference.
    auto s = std::make_unique<QTcpSocket>();
    QObject::connect(s.get(), &QTcpSocket::readyRead, s.get(),
                     [&recebido, p = s.get()] { recebido += p->readAll(); });
    // Binding before connecting sets the source address, which is how one process can pose as many
    // clients.
    s->bind(QHostAddress(de));
    s->connectToHost(QStringLiteral("127.0.0.1"), porta);
    // The socket buffers this until the connection is up, so the function returns at once and the
    // request leaves while the event loop runs. HTTP is written by hand because the answer has no
    // end to wait for, unlike the replies pede reads.
    s->write("GET /api/empresa/1/eventos HTTP/1.1\r\nHost: x\r\nAccept: text/event-stream\r\n\r\n");
    return s;
}

// A stored, reversed or reprinted piece reaches every page; the database is read once for all.
// A hundred screens, each from its own address.
TEST_F(Painel, UmaLeituraParaCemPaginas) {
    constexpr int kPaginas = 100;
    std::vector<std::unique_ptr<QTcpSocket>> paginas;
    // Given its full size before the first socket opens: each socket's handler holds a reference
    // to its element, and a vector that grew would move them.
    std::vector<QByteArray> recebido(kPaginas);
    for (int i = 0; i < kPaginas; ++i)
        paginas.push_back(abreEventos(porta, QStringLiteral("127.0.1.%1").arg(i + 1), recebido[i]));
    // The buffers are never emptied, so the counts run from the opening of the stream. A text
    // counts as seen when every page has it at least vezes times.
    const auto todas = [&](const QByteArray& texto, int vezes) {
        return std::all_of(recebido.begin(), recebido.end(),
                           [&](const QByteArray& r) { return r.count(texto) >= vezes; });
    };
    // Each page gets the current figures on opening. Waiting for that first event everywhere keeps
    // it from being mistaken for the answer to a change.
    ASSERT_TRUE(EsperaAte([&] { return todas("event: dados", 1); }, 20000));
    EXPECT_EQ(servico->Ouvintes(), kPaginas);
    EXPECT_TRUE(recebido[0].startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(recebido[0].contains("Content-Type: text/event-stream"));

    struct Mudanca {
        const char* nome;
        QString sql;
        QByteArray visto;  // in the figures pushed after it
    };
    const Mudanca mudancas[] = {
        {"peça gravada",
         QStringLiteral("insert into vorta_pcp.lote_entrada (id_lote_entrada, numero_caixa, "
                        "sequencial_produto, id_linha_producao) values (9000009, 'CX09', 22, 1); "
                        "insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, "
                        "data_movimentacao, peso, origem, id_linha_producao, nome_terminal, "
                        "id_tabela_pcp, id_lote_entrada) values (9000009, 22, "
                        "'2020-02-03 11:11:11', 44.4, 'Q', 1, 'EST-B', 1004, 9000009)"),
         "\"etiqueta\":\"CX09\",\"hora\":\"11:11:11\""},
        {"peça estornada",
         QStringLiteral("update vorta_pcp.quarteio set data_estorno = '2020-02-03 12:30', "
                        "usuario_estorno = 'SUPERVISOR' where id_quarteio = 9000003"),
         "\"total\":3"},
        {"segunda via",
         QStringLiteral("insert into vorta_pcp.segunda_via (id_lote_entrada, "
                        "id_motivo_segunda_via, estacao, data_segunda_via) "
                        "values (9000004, 3, 'EST-B', '2020-02-03 13:00')"),
         "\"motivo\":\"FALHA NA IMPRESSORA\""},
        {"peça de carcaça",
         QStringLiteral("insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, "
                        "data_movimentacao, peso, origem, id_linha_producao, id_registro_abate, "
                        "banda, tipo_peca) values (9000010, 21, '2020-02-03 11:20', 65, 'Q', 1, "
                        "4000407, 1, 1)"),
         "\"carcaca\":{\"bandas\":1,"},
    };
    // The event received on opening is the first, so the loop waits for 2 after the first change
    // and for 5 after the fourth.
    int vezes = 1;
    for (const Mudanca& m : mudancas) {
        ++vezes;
        // Taken before the change is written, since the service may read the database again before
        // exec returns.
        const int leituras = servico->Leituras();
        testDb.exec(m.sql);
        ASSERT_TRUE(EsperaAte([&] { return todas("event: dados", vezes); }, 5000)) << m.nome;
        EXPECT_TRUE(todas(m.visto, 1)) << m.nome;
        // Exactly one more reading, with a hundred pages open. A reading per page would add a
        // hundred.
        EXPECT_EQ(servico->Leituras(), leituras + 1) << m.nome;
    }
}

// One address holds so many event streams at most: the next one is refused with a short text
// (the page asks again later), another address is still served, and a stream closed makes room.
TEST_F(Painel, StreamsDemaisDeUmEndereco) {
    // Taken from default settings, which is what the service runs with, since SetUp does not
    // change this one. A new default needs no change here.
    const int limite = TAjustesPainel{}.eventosPorCliente;
    const QString endereco = QStringLiteral("127.0.0.1");
    std::vector<std::unique_ptr<QTcpSocket>> paginas;
    // Three buffers beyond the limit: the stream refused, the one from another address and the one
    // opened after a place is freed.
    std::vector<QByteArray> recebido(limite + 3);
    for (int i = 0; i < limite; ++i) paginas.push_back(abreEventos(porta, endereco, recebido[i]));
    // The first streams must hold their places before one more is tried, or it could be accepted
    // ahead of them.
    ASSERT_TRUE(EsperaAte(
        [&] {
            return std::all_of(recebido.begin(), recebido.begin() + limite,
                               [](const QByteArray& r) { return r.contains("event: dados"); });
        },
        20000));
    // Waits for either outcome, figures or a 4xx status. A stream wrongly accepted or refused then
    // fails the check that follows at once, without running out the wait.
    const auto respondeu = [&](int i) {
        return EsperaAte([&] {
            return recebido[i].contains("event: dados") || recebido[i].contains("HTTP/1.1 4");
        });
    };

    const auto demais = abreEventos(porta, endereco, recebido[limite]);
    ASSERT_TRUE(respondeu(limite));
    EXPECT_TRUE(recebido[limite].startsWith("HTTP/1.1 429")) << recebido[limite].constData();
    const QByteArray texto =
        QStringLiteral(u"Páginas demais abertas deste endereço (no máximo %1).")
            .arg(limite)
            .toUtf8();
    // Waited for separately, as the body may arrive after the status line that respondeu has
    // already seen.
    EXPECT_TRUE(EsperaAte([&] { return recebido[limite].contains(texto); }))
        << recebido[limite].constData();
    EXPECT_FALSE(recebido[limite].contains("event: dados"));
    EXPECT_EQ(servico->Ouvintes(), limite);

    // The limit goes by address and not by service: this is stream limite + 1 in total but the
    // first from 127.0.0.2.
    const auto outra = abreEventos(porta, QStringLiteral("127.0.0.2"), recebido[limite + 1]);
    ASSERT_TRUE(respondeu(limite + 1));
    EXPECT_TRUE(recebido[limite + 1].contains("event: dados"));

    paginas.front()->disconnectFromHost();
    // The service must have noticed the closing before the next stream asks, or that one could
    // still be refused. The count is for this address, because the total also holds the stream
    // from 127.0.0.2.
    ASSERT_TRUE(EsperaAte([&] { return servico->Ouvintes(QHostAddress(endereco)) == limite - 1; }));
    const auto depois = abreEventos(porta, endereco, recebido[limite + 2]);
    ASSERT_TRUE(respondeu(limite + 2));
    EXPECT_TRUE(recebido[limite + 2].contains("event: dados"));
    EXPECT_EQ(servico->Ouvintes(QHostAddress(endereco)), limite);
}

// A notice goes for what the page shows changing, never for an update that leaves a piece's
// reversal or a rack's allocation as it was: after such an update and a change on line 2, the
// first notice heard is line 2's.
TEST(PainelAvisos, SoQuandoOQueAPaginaMostraMuda) {
    TestDatabase testDb(TestDatabase::Demo);
    // Loaded before LISTEN, so notices caused by the fixture's own rows are not delivered to this
    // connection.
    testDb.exec(kFixture);
    PGconn* ouvinte = testDb.connect();
    PQclear(PQexec(ouvinte, "LISTEN pesagem_painel"));
    // Returns the payload of the next notice, or "(none)" after ten seconds. The notices already
    // received are looked at before polling: two may arrive in one read, and the second would then
    // leave nothing on the socket to wake poll.
    const auto proximo = [ouvinte]() -> std::string {
        QDeadlineTimer limite(10000);
        for (;;) {
            PQconsumeInput(ouvinte);
            if (PGnotify* aviso = PQnotifies(ouvinte)) {
                // Copied out first, because the payload lies in the block that PQfreemem releases.
                const std::string linha = aviso->extra;
                PQfreemem(aviso);
                return linha;
            }
            if (limite.hasExpired()) return "(none)";
            pollfd p{PQsocket(ouvinte), POLLIN, 0};
            // The wait is cut to 100 ms so that the deadline above is looked at even when nothing
            // arrives.
            poll(&p, 1, 100);
        }
    };
    // Line 2's piece reversed, or back: always a change.
    const QString marca = QStringLiteral(
        "update vorta_pcp.quarteio set data_estorno = case when data_estorno is null "
        "then timestamp '2020-02-03 15:00' end where id_quarteio = 9000008");
    struct Caso {
        const char* sql;
        const char* aviso;  // the first notice after it and the mark
    };
    const Caso casos[] = {
        {"update vorta_pcp.quarteio set data_estorno = data_estorno, peso = peso "
         "where id_linha_producao = 1",
         "2"},
        {"update vorta_pcp.quarteio set data_estorno = '2020-02-03 10:00' "
         "where id_quarteio = 9000005",
         "2"},
        {"update vorta_pcp.pallet set data_alocacao = data_alocacao", "2"},
        {"update vorta_pcp.quarteio set data_estorno = '2020-02-03 12:30' "
         "where id_quarteio = 9000003",
         "1"},
        {"update vorta_pcp.pallet set data_alocacao = '2020-02-03 11:00' where id_pallet = 990001",
         "*"},
    };
    for (const Caso& c : casos) {
        testDb.exec(QString::fromUtf8(c.sql));
        // The mark proves silence without waiting for a time-out: PostgreSQL delivers notices in
        // commit order, so one from the update would be heard before it. Its case has no else, so
        // it sets CX08's reversal on one turn and clears it on the next, and there is a change
        // every time.
        testDb.exec(marca);
        EXPECT_EQ(proximo(), c.aviso) << c.sql;
        if (std::string_view(c.aviso) != "2") {
            // Takes the mark's own notice off the queue. Left there, it would be read as the first
            // notice of the next case.
            EXPECT_EQ(proximo(), "2") << c.sql;
        }
    }
}

// The page's login reads and cannot write, even when it asks for a writing transaction.
TEST(PainelLogin, NaoEscreve) {
    TestDatabase testDb(TestDatabase::Demo);
    PGconn* c = PQconnectdb(conexaoPainel(testDb.name()).toUtf8().constData());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    // Gives the SQLSTATE of a statement, or an empty text when it succeeds, as libpq then has no
    // such field. The code is copied before PQclear, which frees the memory it points to.
    const auto estado = [c](const char* sql) {
        PGresult* r = PQexec(c, sql);
        const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const std::string codigo = s ? s : "";
        PQclear(r);
        return codigo;
    };
    EXPECT_EQ(estado("select count(*) from vorta_pcp.quarteio"), "");
    // As it connects: read-only.
    EXPECT_EQ(estado("insert into vorta_pcp.motivo_segunda_via values (99, 'X')"), "25006");
    // The login may lift the read-only default by itself, so that default cannot be what keeps it
    // from writing. From here on the refusals have to come from its privileges.
    EXPECT_EQ(estado("set default_transaction_read_only = off"), "");
    // Besides plain writes, the list has two selects that would change something, a sequence step
    // and a function call, and the creation of a table. 42501 is PostgreSQL's code for
    // insufficient privilege, while 25006 above was a read-only transaction.
    const char* escritas[] = {
        R"(insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, data_movimentacao,
           peso, origem) values (9100001, 21, localtimestamp, 1, 'Q'))",
        "update vorta_pcp.lote_entrada set peso = 0",
        "delete from vorta_pcp.pallet",
        "insert into vorta.vorta_session (name, c_value, n_value) values ('x', 'y', 1)",
        "select nextval('vorta_pcp.sq_quarteio')",
        "select vorta_ven.pkg_layout_exp_setar_data_utilizacao(1)",
        "create table vorta_pcp.painel_x (a int)",
    };
    for (const char* sql : escritas) EXPECT_EQ(estado(sql), "42501") << sql;
    PQfinish(c);
    // Read through the test's own connection, to confirm that the refused insert left no row
    // behind.
    EXPECT_EQ(testDb.scalar(QStringLiteral(
                  "select count(*) from vorta_pcp.quarteio where id_quarteio = 9100001")),
              QStringLiteral("0"));
}

}  // namespace
