// The carcass guard and the shrink report on the plant in libpq's settings (PGHOST, ...):
//   - the guard's check of a piece: exactly one statement when the company has ranges, none when
//     it has none (counted on the component's statement log); its median time over the plant's
//     latest carcass sides at most 2 ms, and its plan never scanning a whole table;
//   - the shrink report of line 1's busiest day among the last 30: its four statements' time,
//     at most 1 s in all, and their plans never scanning a whole table.
// Nothing is kept: the empty-table case runs in a transaction rolled back. Exits non-zero when a
// target is missed.

#include "bench/Plano.h"
#include "core/Query.h"
#include "core/U_Datamodule_Library.h"
#include "stations/U_GuardaCarcaca.h"
#include "stations/U_RelatorioQuebra.h"

#include <libpq-fe.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using Relogio = std::chrono::steady_clock;

namespace {

double Ms(Relogio::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Lado {
    qint64 registro;
    int banda;
    double pesoQuente;
};

// The tables a plan may never scan whole.
const QStringList kTabelas = {QStringLiteral("quarteio"), QStringLiteral("registro_abate"),
                              QStringLiteral("carcaca_pesagem")};

// EXPLAIN ANALYZE of a statement as the component sent it; false when it scans one of kTabelas
// whole.
bool Plano(PGconn* c, const TComandoEnviado& comando, bool mostra) {
    const TPlano plano = Explica(c, comando);
    if (!plano.ok) {
        std::printf("  EXPLAIN failed: %s\n", plano.erro.toUtf8().constData());
        return false;
    }
    if (mostra)
        for (const QString& linha : plano.linhas)
            std::printf("    %s\n", linha.toUtf8().constData());
    const QStringList inteiras = VarredurasInteiras(plano, kTabelas);
    for (const QString& v : inteiras) std::printf("  a whole scan: %s\n", v.toUtf8().constData());
    return inteiras.isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool mostraPlanos = QCoreApplication::arguments().contains(QStringLiteral("--planos"));
    TDataModule_Library dm;
    bool ok = true;
    try {
        dm.Database1.Open();
        const std::string base = PQdb(dm.Database1.Handle());

        // The plant's latest carcass sides with a hot weight, each piece at its expected share.
        std::vector<Lado> lados;
        TQuery q(kDataBase,
                 QStringLiteral("select r.id_registro_abate, b.banda, "
                                "       case b.banda when 1 then cp.peso1 else cp.peso2 end peso "
                                "  from vorta_pec.registro_abate r "
                                "  join vorta_pec.carcaca_pesagem cp "
                                "    on cp.id_carcaca_pesagem = r.id_carcaca_pesagem "
                                " cross join (values (1), (2)) b (banda) "
                                " where r.codigo_empresa = 1 "
                                " order by r.id_registro_abate desc limit 400"));
        q.open();
        for (; !q.eof(); q.next())
            if (!q.field(QStringLiteral("peso")).isNull())
                lados.push_back({q.field(0).asInteger(), static_cast<int>(q.field(1).asInteger()),
                                 q.field(2).asFloat()});
        if (lados.empty()) {
            std::printf("guard (%s): no carcass sides\n", base.c_str());
            return 1;
        }

        const TGuardaCarcaca guarda(1);
        if (!guarda.Ativa()) {
            std::printf("guard (%s): company 1 has no ranges (demo not loaded?)\n", base.c_str());
            return 1;
        }
        int comandos = 0;
        std::vector<TComandoEnviado> enviados;
        dm.Database1.StatementLog = [&, registra = RegistraComandos(enviados)](
                                        const std::string& t, const std::vector<const char*>& v) {
            ++comandos;
            enviados.clear();
            registra(t, v);
        };
        std::vector<double> tempos;
        int maisDeUm = 0;
        for (int volta = 0; volta < 2; ++volta)  // the first round warms the caches
            for (const Lado& l : lados)
                for (int tipo = 1; tipo <= 3; ++tipo) {
                    const double peso = l.pesoQuente * (tipo == 1 ? 0.46 : tipo == 2 ? 0.14 : 0.38);
                    comandos = 0;
                    const auto t0 = Relogio::now();
                    (void)guarda.Verifica(l.registro, l.banda, tipo, peso);
                    const double ms = Ms(Relogio::now() - t0);
                    if (comandos != 1) ++maisDeUm;
                    if (volta == 1) tempos.push_back(ms);
                }
        std::sort(tempos.begin(), tempos.end());
        const double mediana = tempos[tempos.size() / 2];
        const double p99 = tempos[tempos.size() * 99 / 100];
        const bool tempoOk = mediana <= 2.0 && maisDeUm == 0;
        std::printf(
            "guard (%s): %zu checks, one statement each%s; median %.3f ms, p99 %.3f ms "
            "(target: median <= 2 ms) %s\n",
            base.c_str(), tempos.size(), maisDeUm ? " MISSED" : "", mediana, p99,
            tempoOk ? "ok" : "MISSED");
        ok = tempoOk && ok;
        if (!Plano(dm.Database1.Handle(), enviados.back(), mostraPlanos)) ok = false;

        // Without ranges the check sends nothing.
        dm.Database1.StatementLog = nullptr;
        TQuery(kDataBase, QStringLiteral("begin")).exec();
        TQuery(kDataBase, QStringLiteral("delete from vorta_pcp.parametro_faixa_peca_carcaca "
                                         "where codigo_empresa = 1"))
            .exec();
        const TGuardaCarcaca desligada(1);
        comandos = 0;
        dm.Database1.StatementLog = [&](const std::string&, const std::vector<const char*>&) {
            ++comandos;
        };
        for (const Lado& l : lados) (void)desligada.Verifica(l.registro, l.banda, 1, 1000);
        dm.Database1.StatementLog = nullptr;
        TQuery(kDataBase, QStringLiteral("rollback")).exec();
        std::printf("guard (%s): without ranges %d statements for %zu checks (target: 0) %s\n",
                    base.c_str(), comandos, lados.size(), comandos == 0 ? "ok" : "MISSED");
        ok = comandos == 0 && ok;

        // The shrink report of line 1's busiest recent day.
        TQuery dia(kDataBase,
                   QStringLiteral("select data_movimentacao::date dia, count(*) n "
                                  "  from vorta_pcp.quarteio where id_linha_producao = 1 "
                                  "   and data_movimentacao >= current_date - 30 "
                                  " group by 1 order by 2 desc, 1 desc limit 1"));
        dia.open();
        if (dia.isEmpty()) {
            std::printf("shrink report (%s): line 1 weighed nothing in 30 days\n", base.c_str());
            return ok ? 0 : 1;
        }
        const QDate d = dia.field(0).asDateTime().date();
        enviados.clear();
        dm.Database1.StatementLog = RegistraComandos(enviados);
        (void)LeRelatorioQuebra(1, d, d);  // warm
        enviados.clear();
        const auto t0 = Relogio::now();
        const TRelatorioQuebra r = LeRelatorioQuebra(1, d, d);
        const double ms = Ms(Relogio::now() - t0);
        dm.Database1.StatementLog = nullptr;
        const int bandas = r.resumo.empty() ? 0 : r.resumo.front().bandas;
        std::printf(
            "shrink report (%s): day %s, %lld pieces, %d sides, %zu statements in %.1f ms "
            "(target: <= 1000 ms) %s\n",
            base.c_str(), d.toString(Qt::ISODate).toUtf8().constData(), dia.field(1).asInteger(),
            bandas, enviados.size(), ms, ms <= 1000 ? "ok" : "MISSED");
        ok = ms <= 1000 && ok;
        for (const TComandoEnviado& c : enviados)
            if (!Plano(dm.Database1.Handle(), c, mostraPlanos)) ok = false;
    } catch (const std::exception& e) {
        std::printf("guard: %s\n", e.what());
        return 1;
    }
    return ok ? 0 : 1;
}
