#pragma once
// The plan the server chose for a statement the component sent, with the same values (EXPLAIN
// (ANALYZE, BUFFERS)): its time, the pages it touched and the whole scans of a plant's big tables.
// Shared by the benchmarks that check plans on the demo plant and on the year.

#include <libpq-fe.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

// A statement as the component's statement log saw it.
struct TComandoEnviado {
    std::string texto;
    std::vector<std::string> valores;
};

// A statement log (TDatabase::StatementLog) that keeps every statement in `destino`.
inline auto RegistraComandos(std::vector<TComandoEnviado>& destino) {
    return [&destino](const std::string& texto, const std::vector<const char*>& valores) {
        TComandoEnviado c{texto, {}};
        for (const char* v : valores) c.valores.emplace_back(v ? v : "");
        destino.push_back(std::move(c));
    };
}

struct TPlano {
    bool ok = false;  // EXPLAIN ran; otherwise `erro` says why
    QString erro;
    QStringList linhas;
    double ms = 0;          // its execution time
    qlonglong paginas = 0;  // shared pages hit and read, over the whole plan
    QString Texto() const { return linhas.join(u'\n') + u'\n'; }
};

inline TPlano Explica(PGconn* conexao, const TComandoEnviado& c) {
    TPlano p;
    const std::string explain = "EXPLAIN (ANALYZE, BUFFERS) " + c.texto;
    std::vector<const char*> valores;
    for (const std::string& v : c.valores) valores.push_back(v.c_str());
    PGresult* r = PQexecParams(conexao, explain.c_str(), static_cast<int>(valores.size()), nullptr,
                               valores.data(), nullptr, nullptr, 0);
    p.ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!p.ok) p.erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    for (int i = 0; p.ok && i < PQntuples(r); ++i)
        p.linhas << QString::fromUtf8(PQgetvalue(r, i, 0));
    PQclear(r);
    const QString texto = p.Texto();
    p.ms = QRegularExpression(QStringLiteral("Execution Time: ([0-9.]+) ms"))
               .match(texto)
               .captured(1)
               .toDouble();
    const auto paginas =
        QRegularExpression(QStringLiteral("Buffers: shared hit=(\\d+)(?: read=(\\d+))?"))
            .match(texto);
    p.paginas = paginas.captured(1).toLongLong() + paginas.captured(2).toLongLong();
    return p;
}

// The plan's sequential scans of one of `tabelas` that read more than `limite` rows (those
// returned over every loop and those its filter removed); -1: every such scan, whatever it read
// (an empty or tiny table is rightly read so).
inline QStringList VarredurasInteiras(const TPlano& p, const QStringList& tabelas,
                                      qlonglong limite = -1) {
    static const QRegularExpression seqScan(
        QStringLiteral("Seq Scan on (\\w+)(?: .*actual time=\\S+ rows=(\\d+) loops=(\\d+))?"));
    static const QRegularExpression removidas(QStringLiteral("Rows Removed by Filter: (\\d+)"));
    QStringList achadas;
    for (int i = 0; i < p.linhas.size(); ++i) {
        const auto seq = seqScan.match(p.linhas[i]);
        if (!seq.hasMatch() || !tabelas.contains(seq.captured(1))) continue;
        qlonglong lidas = seq.captured(2).toLongLong() * seq.captured(3).toLongLong();
        for (int j = i + 1; j < std::min(i + 3, static_cast<int>(p.linhas.size())); ++j)
            if (const auto m = removidas.match(p.linhas[j]); m.hasMatch())
                lidas += m.captured(1).toLongLong();
        if (lidas > limite) achadas << p.linhas[i].trimmed();
    }
    return achadas;
}
