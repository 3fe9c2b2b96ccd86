// The line page in a real browser (Debian's Chromium, headless): it shows the demo plant's
// figures, a piece a headless station stores appears on it, a reversal too, the page says it is
// stale when the service stops and recovers when it is back. The picture it takes is README's.
// How soon a piece appears is bench-painel's measure (--aviso), not this test's.

#include "tests/support/Espera.h"
#include "tests/support/TestDatabase.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

namespace {

// Follows one piece from the station to the page and back out again. A single test starts the
// service, a browser script and a headless station as separate processes on one temporary demo
// database, then compares the text on the page with counts it reads by SQL. Browser commands go
// out as JSON lines and are answered in order, so a wait can be sent first, the change made next
// and the reply read last. The port is chosen once and used again after the restart, because the
// open page keeps its address.
const QString kPainel = QStringLiteral(PESAGEM_PAINEL);
const QString kEstacao = QStringLiteral(PESAGEM_ESTACAO_SEM_JANELA);

// The browser, one JSON command a line (see navegador.py).
class Navegador {
public:
    Navegador() {
        processo_.setProgram(QStringLiteral("/usr/bin/python3"));
        processo_.setArguments({QStringLiteral(PESAGEM_NAVEGADOR)});
        // Standard output is left to the replies alone, since resposta() parses what it reads
        // there as JSON; error text goes to the test's own output.
        processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo_.start();
        processo_.waitForStarted(10000);
    }
    // The script closes the browser when told or at the end of its input; killing it would
    // leave chromedriver and Chromium behind.
    ~Navegador() {
        // "sai" and the end of input both ask the script to finish, and it gets 60 seconds to
        // close the browser. The kill is the last resort.
        if (processo_.state() == QProcess::Running) {
            envia(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("sai")}});
            processo_.closeWriteChannel();
            if (!processo_.waitForFinished(60000)) processo_.kill();
        }
        // Collects the process after a kill; when it has already ended this returns at once.
        processo_.waitForFinished(5000);
    }
    // Writes without reading the answer. Compact form matters: indented JSON would spread one
    // command over several lines. A command that is answered needs its resposta() before the next
    // pede(), or the replies shift by one.
    void envia(const QJsonObject& comando) {
        processo_.write(QJsonDocument(comando).toJson(QJsonDocument::Compact) + '\n');
    }
    // The default of 60 seconds is longer than the page waits this test sends (20 or 30), so a
    // wait that runs out can still be reported by the script. A line that is not a JSON object
    // gives an empty one, where "ok" reads as false, so the failure shows at the caller's check.
    QJsonObject resposta(int ms = 60000) {
        return QJsonDocument::fromJson(LinhaDe(processo_, ms)).object();
    }
    QJsonObject pede(const QJsonObject& comando) {
        envia(comando);
        return resposta();
    }
    // Sends no time limit, unlike espera(): wait for a figure that is still to change before
    // reading it with this. A reply without "texto" gives an empty string.
    QString texto(const QString& css) {
        return pede(
                   {{QStringLiteral("cmd"), QStringLiteral("texto")}, {QStringLiteral("css"), css}})
            .value(QStringLiteral("texto"))
            .toString();
    }
    // Builds the command without sending it, so the caller chooses pede() to block or envia() to
    // go on and cause the change meanwhile. The limit is in seconds, while resposta() takes
    // milliseconds.
    static QJsonObject espera(const QString& css, const QString& texto, double segundos) {
        return {{QStringLiteral("cmd"), QStringLiteral("espera")},
                {QStringLiteral("css"), css},
                {QStringLiteral("texto"), texto},
                {QStringLiteral("limite"), segundos}};
    }
    // `tem` chooses the direction: true waits for the class to be there, false for it to be gone.
    static QJsonObject esperaClasse(const QString& css, const QString& classe, bool tem,
                                    double segundos) {
        return {{QStringLiteral("cmd"), QStringLiteral("espera_classe")},
                {QStringLiteral("css"), css},
                {QStringLiteral("classe"), classe},
                {QStringLiteral("tem"), tem},
                {QStringLiteral("limite"), segundos}};
    }

private:
    QProcess processo_;
};

// Port 0 lets the system pick a free one. The socket closes on return, which lets the service bind
// that number.
quint16 portaLivre() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The service as a plant runs it; started again on the same port after a stop.
std::unique_ptr<QProcess> iniciaPainel(const QString& banco, quint16 porta) {
    auto p = std::make_unique<QProcess>();
    p->setProgram(kPainel);
    // The service logs in as its own role, and the password comes from a file, so it does not
    // stand on the command line.
    p->setArguments(
        {QStringLiteral("--porta"), QString::number(porta), QStringLiteral("--conexao"),
         QStringLiteral("host=127.0.0.1 port=%1 user=pesagem_painel dbname=%2 "
                        "passfile='%3'")
             .arg(TestEnv("PESAGEM_TEST_PGPORT"), banco, TestEnv("PESAGEM_TEST_PGPASSFILE"))});
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start();
    // The address line doubles as the ready signal: callers open the page after it has been read.
    // The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value.
    const QString linha = QString::fromUtf8(LinhaDe(*p, 20000));
    EXPECT_EQ(linha, QStringLiteral("pesagem-painel: http://127.0.0.1:%1/").arg(porta));
    return p;
}

const QString kLinha1 = QStringLiteral("section[data-linha=\"1\"] ");

TEST(PainelNavegador, AoVivoVelhoERecupera) {
    // Declared first and so destroyed last, after the service, the browser and the station that
    // are declared below it.
    TestDatabase testDb(TestDatabase::DemoComFaixas);
    QTemporaryDir pasta;
    TImpressoraVirtualThread impressora(pasta.path());
    // The printer must be listening before the station starts, as its address is one of the
    // station's arguments.
    ASSERT_TRUE(impressora.OuveTcp());
    const quint16 porta = portaLivre();
    auto painel = iniciaPainel(testDb.name(), porta);

    // Today's pieces of the running order on the quartering line, and its reversals.
    const auto pecas = [&] {
        return testDb.scalar(QStringLiteral(
            "select count(*) from vorta_pcp.quarteio where id_linha_producao = 1 "
            "and data_estorno is null and id_tabela_pcp = 1004 "
            "and data_movimentacao >= current_date and data_movimentacao < current_date + 1"));
    };
    const auto estornos = [&] {
        // Counts by the day of the reversal, not of the weighing: a piece weighed yesterday and
        // reversed today belongs to today's total.
        return testDb.scalar(
            QStringLiteral("select count(*) from vorta_pcp.quarteio where id_linha_producao = 1 "
                           "and data_estorno >= current_date and data_estorno < current_date + 1"));
    };

    Navegador navegador;
    ASSERT_TRUE(navegador
                    .pede({{QStringLiteral("cmd"), QStringLiteral("abre")},
                           {QStringLiteral("url"),
                            QStringLiteral("http://127.0.0.1:%1/empresa/1").arg(porta)}})
                    .value(QStringLiteral("ok"))
                    .toBool());
    // No figure is read until the page says it is live; before that it could still be without
    // data.
    const QJsonObject vivo =
        navegador.pede(Navegador::espera(QStringLiteral("#estado"), QStringLiteral("Ao vivo"), 30));
    ASSERT_TRUE(vivo.value(QStringLiteral("ok")).toBool())
        << qPrintable(vivo.value(QStringLiteral("texto")).toString());
    const QString antes = pecas();
    EXPECT_EQ(navegador.texto(kLinha1 + QStringLiteral(".ordem-pecas")), antes);
    // Numbers in the page's language (Portuguese here).
    EXPECT_EQ(navegador.texto(kLinha1 + QStringLiteral(".ordem-quantidade")),
              QStringLiteral("/ 1.200 peças"));
    EXPECT_EQ(navegador.texto(kLinha1 + QStringLiteral(".estornos-total")), estornos());
    // A second section checked against its own count shows that the figures are kept apart by
    // line.
    EXPECT_EQ(navegador.texto(QStringLiteral("section[data-linha=\"2\"] .ordem-pecas")),
              testDb.scalar(QStringLiteral(
                  "select count(*) from vorta_pcp.quarteio where id_linha_producao = 2 "
                  "and data_estorno is null and data_movimentacao >= current_date")));

    // A hind quarter of yesterday's slaughter that the demo plant has not weighed yet.
    const QString etiqueta = testDb.scalar(QStringLiteral(
        "select 'R' || lpad(r.id_registro_abate::text, 13, '0') || 'A1' "
        "  from vorta_pec.registro_abate r "
        " where r.data_abate = current_date - 1 and r.sequencia_abate >= 7 "
        "   and r.id_registro_abate <> 4000408 "
        "   and not exists (select 1 from vorta_pcp.quarteio q "
        "                    where q.id_registro_abate = r.id_registro_abate and q.banda = 1 "
        "                      and q.tipo_peca = 1 and q.data_estorno is null) "
        " order by r.sequencia_abate limit 1"));
    // The label is R, the id padded to 13 digits, then A1 for side 1 and piece 1: id 4000409 gives
    // R0000004000409A1. mid(1, 13) takes the digits out again further down, and the conversion to
    // a number drops the zeros.
    ASSERT_FALSE(etiqueta.isEmpty());

    // The browser watches for the new count while the station stores the piece.
    const QString depois = QString::number(antes.toInt() + 1);
    // With 12 pieces before, this waits for "13". Send the browser nothing else until `visto` has
    // taken the reply, or that reply would be read as the answer to another command.
    navegador.envia(Navegador::espera(kLinha1 + QStringLiteral(".ordem-pecas"), depois, 30));
    QProcess estacao;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Both ports lead to devices that do not exist: label and weight reach this station through
    // its standard input.
    ambiente.insert(QStringLiteral("PESAGEM_PORTAS"),
                    QStringLiteral("COM7=/nonexistent/balanca;COM8=/nonexistent/leitor"));
    // The workstation's name as the page shows it among those connected.
    ambiente.insert(QStringLiteral("PGAPPNAME"), QStringLiteral("QUARTEIO-01"));
    estacao.setProcessEnvironment(ambiente);
    estacao.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    estacao.start(kEstacao, {QStringLiteral("--conninfo"), TestDatabase::conninfoFor(testDb.name()),
                             QStringLiteral("--impressora"), impressora.endereco()});
    ASSERT_TRUE(estacao.waitForStarted(10000));
    // A weight the carcass guard lets through: 46 % of the side's hot weight.
    const QString peso =
        testDb.scalar(QStringLiteral("select round(peso1 * 0.46, 2) from vorta_pec.carcaca_pesagem "
                                     "where id_registro_abate = %1")
                          .arg(etiqueta.mid(1, 13).toLongLong()));
    ASSERT_FALSE(peso.isEmpty());
    // One line a piece, label and weight apart by a space: a hot weight of 120 sends 55.20. The
    // station answers with the label, a tab and the outcome.
    estacao.write(etiqueta.toLatin1() + ' ' + peso.toLatin1() + '\n');
    const QString saida = QString::fromUtf8(LinhaDe(estacao, 60000));
    ASSERT_EQ(saida, etiqueta + QStringLiteral("\tgravada"));
    const QJsonObject visto = navegador.resposta();
    ASSERT_TRUE(visto.value(QStringLiteral("ok")).toBool())
        << qPrintable(visto.value(QStringLiteral("texto")).toString());
    const QString caixa = testDb.scalar(
        QStringLiteral(
            "select l.numero_caixa from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
            "on l.id_lote_entrada = q.id_lote_entrada where q.id_registro_abate = %1 "
            "and q.banda = 1 and q.tipo_peca = 1 and q.data_estorno is null")
            .arg(etiqueta.mid(1, 13).toLongLong()));
    // The piece just stored has to be in the first row, shown by the box number of its entry lot.
    EXPECT_EQ(navegador.texto(kLinha1 + QStringLiteral(".ultimas tbody tr:first-child .etiqueta")),
              caixa);
    // Compares the 11 characters of the name and leaves aside whatever the item shows after it.
    EXPECT_EQ(
        navegador.texto(QStringLiteral("#estacoes li[data-estacao=\"QUARTEIO-01\"]")).left(11),
        QStringLiteral("QUARTEIO-01"));
    // The carcass section: today's sides of line 1 with their three pieces stored.
    const QString completas = testDb.scalar(QStringLiteral(
        "select count(*) from (select q.id_registro_abate, q.banda from vorta_pcp.quarteio q "
        "  where q.id_linha_producao = 1 and q.data_estorno is null and q.banda in (1, 2) "
        "    and q.data_movimentacao >= current_date and q.data_movimentacao < current_date + 1 "
        "  group by 1, 2 having (select count(distinct t.tipo_peca) from vorta_pcp.quarteio t "
        "    where t.id_registro_abate = q.id_registro_abate and t.banda = q.banda "
        "      and t.data_estorno is null and t.data_movimentacao < current_date + 1) = 3) b"));
    const QJsonObject carcaca =
        navegador.pede(Navegador::espera(kLinha1 + QStringLiteral(".carcaca .bandas-completas"),
                                         completas + QStringLiteral(" bandas completas"), 30));
    EXPECT_TRUE(carcaca.value(QStringLiteral("ok")).toBool())
        << qPrintable(carcaca.value(QStringLiteral("texto")).toString());
    // Without this, a picture left by an earlier run could pass the size check below.
    QFile::remove(QStringLiteral(PESAGEM_FOTO));
    EXPECT_TRUE(navegador
                    .pede({{QStringLiteral("cmd"), QStringLiteral("foto")},
                           {QStringLiteral("arquivo"), QStringLiteral(PESAGEM_FOTO)}})
                    .value(QStringLiteral("ok"))
                    .toBool());
    EXPECT_GT(QFile(QStringLiteral(PESAGEM_FOTO)).size(), 10000);
    // The end of its input is what tells the station to finish.
    estacao.closeWriteChannel();
    EXPECT_TRUE(estacao.waitForFinished(30000));

    // A reversal through the application's statement reaches the page too.
    const QString estornosDepois = QString::number(estornos().toInt() + 1);
    navegador.envia(
        Navegador::espera(kLinha1 + QStringLiteral(".estornos-total"), estornosDepois, 30));
    // The piece just stored is the one row this matches, so the total of reversals rises by
    // exactly one.
    testDb.exec(QStringLiteral("update vorta_pcp.quarteio set data_estorno = localtimestamp, "
                               "usuario_estorno = 'PESAGEM' where id_registro_abate = %1 "
                               "and banda = 1 and tipo_peca = 1 and data_estorno is null")
                    .arg(etiqueta.mid(1, 13).toLongLong()));
    const QJsonObject vistoEstorno = navegador.resposta();
    ASSERT_TRUE(vistoEstorno.value(QStringLiteral("ok")).toBool());

    // The service stops: the page says its figures are stale.
    painel->terminate();
    // The old process must be gone before the restart, which binds the same port.
    ASSERT_TRUE(painel->waitForFinished(10000));
    EXPECT_TRUE(navegador
                    .pede(Navegador::esperaClasse(QStringLiteral("body"), QStringLiteral("velho"),
                                                  true, 20))
                    .value(QStringLiteral("ok"))
                    .toBool());
    EXPECT_TRUE(
        navegador.texto(QStringLiteral("#estado")).startsWith(QStringLiteral("Sem ligação")));

    // Back again on the same address: the page reconnects by itself.
    painel = iniciaPainel(testDb.name(), porta);
    // No "abre" is sent after the restart, so a page that recovers did so without being loaded
    // again.
    EXPECT_TRUE(navegador
                    .pede(Navegador::esperaClasse(QStringLiteral("body"), QStringLiteral("velho"),
                                                  false, 30))
                    .value(QStringLiteral("ok"))
                    .toBool());
    EXPECT_EQ(navegador.texto(QStringLiteral("#estado")), QStringLiteral("Ao vivo"));
    // The reversed piece has left the count, which is back at its first value: 12, then 13, then
    // 12.
    EXPECT_EQ(navegador.texto(kLinha1 + QStringLiteral(".ordem-pecas")), pecas());
    painel->terminate();
    painel->waitForFinished(10000);
}

}  // namespace
