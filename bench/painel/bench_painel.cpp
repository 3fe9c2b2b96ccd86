// bench-painel: what the line page's service costs the database when a piece is stored: one
// reading of a company's figures (every statement of it), on the plant libpq's settings reach
// (./run bench: the demo plant and the same plant after a year). For each statement, the plan
// the server chose (EXPLAIN ANALYZE, BUFFERS) with its time and the pages it touched; with
// --indices (a plant of a year), a sequential scan of a table that grows with the years fails the
// benchmark (on the small demo plant the server rightly prefers them). Then the reading, timed.
//   bench-painel [--dia YYYY-MM-DD] [--vezes N] [--indices]

#include "core/Database.h"
#include "painel/U_PainelDados.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextStream>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Comando {
    std::string texto;
    std::vector<std::string> valores;
};

// Tables whose rows a plant keeps for years: read only through an index.
const QStringList kTabelasDoAno = {QStringLiteral("quarteio"), QStringLiteral("lote_entrada"),
                                   QStringLiteral("segunda_via"), QStringLiteral("pallet")};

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
    cli.addOptions({dia, vezes, indices, planos});
    cli.process(app);
    QTextStream out(stdout);

    TDatabase banco(QStringLiteral("Painel"));
    std::vector<Comando> comandos;
    banco.StatementLog = [&](const std::string& texto, const std::vector<const char*>& valores) {
        Comando c{texto, {}};
        for (const char* v : valores) c.valores.emplace_back(v ? v : "");
        comandos.push_back(std::move(c));
    };
    try {
        banco.Open();
        const QDate d = cli.isSet(dia) ? QDate::fromString(cli.value(dia), Qt::ISODate)
                                       : PainelDiaServidor(banco.DatabaseName());
        comandos.clear();
        PainelEmpresa(banco.DatabaseName(), 1, d);
        PainelEstacoes(banco.DatabaseName());
        const std::vector<Comando> leitura = comandos;
        banco.StatementLog = nullptr;

        out << "bench-painel: " << QString::fromUtf8(PQdb(banco.Handle())) << ", day "
            << d.toString(Qt::ISODate) << ", " << leitura.size() << " statements\n";
        bool falhou = false;
        for (const Comando& c : leitura) {
            const std::string explain = "EXPLAIN (ANALYZE, BUFFERS) " + c.texto;
            std::vector<const char*> valores;
            for (const std::string& v : c.valores) valores.push_back(v.c_str());
            PGresult* r =
                PQexecParams(banco.Handle(), explain.c_str(), static_cast<int>(valores.size()),
                             nullptr, valores.data(), nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                out << "  EXPLAIN failed: " << PQresultErrorMessage(r);
                PQclear(r);
                return 1;
            }
            QString plano;
            for (int i = 0; i < PQntuples(r); ++i)
                plano += QString::fromUtf8(PQgetvalue(r, i, 0)) + u'\n';
            PQclear(r);
            const QString primeira = QString::fromStdString(c.texto).simplified().left(90);
            const auto execucao =
                QRegularExpression(QStringLiteral("Execution Time: ([0-9.]+) ms")).match(plano);
            const auto paginas =
                QRegularExpression(QStringLiteral("Buffers: shared hit=(\\d+)(?: read=(\\d+))?"))
                    .match(plano);
            out << QStringLiteral("  %1 ms, %2 pages  %3…\n")
                       .arg(execucao.captured(1), 8)
                       .arg(paginas.captured(1).toInt() + paginas.captured(2).toInt(), 6)
                       .arg(primeira);
            if (cli.isSet(planos)) out << plano;
            // A sequential scan that read many rows (an empty table is read so too).
            const QStringList linhasPlano = plano.split(u'\n');
            const QRegularExpression seqScan(
                QStringLiteral("Seq Scan on (\\w+) .*actual time=\\S+ rows=(\\d+) loops=(\\d+)"));
            const QRegularExpression removidas(QStringLiteral("Rows Removed by Filter: (\\d+)"));
            for (int i = 0; cli.isSet(indices) && i < linhasPlano.size(); ++i) {
                const auto seq = seqScan.match(linhasPlano[i]);
                if (!seq.hasMatch() || !kTabelasDoAno.contains(seq.captured(1))) continue;
                qlonglong lidas = seq.captured(2).toLongLong() * seq.captured(3).toLongLong();
                for (int j = i + 1; j < std::min(i + 3, static_cast<int>(linhasPlano.size())); ++j)
                    if (const auto m = removidas.match(linhasPlano[j]); m.hasMatch())
                        lidas += m.captured(1).toLongLong();
                if (lidas > 1000) {
                    out << "    FAULT: sequential scan of " << seq.captured(1) << ":\n" << plano;
                    falhou = true;
                }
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
