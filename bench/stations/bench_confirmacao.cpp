// The stations' confirmation on the demo plant, four measures, each against its target:
//   - one confirmation at a quarter station (checks, numbering, writes, commit, label job handed
//     over) through the station core, against the very statements it sent (taken from the
//     component's statement log on the station's thread, with their values) sent again through
//     raw libpq in one transaction on the same connection, each statement prepared once as the
//     component prepares it once per session: at most 1.3 times, the median
//     of the rounds' ratios. Before each raw run the rows the station wrote are removed, so both
//     runs see the same data;
//   - the same at a hook-rack station reading needle points, on racks of two pieces: the first
//     piece of a rack (which also writes the rack's pallet and hands over the rack's label) and
//     the later one, each kind at most 1.3 times on its own;
//   - from the stable scale frame that makes the station confirm by itself to the label's last
//     byte at the virtual printer on loopback, at a TempoEspera of 50 ms (the demo's is 0):
//     median at most TempoEspera + 20 ms. The demo scale counts as stable after the same weight
//     3 more times, so each piece's frames come one TempoEspera (and 10 ms) apart and the
//     fourth is the one measured. Each piece waits until the previous label's pause between
//     labels is over, so the pause is not counted;
//   - 20 headless stations (processes of tools/estacao-sem-janela, each with its own connection)
//     on one server, over a window of at least 10 s: at least 200 confirmations per second in
//     total, no piece stored twice, no box number twice, every stored piece's label printed.
// Database from libpq's settings (PGHOST, ...) holding the demo plant; carcasses of its own are
// added. Optional argument: which measures ("confirmacao", "latencia", "gancheira", "estacoes";
// default all),
// and "--sql" to list the statements of one confirmation. Exits non-zero when a target is missed.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "stations/U_Estacao.h"
#include "stations/U_TelaSemJanela.h"
#include "tests/devices/Auxiliares.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Relogio = std::chrono::steady_clock;

namespace {

const QString kEstacaoSemJanela = QStringLiteral(PESAGEM_ESTACAO_SEM_JANELA);

constexpr double kAlvoRazao = 1.3;
constexpr int kAlvoIdasPorPeca = 10;  // round trips per stored piece at the quarter station
constexpr double kAlvoLatenciaAlemDaEsperaMs = 20.0;
constexpr int kTempoEsperaRealista = 50;
constexpr double kAlvoPorSegundo = 200.0;
constexpr int kRodadasConfirmacao = 40;
constexpr int kAquecimento = 5;
constexpr int kRodadasLatencia = 30;
constexpr int kEstacoes = 20;
// Enough pieces for a window of 10 s or more at the target's rate (a window of about one second
// made results vary twofold). A faster host finishes them sooner: every piece's label is printed
// and counted, and twenty stations print at most 25 labels a second (the pause after each), so
// more pieces would cost minutes of printing; the window's length is reported.
constexpr int kPecasPorEstacao = 130;
constexpr double kJanelaMinimaS = 10.0;
constexpr int kDisputadas = 10;  // of each station's pieces, also offered to the next station
// Pieces each station stores before the window: the server plans a statement for its values on
// its first five runs in a session and settles on one plan at the sixth, so the window sees a
// station as it works all shift long.
constexpr int kAquecimentoEstacao = 6;
constexpr double kLiquido = 80.0;
// The demo workstation's scale reads stable after the same weight this many times more.
constexpr int kQuadrosAntesDeEstavel = 3;
constexpr double kTaraGancheira = 2.0;
constexpr double kLiquidoGancheira = 22.0;  // within the needle point's limits and range
constexpr int kPecasPorGancheira = 2;

// Bulls slaughtered yesterday, classified, waiting for the quartering: %2 carcasses from
// registro %1 + 1, their weighings from %3 + 1; the order and the collective addresses take
// them all.
const QString kSqlCarcacas = QStringLiteral(
    "insert into vorta_pec.registro_abate (id_registro_abate, codigo_empresa, id_lote_abate, "
    "  data_abate, sequencia_abate, id_especie, sexo, cracha, id_linha_abate, id_linha_abate_b) "
    "select %1 + n, 1, 41, current_date - 1, %3 + n, 1, 'M', 'B' || (%1 + n), 1, 2 "
    "  from generate_series(1, %2) n;"
    "insert into vorta_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, data_pesagem, "
    "  peso1, peso2, sequencial_produto_carcaca_1, sequencial_produto_carcaca_2, usuario) "
    "select %3 + n, %1 + n, localtimestamp, 160, 160, 11, 11, 'pesagem' "
    "  from generate_series(1, %2) n;"
    "update vorta_pec.registro_abate set id_carcaca_pesagem = id_registro_abate - %1 + %3 "
    " where id_registro_abate between %1 + 1 and %1 + %2;"
    "update vorta_pcp.item_tabela_pcp set quantidade_produzir = 1000000 "
    " where id_tabela_pcp = 1004;"
    "update vorta_mat.endereco_almoxarifado set numero_posicoes = 1000000 "
    " where tipo_endereco = 'C';");

// The rows a confirmation of the piece wrote, removed so the same statements can run again:
// its weighing, its lot and, when it was a rack's first piece, the rack's pallet ($3).
const char* const kSqlRemovePesagem =
    "with q as (delete from vorta_pcp.quarteio where id_registro_abate = $1 and banda = $2 "
    "             returning id_lote_entrada), "
    "l as (delete from vorta_pcp.lote_entrada "
    "       where id_lote_entrada in (select id_lote_entrada from q)) "
    "delete from vorta_pcp.pallet where id_pallet = $3::bigint";

double ms(Relogio::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

// The label of a piece of side A (banda 1) or B (2): a hind quarter (tipoPeca 1) or a needle
// point (2).
QString etiqueta(int registro, int banda, int tipoPeca) {
    return QStringLiteral("R%1").arg(registro, 13, 10, QLatin1Char('0')) +
           QLatin1Char(banda == 1 ? 'A' : 'B') + QLatin1Char(static_cast<char>('0' + tipoPeca));
}

// A Toledo continuous-output frame, 2 decimals, as the demo workstation's scale sends it.
QByteArray quadroToledo(double peso, bool estavel) {
    QByteArray q;
    q.append('\x02').append('\x2C').append(estavel ? '\x30' : '\x38').append('\x20');
    q.append(QByteArray::number(qRound64(peso * 100) % 1000000).rightJustified(6, '0'));
    q.append("000000\r");
    return q;
}

// A connection of the benchmark's own for setting up and cleaning (libpq's settings).
class Conexao {
public:
    Conexao() : conn_(PQconnectdb("")) {
        if (PQstatus(conn_) != CONNECTION_OK)
            throw std::runtime_error(std::string("connect: ") + PQerrorMessage(conn_));
    }
    ~Conexao() { PQfinish(conn_); }
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;
    void executa(const QString& sql) {
        PGresult* r = PQexec(conn_, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) throw std::runtime_error("setup: " + erro);
    }
    QString valor(const QString& sql) {
        PGresult* r = PQexec(conn_, sql.toUtf8().constData());
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                              ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                              : QString();
        PQclear(r);
        return v;
    }
    // pallet: the rack's pallet the confirmation wrote, 0 when it wrote none.
    void removePesagem(int registro, int banda, qint64 pallet) {
        const QByteArray r = QByteArray::number(registro), b = QByteArray::number(banda);
        const QByteArray p = QByteArray::number(pallet);
        const char* valores[] = {r.constData(), b.constData(), pallet ? p.constData() : nullptr};
        PGresult* res =
            PQexecParams(conn_, kSqlRemovePesagem, 3, nullptr, valores, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
        const std::string erro = PQresultErrorMessage(res);
        PQclear(res);
        if (!ok) throw std::runtime_error("removing a weighing: " + erro);
    }

private:
    PGconn* conn_;
};

// One statement as the component sent it: in which of the confirmation's round trips (statements
// of one round trip went together) and whether inside the transaction.
struct Comando {
    std::string texto;
    std::vector<std::optional<QByteArray>> valores;
    int ida = 0;
    bool transacao = false;
};

// A confirmation's rounds of one kind: the station core's and the raw times, their ratios, and
// where the statements' time goes.
struct Rodadas {
    std::vector<double> comp, cru, razoes;
    std::vector<Comando> comandos;                // the last round's
    std::vector<std::vector<double>> porComando;  // raw times by the statement's place, in ms
    int naLeitura = 0, doJob = 0;                 // statements at the reading and the label jobs
    int idasLeitura = 0, idasConfirmacao = 0;     // the station thread's round trips
};

// --- one station in this process -------------------------------------------------------------

// The station a Bancada runs, the piece its labels name, and its own range of carcasses.
struct TipoBancada {
    TTipoEstacao estacao;
    int tipoPeca;
    int baseRegistro;  // the carcasses' records from baseRegistro + 1
    int basePesagem;   // their carcass weighings from basePesagem + 1
};
constexpr TipoBancada kBancadaQuarteio{TTipoEstacao::Quarteio, 1, 4200000, 20000};
constexpr TipoBancada kBancadaGancheira{TTipoEstacao::Gancheira, 2, 4400000, 40000};

class Bancada {
public:
    explicit Bancada(const TipoBancada& tipo) : tipo_(tipo) {}
    Bancada(const Bancada&) = delete;
    Bancada& operator=(const Bancada&) = delete;
    ~Bancada() { fecha(); }
    bool prepara();
    bool confirmacao(bool listaSql);
    bool latencia();
    // The carcass guard's statements in a confirmation: at most one with the plant's ranges (as
    // measured by confirmacao), none once the company has none (a few rounds on a station
    // opened without them; the ranges are put back afterwards).
    bool guardaSemFaixas();

private:
    // Label jobs use the station's connection: they end before it goes.
    void fecha() {
        if (!estacao_) return;
        estacao_->FormClose();
        estacao_.reset();
        AguardaGeradoresEtiqueta(60000);
    }
    // Reads the label as the operator does (the reading-time check is not measured); the
    // statements it sent (its round trips in idasLeitura_).
    int le(const QString& codigo);
    double confirmaComRegistro(std::vector<Comando>& comandos);
    // The same statements raw, each prepared once, in the same round trips and the same
    // transaction; each one's time (its round trip's share) goes to porComando.
    double enviaCru(const std::vector<Comando>& comandos,
                    std::vector<std::vector<double>>& porComando);
    bool aguardaEtiqueta(size_t antes, Relogio::time_point& chegada);
    static void relataMaisLentos(const Rodadas& rodadas);
    // alvoIdas: the most round trips a stored piece may cost (0: no target).
    static bool relata(const char* titulo, const Rodadas& rodadas, bool listaSql, bool semRecusas,
                       int alvoIdas = 0);
    bool gancheira() const { return tipo_.estacao == TTipoEstacao::Gancheira; }
    QString etiquetaDe(int registro, int banda) const {
        return etiqueta(registro, banda, tipo_.tipoPeca);
    }
    // F6 with the rack's tare in its field and nothing on the scale: a new rack.
    bool novaGancheira();

    const TipoBancada tipo_;

    PastaPropria pasta_;
    GravadorAvisos avisos_;
    TDataModule_Library dm_;
    Conexao admin_;
    PseudoTerminal balanca_, leitor_;
    std::atomic<int> doJob_{0};  // statements the last confirmation's label jobs sent
    int idas_ = 0;               // the last confirmation's round trips from the station's thread
    int idasLeitura_ = 0;        // the last reading's
    std::map<std::string, std::string> preparados_;  // the raw side's statements, by text
    QTemporaryDir pastaImpressora_;
    std::unique_ptr<TImpressoraVirtualThread> impressora_;
    TContextoEstacao contexto_;
    TTelaSemJanela tela_;
    std::unique_ptr<TEstacao> estacao_;
    int guardaComFaixas_ = -1;  // the guard's statements in confirmacao's rounds (their most)
    size_t comandosComFaixas_ = 0;
};

// The statements of a confirmation that read the carcass guard's ranges.
int ComandosDaGuarda(const std::vector<Comando>& comandos) {
    return static_cast<int>(std::count_if(comandos.begin(), comandos.end(), [](const Comando& c) {
        return c.texto.find("parametro_faixa_peca_carcaca") != std::string::npos;
    }));
}

bool Bancada::prepara() {
    impressora_ = std::make_unique<TImpressoraVirtualThread>(pastaImpressora_.path());
    if (!impressora_->OuveTcp()) {
        std::printf("confirmation: the virtual printer did not start\n");
        return false;
    }
    admin_.executa(kSqlCarcacas.arg(tipo_.baseRegistro).arg(200).arg(tipo_.basePesagem));
    dm_.Database1.Open();
    AjustaSeparadores();
    contexto_ = CarregaContextoEstacao(LeLinhaProducao(1), DataHoraServidor().date(), NomeEstacao(),
                                       gancheira());
    if (!contexto_.ativa) {
        std::printf("confirmation: the demo plant's line 1 has no active order\n");
        return false;
    }
    const TParametrizacaoPeriferico p =
        CarregaParametrizacaoPeriferico(1, NomeEstacao(), contexto_.IdParametroBalancaItem());
    qputenv("PESAGEM_PORTAS",
            (p.PortaComunicacao + QLatin1Char('=') + balanca_.caminho() + QLatin1Char(';') +
             p.PortaComunicacaoLeitor + QLatin1Char('=') + leitor_.caminho())
                .toLocal8Bit());
    tela_.portaImpressora = impressora_->endereco();
    tela_.endereco = contexto_.Linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    estacao_ = std::make_unique<TEstacao>(PerfilEstacao(tipo_.estacao), contexto_, tela_);
    tela_.estacao = estacao_.get();
    estacao_->FormCreate();
    estacao_->FormShow();
    estacao_->btnAbrirPesagemClick();
    tela_.mensagens.clear();
    return true;
}

int Bancada::le(const QString& codigo) {
    int comandos = 0;
    idasLeitura_ = 0;
    dm_.Database1.StatementLog = [&comandos](const std::string&, const std::vector<const char*>&) {
        ++comandos;
    };
    dm_.Database1.RoundTripLog = [this] { ++idasLeitura_; };
    tela_.mensagens.clear();
    tela_.DefineTextoID(codigo);
    estacao_->edtManualIDExit();
    dm_.Database1.StatementLog = nullptr;
    dm_.Database1.RoundTripLog = nullptr;
    return comandos;
}

double Bancada::confirmaComRegistro(std::vector<Comando>& comandos) {
    const std::thread::id estacao = std::this_thread::get_id();
    comandos.clear();
    doJob_ = 0;
    idas_ = 0;
    // Left in place until the label job has ended (its thread reads it). A statement is logged
    // before its round trip starts, so the statements of one round trip share its number.
    dm_.Database1.StatementLog = [&, estacao](const std::string& texto,
                                              const std::vector<const char*>& valores) {
        if (std::this_thread::get_id() != estacao) {  // the label job's
            ++doJob_;
            return;
        }
        Comando c{texto, {}, idas_, dm_.Database1.InTransaction()};
        for (const char* v : valores)
            c.valores.push_back(v ? std::optional<QByteArray>(QByteArray(v)) : std::nullopt);
        comandos.push_back(std::move(c));
    };
    dm_.Database1.RoundTripLog = [this, estacao] {
        if (std::this_thread::get_id() == estacao) ++idas_;
    };
    estacao_->PesoNaBalanca(gancheira() ? kLiquidoGancheira : kLiquido);
    tela_.lampada = true;
    const Relogio::time_point inicio = Relogio::now();
    estacao_->btnConfirmaClick();
    return ms(Relogio::now() - inicio);
}

double Bancada::enviaCru(const std::vector<Comando>& comandos,
                         std::vector<std::vector<double>>& porComando) {
    PGconn* conn = dm_.Database1.Handle();
    const auto falha = [](PGresult* r, const std::string& texto) {
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("raw statement failed: " + erro + texto);
    };
    const auto exec = [&](const char* texto) {
        PGresult* r = PQexec(conn, texto);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) falha(r, texto);
        PQclear(r);
    };
    // Prepared once on this connection, as the component prepares its statements once per
    // session: both sides pay the plan alike (the first rounds are warm-up).
    for (const Comando& c : comandos) {
        if (preparados_.contains(c.texto)) continue;
        const std::string novo = "cru_" + std::to_string(preparados_.size());
        PGresult* r = PQprepare(conn, novo.c_str(), c.texto.c_str(), 0, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) falha(r, c.texto);
        PQclear(r);
        preparados_.emplace(c.texto, novo);
    }
    porComando.resize(std::max(porComando.size(), comandos.size()));
    std::vector<const char*> valores;
    bool aberta = false;
    const Relogio::time_point inicio = Relogio::now();
    for (size_t i = 0; i < comandos.size();) {
        // The statements the component sent in one round trip, each with a sync of its own; the
        // transaction's BEGIN with its first, its COMMIT alone, as the component sends them.
        size_t fim = i;
        while (fim < comandos.size() && comandos[fim].ida == comandos[i].ida) ++fim;
        if (aberta && !comandos[i].transacao) {
            exec("COMMIT");
            aberta = false;
        }
        const Relogio::time_point antes = Relogio::now();
        if (!PQenterPipelineMode(conn)) falha(nullptr, "pipeline");
        if (comandos[i].transacao && !aberta) {
            PQsendQueryParams(conn, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0);
            aberta = true;
        }
        for (size_t k = i; k < fim; ++k) {
            const Comando& c = comandos[k];
            valores.clear();
            for (const auto& v : c.valores) valores.push_back(v ? v->constData() : nullptr);
            PQsendQueryPrepared(conn, preparados_.at(c.texto).c_str(),
                                static_cast<int>(valores.size()), valores.data(), nullptr, nullptr,
                                0);
            PQpipelineSync(conn);
        }
        for (size_t syncs = 0; syncs < fim - i;) {
            PGresult* r = PQgetResult(conn);
            if (!r) continue;
            const auto estado = PQresultStatus(r);
            if (estado == PGRES_PIPELINE_SYNC)
                ++syncs;
            else if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK)
                falha(r, comandos[i].texto);
            PQclear(r);
        }
        if (!PQexitPipelineMode(conn)) falha(nullptr, "pipeline");
        const double parte = ms(Relogio::now() - antes) / static_cast<double>(fim - i);
        for (size_t k = i; k < fim; ++k) porComando[k].push_back(parte);
        i = fim;
    }
    if (aberta) exec("COMMIT");
    return ms(Relogio::now() - inicio);
}

// Where a raw confirmation's time goes: its slowest statements (each a round trip).
void Bancada::relataMaisLentos(const Rodadas& rodadas) {
    std::vector<std::pair<double, size_t>> medianas;
    double total = 0;
    for (size_t i = 0; i < rodadas.comandos.size() && i < rodadas.porComando.size(); ++i) {
        medianas.emplace_back(mediana(rodadas.porComando[i]), i);
        total += medianas.back().first;
    }
    std::sort(medianas.rbegin(), medianas.rend());
    std::printf(
        "  raw statements: %.2f ms in all (medians; a round trip's time shared by its "
        "statements); the slowest:\n",
        total);
    for (size_t k = 0; k < medianas.size() && k < 5; ++k) {
        const QString texto = QString::fromStdString(rodadas.comandos[medianas[k].second].texto);
        std::printf("    %.3f ms  %s\n", medianas[k].first,
                    qPrintable(texto.simplified().left(110)));
    }
}

bool Bancada::relata(const char* titulo, const Rodadas& r, bool listaSql, bool semRecusas,
                     int alvoIdas) {
    if (listaSql)
        for (const Comando& c : r.comandos)
            std::printf("    [%d%s] %s\n", c.ida, c.transacao ? " T" : "", c.texto.c_str());
    relataMaisLentos(r);
    const double razao = mediana(r.razoes);
    // The confirmation's COMMIT is a round trip with no statement logged.
    const int idas = r.idasLeitura + r.idasConfirmacao;
    const bool idasOk = alvoIdas == 0 || idas <= alvoIdas;
    std::printf(
        "%s: round trips per stored piece from the station's thread: %d at the reading + "
        "%d at the confirmation = %d%s\n",
        titulo, r.idasLeitura, r.idasConfirmacao, idas,
        alvoIdas == 0 ? ""
        : idasOk      ? " (target <= 10): ok"
                      : " (target <= 10): FAILED");
    const bool ok = semRecusas && !r.razoes.empty() && razao <= kAlvoRazao && idasOk;
    std::printf(
        "%s: %zu rounds, %zu statements from the station's thread each (besides %d when the "
        "label is read and %d of the label jobs); station core %.2f ms median (p90 %.2f), the "
        "same statements raw in the same round trips and transaction %.2f ms median (p90 %.2f); "
        "ratio %.2f x median "
        "of the rounds' ratios (target <= %.1f x): %s\n",
        titulo, r.razoes.size(), r.comandos.size(), r.naLeitura, r.doJob, mediana(r.comp),
        percentil(r.comp, 0.9), mediana(r.cru), percentil(r.cru, 0.9), razao, kAlvoRazao,
        ok ? "ok" : "FAILED");
    return ok;
}

bool Bancada::novaGancheira() {
    tela_.tara = kTaraGancheira;
    tela_.liquido.clear();
    estacao_->btnGancheiraClick();
    return estacao_->gancheira().IniciandoNovoPallet();
}

// At a hook-rack station the rounds alternate a rack's first piece (rodadas[0]) and a later
// one (rodadas[1]); at the quarter station all go to rodadas[0].
bool Bancada::confirmacao(bool listaSql) {
    Rodadas rodadas[2];
    std::vector<Comando> comandos;
    int recusadas = 0;
    for (int i = 0; i < kAquecimento + kRodadasConfirmacao; ++i) {
        const int registro = tipo_.baseRegistro + 1 + i / 2, banda = 1 + i % 2;
        if (gancheira() && i % kPecasPorGancheira == 0 && !novaGancheira()) {
            std::printf("  %s: F6 started no new rack\n", qPrintable(etiquetaDe(registro, banda)));
            ++recusadas;
            continue;
        }
        // A rack's first piece writes the pallet too: the raw run writes it again.
        const qint64 pallet = gancheira() && estacao_->gancheira().IniciandoNovoPallet()
                                  ? static_cast<qint64>(estacao_->gancheira().Pallet())
                                  : 0;
        Rodadas& r = rodadas[(pallet != 0 || !gancheira()) ? 0 : 1];
        const int naLeitura = le(etiquetaDe(registro, banda));
        const int idasLeitura = idasLeitura_;
        const double tComp = confirmaComRegistro(comandos);
        if (!tela_.mensagens.empty()) {
            AguardaGeradoresEtiqueta(20000);
            dm_.Database1.StatementLog = nullptr;
            dm_.Database1.RoundTripLog = nullptr;
            std::printf("  %s refused: %s\n", qPrintable(etiquetaDe(registro, banda)),
                        qPrintable(tela_.textos().join(QStringLiteral(" | ")).simplified()));
            ++recusadas;
            continue;
        }
        // The label jobs end (and their pause) before the rows go and the raw run starts.
        AguardaGeradoresEtiqueta(20000);
        dm_.Database1.StatementLog = nullptr;
        dm_.Database1.RoundTripLog = nullptr;
        admin_.removePesagem(registro, banda, pallet);
        const double tCru = enviaCru(comandos, r.porComando);
        if (i < kAquecimento) continue;
        r.comp.push_back(tComp);
        r.cru.push_back(tCru);
        r.razoes.push_back(tComp / tCru);
        r.comandos = comandos;
        r.naLeitura = naLeitura;
        r.idasLeitura = idasLeitura;
        r.idasConfirmacao = idas_;
        r.doJob = doJob_;
        guardaComFaixas_ = std::max(guardaComFaixas_, ComandosDaGuarda(comandos));
        comandosComFaixas_ = comandos.size();
    }
    const bool guardaOk = guardaComFaixas_ >= 0 && guardaComFaixas_ <= 1;
    std::printf(
        "%s: the carcass guard's statements in a confirmation with the plant's ranges: "
        "%d (target <= 1): %s\n",
        gancheira() ? "hook-rack confirmation" : "confirmation", guardaComFaixas_,
        guardaOk ? "ok" : "FAILED");
    if (!gancheira())
        return relata("confirmation", rodadas[0], listaSql, recusadas == 0, kAlvoIdasPorPeca) &&
               guardaOk;
    const bool primeira = relata("hook-rack confirmation, a rack's first piece (pallet written)",
                                 rodadas[0], listaSql, recusadas == 0);
    const bool seguinte = relata("hook-rack confirmation, a later piece on the rack", rodadas[1],
                                 listaSql, recusadas == 0);
    return primeira && seguinte && guardaOk;
}

bool Bancada::guardaSemFaixas() {
    admin_.executa(QStringLiteral(
        "create table bench_faixas as select * from vorta_pcp.parametro_faixa_peca_carcaca;"
        "delete from vorta_pcp.parametro_faixa_peca_carcaca"));
    const auto devolve = qScopeGuard([this] {
        admin_.executa(QStringLiteral(
            "insert into vorta_pcp.parametro_faixa_peca_carcaca select * from bench_faixas;"
            "drop table bench_faixas"));
    });
    // The station reads whether the company has ranges as it opens.
    estacao_->FormClose();
    estacao_->FormShow();
    estacao_->btnAbrirPesagemClick();
    std::vector<Comando> comandos;
    int guarda = 0, rodadas = 0;
    size_t total = 0;
    for (int i = 0; i < 6; ++i) {
        const int registro = tipo_.baseRegistro + 150 + i / 2, banda = 1 + i % 2;
        if (gancheira() && i % kPecasPorGancheira == 0 && !novaGancheira()) continue;
        le(etiquetaDe(registro, banda));
        confirmaComRegistro(comandos);
        AguardaGeradoresEtiqueta(20000);
        dm_.Database1.StatementLog = nullptr;
        dm_.Database1.RoundTripLog = nullptr;
        if (!tela_.mensagens.empty()) continue;
        guarda += ComandosDaGuarda(comandos);
        total = comandos.size();
        ++rodadas;
    }
    const bool ok = rodadas > 0 && guarda == 0;
    std::printf(
        "%s: without ranges %d of the carcass guard's statements in %d confirmations "
        "(target: 0), %zu statements each (%zu with ranges): %s\n",
        gancheira() ? "hook-rack confirmation" : "confirmation", guarda, rodadas, total,
        comandosComFaixas_, ok ? "ok" : "FAILED");
    return ok;
}

// Waits for the next item at the printer; its arrival time.
bool Bancada::aguardaEtiqueta(size_t antes, Relogio::time_point& chegada) {
    QEventLoop laco;
    QTimer limite, sonda;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    QObject::connect(&impressora_->impressora(), &TImpressoraVirtual::Recebido, &laco,
                     &QEventLoop::quit, Qt::QueuedConnection);
    limite.start(10000);
    if (impressora_->impressora().Recebidos().size() <= antes) laco.exec();
    const std::vector<TRecebido> recebidos = impressora_->impressora().Recebidos();
    if (recebidos.size() <= antes) return false;
    chegada = recebidos[antes].chegada;
    return true;
}

bool Bancada::latencia() {
    tela_.automatica = true;
    // At the workstation's own wait between scale reads: the demo's setting is 0, so a
    // realistic one is set.
    if (estacao_->leitura().TempoEspera() == 0)
        estacao_->leitura().setTempoEspera(kTempoEsperaRealista);
    const int espera = estacao_->leitura().TempoEspera();
    const int intervalo = std::max(20, espera + 10);  // between a piece's first frames
    std::vector<double> tempos;
    int falhas = 0;
    for (int i = 0; i < kRodadasLatencia; ++i) {
        const int registro = tipo_.baseRegistro + 101 + i / 2, banda = 1 + i % 2;
        AguardaGeradoresEtiqueta(20000);  // the previous label's pause is over
        // The next label is read while the scale is empty: its zero arms the weighing again.
        le(etiquetaDe(registro, banda));
        balanca_.escreve(quadroToledo(0, true));
        ProcessaEventosPor(30);
        const size_t antes = impressora_->impressora().Recebidos().size();
        const int confirmacoes = tela_.confirmacoes;
        // The demo scale is taken as stable after the same weight 3 more times: the first
        // frames of the piece come one wait apart, and the one that makes it stable is measured.
        const double bruto = kLiquido + tela_.tara.value_or(0);
        for (int f = 0; f < kQuadrosAntesDeEstavel; ++f) {
            balanca_.escreve(quadroToledo(bruto, true));
            ProcessaEventosPor(intervalo);
        }
        if (tela_.confirmacoes != confirmacoes) {
            std::printf("  %s: confirmed before the scale was stable\n",
                        qPrintable(etiquetaDe(registro, banda)));
            if (++falhas == 3) break;
            continue;
        }
        const Relogio::time_point inicio = Relogio::now();
        balanca_.escreve(quadroToledo(bruto, true));
        Relogio::time_point chegada{};
        const bool chegou = aguardaEtiqueta(antes, chegada);
        if (!chegou || tela_.confirmacoes != confirmacoes + 1 || !tela_.mensagens.empty()) {
            std::printf(
                "  %s: %s (%d confirmations, %d label jobs running; panel %s kg, "
                "weighing %s, armed %s)%s\n",
                qPrintable(etiquetaDe(registro, banda)), chegou ? "no confirmation" : "no label",
                tela_.confirmacoes - confirmacoes, GeradoresEtiquetaAtivos(),
                qPrintable(tela_.bruto), estacao_->Estado().Pesando ? "yes" : "no",
                estacao_->Estado().Nova_Pesagem ? "yes" : "no",
                qPrintable(QStringLiteral(" ") + tela_.textos().join(u'|').simplified()));
            for (const TAviso& a : avisos_.avisos)
                std::printf("  device: %s\n", qPrintable(a.texto));
            if (++falhas == 3) break;
            continue;
        }
        tempos.push_back(ms(chegada - inicio));
    }
    AguardaGeradoresEtiqueta(20000);
    const double med = mediana(tempos);
    const double alvo = espera + kAlvoLatenciaAlemDaEsperaMs;
    const bool ok = falhas == 0 && !tempos.empty() && med <= alvo;
    std::printf(
        "confirmation latency: %zu pieces, stable frame written to the label's last byte at the "
        "printer (TempoEspera %d ms, the pause between labels not counted): median %.1f ms, p90 "
        "%.1f ms, max %.1f ms (target median <= TempoEspera + %.0f = %.0f ms): %s\n",
        tempos.size(), espera, med, percentil(tempos, 0.9), percentil(tempos, 1.0),
        kAlvoLatenciaAlemDaEsperaMs, alvo, ok ? "ok" : "FAILED");
    return ok;
}

// --- twenty station processes ----------------------------------------------------------------

// CPU seconds a process has used so far (all its threads), from /proc; 0 when it is gone.
double cpuDoProcesso(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray linha = f.readAll();
    // The fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (campos.size() < 13) return 0;
    return static_cast<double>(campos[11].toLongLong() + campos[12].toLongLong()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

double cpuDe(const std::vector<qint64>& pids) {
    double total = 0;
    for (const qint64 pid : pids) total += cpuDoProcesso(pid);
    return total;
}

// The box numbers of the stock labels the virtual printer has received so far.
QStringList codigosImpressos(TImpressoraVirtualThread& impressora) {
    QStringList codigos;
    const QRegularExpression codigo(QStringLiteral("\\^BCN[^\\n]*\\^FD(\\d+)\\^FS"));
    for (const TRecebido& r : impressora.impressora().Recebidos())
        for (const QRegularExpressionMatch& m : codigo.globalMatch(QString::fromUtf8(r.item.dados)))
            codigos << m.captured(1);
    return codigos;
}

struct Processo {
    std::unique_ptr<QProcess> p;
    QByteArray pendente;
    int linhas = 0, gravadas = 0;
    QStringList recusas;
    Relogio::time_point ultima{};
};

bool estacoes() {
    Conexao admin;
    const int base = 4300000;
    const int carcacas = (kEstacoes * (kPecasPorEstacao + kAquecimentoEstacao) + 1) / 2;
    admin.executa(kSqlCarcacas.arg(base).arg(carcacas).arg(30000));
    QStringList pecas;
    for (int n = 1; n <= carcacas; ++n)
        pecas << etiqueta(base + n, 1, 1) << etiqueta(base + n, 2, 1);
    QTemporaryDir pasta;
    TImpressoraVirtualThread impressora(pasta.path());
    if (!impressora.OuveTcp()) return false;

    // Station i: its warm-up pieces, then its own block and part of the next station's, shuffled.
    std::vector<Processo> ps(kEstacoes);
    for (int i = 0; i < kEstacoes; ++i) {
        Processo& e = ps[i];
        e.p = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PESAGEM_PORTAS"),
                        QStringLiteral("COM7=/nonexistent/balanca;COM8=/nonexistent/leitor"));
        e.p->setProcessEnvironment(ambiente);
        e.p->setProgram(kEstacaoSemJanela);
        e.p->setArguments({QStringLiteral("--impressora"), impressora.endereco()});
        QObject::connect(e.p.get(), &QProcess::readyReadStandardOutput, e.p.get(), [&e] {
            e.pendente += e.p->readAllStandardOutput();
            qsizetype fim;
            while ((fim = e.pendente.indexOf('\n')) >= 0) {
                const QString linha = QString::fromUtf8(e.pendente.left(fim));
                e.pendente.remove(0, fim + 1);
                ++e.linhas;
                e.ultima = Relogio::now();
                if (linha.section(u'\t', 1, 1) == u"gravada")
                    ++e.gravadas;
                else
                    e.recusas << linha;
            }
        });
        e.p->start();
        if (!e.p->waitForStarted(10000)) return false;
        for (int j = 0; j < kAquecimentoEstacao; ++j)
            e.p->write(
                pecas[kEstacoes * kPecasPorEstacao + i * kAquecimentoEstacao + j].toLatin1() +
                " 80\n");
    }
    if (!EsperaAte(
            [&] {
                return std::all_of(ps.begin(), ps.end(), [](const Processo& e) {
                    return e.linhas >= kAquecimentoEstacao || e.p->state() == QProcess::NotRunning;
                });
            },
            120000)) {
        std::printf("stations: not every station took its warm-up pieces\n");
        return false;
    }
    std::vector<QByteArray> entradas(kEstacoes);
    for (int i = 0; i < kEstacoes; ++i) {
        QStringList ordem = pecas.mid(i * kPecasPorEstacao, kPecasPorEstacao) +
                            pecas.mid(((i + 1) % kEstacoes) * kPecasPorEstacao, kDisputadas);
        std::shuffle(ordem.begin(), ordem.end(), *QRandomGenerator::global());
        for (const QString& peca : ordem) entradas[i] += peca.toLatin1() + " 80\n";
    }
    int gravadasAntes = 0;
    for (const Processo& e : ps) gravadasAntes += e.gravadas;
    // Where the time goes: the CPU the server's sessions and the stations use in the window.
    std::vector<qint64> servidor, clientes;
    for (const QString& pid :
         admin
             .valor(QStringLiteral("select string_agg(pid::text, ',') from pg_stat_activity "
                                   "where datname = current_database() and pid <> "
                                   "pg_backend_pid()"))
             .split(u','))
        servidor.push_back(pid.toLongLong());
    for (const Processo& e : ps) clientes.push_back(e.p->processId());
    const double cpuServidor0 = cpuDe(servidor), cpuClientes0 = cpuDe(clientes);
    double carga[3] = {0, 0, 0};
    getloadavg(carga, 3);
    const Relogio::time_point inicio = Relogio::now();
    for (int i = 0; i < kEstacoes; ++i) {
        ps[i].p->write(entradas[i]);
        ps[i].p->closeWriteChannel();
    }
    const int porEstacao = kAquecimentoEstacao + kPecasPorEstacao + kDisputadas;
    EsperaAte(
        [&] {
            return std::all_of(ps.begin(), ps.end(), [&](const Processo& e) {
                return e.linhas >= porEstacao || e.p->state() == QProcess::NotRunning;
            });
        },
        600000);
    const double cpuServidor = cpuDe(servidor) - cpuServidor0;
    const double cpuClientes = cpuDe(clientes) - cpuClientes0;
    Relogio::time_point fim = inicio;
    int gravadas = 0, tentativas = 0;
    for (const Processo& e : ps) {
        fim = std::max(fim, e.ultima);
        gravadas += e.gravadas;
        tentativas += e.linhas;
    }
    gravadas -= gravadasAntes;
    tentativas -= kEstacoes * kAquecimentoEstacao;
    const double segundos = ms(fim - inicio) / 1000.0;
    // Every label job ends before a station's program does. Most labels print after the window
    // (each station pauses between labels), so their CPU is followed until each process is gone.
    const Relogio::time_point inicioEtiquetas = Relogio::now();
    // Each process's CPU as last seen (a process gone keeps its last reading); answers the sum.
    std::map<qint64, double> ultimoCpu;
    const auto amostra = [&] {
        double total = 0;
        for (const std::vector<qint64>* pids : {&servidor, &clientes})
            for (const qint64 pid : *pids) {
                if (const double c = cpuDoProcesso(pid); c > 0) ultimoCpu[pid] = c;
                total += ultimoCpu[pid];
            }
        return total;
    };
    const double cpuNoFim = amostra();
    const qsizetype impressasNaJanela = codigosImpressos(impressora).size();
    bool saiuBem = true;
    QString erros;
    for (Processo& e : ps) {
        while (!e.p->waitForFinished(100) && e.p->state() != QProcess::NotRunning &&
               ms(Relogio::now() - inicioEtiquetas) < 900000)
            amostra();
        saiuBem = e.p->state() == QProcess::NotRunning && e.p->exitCode() == 0 && saiuBem;
        erros += QString::fromUtf8(e.p->readAllStandardError());
    }
    const double segundosEtiquetas = ms(Relogio::now() - inicioEtiquetas) / 1000.0;
    const double cpuDepois = amostra() - cpuNoFim;
    QStringList estranhas;
    for (const Processo& e : ps)
        for (const QString& r : e.recusas)
            if (r.section(u'\t', 2) != QStringLiteral("Esta Etiqueta já foi lida!")) estranhas << r;

    const QString faixa =
        QStringLiteral("q.id_registro_abate between %1 and %2").arg(base + 1).arg(base + carcacas);
    const QString contagem = admin.valor(
        QStringLiteral("select count(*) || '/' || count(distinct (q.id_registro_abate, q.banda)) "
                       "|| '/' || count(distinct l.numero_caixa) from vorta_pcp.quarteio q join "
                       "vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada where ") +
        faixa + QStringLiteral(" and q.data_estorno is null"));
    const QStringList partes = contagem.split(u'/');
    const int linhasGuardadas = partes.value(0).toInt();
    const int duplicadas = linhasGuardadas - partes.value(1).toInt();
    const int caixasRepetidas = linhasGuardadas - partes.value(2).toInt();
    QStringList guardadas =
        admin
            .valor(QStringLiteral("select string_agg(l.numero_caixa, ',') from vorta_pcp.quarteio "
                                  "q join vorta_pcp.lote_entrada l on l.id_lote_entrada = "
                                  "q.id_lote_entrada where ") +
                   faixa)
            .split(u',');
    QStringList impressas = codigosImpressos(impressora);
    guardadas.sort();
    impressas.sort();
    const double porSegundo = segundos > 0 ? gravadas / segundos : 0;
    const bool todas = linhasGuardadas == pecas.size() &&
                       gravadas + kEstacoes * kAquecimentoEstacao == pecas.size();
    const bool ok = saiuBem && todas && duplicadas == 0 && caixasRepetidas == 0 &&
                    estranhas.isEmpty() && impressas == guardadas && porSegundo >= kAlvoPorSegundo;
    std::printf(
        "stations: %d headless station processes, one connection each, %d attempts (%d pieces, "
        "%d offered to two stations) in %.2f s (%s): %d stored, %.0f confirmations/s (%.0f "
        "attempts/s; target >= %.0f/s); %d pieces stored twice, %d box numbers repeated, %d other refusals; "
        "%lld labels printed for %lld stored, the last %.1f s after the last confirmation: %s\n",
        kEstacoes, tentativas, kEstacoes * kPecasPorEstacao, kEstacoes * kDisputadas, segundos,
        segundos >= kJanelaMinimaS ? "a window of 10 s or more"
                                   : "under 10 s: the pieces are sized for the target's rate",
        gravadas, porSegundo, segundos > 0 ? tentativas / segundos : 0.0, kAlvoPorSegundo,
        duplicadas, caixasRepetidas, static_cast<int>(estranhas.size()),
        static_cast<long long>(impressas.size()), static_cast<long long>(guardadas.size()),
        segundosEtiquetas, ok ? "ok" : "FAILED");
    // CPU measured up to when the last station answered, a little past the window's end.
    const double porConfirmacao = gravadas > 0 ? (cpuServidor + cpuClientes) / gravadas : 0;
    std::printf(
        "  where the time went: machine load average %.1f at the start; in the window the "
        "server's %zu sessions used %.2f s of CPU (%.2f ms a confirmation), the stations %.2f s "
        "(%.2f ms, label jobs included); %.0f %% of 2 cores; at that cost 2 idle cores would "
        "do at most %.0f confirmations/s\n",
        carga[0], servidor.size(), cpuServidor, gravadas > 0 ? 1000 * cpuServidor / gravadas : 0,
        cpuClientes, gravadas > 0 ? 1000 * cpuClientes / gravadas : 0,
        segundos > 0 ? 100 * (cpuServidor + cpuClientes) / (2 * segundos) : 0,
        porConfirmacao > 0 ? 2 / porConfirmacao : 0);
    const int impressasDepois = static_cast<int>(impressas.size() - impressasNaJanela);
    if (impressasDepois > 0)
        std::printf(
            "  after the window: %d labels printed, paced by the %d ms pause after each of a "
            "station's labels; they used %.2f s of CPU (%.2f ms a label, server and stations, "
            "sampled every 100 ms); a stored piece with its label, %.2f ms in all\n",
            impressasDepois, kPausaEtiquetaMs, cpuDepois, 1000 * cpuDepois / impressasDepois,
            gravadas > 0 ? 1000 * porConfirmacao + 1000 * cpuDepois / impressasDepois : 0);
    for (const QString& r : estranhas.mid(0, 5)) std::printf("  %s\n", qPrintable(r));
    if (!saiuBem) std::printf("  a station failed: %s\n", qPrintable(erros.left(2000)));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool listaSql = args.removeAll(QStringLiteral("--sql")) > 0;
    const QStringList todas = {QStringLiteral("confirmacao"), QStringLiteral("latencia"),
                               QStringLiteral("gancheira"), QStringLiteral("estacoes")};
    if (args.isEmpty()) args = todas;
    for (const QString& a : args)
        if (!todas.contains(a)) {
            std::fprintf(
                stderr,
                "usage: bench-confirmacao [--sql] [confirmacao|latencia|gancheira|estacoes]...\n");
            return 2;
        }
    bool ok = true;
    try {
        if (args.contains(todas[0]) || args.contains(todas[1])) {
            Bancada bancada(kBancadaQuarteio);
            if (!bancada.prepara()) return 1;
            if (args.contains(todas[0])) {
                ok = bancada.confirmacao(listaSql) && ok;
                ok = bancada.guardaSemFaixas() && ok;
            }
            if (args.contains(todas[1])) ok = bancada.latencia() && ok;
        }
        if (args.contains(todas[2])) {
            Bancada bancada(kBancadaGancheira);
            if (!bancada.prepara()) return 1;
            ok = bancada.confirmacao(listaSql) && ok;
            ok = bancada.guardaSemFaixas() && ok;
        }
        if (args.contains(todas[3])) ok = estacoes() && ok;
    } catch (const std::exception& e) {
        std::printf("confirmation: %s\n", e.what());
        return 1;
    }
    return ok ? 0 : 1;
}
