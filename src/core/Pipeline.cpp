// Sending statements: parameters bound in $n order, each text prepared once per server session,
// inside a transaction the statement's savepoint, the statement and its release in one round trip
// (libpq's pipeline mode), and reads sent ahead together.

#include "core/Database.h"

#include "core/Session.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <utility>

using namespace banco;

namespace {

// Statement-level rollback inside a transaction: the savepoint, the statement and the release go
// to the server together; only a failed statement costs a second round trip.
const char* const kSavepointComando = "SAVEPOINT pesagem_comando";
const char* const kReleaseComando = "RELEASE SAVEPOINT pesagem_comando";
const char* const kVoltaComando =
    "ROLLBACK TO SAVEPOINT pesagem_comando; RELEASE SAVEPOINT pesagem_comando";

// More distinct texts than this (statements built at run time) run unprepared.
constexpr size_t kMaxPreparados = 1000;

// Names unique in the process: a component attached again to a connection starts a new record
// while the server session still holds the names prepared before.
std::atomic<unsigned long long> proximoPreparado{0};

}  // namespace

// --- statements -----------------------------------------------------------------------------

ResultSet TDatabase::Execute(const QString& sql, const std::vector<Param>& params) {
    return Execute(ParseSql(sql), params);
}

ResultSet TDatabase::Execute(const ParsedSql& sql, const std::vector<Param>& params) {
    if (!conn_) throw DatabaseError(naoConectado(name_), {}, sql.tag);
    return run(sql, params);
}

namespace {

// A statement's values in $n order; a name with no value given is bound as null.
struct Valores {
    std::vector<QByteArray> textos;
    std::vector<const char*> ponteiros;

    Valores(const ParsedSql& sql, const std::vector<Param>& params)
        : textos(sql.names.size()), ponteiros(sql.names.size(), nullptr) {
        for (qsizetype i = 0; i < sql.names.size(); ++i) {
            for (const Param& p : params) {
                if (p.name.compare(sql.names[i], Qt::CaseInsensitive) != 0) continue;
                const QVariant v = ConvertedValue(p);
                if (!v.isNull()) {
                    textos[i] = ServerText(v);
                    ponteiros[i] = textos[i].constData();
                }
                break;
            }
        }
    }

    // The key of an answer sent ahead: the text and every value (null apart from empty).
    std::string chave(const std::string& texto) const {
        std::string k = texto;
        for (size_t i = 0; i < ponteiros.size(); ++i) {
            k += ponteiros[i] ? '\x01' : '\x02';
            if (ponteiros[i]) k.append(textos[i].constData(), textos[i].size());
        }
        return k;
    }
};

}  // namespace

ResultSet TDatabase::run(const ParsedSql& sql, const std::vector<Param>& params) {
    const Valores valores(sql, params);
    const std::vector<const char*>& values = valores.ponteiros;

    std::lock_guard guard(sessao().lock);
    SessaoConexao& s = sessao();
    if (!s.antecipadas.empty()) {
        // A write (or a transaction begun or ended) may change what the reads sent ahead saw.
        if (!sql.leitura || std::chrono::steady_clock::now() > s.antecipadasAte)
            s.descartaAntecipadas();
        const auto it = s.antecipadas.find(valores.chave(sql.text));
        if (it != s.antecipadas.end()) {
            PGresult* res = it->second;
            s.antecipadas.erase(it);
            return ResultSet(res, sql.source);
        }
    }
    // Sent as text, it runs as such, never under the statement's savepoint (which a COMMIT would
    // take with it, and a savepoint of its own would be nested in).
    if (sql.controle == ControleTransacao::Savepoint) return comandoDeSavepoint(sql);
    if (sql.controle != ControleTransacao::Nenhum)
        return controlaTransacao(sql, sql.controle == ControleTransacao::Inicia,
                                 sql.controle == ControleTransacao::Confirma);
    preparaComando(sql.tag);
    if (StatementLog) StatementLog(sql.text, values);
    PGresult* res = executa(sql, values, preparadoPara(sql.text));
    // Empty only when a statement prepared before was found invalid: once more, prepared anew
    // (which never comes back empty).
    if (!res) res = executa(sql, values, preparadoPara(sql.text));
    return ResultSet(res, sql.source);
}

TDatabase::Preparado TDatabase::preparadoPara(const std::string& texto) {
    SessaoConexao& s = sessao();
    const auto it = s.preparados.find(texto);
    if (it != s.preparados.end()) return {it->second, false};
    if (s.preparados.size() >= kMaxPreparados) return {};
    return {"pesagem_" + std::to_string(++proximoPreparado), true};
}

// Inside a transaction each statement runs under a savepoint, so a failing one fails alone and
// the transaction stays usable, as Oracle's statement-level rollback does. Answers null when a
// statement prepared before was found invalid (it is forgotten, nothing ran).
PGresult* TDatabase::executa(const ParsedSql& sql, const std::vector<const char*>& values,
                             const Preparado& preparado) {
    const bool transacao = estadoTransacao(conn_, sessao()) == PQTRANS_INTRANS;
    if (transacao || preparado.novo) return runPipeline(sql, values, preparado, transacao);
    const int n = static_cast<int>(values.size());
    const bool enviado = preparado.nome.empty()
                             ? PQsendQueryParams(conn_, sql.text.c_str(), n, nullptr, values.data(),
                                                 nullptr, nullptr, 0)
                             : PQsendQueryPrepared(conn_, preparado.nome.c_str(), n, values.data(),
                                                   nullptr, nullptr, 0);
    PGresult* res = enviado ? ultimoResultado() : nullptr;
    if (resultadoOk(res)) return res;
    if (!preparado.nome.empty() && preparadoInvalido(res)) {
        esquecePreparado(sql.text, res);
        return nullptr;
    }
    falha(res, sql.tag);
}

void TDatabase::esquecePreparado(const std::string& texto, PGresult* res) {
    SessaoConexao& s = sessao();
    const auto it = s.preparados.find(texto);
    if (it == s.preparados.end()) return;
    const char* state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
    // One whose shape changed still exists on the server: it goes too.
    if (state && qstrcmp(state, "26000") != 0) PQclear(exec(("DEALLOCATE " + it->second).c_str()));
    s.preparados.erase(it);
    PQclear(res);
}

// The transaction's BEGIN when it has not gone yet, the savepoint (inside a transaction), the
// statement's preparation (on its first run in the server session), the statement and the release
// go to the server together; only a failed statement costs a second round trip.
PGresult* TDatabase::runPipeline(const ParsedSql& sql, const std::vector<const char*>& values,
                                 const Preparado& preparado, bool savepoint) {
    enum Passo { Begin, Savepoint, Prepara, Comando, Release, Passos };
    SessaoConexao& s = sessao();
    const bool begin = savepoint && s.beginPendente && !s.configurando;
    const bool usado[Passos] = {begin, savepoint, preparado.novo, true, savepoint};
    const int n = static_cast<int>(values.size());
    if (!PQenterPipelineMode(conn_)) falha(nullptr, sql.tag);
    // Once sent, the BEGIN may have reached the server: a connection lost from here on loses the
    // transaction.
    if (begin) s.beginPendente = false;
    bool enviado = true;
    for (int p = 0; enviado && p < Passos; ++p) {
        if (!usado[p]) continue;
        switch (p) {
            case Begin:
                enviado =
                    PQsendQueryParams(conn_, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0);
                break;
            case Savepoint:
            case Release:
                enviado =
                    PQsendQueryParams(conn_, p == Savepoint ? kSavepointComando : kReleaseComando,
                                      0, nullptr, nullptr, nullptr, nullptr, 0);
                break;
            case Prepara:
                enviado =
                    PQsendPrepare(conn_, preparado.nome.c_str(), sql.text.c_str(), n, nullptr);
                break;
            default:
                enviado = preparado.nome.empty()
                              ? PQsendQueryParams(conn_, sql.text.c_str(), n, nullptr,
                                                  values.data(), nullptr, nullptr, 0)
                              : PQsendQueryPrepared(conn_, preparado.nome.c_str(), n, values.data(),
                                                    nullptr, nullptr, 0);
        }
    }
    enviado = enviado && PQpipelineSync(conn_);
    iniciaPrazo();
    // One result per command, each followed by a null, then the sync; a broken connection stops
    // the answers wherever it happens (the next statement resets it).
    PGresult* res[Passos] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    bool perdida = !enviado;
    for (int p = 0; !perdida && p < Passos; ++p) {
        if (!usado[p]) continue;
        res[p] = resultado();
        perdida = PQresultStatus(res[p]) == PGRES_FATAL_ERROR && conexaoPerdida(conn_, res[p]);
        for (int extra = 0; !perdida && extra < 4; ++extra) {
            PGresult* nulo = resultado();
            if (!nulo) break;
            PQclear(nulo);
        }
    }
    if (!perdida) PQclear(resultado());  // the sync
    const bool saiu = !perdida && PQexitPipelineMode(conn_);
    auto libera = [&res](int manter) {
        for (int p = 0; p < Passos; ++p)
            if (p != manter) PQclear(std::exchange(res[p], nullptr));
    };
    // The BEGIN or the savepoint failed (or the connection).
    for (const int p : {Begin, Savepoint}) {
        if (usado[p] && !resultadoOk(res[p])) {
            libera(p);
            falha(res[p], sql.tag);
        }
    }
    // A statement the server parsed is kept for the session, whatever its run did next.
    if (preparado.novo && resultadoOk(res[Prepara]))
        sessao().preparados.emplace(sql.text, preparado.nome);
    const int falhou = preparado.novo && !resultadoOk(res[Prepara]) ? Prepara
                       : !resultadoOk(res[Comando])                 ? Comando
                                                                    : -1;
    if (falhou >= 0) {
        libera(falhou);
        if (savepoint && saiu) {
            // The statement failed alone: back to the savepoint, and the transaction goes on.
            PGresult* volta = exec(kVoltaComando);
            if (PQresultStatus(volta) != PGRES_COMMAND_OK) {
                PQclear(res[falhou]);
                falha(volta, sql.tag);
            }
            PQclear(volta);
        }
        if (saiu && !preparado.novo && !preparado.nome.empty() && preparadoInvalido(res[falhou])) {
            esquecePreparado(sql.text, res[falhou]);
            return nullptr;
        }
        falha(res[falhou], sql.tag);
    }
    if ((savepoint && !resultadoOk(res[Release])) || !saiu) {
        libera(Release);
        falha(res[Release], sql.tag);
    }
    libera(Comando);
    return res[Comando];
}

// SAVEPOINT, RELEASE and ROLLBACK TO sent as text: inside a savepoint of the component's they
// would be nested in it (and a ROLLBACK TO an older one would take it with it).
ResultSet TDatabase::comandoDeSavepoint(const ParsedSql& sql) {
    preparaComando(sql.tag);
    enviaBeginPendente();
    if (StatementLog) StatementLog(sql.text, {});
    PGresult* res =
        PQsendQueryParams(conn_, sql.text.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0)
            ? ultimoResultado()
            : nullptr;
    if (PQresultStatus(res) != PGRES_COMMAND_OK) falha(res, sql.tag);
    return ResultSet(res, sql.source);
}

// --- reads sent ahead -----------------------------------------------------------------------

void TDatabase::DescartaAntecipadas() {
    if (!conn_) return;
    std::lock_guard guard(sessao().lock);
    sessao().descartaAntecipadas();
}

// Each read with a sync of its own, so one that fails fails alone; all in one round trip.
void TDatabase::Antecipa(const std::vector<Consulta>& consultas) {
    if (!conn_) return;
    SessaoConexao& s = sessao();
    std::lock_guard guard(s.lock);
    if (!s.perdaAntecipada.isEmpty()) return;
    try {
        preparaComando({});
    } catch (const DatabaseError&) {
        return;  // the steps meet it with their own statements
    }
    if (s.configurando || estadoTransacao(conn_, s) != PQTRANS_IDLE) return;
    struct Envio {
        const ParsedSql* sql;
        Valores valores;
        std::string chave;
        Preparado preparado;
    };
    std::vector<Envio> envios;
    for (const Consulta& c : consultas) {
        if (!c.sql->leitura || c.sql->controle != ControleTransacao::Nenhum) continue;
        Valores valores(*c.sql, *c.params);
        std::string chave = valores.chave(c.sql->text);
        const auto repetida = [&](const Envio& e) { return e.chave == chave; };
        if (s.antecipadas.contains(chave) || std::ranges::any_of(envios, repetida)) continue;
        Preparado preparado = preparadoPara(c.sql->text);
        for (const Envio& e : envios)  // prepared once, by the first of the batch with its text
            if (preparado.novo && e.sql->text == c.sql->text) preparado = {e.preparado.nome, false};
        envios.push_back({c.sql, std::move(valores), std::move(chave), std::move(preparado)});
    }
    if (envios.empty() || !PQenterPipelineMode(conn_)) return;
    bool enviado = true;
    for (const Envio& e : envios) {
        if (StatementLog) StatementLog(e.sql->text, e.valores.ponteiros);
        const int n = static_cast<int>(e.valores.ponteiros.size());
        const char* const* v = e.valores.ponteiros.data();
        const char* texto = e.sql->text.c_str();
        const char* nome = e.preparado.nome.c_str();
        if (e.preparado.novo) enviado = enviado && PQsendPrepare(conn_, nome, texto, n, nullptr);
        enviado =
            enviado && (e.preparado.nome.empty()
                            ? PQsendQueryParams(conn_, texto, n, nullptr, v, nullptr, nullptr, 0)
                            : PQsendQueryPrepared(conn_, nome, n, v, nullptr, nullptr, 0));
        enviado = enviado && PQpipelineSync(conn_);
    }
    iniciaPrazo();
    // Per read: the preparation's result and its null, the statement's and its null, the sync.
    // A lost connection stops the answers; the next statement reconnects. Each read has the
    // statement's bound, as if it had been sent alone.
    const auto proximo = [&] {
        PGresult* res = resultado();
        s.limiteResposta =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(s.prazoRespostaMs);
        if (!res || (PQresultStatus(res) == PGRES_FATAL_ERROR && conexaoPerdida(conn_, res))) {
            s.perdaAntecipada = textoDoErro(res);
            PQclear(res);
            s.quebrada = true;
            return static_cast<PGresult*>(nullptr);
        }
        if (PQresultStatus(res) != PGRES_PIPELINE_SYNC) PQclear(resultado());  // its null
        return res;
    };
    bool perdida = !enviado;
    for (const Envio& e : envios) {
        if (perdida) break;
        if (e.preparado.novo) {
            PGresult* preparo = proximo();
            perdida = !preparo;
            if (resultadoOk(preparo)) s.preparados.emplace(e.sql->text, e.preparado.nome);
            PQclear(preparo);
            if (perdida) break;
        }
        PGresult* res = proximo();
        PGresult* sync = res ? proximo() : nullptr;
        perdida = !res || !sync;
        PQclear(sync);
        if (!perdida && resultadoOk(res)) {
            s.antecipadas.emplace(e.chave, res);
            s.antecipadasAte =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(kValidadeAntecipadaMs);
        } else
            PQclear(res);
    }
    if (perdida || !PQexitPipelineMode(conn_)) {
        s.quebrada = true;
        if (s.perdaAntecipada.isEmpty()) s.perdaAntecipada = textoDoErro(nullptr);
    }
}

// --- answers within the bound ---------------------------------------------------------------

void TDatabase::iniciaPrazo() {
    if (RoundTripLog) RoundTripLog();
    SessaoConexao& s = sessao();
    s.limiteResposta =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(s.prazoRespostaMs);
}

// PQgetResult, except that an answer that does not come within the statement's bound (a link
// that takes the packets and never answers) breaks the connection instead of waiting forever.
PGresult* TDatabase::resultado() {
    SessaoConexao& s = sessao();
    if (!s.semResposta.isEmpty()) return nullptr;
    while (s.prazoRespostaMs > 0 && PQisBusy(conn_)) {
        if (!AguardaLeitura(conn_, s.limiteResposta)) {
            s.semResposta = TextoSemResposta(s.prazoRespostaMs);
            s.quebrada = true;
            return nullptr;
        }
        if (!PQconsumeInput(conn_)) break;  // PQgetResult reports the failure
    }
    return PQgetResult(conn_);
}

// What PQexec answers for a statement sent: the last result (an error stops the rest of a
// multi-statement text); null when the answers stopped coming.
PGresult* TDatabase::ultimoResultado() {
    iniciaPrazo();
    PGresult* ultimo = nullptr;
    while (PGresult* res = resultado()) {
        PQclear(ultimo);
        ultimo = res;
        const auto status = PQresultStatus(res);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH ||
            PQstatus(conn_) == CONNECTION_BAD)
            break;
    }
    if (!sessao().semResposta.isEmpty()) {
        PQclear(ultimo);
        return nullptr;
    }
    return ultimo;
}

PGresult* TDatabase::exec(const char* text) {
    return PQsendQuery(conn_, text) ? ultimoResultado() : nullptr;
}
