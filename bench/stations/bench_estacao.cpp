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
//     core are reported beside it;
//   - a confirmation never freezes the station: after the labels, pieces of carcasses of the
//     bench's own are weighed one by one (the label read, the piece onto the scale, F5 on the
//     headless screen once the confirmation is released, the piece off) and the largest gap of
//     the probe from F5 to the next label in which the station worked (the handler's gap: the
//     statements, the grid refresh, the label handed to the generator; or a later one the
//     thread was busy for) stays under 50 ms in every round; the label reached the printer.
// scale-sim skips a frame when its timer fires late and reports no count, so its frames pass
// through a relay thread that counts them, stamps the last one and writes each to the line the
// station opens (non-blocking, as a device: a frame the line cannot take is lost and counted).
// Database from libpq's settings (PGHOST, ...) holding the demo plant; the confirmations add
// carcasses of their own (the next free ones of the bench's range, so a run can be repeated).
// Optional argument: the TempoEspera in ms (default: the demo's, or 50 ms when that is 0).
// Exits non-zero when a target is missed.

#include "core/Query.h"
#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_GeradoresEtiqueta.h"
#include "stations/U_Estacao.h"
#include "stations/U_TelaSemJanela.h"
#include "tests/devices/Auxiliares.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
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

// The confirmations: rounds, each a hind quarter of a carcass of the bench's own.
constexpr int kRodadasConfirmacao = 20;
constexpr double kAlvoConfirmacaoMs = 50.0;
// From a confirmation to the next label: the piece is taken off the hook, the next one comes.
constexpr int kIntervaloConfirmacoesMs = 1'000;
constexpr int kRampaSaidaMs = 300;
// A round whose confirmation is never released is given up (and reported) after this.
constexpr int kLimiteRodadaMs = 8'000;
// The bench's carcasses: records from kBaseRegistro + 1, their carcass weighings from
// kBasePesagem + 1 (ranges the plants and the other benchmarks leave free).
constexpr qint64 kBaseRegistro = 4'600'000;
constexpr qint64 kBasePesagem = 60'000;
constexpr qint64 kFaixaCarcacas = 100'000;

// Carcass labels of the demo plant waiting for the quartering; the first arms the weighing, the
// others are read while the frames flow (hind and front quarters, so the product changes).
const QStringList kEtiquetas = {
    QStringLiteral("R0000004000407A1"), QStringLiteral("R0000004000411A1"),
    QStringLiteral("R0000004000407A3"), QStringLiteral("R0000004000401A1"),
    QStringLiteral("R0000004000411A3"), QStringLiteral("R0000004000404A1"),
    QStringLiteral("R0000004000402A3"), QStringLiteral("R0000004000405A1"),
};

// The scale starts with the empty hook's weight; the bench puts each label's piece on after the
// label was handled. Nothing is confirmed while the labels are read, and the station clears a
// label whose piece leaves the scale unconfirmed, so each piece replaces the last without the scale
// going down to the minimum. The scale never reads zero, so each frame is shown exactly once.
const QString kBalancaVazia = QStringLiteral("settle 2.40 0");
const double kPesosPecas[] = {81.25, 96.40, 74.10};
// The confirmed pieces: the bench's carcasses weigh 160 kg a side, so each hind quarter is
// within the carcass guard's share of its side.
const double kPesosConfirmados[] = {78.60, 81.25, 74.10};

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

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return percentil(v, 0.5);
}

// Bulls slaughtered yesterday, classified, waiting for the quartering: :n carcasses from record
// :registro + 1, their carcass weighings from :pesagem + 1.
const QString kSqlRegistros = QStringLiteral(
    "insert into vorta_pec.registro_abate (id_registro_abate, codigo_empresa, id_lote_abate, "
    "  data_abate, sequencia_abate, id_especie, sexo, cracha, id_linha_abate, id_linha_abate_b) "
    "select :registro::bigint + n, 1, 41, current_date - 1, :pesagem::bigint + n, 1, 'M', "
    "       'B' || (:registro::bigint + n), 1, 2 "
    "  from generate_series(1, :n::integer) n");
const QString kSqlPesagensCarcaca = QStringLiteral(
    "insert into vorta_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, data_pesagem, "
    "  peso1, peso2, sequencial_produto_carcaca_1, sequencial_produto_carcaca_2, usuario) "
    "select :pesagem::bigint + n, :registro::bigint + n, localtimestamp, 160, 160, 11, 11, "
    "       'pesagem' "
    "  from generate_series(1, :n::integer) n");
const QString kSqlLigaPesagens = QStringLiteral(
    "update vorta_pec.registro_abate set id_carcaca_pesagem = id_registro_abate - "
    ":registro::bigint + :pesagem::bigint "
    " where id_registro_abate between :registro::bigint + 1 and :registro::bigint + :n::integer");
// The bench's carcasses of earlier runs on this database.
const QString kSqlUltimoRegistro = QStringLiteral(
    "select coalesce(max(id_registro_abate), :base::bigint) from vorta_pec.registro_abate "
    " where id_registro_abate > :base::bigint and id_registro_abate <= :fim::bigint");
// The year's line address holds far more standing pieces than its positions (the generator
// fills it without the stations' checks): room for the bench's pieces.
const QString kSqlCapacidade = QStringLiteral(
    "update vorta_mat.endereco_almoxarifado e set numero_posicoes = t.pecas + 1000 "
    "  from (select coalesce(sum(pecas_soltas), 0) pecas from vorta_pcp.total_endereco_produto "
    "         where id_endereco_almoxarifado = :endereco::integer) t "
    " where e.id_endereco_almoxarifado = :endereco::integer "
    "   and e.numero_posicoes < t.pecas + 1000");
// Room in the line's order for the bench's pieces, which runs on one database add up to.
const QString kSqlQuantidade = QStringLiteral(
    "update vorta_pcp.item_tabela_pcp i set quantidade_produzir = i.quantidade_produzir + :n "
    " where i.id_tabela_pcp = :ordem::integer and i.tipo_unidade_medida = 'U' "
    "   and i.quantidade_produzir - (select count(*) from vorta_pcp.lote_entrada l "
    "                                 where l.id_tabela_pcp = i.id_tabela_pcp "
    "                                   and l.sequencial_produto = i.sequencial_produto "
    "                                   and l.quarteio = 1) < :n");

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
    // Forwards every frame from now on; the figures below then keep changing.
    void abreSemFim() { pedidos_ = INT_MAX; }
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

// The headless screen, telling the bench when the confirmation is released and when the grids
// are refreshed.
class TelaBancada : public TTelaSemJanela {
public:
    std::function<void()> aoLiberar;  // the confirmation was not released and now is
    Relogio::time_point inicioGrade{}, fimGrade{};

    void LiberaConfirmacao(bool liberar) override {
        const bool liberou = liberar && !ConfirmacaoLiberada();
        TTelaSemJanela::LiberaConfirmacao(liberar);
        if (liberou && aoLiberar) aoLiberar();
    }
    void AtualizaGrade() override {
        inicioGrade = Relogio::now();
        TTelaSemJanela::AtualizaGrade();
        fimGrade = Relogio::now();
    }
};

// A statement as the component sent it (from its statement log).
struct Marca {
    Relogio::time_point quando;
    bool daTela = false;  // sent from the screen thread, not by a label job
    std::string texto;
};

// A handler's run on the screen thread, and its grids' refresh inside it (none: both unset).
struct Trecho {
    Relogio::time_point inicio, fim;
    Relogio::time_point inicioGrade{}, fimGrade{};
    bool temGrade() const { return inicioGrade != Relogio::time_point{}; }
};

// One confirmation round: its label, F5 and what the station did.
struct Confirmacao {
    QString codigo;
    bool lida = false;      // the label reached the ID field with a product, the station weighing
    bool liberada = false;  // the confirmation was released: F5 was pressed
    bool gravada = false;   // the handler stored it without a message
    Relogio::time_point inicio{}, fim{};            // F5; the handler had returned
    Relogio::time_point fimRodada{};                // the next label was sent, or the rounds ended
    Relogio::time_point inicioGrade{}, fimGrade{};  // the grids' refresh inside the handler
    double cpuMs = 0;                               // the screen thread's, in the handler
    QStringList mensagens;
    Trecho trecho() const { return {inicio, fim, inicioGrade, fimGrade}; }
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
    enum class Fase { Leituras, Confirmacoes };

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

    // The confirmations' rounds, after the labels: carcasses of the bench's own, the rounds one
    // after the other on the event loop.
    void preparaCarcacas();
    void executaConfirmacoes();
    void proximaRodada();
    void leuNaRodada(const QString& codigo);
    void confirma();
    void encerraRodada(int espera);
    bool relataConfirmacoes() const;
    // The round's stall: the largest gap from F5 to the round's end in which the station worked
    // (the handler's, or one the thread was busy for most of).
    Intervalo paradaDe(const Confirmacao& c) const;
    // Where handlers' time went: their screen-thread statements in order, the first handler's
    // time for each beside the others' median and max.
    void relataComandos(const char* titulo, const std::vector<Trecho>& trechos) const;
    // The screen thread's statements in a handler, each timed to the next one, the grids'
    // refresh or the handler's end.
    std::vector<std::pair<const std::string*, double>> comandosDe(const Trecho& t) const;
    // The screen thread's round trips in a handler.
    int viagensDe(const Trecho& t) const;
    // The label jobs' statements sent during the handler (and during its grids' refresh).
    std::pair<int, int> comandosDosJobs(const Trecho& t) const;
    QString etiquetaDaRodada(int rodada) const;

    PastaPropria pasta_;
    GravadorAvisos avisos_;
    TDataModule_Library dm_;
    Simulador balanca_;
    Simulador leitor_;
    Repetidor repetidor_;
    QTemporaryDir pastaImpressora_;
    std::unique_ptr<TImpressoraVirtualThread> impressora_;
    TContextoEstacao contexto_;
    TelaBancada tela_;
    std::unique_ptr<TEstacao> estacao_;
    int tempoEsperaDemo_ = 0;
    QEventLoop laco_;
    QTimer sonda_, verificador_, limite_;

    Fase fase_ = Fase::Leituras;
    bool medindo_ = false;
    int recebidas_ = 0, foraDaPesagem_ = 0, exibicoes_ = 0;
    Relogio::time_point exibicaoFinal_{};
    QString brutoFinal_;
    Relogio::time_point ultimoTique_{};
    double cpuUltimoTique_ = 0;
    std::vector<Intervalo> intervalos_;
    std::vector<Leitura> leituras_;
    size_t mensagensVistas_ = 0;
    // The labels' window as the relay left it, before the confirmations' frames.
    int perdidos_ = 0;
    bool janelaTerminou_ = false;
    Relogio::time_point primeiroEnvio_{}, ultimoEnvio_{};
    QByteArray ultimoQuadro_;

    qint64 registro_ = kBaseRegistro;  // the rounds' carcasses from registro_ + 1
    std::vector<Intervalo> intervalosConfirmacao_;
    std::vector<Confirmacao> confirmacoes_;
    QTimer limiteRodada_;
    // Appended under the component's statement lock from the screen thread and the label jobs;
    // read once every job has ended.
    std::vector<Marca> marcas_;
    // The screen thread's round trips to the server (reads sent together count once), appended
    // under the same lock.
    std::vector<Relogio::time_point> viagens_;
    size_t etiquetasImpressas_ = 0;
};

bool Bancada::prepara(int tempoEsperaPedido) {
    if (balanca_.dispositivo().isEmpty() || leitor_.dispositivo().isEmpty() ||
        !repetidor_.aberto()) {
        std::printf("station: the simulators did not start\n");
        return false;
    }
    impressora_ = std::make_unique<TImpressoraVirtualThread>(pastaImpressora_.path());
    if (!impressora_->OuveTcp()) {
        std::printf("station: the virtual printer did not start\n");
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
    preparaCarcacas();
    tela_.portaImpressora = impressora_->endereco();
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
    // Every statement from here on, with the thread that sent it; kept until every label job has
    // ended (their threads call it).
    const std::thread::id tela = std::this_thread::get_id();
    dm_.Database1.StatementLog = [this, tela](const std::string& texto,
                                              const std::vector<const char*>&) {
        marcas_.push_back({Relogio::now(), std::this_thread::get_id() == tela, texto});
    };
    dm_.Database1.RoundTripLog = [this, tela] {
        if (std::this_thread::get_id() == tela) viagens_.push_back(Relogio::now());
    };

    // These run after the station's own handlers (connected first): the code has been handled;
    // the frame has been queued, or ignored.
    TDispositivosEstacao& d = estacao_->dispositivos();
    QObject::connect(&d, &TDispositivosEstacao::CodigoLido, estacao_.get(),
                     [this](const QString& c) { aoLerCodigo(c); });
    QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca, estacao_.get(), [this] {
        if (fase_ != Fase::Leituras) return;
        ++recebidas_;
        if (!estacao_->Estado().Pesando) ++foraDaPesagem_;
    });
    tela_.aoMostrarPesos = [this] {
        if (fase_ != Fase::Leituras) return;
        if (++exibicoes_ == kQuadros) {
            exibicaoFinal_ = Relogio::now();
            brutoFinal_ = tela_.bruto;
        }
    };
    return true;
}

void Bancada::aoLerCodigo(const QString& codigo) {
    if (fase_ == Fase::Confirmacoes) {
        leuNaRodada(codigo);
        return;
    }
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
        (fase_ == Fase::Leituras ? intervalos_ : intervalosConfirmacao_)
            .push_back({ultimoTique_, agora, cpu - cpuUltimoTique_});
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
    limite_.setSingleShot(true);
    QObject::connect(&limite_, &QTimer::timeout, &laco_, [this] { laco_.quit(); });
    limite_.start(kQuadros + 30'000);
    sonda_.start();
    verificador_.start();
    medindo_ = true;
    // The probe ticks for a while before the first label, so its handler is inside a gap.
    QTimer::singleShot(200, &laco_, [this] { leitor_.envia(kEtiquetas[0].toLatin1()); });
    laco_.exec();
    medindo_ = false;
    verificador_.stop();
    limite_.stop();
    janelaTerminou_ = repetidor_.terminou();
    if (janelaTerminou_) {
        perdidos_ = repetidor_.perdidos();
        primeiroEnvio_ = repetidor_.primeiroEnvio();
        ultimoEnvio_ = repetidor_.ultimoEnvio();
        ultimoQuadro_ = repetidor_.ultimoQuadro();
    }
    // The labels' measure is over; without its first label armed there is nothing to confirm.
    if (janelaTerminou_) executaConfirmacoes();
    sonda_.stop();
    // The label jobs use the station's connection and its statement log: they end first.
    AguardaGeradoresEtiqueta(60'000);
    dm_.Database1.StatementLog = nullptr;
    dm_.Database1.RoundTripLog = nullptr;
    etiquetasImpressas_ = impressora_->impressora().Recebidos().size();
    estacao_->FormClose();
}

// --- the confirmations ------------------------------------------------------------------------

void Bancada::preparaCarcacas() {
    TQuery ultimo(kDataBase, kSqlUltimoRegistro);
    ultimo.bind(QStringLiteral("base"), FieldType::Float, static_cast<double>(kBaseRegistro))
        .bind(QStringLiteral("fim"), FieldType::Float,
              static_cast<double>(kBaseRegistro + kFaixaCarcacas));
    ultimo.open();
    registro_ = static_cast<qint64>(ultimo.field(0).asFloat());
    const int carcacas = (kRodadasConfirmacao + 1) / 2;  // both sides' hind quarters
    for (const QString& sql : {kSqlRegistros, kSqlPesagensCarcaca, kSqlLigaPesagens}) {
        TQuery q(kDataBase, sql);
        q.bind(QStringLiteral("registro"), FieldType::Float, static_cast<double>(registro_))
            .bind(QStringLiteral("pesagem"), FieldType::Float,
                  static_cast<double>(kBasePesagem + registro_ - kBaseRegistro))
            .bind(QStringLiteral("n"), FieldType::Integer, carcacas);
        q.exec();
    }
    TQuery capacidade(kDataBase, kSqlCapacidade);
    capacidade.bind(QStringLiteral("endereco"), FieldType::Integer,
                    contexto_.Linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).toInt());
    capacidade.exec();
    TQuery quantidade(kDataBase, kSqlQuantidade);
    quantidade.bind(QStringLiteral("ordem"), FieldType::Integer, contexto_.id_tabela_pcp)
        .bind(QStringLiteral("n"), FieldType::Integer, kRodadasConfirmacao);
    quantidade.exec();
}

QString Bancada::etiquetaDaRodada(int rodada) const {
    // Side A, then B, of each carcass: their hind quarters.
    return QStringLiteral("R%1").arg(registro_ + 1 + rodada / 2, 13, 10, QLatin1Char('0')) +
           QLatin1Char(rodada % 2 == 0 ? 'A' : 'B') + QLatin1Char('1');
}

void Bancada::executaConfirmacoes() {
    fase_ = Fase::Confirmacoes;
    // As the line's operator does: the weighing goes to the line's address.
    tela_.endereco = contexto_.Linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    tela_.aoLiberar = [this] {
        if (fase_ != Fase::Confirmacoes || confirmacoes_.empty()) return;
        Confirmacao& c = confirmacoes_.back();
        if (!c.lida || c.liberada) return;
        c.liberada = true;
        // The operator's F5 comes as an event of its own.
        QTimer::singleShot(0, &laco_, [this] { confirma(); });
    };
    limiteRodada_.setSingleShot(true);
    QObject::connect(&limiteRodada_, &QTimer::timeout, &laco_,
                     [this] { encerraRodada(kIntervaloConfirmacoesMs); });
    // The last label's piece leaves the hook (the station clears that label), the frames flow.
    repetidor_.abreSemFim();
    balanca_.envia(QByteArrayLiteral("settle 2.40 ") + QByteArray::number(kRampaSaidaMs));
    limite_.start(kRodadasConfirmacao * (kLimiteRodadaMs + kIntervaloConfirmacoesMs) + 10'000);
    QTimer::singleShot(kIntervaloConfirmacoesMs, &laco_, [this] { proximaRodada(); });
    medindo_ = true;
    laco_.exec();
    medindo_ = false;
    limite_.stop();
    limiteRodada_.stop();
    if (!confirmacoes_.empty() && confirmacoes_.back().fimRodada == Relogio::time_point{})
        confirmacoes_.back().fimRodada = Relogio::now();
}

void Bancada::proximaRodada() {
    const Relogio::time_point agora = Relogio::now();
    if (!confirmacoes_.empty()) confirmacoes_.back().fimRodada = agora;
    if (confirmacoes_.size() >= static_cast<size_t>(kRodadasConfirmacao)) {
        laco_.quit();
        return;
    }
    Confirmacao c;
    c.codigo = etiquetaDaRodada(static_cast<int>(confirmacoes_.size()));
    confirmacoes_.push_back(c);
    mensagensVistas_ = tela_.mensagens.size();
    limiteRodada_.start(kLimiteRodadaMs);
    leitor_.envia(c.codigo.toLatin1());
}

void Bancada::leuNaRodada(const QString& codigo) {
    if (confirmacoes_.empty() || confirmacoes_.back().lida) return;
    Confirmacao& c = confirmacoes_.back();
    for (; mensagensVistas_ < tela_.mensagens.size(); ++mensagensVistas_)
        c.mensagens << tela_.mensagens[mensagensVistas_].texto;
    c.lida = codigo.trimmed() == c.codigo && tela_.id == c.codigo && !tela_.produto.isEmpty() &&
             estacao_->Estado().Pesando && c.mensagens.isEmpty();
    if (!c.lida) {
        encerraRodada(kIntervaloConfirmacoesMs);
        return;
    }
    const double peso =
        kPesosConfirmados[(confirmacoes_.size() - 1) % std::size(kPesosConfirmados)];
    balanca_.envia(
        QStringLiteral("settle %1 %2").arg(peso, 0, 'f', 2).arg(kRampaPecaMs).toLatin1());
}

void Bancada::confirma() {
    Confirmacao& c = confirmacoes_.back();
    if (!c.liberada || c.inicio != Relogio::time_point{}) return;  // the round was given up
    limiteRodada_.stop();
    const int antes = tela_.confirmacoes;
    const double cpu = cpuMs();
    c.inicio = Relogio::now();
    tela_.ClicaConfirma();
    c.fim = Relogio::now();
    c.cpuMs = cpuMs() - cpu;
    if (tela_.inicioGrade >= c.inicio) {
        c.inicioGrade = tela_.inicioGrade;
        c.fimGrade = tela_.fimGrade;
    }
    for (; mensagensVistas_ < tela_.mensagens.size(); ++mensagensVistas_)
        c.mensagens << tela_.mensagens[mensagensVistas_].texto;
    c.gravada = tela_.confirmacoes == antes + 1 && c.mensagens.isEmpty();
    encerraRodada(kIntervaloConfirmacoesMs);
}

void Bancada::encerraRodada(int espera) {
    limiteRodada_.stop();
    // The piece is taken off; the next label comes once the hook is empty.
    balanca_.envia(QByteArrayLiteral("settle 2.40 ") + QByteArray::number(kRampaSaidaMs));
    QTimer::singleShot(espera, &laco_, [this] { proximaRodada(); });
}

bool Bancada::relataQuadros() const {
    if (!janelaTerminou_) {
        std::printf("station frames: the window never closed (%d of %d forwarded): FAILED\n",
                    repetidor_.enviados() + repetidor_.perdidos(), kQuadros);
        return false;
    }
    const double segundos = ms(ultimoEnvio_ - primeiroEnvio_) / 1000.0;
    const bool ok =
        perdidos_ == 0 && recebidas_ == kQuadros && exibicoes_ == kQuadros && foraDaPesagem_ == 0;
    std::printf(
        "station frames: scale-sim toledo, 2 decimals: %d frames in %.2f s (%.0f frames/s), %d "
        "lost on the line; %d received, %d while not weighing, %d parsed and shown: %s\n",
        kQuadros, segundos, (kQuadros - 1) / segundos, perdidos_, recebidas_, foraDaPesagem_,
        exibicoes_, ok ? "ok" : "FAILED");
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
    // Where the labels' time went: each handler from the start of its probe gap.
    std::vector<Trecho> trechos;
    for (const Leitura& l : leituras_)
        if (const Intervalo g = intervaloDe(l); g.duracaoMs() > 0)
            trechos.push_back({g.inicio, l.fim});
    if (!trechos.empty()) relataComandos("the labels' handlers", trechos);
    // The event loop's target below holds the first label to it too.
    std::printf(
        "station labels: %d sent, %zu read, %d reached the ID field with a product; stall over "
        "the handler: first %.1f ms (goal <= %.0f ms: %s), the others %.1f ms median, %.1f ms "
        "max: %s\n",
        static_cast<int>(kEtiquetas.size()), leituras_.size(), aceitas, primeira, kAlvoLacoMs,
        primeira <= kAlvoLacoMs ? "met" : "missed", percentil(seguintes, 0.5),
        seguintes.empty() ? 0.0 : seguintes.back(), ok ? "ok" : "FAILED");
    return ok;
}

bool Bancada::relataPainel() const {
    const int espera = estacao_->leitura().TempoEspera();
    const QString esperado = pesoDoQuadro(ultimoQuadro_);
    const bool exibiu = janelaTerminou_ && exibicaoFinal_ != Relogio::time_point{};
    const double atraso = exibiu ? ms(exibicaoFinal_ - ultimoEnvio_) : -1;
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

Intervalo Bancada::paradaDe(const Confirmacao& c) const {
    Intervalo maior{};
    if (c.inicio == Relogio::time_point{}) return maior;
    for (const Intervalo& g : intervalosConfirmacao_) {
        if (g.fim < c.inicio || g.inicio > c.fimRodada) continue;
        const bool doManipulador = g.inicio <= c.fim && g.fim >= c.inicio;
        if ((doManipulador || g.cpuMs > g.duracaoMs() / 2) && g.duracaoMs() > maior.duracaoMs())
            maior = g;
    }
    return maior;
}

std::vector<std::pair<const std::string*, double>> Bancada::comandosDe(const Trecho& t) const {
    std::vector<const Marca*> daTela;
    for (const Marca& m : marcas_)
        if (m.daTela && m.quando >= t.inicio && m.quando <= t.fim &&
            !(t.temGrade() && m.quando >= t.inicioGrade && m.quando <= t.fimGrade))
            daTela.push_back(&m);
    std::vector<std::pair<const std::string*, double>> tempos;
    for (size_t i = 0; i < daTela.size(); ++i) {
        Relogio::time_point ate = i + 1 < daTela.size() ? daTela[i + 1]->quando : t.fim;
        if (t.temGrade() && daTela[i]->quando < t.inicioGrade) ate = std::min(ate, t.inicioGrade);
        tempos.emplace_back(&daTela[i]->texto, ms(ate - daTela[i]->quando));
    }
    return tempos;
}

int Bancada::viagensDe(const Trecho& t) const {
    return static_cast<int>(std::count_if(viagens_.begin(), viagens_.end(),
                                          [&](auto v) { return v >= t.inicio && v <= t.fim; }));
}

std::pair<int, int> Bancada::comandosDosJobs(const Trecho& t) const {
    int durante = 0, naGrade = 0;
    for (const Marca& m : marcas_) {
        if (m.daTela || m.quando < t.inicio || m.quando > t.fim) continue;
        ++durante;
        if (t.temGrade() && m.quando >= t.inicioGrade && m.quando <= t.fimGrade) ++naGrade;
    }
    return {durante, naGrade};
}

void Bancada::relataComandos(const char* titulo, const std::vector<Trecho>& trechos) const {
    // By text, in the order of their first run; the first handler's time apart.
    struct PorTexto {
        size_t ordem = 0;
        double primeiro = -1;
        std::vector<double> outros;
    };
    std::map<std::string, PorTexto> porTexto;
    for (size_t k = 0; k < trechos.size(); ++k) {
        for (const auto& [texto, tempo] : comandosDe(trechos[k])) {
            auto [it, novo] = porTexto.try_emplace(*texto);
            if (novo) it->second.ordem = porTexto.size();
            (k == 0 ? it->second.primeiro : it->second.outros.emplace_back()) = tempo;
        }
    }
    std::vector<const std::pair<const std::string, PorTexto>*> ordem;
    for (const auto& t : porTexto) ordem.push_back(&t);
    std::sort(ordem.begin(), ordem.end(),
              [](const auto* a, const auto* b) { return a->second.ordem < b->second.ordem; });
    std::vector<double> viagens;
    for (size_t k = 1; k < trechos.size(); ++k) viagens.push_back(viagensDe(trechos[k]));
    std::printf(
        "  %s: %d round trips from the screen thread in the first, %.0f median in the others; "
        "each statement as it was sent, to the next one sent (its round trip, the client's work "
        "after it, any BEGIN or COMMIT; reads sent together in one round trip are logged "
        "together, their wait on the last of them): the first handler's ms, the others' median "
        "and max:\n",
        titulo, viagensDe(trechos.front()), mediana(viagens));
    const auto numero = [](double v) {
        return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', 2);
    };
    for (const auto* t : ordem) {
        const std::vector<double>& v = t->second.outros;
        std::printf("    %6s %6s %6s  %s\n", qPrintable(numero(t->second.primeiro)),
                    qPrintable(numero(v.empty() ? -1 : mediana(v))),
                    qPrintable(numero(v.empty() ? -1 : *std::max_element(v.begin(), v.end()))),
                    qPrintable(QString::fromStdString(t->first).simplified().left(96)));
    }
}

bool Bancada::relataConfirmacoes() const {
    std::vector<double> paradas;
    std::vector<size_t> gravadas;
    for (size_t i = 0; i < confirmacoes_.size(); ++i) {
        const Confirmacao& c = confirmacoes_[i];
        const Intervalo g = paradaDe(c);
        if (c.gravada) {
            gravadas.push_back(i);
            paradas.push_back(g.duracaoMs());
        }
        const QString estado = c.gravada     ? QStringLiteral("stored")
                               : !c.lida     ? QStringLiteral("label refused")
                               : !c.liberada ? QStringLiteral("never released")
                                             : QStringLiteral("not stored");
        std::printf(
            "  confirmation %s: %s; the loop stalled %.1f ms over it (%.1f ms on this thread's "
            "CPU); the handler %.1f ms, its grids' refresh %.1f ms%s%s\n",
            qPrintable(c.codigo), qPrintable(estado), g.duracaoMs(), g.cpuMs,
            c.inicio != Relogio::time_point{} ? ms(c.fim - c.inicio) : 0.0,
            c.inicioGrade != Relogio::time_point{} ? ms(c.fimGrade - c.inicioGrade) : 0.0,
            c.mensagens.isEmpty() ? "" : ": ",
            qPrintable(c.mensagens.join(QStringLiteral(" | ")).simplified()));
    }
    if (!gravadas.empty()) {
        std::vector<double> antes, grade, esperaGrade, depois, cpu, total, nAntes, jobs, jobsGrade;
        std::vector<Trecho> trechos;
        for (const size_t r : gravadas) {
            const Confirmacao& c = confirmacoes_[r];
            const Trecho t = c.trecho();
            const Relogio::time_point corte = t.temGrade() ? t.inicioGrade : t.fim;
            trechos.push_back(t);
            antes.push_back(ms(corte - t.inicio));
            grade.push_back(t.temGrade() ? ms(t.fimGrade - t.inicioGrade) : 0.0);
            // The refresh's statement is logged once it holds the connection: until then a
            // label job's statement had it.
            const auto daGrade = std::find_if(marcas_.begin(), marcas_.end(), [&](const Marca& m) {
                return m.daTela && t.temGrade() && m.quando >= t.inicioGrade &&
                       m.quando <= t.fimGrade;
            });
            esperaGrade.push_back(daGrade == marcas_.end() ? 0.0
                                                           : ms(daGrade->quando - t.inicioGrade));
            depois.push_back(ms(t.fim - (t.temGrade() ? t.fimGrade : t.fim)));
            cpu.push_back(c.cpuMs);
            total.push_back(ms(t.fim - t.inicio));
            nAntes.push_back(static_cast<double>(comandosDe(t).size()));
            const auto [durante, naGrade] = comandosDosJobs(t);
            jobs.push_back(durante);
            jobsGrade.push_back(naGrade);
        }
        std::printf(
            "  the confirmation's handler, medians over the rounds: %.1f ms, %.1f ms of it on the "
            "screen thread's CPU; F5 to the grids' refresh (checks, write, commit, label handed "
            "over) %.1f ms with %.0f statements; the grids' refresh %.1f ms (%.1f ms of it, max "
            "%.1f, before its statement had the connection); after it %.1f ms; the label jobs' "
            "statements sent meanwhile %.0f (%.0f during the refresh)\n",
            mediana(total), mediana(cpu), mediana(antes), mediana(nAntes), mediana(grade),
            mediana(esperaGrade),
            esperaGrade.empty() ? 0.0 : *std::max_element(esperaGrade.begin(), esperaGrade.end()),
            mediana(depois), mediana(jobs), mediana(jobsGrade));
        relataComandos("the confirmations' handlers", trechos);
    }
    const double primeira = paradas.empty() ? 0.0 : paradas.front();
    std::vector<double> ordenadas = paradas;
    std::sort(ordenadas.begin(), ordenadas.end());
    const double maior = ordenadas.empty() ? 0.0 : ordenadas.back();
    const bool todas = gravadas.size() == static_cast<size_t>(kRodadasConfirmacao) &&
                       confirmacoes_.size() == gravadas.size();
    const bool etiquetas = etiquetasImpressas_ == gravadas.size();
    const bool ok = todas && etiquetas && maior < kAlvoConfirmacaoMs;
    std::printf(
        "station confirmations: %d rounds, %zu stored by F5 on the headless screen, %zu labels "
        "at the printer; the loop's largest stall over each (F5 to the next label): first %.1f "
        "ms, %.1f ms median, %.1f ms max (goal < %.0f ms): %s\n",
        kRodadasConfirmacao, gravadas.size(), etiquetasImpressas_, primeira,
        percentil(ordenadas, 0.5), maior, kAlvoConfirmacaoMs, ok ? "ok" : "FAILED");
    return ok;
}

bool Bancada::relata() const {
    bool ok = relataQuadros();
    ok = relataEtiquetas() && ok;
    ok = relataPainel() && ok;
    ok = relataLaco() && ok;
    ok = relataConfirmacoes() && ok;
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
