// A station's scale reading fed 1,000 frames per second through a real pseudo-terminal (serial
// port, framer, LeituraGenerica with TempoEspera 0 and 20 ms): every frame handled, the backlog
// bounded, and the display on the latest weight right after the last frame. Exits non-zero when
// a target is missed.

#include "devices/U_DispositivosEstacao.h"
#include "devices/U_MapaPortas.h"
#include "devices/U_RotinaBalanca.h"
#include "stations/U_PerfilEstacao.h"
#include "tests/stations/EstacaoTeste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// The workstation frame whose weight in grams is the frame's sequence (below 1,000,000).
QString quadro(int sequencia) {
    // Dividing by 1000.0 gives the weight three decimals: sequence 1234 becomes 1.234.
    return QuadroEstacao(sequencia / 1000.0);
}

bool benchEstacao(int tempoEspera, int segundos) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    // The slave side can be opened only after grantpt and unlockpt, so both come before its name
    // is used.
    grantpt(master);
    unlockpt(master);
    char nome[128] = {};
    if (ptsname_r(master, nome, sizeof nome) != 0) return 1;
    const QString caminho = QString::fromLocal8Bit(nome);
    // The pseudo-terminal's path can differ on each run, so COM1 is mapped to it here, before
    // AbreBalanca opens the port.
    DefineMapaPortas({{QStringLiteral("COM1"), caminho}});

    const TParametrizacaoPeriferico p = BalancaSerialEstacao(QStringLiteral("COM1"), 115200);
    TDispositivosEstacao d;
    d.Configura(p);
    TBalanca balanca;
    ConfiguraBalanca(balanca, p);
    EstacaoTeste estacao;
    qint64 exibicoes = 0;
    estacao.aoMostrar = [&] { ++exibicoes; };
    estacao.estado.Pesando = true;
    TLeituraGenerica leitura(estacao, balanca, PerfilEstacao(TTipoEstacao::Quarteio).leitura);
    leitura.setTempoEspera(tempoEspera);
    qint64 recebidas = 0;
    QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca, [&](const QString& m) {
        ++recebidas;
        leitura.LeituraGenerica(m);
    });
    if (!d.AbreBalanca(false)) {
        std::printf("station: cannot open %s\n", qPrintable(caminho));
        return false;
    }

    // The scale: 1,000 frames per second on its own thread, on an absolute clock.
    const int total = 1000 * segundos;
    // Set by the writer thread and polled by the main loop, hence atomic.
    std::atomic<bool> terminou{false};
    std::thread escritor([&] {
        timespec proximo{};
        clock_gettime(CLOCK_MONOTONIC, &proximo);
        for (int i = 1; i <= total; ++i) {
            const QByteArray q = quadro(i).toLatin1();
            (void)!::write(master, q.constData(), q.size());
            // Each deadline is 1 ms after the previous deadline, not after the wake-up, so delays
            // don't add up. tv_nsec must stay below one second: 999,500,000 + 1,000,000 =
            // 1,000,500,000 becomes 500,000 with one more second.
            proximo.tv_nsec += 1'000'000;
            if (proximo.tv_nsec >= 1'000'000'000) {
                proximo.tv_nsec -= 1'000'000'000;
                ++proximo.tv_sec;
            }
            // A deadline already past returns at once, so a late writer catches up in a burst.
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &proximo, nullptr);
        }
        terminou = true;
    });

    qsizetype maiorFila = 0;
    QElapsedTimer relogio;
    relogio.start();
    // Frames are handled on this thread while the writer runs; the backlog is sampled after each
    // round of events.
    while (!terminou) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        maiorFila = qMax(maiorFila, leitura.pendentes());
        QThread::usleep(200);
    }
    // Joining first means every frame has been written when fimEscrita is taken.
    escritor.join();
    const qint64 fimEscrita = relogio.elapsed();
    const QString ultimo = FormataPeso(total / 1000.0);
    // Drains what is still queued, for at most 2 s, so a lost last frame ends in a failed result
    // instead of an endless wait.
    while (estacao.bruto != ultimo && relogio.elapsed() - fimEscrita < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        maiorFila = qMax(maiorFila, leitura.pendentes());
    }
    const qint64 atraso = relogio.elapsed() - fimEscrita;
    d.FechaBalanca();
    ::close(master);
    // At one frame per ms the limits scale with the wait: TempoEspera 20 allows 2 * (20 + 20) = 80
    // pending messages and 120 ms of delay; 0 allows 40 and 100 ms.
    const bool ok = recebidas == total && exibicoes == total && estacao.bruto == ultimo &&
                    maiorFila <= 2 * (tempoEspera + 20) && atraso <= tempoEspera + 100;
    std::printf(
        "station, TempoEspera %d ms: %d frames sent at 1000/s, %lld received, %lld parsed; largest "
        "backlog %lld "
        "messages; display on the last weight %lld ms after the last frame: %s\n",
        tempoEspera, total, static_cast<long long>(recebidas), static_cast<long long>(exibicoes),
        static_cast<long long>(maiorFila), static_cast<long long>(atraso), ok ? "ok" : "FAILED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;  // PORT.INI of this run
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    bool ok = benchEstacao(0, 5);
    // The call stands left of && so the 20 ms run happens even if the first one failed.
    ok = benchEstacao(20, 5) && ok;
    return ok ? 0 : 1;
}
