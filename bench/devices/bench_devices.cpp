// Scale reading throughput: processarString alone on one core, frames per second (target
// >= 1,000,000). The station fed through a pseudo-terminal is bench/stations/bench_leitura.cpp.
// Exits non-zero when the target is missed.

#include "devices/U_RotinaBalanca.h"
#include "tests/support/QuadroEstacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// The workstation frame whose weight in grams is the frame's sequence (below 1,000,000).
QString quadro(int sequencia) {
    return QuadroEstacao(sequencia / 1000.0);
}

bool benchProcessarString() {
    TBalanca b;
    ConfiguraBalancaEstacao(b);
    QStringList quadros;
    for (int i = 0; i < 64; ++i) quadros << quadro(i * 7919 + 123);
    quadros << QStringLiteral(
                   "\x02"
                   "012,34M\x03")
            << QStringLiteral(
                   "\x02"
                   "01.234S\r\n\x03");
    const int n = 5'000'000;
    double soma = 0;
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < n; ++i) {
        b.processarString(quadros[i % quadros.size()]);
        soma += b.Peso() + (b.PesoEstavel() ? 1 : 0);
    }
    const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    const double porSegundo = n / segundos;
    std::printf(
        "processarString: %d frames in %.3f s = %.0f frames/s (%.0f ns/frame; checksum %.1f)\n", n,
        segundos, porSegundo, 1e9 / porSegundo, soma);
    return porSegundo >= 1'000'000;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return benchProcessarString() ? 0 : 1;
}
