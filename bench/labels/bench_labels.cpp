// Label production speed, side by side in one run:
//   1. filling a template of 30 placeholders from one row, against a plain copy of the template;
//   2. a label job from CriarEtq to the label's last byte at a raw printer on loopback (the
//      pause after the label is not counted).
// Targets: fill <= 50 us, job <= 20 ms (medians). Exits non-zero when one is missed.
// Database from libpq's settings (PGHOST, PGPORT, PGDATABASE, PGUSER, PGPASSFILE), with the
// schema of db/ applied; everything it writes is rolled back.

#include "core/Query.h"
#include "core/U_Datamodule_Library.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Relogio = std::chrono::steady_clock;

namespace {

constexpr int kMarcadores = 30;
constexpr double kAlvoPreenchimentoUs = 50.0;
constexpr double kAlvoJobMs = 20.0;
constexpr int kRodadas = 15;
constexpr int kPorRodada = 2000;
constexpr int kJobs = 12;
constexpr int kLayout = 990001;

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A 203 dpi label of the usual shape: a field per placeholder.
QString modeloEtiqueta() {
    QString zpl = QStringLiteral("^XA\n^CI28\n^PW800\n^LL800\n^LH0,0\n");
    for (int i = 1; i <= kMarcadores; ++i)
        zpl += QStringLiteral("^FO40,%1^A0N,22,22^FDCampo %2: <<C%3>>^FS\n")
                   .arg(20 + 24 * i)
                   .arg(i)
                   .arg(i, 2, 10, QLatin1Char('0'));
    return zpl + QStringLiteral("^BY3^BCN,100,Y,N,N^FD<<C01>>^FS\n^XZ");
}

// One row of 30 columns: texts, numbers and dates, as a layout statement returns them.
QString consultaLinha() {
    QStringList colunas;
    for (int i = 1; i <= kMarcadores; ++i) {
        const QString nome = QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0'));
        switch (i % 3) {
            case 0:
                colunas << QStringLiteral("'Texto ação %1' as %2").arg(i).arg(nome);
                break;
            case 1:
                colunas << QStringLiteral("%1.25 + :ID_LOTE_ENTRADA as %2").arg(i).arg(nome);
                break;
            default:
                colunas << QStringLiteral("to_char(date '2026-12-15' + %1, 'DD/MM/YYYY') as %2")
                               .arg(i)
                               .arg(nome);
                break;
        }
    }
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(" from vorta_ven.layout_exp where id_layout_exp = %1").arg(kLayout);
}

// Waits for the printer while serving the main thread (a generator may hand a message over).
bool aguardaEtiqueta(const TImpressoraVirtual& impressora, size_t quantidade) {
    const auto limite = Relogio::now() + std::chrono::seconds(10);
    while (!impressora.AguardaItens(quantidade, 0)) {
        if (Relogio::now() > limite) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TDataModule_Library dm;
    try {
        dm.Database1.Open();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "no database: %s\n", e.what());
        return 2;
    }
    InstalaExibeMensagemEtiqueta([](const QString& texto, int, bool) {
        std::fprintf(stderr, "unexpected label message: %s\n", texto.toUtf8().constData());
        std::_Exit(2);
    });

    QTemporaryDir pasta;
    TImpressoraVirtualThread impressora(pasta.filePath(QStringLiteral("recebidas")));
    if (!impressora.OuveTcp(0)) return 2;

    TTransaction transacao(dm.Database1);
    const QString modelo = modeloEtiqueta();
    TQuery insere(
        kDataBase,
        QStringLiteral(
            "insert into vorta_ven.layout_exp (id_layout_exp, descricao, ativo, "
            "novo_layout, sql, layout_etiqueta) values (:id, 'Bench', 1, 1, :sql, :zpl)"));
    insere.bind(QStringLiteral("id"), FieldType::Integer, kLayout);
    insere.bind(QStringLiteral("sql"), FieldType::Text, consultaLinha());
    insere.bind(QStringLiteral("zpl"), FieldType::Text, modelo);
    insere.exec();

    // --- 1. filling against copying, interleaved rounds -----------------------------------------
    const ResultSet linha = dm.Database1.Execute(
        consultaLinha(), {{QStringLiteral("ID_LOTE_ENTRADA"), FieldType::Float, 7.0}});
    std::vector<double> preenche, copia;
    qsizetype tamanho = 0;
    for (int r = 0; r < kRodadas; ++r) {
        auto t0 = Relogio::now();
        for (int i = 0; i < kPorRodada; ++i)
            tamanho += PreencheModeloEtiqueta(modelo, linha, 0).size();
        auto t1 = Relogio::now();
        for (int i = 0; i < kPorRodada; ++i)
            tamanho += QString(modelo.constData(), modelo.size()).size();
        auto t2 = Relogio::now();
        preenche.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kPorRodada);
        copia.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count() / kPorRodada);
    }
    // What was filled is used, so the loops cannot be optimised away.
    std::printf("(%lld characters filled)\n", static_cast<long long>(tamanho));
    const QString preenchido = PreencheModeloEtiqueta(modelo, linha, 0);
    if (preenchido.contains(QLatin1String("<<"))) {
        std::fprintf(stderr, "placeholders left in the label\n");
        return 2;
    }

    // --- 2. a job from CriarEtq to the last byte at the printer ---------------------------------
    std::vector<double> jobs;
    for (int j = 0; j < kJobs; ++j) {
        TEtiqueta job;
        job.imprimeTesteira = true;
        job.qtdEtiquetas = 1;
        job.idLayoutImpressao = kLayout;
        job.idLoteEntrada = 7;
        job.numeroCaixa = QStringLiteral("ISENTO");
        job.portaImpressora = impressora.endereco();
        const auto inicio = Relogio::now();
        TGeraEtiquetaTesteira::CriarEtq(job, false);
        if (!aguardaEtiqueta(impressora.impressora(), static_cast<size_t>(j) + 1)) {
            std::fprintf(stderr, "the label did not arrive\n");
            return 2;
        }
        const TRecebido recebido = impressora.impressora().Recebidos().back();
        jobs.push_back(
            std::chrono::duration<double, std::milli>(recebido.chegada - inicio).count());
        if (recebido.item.dados != preenchido.toUtf8()) {
            std::fprintf(stderr, "the printer received another label\n");
            return 2;
        }
        // The pause after the label keeps the lock; the next job starts after it.
        AguardaGeradoresEtiqueta(10000);
    }
    transacao.rollback();

    const double mPreenche = mediana(preenche), mCopia = mediana(copia), mJob = mediana(jobs);
    const double maxJob = *std::max_element(jobs.begin(), jobs.end());
    const bool okPreenche = mPreenche <= kAlvoPreenchimentoUs, okJob = mJob <= kAlvoJobMs;
    std::printf("label template of %d placeholders (%lld characters), median of %d rounds x %d:\n",
                kMarcadores, static_cast<long long>(modelo.size()), kRodadas, kPorRodada);
    std::printf("  fill from one row      %8.2f us   (target <= %.0f us) %s\n", mPreenche,
                kAlvoPreenchimentoUs, okPreenche ? "ok" : "MISSED");
    std::printf("  plain string copy      %8.2f us\n", mCopia);
    std::printf(
        "label job CriarEtq -> last byte at a loopback raw printer, %d jobs (pause excluded):\n",
        kJobs);
    std::printf("  median                 %8.2f ms   (target <= %.0f ms) %s\n", mJob, kAlvoJobMs,
                okJob ? "ok" : "MISSED");
    std::printf("  max                    %8.2f ms\n", maxJob);
    InstalaExibeMensagemEtiqueta({});
    return okPreenche && okJob ? 0 : 1;
}
