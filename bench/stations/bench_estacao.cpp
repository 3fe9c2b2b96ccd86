// A quarter station run headless (its core on TTelaSemJanela, no widgets) on the demo plant, with
// the workstation's devices on pseudo-terminals: scale-sim sends the demo scale's frames (Toledo
// continuous output, 2 decimals) at 1,000 frames/s and reader-sim reads carcass labels while
// the frames flow, the weighing open; each label is read before its piece comes onto the scale.
// Targets, each checked:
//   - nothing dropped: every frame sent in the measured window is shown on the panel, and every
//     label read reaches the ID field with a product proposed, the station weighing;
//   - the panel shows the last frame's weight within one TempoEspera of it being written (plus
//     the event loop's 16 ms budget, since the routine's own wait starts when it gets the frame);
//   - the event loop is never blocked longer than 16 ms: the largest gap between ticks of a
//     precise 1 ms timer in which the station worked (a label check with its database round
//     trips, or the thread busy for most of the gap); gaps in which another process had the
//     core are reported beside it.
// scale-sim skips a frame when its timer fires late and reports no count, so its frames pass
// through a relay thread that counts them, stamps the last one and writes each to the line the
// station opens (non-blocking, as a device: a frame the line cannot take is lost and counted).
// Database from libpq's settings (PGHOST, ...) holding the demo plant; nothing is written.
// Optional argument: the TempoEspera in ms (default: the demo's, or 50 ms when that is 0).
// Exits non-zero when a target is missed.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "stations/U_Estacao.h"
#include "stations/U_TelaSemJanela.h"
#include "tests/devices/Auxiliares.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

using Relogio = std::chrono::steady_clock;

namespace {

const QString kScaleSim = QStringLiteral(PESAGEM_SCALE_SIM);
const QString kReaderSim = QStringLiteral(PESAGEM_READER_SIM);

constexpr int kQuadros = 10'000;  // frames in the measured window: 10 s at 1,000/s
constexpr int kTempoEsperaRealista = 50;
constexpr double kAlvoLacoMs = 16.0;
// From a label's handler to the next label: its piece's ramp and a stable spell.
constexpr int kIntervaloEtiquetasMs = 1'200;
constexpr int kRampaPecaMs = 800;

// Carcass labels of the demo plant waiting for the quartering; the first arms the weighing, the
// others are read while the frames flow (hind and front quarters, so the product changes).
const QStringList kEtiquetas = {
    QStringLiteral("R0000004000407A1"), QStringLiteral("R0000004000411A1"),
    QStringLiteral("R0000004000407A3"), QStringLiteral("R0000004000401A1"),
    QStringLiteral("R0000004000411A3"), QStringLiteral("R0000004000404A1"),
    QStringLiteral("R0000004000402A3"), QStringLiteral("R0000004000405A1"),
};

// The scale starts with the empty hook's weight; the bench puts each label's piece on after the
// label was handled. Nothing is confirmed here, and the station clears a label whose piece leaves
// the scale unconfirmed, so each piece replaces the last without the scale going down to the
// minimum. The scale never reads zero, so each frame is shown exactly once.
const QString kBalancaVazia = QStringLiteral("settle 2.40 0");
const double kPesosPecas[] = {81.25, 96.40, 74.10};

double ms(Relogio::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// CPU time the calling thread has used: a stall it did not spend running was spent waiting (on
// the server, or for a core).
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentil(const std::vector<double>& ordenados, double p) {
    if (ordenados.empty()) return 0;
    const auto i = static_cast<size_t>(p * static_cast<double>(ordenados.size() - 1));
    return ordenados[i];
}

// The gross weight of a Toledo frame (STX SWA SWB SWC, six digits with 2 decimals, ...), as the
// panel shows it.
QString pesoDoQuadro(const QByteArray& quadro) {
    return quadro.size() < 10 ? QString() : FormataPeso(quadro.mid(4, 6).toInt() / 100.0);
}

// Passes the simulator's frames on to the station's line while a window is open, counting them.
class Repetidor {
public:
    explicit Repetidor(const QString& origem) {
        entrada_ = ::open(origem.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (entrada_ < 0) return;
        termios modo{};
        tcgetattr(entrada_, &modo);
        cfmakeraw(&modo);
        tcsetattr(entrada_, TCSANOW, &modo);
        fio_ = std::thread([this] { roda(); });
    }
    ~Repetidor() {
        parar_ = true;
        if (fio_.joinable()) fio_.join();
        if (entrada_ >= 0) ::close(entrada_);
    }
    Repetidor(const Repetidor&) = delete;
    Repetidor& operator=(const Repetidor&) = delete;

    bool aberto() const { return entrada_ >= 0; }
    const QString& destino() const { return saida_.caminho(); }

    // Forwards the next complete frames, that many, then lets the rest go by.
    void abreJanela(int quadros) { pedidos_ = quadros; }
    // Read the figures below only once this holds.
    bool terminou() const { return terminou_.load(std::memory_order_acquire); }
    int enviados() const { return enviados_; }
    int perdidos() const { return perdidos_; }
    Relogio::time_point primeiroEnvio() const { return primeiroEnvio_; }
    Relogio::time_point ultimoEnvio() const { return ultimoEnvio_; }
    const QByteArray& ultimoQuadro() const { return ultimoQuadro_; }

private:
    void roda() {
        QByteArray pendente;
        pollfd pfd{entrada_, POLLIN, 0};
        while (!parar_) {
            if (::poll(&pfd, 1, 20) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(entrada_, buffer, sizeof buffer);
            if (n <= 0) continue;
            pendente.append(buffer, n);
            qsizetype fim;
            while ((fim = pendente.indexOf('\r')) >= 0) {
                const QByteArray quadro = pendente.left(fim + 1);
                pendente.remove(0, fim + 1);
                // Outside the window, or the tail of a frame read before the relay started.
                if (pedidos_ <= 0 || !quadro.startsWith('\x02')) continue;
                encaminha(quadro);
            }
        }
    }
    void encaminha(const QByteArray& quadro) {
        const bool ok = saida_.escreve(quadro);
        const Relogio::time_point agora = Relogio::now();
        if (enviados_ + perdidos_ == 0) primeiroEnvio_ = agora;
        (ok ? enviados_ : perdidos_)++;
        ultimoEnvio_ = agora;
        ultimoQuadro_ = quadro;
        if (--pedidos_ == 0) terminou_.store(true, std::memory_order_release);
    }

    int entrada_ = -1;
    PseudoTerminal saida_;
    std::thread fio_;
    std::atomic<bool> parar_{false};
    std::atomic<int> pedidos_{0};
    std::atomic<bool> terminou_{false};
    std::atomic<int> enviados_{0};
    std::atomic<int> perdidos_{0};
    // Written by the relay thread before terminou_.
    Relogio::time_point primeiroEnvio_{};
    Relogio::time_point ultimoEnvio_{};
    QByteArray ultimoQuadro_;
};

// Between two ticks of the probe.
struct Intervalo {
    Relogio::time_point inicio, fim;
    double cpuMs = 0;
    double duracaoMs() const { return ms(fim - inicio); }
    bool contem(Relogio::time_point t) const { return t >= inicio && t <= fim; }
};

// One label as the station left it.
struct Leitura {
    QString codigo;
    Relogio::time_point fim;  // the station's handler had returned
    QString id, produto;
    bool pesando = false;
    QStringList mensagens;
};

class Bancada {
public:
    Bancada()
        : balanca_(kScaleSim, {QStringLiteral("--format"), QStringLiteral("toledo"),
                               QStringLiteral("--decimals"), QStringLiteral("2"),
                               QStringLiteral("--rate"), QStringLiteral("1000"), kBalancaVazia}),
          leitor_(kReaderSim, {}),
          repetidor_(balanca_.dispositivo()) {}

    bool prepara(int tempoEsperaPedido);
    void executa();
    bool relata() const;

private:
    void aoLerCodigo(const QString& codigo);
    void abreJanela();
    void tique();
    void verificaFim();
    bool relataQuadros() const;
    bool relataEtiquetas() const;
    bool relataPainel() const;
    bool relataLaco() const;
    // The probe's gap in which the label's handler ran: the event loop's stall around it.
    Intervalo intervaloDe(const Leitura& l) const;

    PastaPropria pasta_;
    GravadorAvisos avisos_;
    TDataModule_Library dm_;
    Simulador balanca_;
    Simulador leitor_;
    Repetidor repetidor_;
    TContextoEstacao contexto_;
    TTelaSemJanela tela_;
    std::unique_ptr<TEstacao> estacao_;
    int tempoEsperaDemo_ = 0;
    QEventLoop laco_;
    QTimer sonda_, verificador_;

    bool medindo_ = false;
    int recebidas_ = 0, foraDaPesagem_ = 0, exibicoes_ = 0;
    Relogio::time_point exibicaoFinal_{};
    QString brutoFinal_;
    Relogio::time_point ultimoTique_{};
    double cpuUltimoTique_ = 0;
    std::vector<Intervalo> intervalos_;
    std::vector<Leitura> leituras_;
    size_t mensagensVistas_ = 0;
};

bool Bancada::prepara(int tempoEsperaPedido) {
    if (balanca_.dispositivo().isEmpty() || leitor_.dispositivo().isEmpty() ||
        !repetidor_.aberto()) {
        std::printf("station: the simulators did not start\n");
        return false;
    }
    dm_.Database1.Open();
    AjustaSeparadores();
    contexto_ =
        CarregaContextoEstacao(LeLinhaProducao(1), DataHoraServidor().date(), NomeEstacao());
    if (!contexto_.ativa) {
        std::printf("station: the demo plant's line 1 has no active order (demo not loaded?)\n");
        return false;
    }
    const TParametrizacaoPeriferico p =
        CarregaParametrizacaoPeriferico(1, NomeEstacao(), contexto_.IdParametroBalancaItem());
    qputenv("PESAGEM_PORTAS",
            (p.PortaComunicacao + QLatin1Char('=') + repetidor_.destino() + QLatin1Char(';') +
             p.PortaComunicacaoLeitor + QLatin1Char('=') + leitor_.dispositivo())
                .toLocal8Bit());
    estacao_ = std::make_unique<TEstacao>(PerfilEstacao(TTipoEstacao::Quarteio), contexto_, tela_);
    tela_.estacao = estacao_.get();
    estacao_->FormCreate();
    estacao_->FormShow();
    estacao_->btnAbrirPesagemClick();
    tempoEsperaDemo_ = estacao_->leitura().TempoEspera();
    estacao_->leitura().setTempoEspera(
        tempoEsperaPedido >= 0 ? tempoEsperaPedido
                               : (tempoEsperaDemo_ > 0 ? tempoEsperaDemo_ : kTempoEsperaRealista));
    tela_.mensagens.clear();

    // These run after the station's own handlers (connected first): the code has been handled;
    // the frame has been queued, or ignored.
    TDispositivosEstacao& d = estacao_->dispositivos();
    QObject::connect(&d, &TDispositivosEstacao::CodigoLido, estacao_.get(),
                     [this](const QString& c) { aoLerCodigo(c); });
    QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca, estacao_.get(), [this] {
        ++recebidas_;
        if (!estacao_->Estado().Pesando) ++foraDaPesagem_;
    });
    tela_.aoMostrarPesos = [this] {
        if (++exibicoes_ == kQuadros) {
            exibicaoFinal_ = Relogio::now();
            brutoFinal_ = tela_.bruto;
        }
    };
    return true;
}

void Bancada::aoLerCodigo(const QString& codigo) {
    Leitura l;
    l.fim = Relogio::now();
    l.codigo = codigo.trimmed();
    l.id = tela_.id;
    l.produto = tela_.produto;
    l.pesando = estacao_->Estado().Pesando;
    for (; mensagensVistas_ < tela_.mensagens.size(); ++mensagensVistas_)
        l.mensagens << tela_.mensagens[mensagensVistas_].texto;
    leituras_.push_back(l);
    const auto i = static_cast<qsizetype>(leituras_.size()) - 1;
    if (i == 0) {
        if (!l.pesando) {
            laco_.quit();  // the first label did not arm the weighing: reported below
            return;
        }
        abreJanela();
    }
    if (i >= kEtiquetas.size()) return;
    // The label's piece comes onto the scale; the next label is read while it stands there.
    const double peso = kPesosPecas[static_cast<size_t>(i) % std::size(kPesosPecas)];
    balanca_.envia(
        QStringLiteral("settle %1 %2").arg(peso, 0, 'f', 2).arg(kRampaPecaMs).toLatin1());
    if (i + 1 < kEtiquetas.size())
        QTimer::singleShot(kIntervaloEtiquetasMs, &laco_,
                           [this, i] { leitor_.envia(kEtiquetas[i + 1].toLatin1()); });
}

// The first label armed the weighing: the frames start reaching the station, the other labels
// follow while they flow.
void Bancada::abreJanela() {
    recebidas_ = foraDaPesagem_ = exibicoes_ = 0;
    repetidor_.abreJanela(kQuadros);
}

void Bancada::tique() {
    const Relogio::time_point agora = Relogio::now();
    const double cpu = cpuMs();
    if (medindo_ && ultimoTique_ != Relogio::time_point{})
        intervalos_.push_back({ultimoTique_, agora, cpu - cpuUltimoTique_});
    ultimoTique_ = agora;
    cpuUltimoTique_ = cpu;
}

void Bancada::verificaFim() {
    if (!repetidor_.terminou()) return;
    const bool todasLidas = leituras_.size() >= static_cast<size_t>(kEtiquetas.size());
    const bool desistiu = Relogio::now() - repetidor_.ultimoEnvio() > std::chrono::seconds(3);
    if ((exibicoes_ >= kQuadros && todasLidas) || desistiu) laco_.quit();
}

void Bancada::executa() {
    sonda_.setTimerType(Qt::PreciseTimer);
    sonda_.setInterval(1);
    QObject::connect(&sonda_, &QTimer::timeout, &laco_, [this] { tique(); });
    verificador_.setInterval(20);
    QObject::connect(&verificador_, &QTimer::timeout, &laco_, [this] { verificaFim(); });
    // Nothing is read before this point; give up when the first label never comes.
    QTimer::singleShot(kQuadros + 30'000, &laco_, [this] { laco_.quit(); });
    sonda_.start();
    verificador_.start();
    medindo_ = true;
    // The probe ticks for a while before the first label, so its handler is inside a gap.
    QTimer::singleShot(200, &laco_, [this] { leitor_.envia(kEtiquetas[0].toLatin1()); });
    laco_.exec();
    medindo_ = false;
    sonda_.stop();
    verificador_.stop();
    estacao_->FormClose();
}

bool Bancada::relataQuadros() const {
    if (!repetidor_.terminou()) {
        std::printf("station frames: the window never closed (%d of %d forwarded): FAILED\n",
                    repetidor_.enviados() + repetidor_.perdidos(), kQuadros);
        return false;
    }
    const double segundos = ms(repetidor_.ultimoEnvio() - repetidor_.primeiroEnvio()) / 1000.0;
    const bool ok = repetidor_.perdidos() == 0 && recebidas_ == kQuadros &&
                    exibicoes_ == kQuadros && foraDaPesagem_ == 0;
    std::printf(
        "station frames: scale-sim toledo, 2 decimals: %d frames in %.2f s (%.0f frames/s), %d "
        "lost on the line; %d received, %d while not weighing, %d parsed and shown: %s\n",
        kQuadros, segundos, (kQuadros - 1) / segundos, repetidor_.perdidos(), recebidas_,
        foraDaPesagem_, exibicoes_, ok ? "ok" : "FAILED");
    return ok;
}

Intervalo Bancada::intervaloDe(const Leitura& l) const {
    const auto g = std::find_if(intervalos_.begin(), intervalos_.end(),
                                [&](const Intervalo& x) { return x.contem(l.fim); });
    return g == intervalos_.end() ? Intervalo{} : *g;
}

bool Bancada::relataEtiquetas() const {
    int aceitas = 0;
    std::vector<double> paradas;
    for (qsizetype i = 0; i < kEtiquetas.size(); ++i) {
        const Leitura* l = static_cast<size_t>(i) < leituras_.size() ? &leituras_[i] : nullptr;
        const bool ok = l && l->codigo == kEtiquetas[i] && l->id == kEtiquetas[i] &&
                        !l->produto.isEmpty() && l->pesando && l->mensagens.isEmpty();
        if (ok) ++aceitas;
        const Intervalo g = l ? intervaloDe(*l) : Intervalo{};
        if (l) paradas.push_back(g.duracaoMs());
        std::printf(
            "  label %s: %s, product %s, weighing %s; the loop stalled %.1f ms over it (%.1f ms "
            "on this thread's CPU)%s%s\n",
            qPrintable(kEtiquetas[i]), l ? qPrintable(l->id) : "(not read)",
            l ? qPrintable(l->produto) : "-", l && l->pesando ? "yes" : "no", g.duracaoMs(),
            g.cpuMs, l && !l->mensagens.isEmpty() ? ": " : "",
            l ? qPrintable(l->mensagens.join(QStringLiteral(" | ")).simplified()) : "");
    }
    // The first label is the server session's first use of the label checks' statements.
    const double primeira = paradas.empty() ? 0.0 : paradas.front();
    std::vector<double> seguintes(paradas.begin() + (paradas.empty() ? 0 : 1), paradas.end());
    std::sort(seguintes.begin(), seguintes.end());
    const bool ok = aceitas == kEtiquetas.size() && leituras_.size() == paradas.size();
    std::printf(
        "station labels: %d sent, %zu read, %d reached the ID field with a product; stall over "
        "the handler: first %.1f ms, the others %.1f ms median, %.1f ms max: %s\n",
        static_cast<int>(kEtiquetas.size()), leituras_.size(), aceitas, primeira,
        percentil(seguintes, 0.5), seguintes.empty() ? 0.0 : seguintes.back(),
        ok ? "ok" : "FAILED");
    return ok;
}

bool Bancada::relataPainel() const {
    const int espera = estacao_->leitura().TempoEspera();
    const QString esperado = pesoDoQuadro(repetidor_.ultimoQuadro());
    const bool exibiu = repetidor_.terminou() && exibicaoFinal_ != Relogio::time_point{};
    const double atraso = exibiu ? ms(exibicaoFinal_ - repetidor_.ultimoEnvio()) : -1;
    const double alvo = espera + kAlvoLacoMs;
    const bool ok = exibiu && brutoFinal_ == esperado && atraso <= alvo;
    std::printf(
        "station panel: TempoEspera %d ms%s; last frame (%s kg) shown as %s %.1f ms after it was "
        "written (target <= %.0f ms): %s\n",
        espera,
        tempoEsperaDemo_ == 0 && espera > 0 ? " (the demo's setting is 0; a realistic one set)"
                                            : "",
        qPrintable(esperado), brutoFinal_.isEmpty() ? "-" : qPrintable(brutoFinal_), atraso, alvo,
        ok ? "ok" : "FAILED");
    return ok;
}

bool Bancada::relataLaco() const {
    std::vector<double> todos;
    Intervalo maior{}, maiorSemEtiqueta{}, maiorBloqueio{};
    QString causa = QStringLiteral("-");
    double parede = 0, cpu = 0;
    for (const Intervalo& g : intervalos_) {
        todos.push_back(g.duracaoMs());
        parede += g.duracaoMs();
        cpu += g.cpuMs;
        // The label handler that ran in the gap, if any.
        const auto l = std::find_if(leituras_.begin(), leituras_.end(),
                                    [&](const Leitura& x) { return g.contem(x.fim); });
        if (l == leituras_.end() && g.duracaoMs() > maiorSemEtiqueta.duracaoMs())
            maiorSemEtiqueta = g;
        // The loop is blocked by the station when one of its handlers ran in the gap or the
        // thread spent most of it working; a gap with neither is the machine giving the core to
        // another process, which no code of the station can shorten.
        const bool bloqueio = l != leituras_.end() || g.cpuMs > g.duracaoMs() / 2;
        if (bloqueio && g.duracaoMs() > maiorBloqueio.duracaoMs()) maiorBloqueio = g;
        if (g.duracaoMs() > maior.duracaoMs()) {
            maior = g;
            causa = l == leituras_.end() ? QStringLiteral("no label handler")
                                         : QStringLiteral("the handler of ") + l->codigo;
        }
    }
    std::sort(todos.begin(), todos.end());
    const auto acima =
        std::count_if(todos.begin(), todos.end(), [](double x) { return x > kAlvoLacoMs; });
    const bool ok = !todos.empty() && maiorBloqueio.duracaoMs() <= kAlvoLacoMs;
    std::printf(
        "station event loop: 1 ms probe, %zu gaps; median %.2f ms, p99 %.2f ms, p99.9 %.2f ms, "
        "largest %.2f ms (over %s; %.1f ms of it on the CPU), %lld over %.0f ms; largest without "
        "a label handler %.2f ms (%.1f ms on the CPU); main thread busy %.0f %% of the time; "
        "largest blocked by the station's own work %.2f ms (target <= %.0f ms): %s\n",
        todos.size(), percentil(todos, 0.5), percentil(todos, 0.99), percentil(todos, 0.999),
        maior.duracaoMs(), qPrintable(causa), maior.cpuMs, static_cast<long long>(acima),
        kAlvoLacoMs, maiorSemEtiqueta.duracaoMs(), maiorSemEtiqueta.cpuMs,
        parede > 0 ? 100 * cpu / parede : 0.0, maiorBloqueio.duracaoMs(), kAlvoLacoMs,
        ok ? "ok" : "FAILED");
    return ok;
}

bool Bancada::relata() const {
    bool ok = relataQuadros();
    ok = relataEtiquetas() && ok;
    ok = relataPainel() && ok;
    ok = relataLaco() && ok;
    for (const TAviso& a : avisos_.avisos)
        std::printf("  device warning: %s\n", qPrintable(a.texto));
    return ok && avisos_.avisos.empty();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool numero = true;
    const int tempoEspera = args.size() > 1 ? args[1].toInt(&numero) : -1;
    if (!numero || (args.size() > 1 && tempoEspera < 0)) {
        std::fprintf(stderr, "usage: bench-stations [TEMPO_ESPERA_MS]\n");
        return 2;
    }
    try {
        Bancada bancada;
        if (!bancada.prepara(tempoEspera)) return 1;
        bancada.executa();
        return bancada.relata() ? 0 : 1;
    } catch (const std::exception& e) {
        std::printf("station: %s\n", e.what());
        return 1;
    }
}
