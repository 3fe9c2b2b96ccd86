// Drawing a label's picture: the demo stock label (db/demo, 800 x 800 dots, text, boxes and a
// Code 128), filled as a job fills it, rendered at 203 dpi. Median and worst of the rounds;
// exits non-zero when the median passes 20 ms.

#include "labels/visualizacao/U_VisualizacaoZpl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kLimiteMs = 20.0;
constexpr int kRodadas = 200;

// The stock label's template as the demo plant stores it, with a row's values.
QByteArray etiquetaDemo() {
    QFile arquivo(QStringLiteral(PESAGEM_DEMO_ETIQUETAS));
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    const QString sql = QString::fromUtf8(arquivo.readAll());
    const QString inicio = QStringLiteral("layout_etiqueta = $zpl$");
    const qsizetype de = sql.indexOf(inicio);
    if (de < 0) return {};
    QString zpl = sql.mid(de + inicio.size());
    zpl.truncate(zpl.indexOf(QStringLiteral("$zpl$")));
    const QList<std::pair<QString, QString>> valores = {
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("FRIGORÍFICO DEMONSTRAÇÃO LTDA")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("TRASEIRO BOVINO COM OSSO - RESFRIADO")},
        {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("00000123001")},
        {QStringLiteral("PESO_LIQUIDO"), QStringLiteral("97,40")},
    };
    for (const auto& [nome, valor] : valores)
        zpl.replace(QStringLiteral("<<%1>>").arg(nome), valor);
    // The other columns: a short text of the same kind.
    zpl.replace(QRegularExpression(QStringLiteral("<<[A-Z_]+>>")), QStringLiteral("12/12/2026"));
    return zpl.toUtf8();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray zpl = etiquetaDemo();
    if (zpl.isEmpty()) {
        std::fprintf(stderr, "bench-visualizacao: the demo label template was not found\n");
        return 1;
    }
    TVisualizadorZpl visualizador(203);
    const TEtiquetaVisualizada primeira = visualizador.RenderizaEtiqueta(zpl);  // fonts loaded
    if (primeira.imagem.isNull() || !primeira.desconhecidos.isEmpty()) {
        std::fprintf(stderr, "bench-visualizacao: the demo label did not render cleanly\n");
        return 1;
    }
    std::vector<double> tempos;
    QElapsedTimer relogio;
    for (int i = 0; i < kRodadas; ++i) {
        relogio.start();
        const TEtiquetaVisualizada etiqueta = visualizador.RenderizaEtiqueta(zpl);
        tempos.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
        if (etiqueta.imagem.isNull()) return 1;
    }
    std::sort(tempos.begin(), tempos.end());
    const double mediana = tempos[tempos.size() / 2];
    std::printf(
        "label picture, demo stock label 800x800 dots at 203 dpi: median %.2f ms, p90 %.2f ms, "
        "max %.2f ms (target median <= %.0f ms)\n",
        mediana, tempos[tempos.size() * 9 / 10], tempos.back(), kLimiteMs);
    return mediana <= kLimiteMs ? 0 : 1;
}
