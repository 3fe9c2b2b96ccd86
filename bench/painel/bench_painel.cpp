// bench-painel: what the line page's service costs the database when a piece is stored: one
// reading of a company's figures (every statement of it), on the plant libpq's settings reach
// (./run bench: the demo plant and the same plant after a year). For each statement, the plan
// the server chose (EXPLAIN ANALYZE, BUFFERS) with its time and the pages it touched; with
// --indices (a plant of a year), a sequential scan of a table that grows with the years fails the
// benchmark (on the small demo plant the server rightly prefers them). Then the reading, timed.
// With --aviso, instead: the service in this process on the page's login (--conexao-painel), one
// page following its events, and pieces stored through the plant's own login one after another:
// the time from each commit to the figures that show it reaching the page (goal 1 s).
//   bench-painel [--dia YYYY-MM-DD] [--vezes N] [--indices]
//   bench-painel --aviso [--vezes N] [--conexao-painel KEYWORDS]

#include "bench/Plano.h"
#include "core/Database.h"
#include "core/Query.h"
#include "painel/U_PainelDados.h"
#include "painel/U_PainelServico.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTextStream>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Tables whose rows a plant keeps for years: read only through an index.
const QStringList kTabelasDoAno = {QStringLiteral("quarteio"), QStringLiteral("lote_entrada"),
                                   QStringLiteral("segunda_via"), QStringLiteral("pallet")};

// Commit → figures on a page, for pieces stored one after another on line 1 today. Returns the
// process's exit code.
int mediaAviso(TDatabase& banco, const QString& conexaoPainel, int vezes, QTextStream& out) {
    TAjustesPainel ajustes;
    ajustes.porta = 0;
    ajustes.conexao = conexaoPainel;
    TPainelServico servico(ajustes);
    const quint16 porta = servico.Inicia();
    if (porta == 0) {
        out << "bench-painel: the service could not listen\n";
        return 1;
    }
    QTcpSocket pagina;
    QByteArray recebido;
    QObject::connect(&pagina, &QTcpSocket::readyRead, [&] { recebido += pagina.readAll(); });
    pagina.connectToHost(QStringLiteral("127.0.0.1"), porta);
    pagina.write(
        "GET /api/empresa/1/eventos HTTP/1.1\r\nHost: x\r\nAccept: text/event-stream\r\n\r\n");
    const auto espera = [&](const QByteArray& texto) {
        QDeadlineTimer limite(20000);
        while (!recebido.contains(texto) && !limite.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return recebido.contains(texto);
    };
    if (!espera("event: dados")) {
        out << "bench-painel: the page received no figures\n";
        return 1;
    }
    std::vector<double> ms;
    for (int i = 0; i < vezes; ++i) {
        // Ids far above a plant's; each piece its own box, seen by its number on the page.
        const QString caixa = QStringLiteral("BENCHPAINEL%1").arg(i);
        const qlonglong id = 990000001LL + i;
        recebido.clear();
        QElapsedTimer t;
        t.start();
        TQuery lote(banco.DatabaseName(),
                    QStringLiteral("insert into vorta_pcp.lote_entrada (id_lote_entrada, "
                                   "numero_caixa, sequencial_produto, id_linha_producao) "
                                   "values (:id, :caixa, 21, 1)"));
        lote.bind(QStringLiteral("id"), FieldType::Integer, id)
            .bind(QStringLiteral("caixa"), FieldType::Text, caixa)
            .exec();
        TQuery peca(
            banco.DatabaseName(),
            QStringLiteral("insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, "
                           "data_movimentacao, peso, origem, id_linha_producao, "
                           "nome_terminal, id_lote_entrada) values (:id, 21, "
                           "localtimestamp, 50, 'Q', 1, 'BENCH', :id)"));
        peca.bind(QStringLiteral("id"), FieldType::Integer, id).exec();
        if (!espera(caixa.toLatin1())) {
            out << "bench-painel: piece " << caixa << " never reached the page\n";
            return 1;
        }
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const bool dentro = ms.back() <= 1000;
    out << QStringLiteral(
               "bench-painel: %1: a stored piece on the page (%2 pieces): median %3 ms, "
               "max %4 ms (goal: every one within 1000 ms) %5\n")
               .arg(QString::fromUtf8(PQdb(banco.Handle())))
               .arg(vezes)
               .arg(ms[ms.size() / 2], 0, 'f', 1)
               .arg(ms.back(), 0, 'f', 1)
               .arg(dentro ? QStringLiteral("ok") : QStringLiteral("MISSED"));
    return dentro ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    const QCommandLineOption dia(QStringLiteral("dia"), QStringLiteral("Day (today)."),
                                 QStringLiteral("data"));
    const QCommandLineOption vezes(QStringLiteral("vezes"), QStringLiteral("Readings timed (50)."),
                                   QStringLiteral("n"), QStringLiteral("50"));
    const QCommandLineOption indices(
        QStringLiteral("indices"), QStringLiteral("Fail on a sequential scan of a year's table."));
    const QCommandLineOption planos(QStringLiteral("planos"), QStringLiteral("Print every plan."));
    const QCommandLineOption aviso(QStringLiteral("aviso"),
                                   QStringLiteral("Time a stored piece to an open page."));
    const QCommandLineOption conexaoPainel(
        QStringLiteral("conexao-painel"), QStringLiteral("The service's libpq keywords (--aviso)."),
        QStringLiteral("palavras"), QStringLiteral("user=pesagem_painel"));
    cli.addOptions({dia, vezes, indices, planos, aviso, conexaoPainel});
    cli.process(app);
    QTextStream out(stdout);

    if (cli.isSet(aviso)) {
        // Not the service's connection name: the plant's own login writes the pieces.
        TDatabase escritor(QStringLiteral("BenchPainelEscritor"));
        try {
            escritor.Open();
            return mediaAviso(escritor, cli.value(conexaoPainel),
                              std::max(1, cli.value(vezes).toInt()), out);
        } catch (const DatabaseError& e) {
            std::fprintf(stderr, "bench-painel: %s\n", e.what());
            return 1;
        }
    }
    TDatabase banco(QStringLiteral("Painel"));
    std::vector<TComandoEnviado> comandos;
    banco.StatementLog = RegistraComandos(comandos);
    try {
        banco.Open();
        const QDate d = cli.isSet(dia) ? QDate::fromString(cli.value(dia), Qt::ISODate)
                                       : PainelDiaServidor(banco.DatabaseName());
        comandos.clear();
        PainelEmpresa(banco.DatabaseName(), 1, d);
        PainelEstacoes(banco.DatabaseName());
        const std::vector<TComandoEnviado> leitura = comandos;
        banco.StatementLog = nullptr;

        out << "bench-painel: " << QString::fromUtf8(PQdb(banco.Handle())) << ", day "
            << d.toString(Qt::ISODate) << ", " << leitura.size() << " statements\n";
        bool falhou = false;
        for (const TComandoEnviado& c : leitura) {
            const TPlano plano = Explica(banco.Handle(), c);
            if (!plano.ok) {
                out << "  EXPLAIN failed: " << plano.erro << '\n';
                return 1;
            }
            out << QStringLiteral("  %1 ms, %2 pages  %3…\n")
                       .arg(plano.ms, 8, 'f', 3)
                       .arg(plano.paginas, 6)
                       .arg(QString::fromStdString(c.texto).simplified().left(90));
            if (cli.isSet(planos)) out << plano.Texto();
            // A sequential scan that read many rows (an empty table is read so too).
            if (cli.isSet(indices))
                for (const QString& v : VarredurasInteiras(plano, kTabelasDoAno, 1000)) {
                    out << "    FAULT: " << v << ":\n" << plano.Texto();
                    falhou = true;
                }
        }
        const int n = std::max(1, cli.value(vezes).toInt());
        std::vector<double> ms;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            PainelEmpresa(banco.DatabaseName(), 1, d);
            ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        out << QStringLiteral("  one reading of company 1 (%1 times): median %2 ms, max %3 ms\n")
                   .arg(n)
                   .arg(ms[ms.size() / 2], 0, 'f', 2)
                   .arg(ms.back(), 0, 'f', 2);
        return falhou ? 1 : 0;
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "bench-painel: %s\n", e.what());
        return 1;
    }
}
