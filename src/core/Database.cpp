// The component and its connection: attaching to a host's connection or opening one of its own,
// the datasets open on it, failures that break it, and reconnecting before the next statement.

#include "core/Database.h"

#include "core/Session.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

using namespace banco;

// --- the component --------------------------------------------------------------------------

TDatabase::TDatabase(QString databaseName) : name_(std::move(databaseName)) {
    registra(this);
}

TDatabase::~TDatabase() {
    Close();
    banco::remove(this);
}

QString TDatabase::ParamValue(const QString& name) const {
    for (const QString& line : Params) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

SessaoConexao& TDatabase::sessao() const {
    return *sessao_;
}

void TDatabase::Attach(PGconn* handle) {
    if (!handle) throw DatabaseError(QCoreApplication::translate("TDatabase", "Conexão inválida."));
    Close();
    conn_ = handle;
    owned_ = false;
    sessao_ = sessaoFor(handle);
    std::lock_guard guard(sessao().lock);
    AjustaSocket(handle);
}

void TDatabase::Detach() {
    if (owned_) return;  // an own connection is closed with Close()
    conn_ = nullptr;
    sessao_.reset();
}

namespace {

// A connection of its own within the connect timeout: libpq's own when the plant set one (it
// bounds each host of a list), else the module's, over the whole attempt. Which one is decided
// from the options before any attempt; only a service of their own is learnt from the attempt.
PGconn* conecta(const std::map<std::string, std::string>& opcoes,
                const std::function<PGconn*()>& inicia, const std::function<PGconn*()>& conecta) {
    const std::optional<bool> comPrazo = TemConnectTimeout(opcoes);
    if (comPrazo.value_or(false)) return conecta();
    PGconn* conn = inicia();
    if (!conn || PQstatus(conn) == CONNECTION_BAD) return conn;
    if (!comPrazo && TemConnectTimeout(conn)) {
        PQfinish(conn);
        return conecta();
    }
    if (!ConcluiConexao(conn, false, std::chrono::seconds(kConnectTimeoutS)) &&
        PQstatus(conn) != CONNECTION_BAD) {
        PQfinish(conn);
        throw DatabaseError(TextoSemConexao(kConnectTimeoutS), QStringLiteral("08001"));
    }
    return conn;
}

// The options a connection string gives; none when it does not parse (the attempt says why).
std::map<std::string, std::string> opcoesDe(const char* conninfo) {
    std::map<std::string, std::string> opcoes;
    PQconninfoOption* lidas = PQconninfoParse(conninfo, nullptr);
    for (PQconninfoOption* o = lidas; o && o->keyword; ++o)
        if (o->val) opcoes[o->keyword] = o->val;
    PQconninfoFree(lidas);
    return opcoes;
}

}  // namespace

void TDatabase::Open(const QString& conninfo) {
    Close();
    const QByteArray texto = conninfo.toUtf8();
    adota(conecta(
        opcoesDe(texto.constData()), [&] { return PQconnectStart(texto.constData()); },
        [&] { return PQconnectdb(texto.constData()); }));
}

PGconn* ConectaBanco(const std::vector<std::pair<QByteArray, QByteArray>>& parametros) {
    std::map<std::string, std::string> opcoes;
    std::vector<const char*> chaves, valores;
    for (const auto& [chave, valor] : parametros) {
        opcoes[chave.toStdString()] = valor.toStdString();
        chaves.push_back(chave.constData());
        valores.push_back(valor.constData());
    }
    chaves.push_back(nullptr);
    valores.push_back(nullptr);
    PGconn* conn = conecta(
        opcoes, [&] { return PQconnectStartParams(chaves.data(), valores.data(), 0); },
        [&] { return PQconnectdbParams(chaves.data(), valores.data(), 0); });
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw DatabaseError(text, QStringLiteral("08001"));
    }
    return conn;
}

void TDatabase::Open(const std::vector<std::pair<QByteArray, QByteArray>>& parametros) {
    Close();
    adota(ConectaBanco(parametros));
}

bool TDatabase::UsedPassword() const {
    if (!conn_) return false;
    std::lock_guard guard(sessao().lock);
    return PQconnectionUsedPassword(conn_);
}

void TDatabase::adota(PGconn* conn) {
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw DatabaseError(text, QStringLiteral("08001"));
    }
    conn_ = conn;
    owned_ = true;
    sessao_ = sessaoFor(conn);
    AjustaSocket(conn);
    if (AfterConnect) {
        try {
            AfterConnect(*this);
        } catch (...) {
            Close();
            throw;
        }
    }
}

void TDatabase::Close() {
    CloseDataSets();
    if (owned_ && conn_) PQfinish(conn_);
    conn_ = nullptr;
    owned_ = false;
    sessao_.reset();
}

bool TDatabase::Connected() const {
    if (!conn_) return false;
    std::lock_guard guard(sessao().lock);
    return !sessao().quebrada && PQstatus(conn_) == CONNECTION_OK;
}

void TDatabase::RegisterDataSet(void* owner, std::function<void()> close) {
    std::lock_guard guard(dataSetsLock_);
    dataSets_.emplace_back(owner, std::move(close));
}

void TDatabase::UnregisterDataSet(void* owner) {
    std::lock_guard guard(dataSetsLock_);
    std::erase_if(dataSets_, [owner](const auto& d) { return d.first == owner; });
}

void TDatabase::CloseDataSets() {
    std::vector<std::pair<void*, std::function<void()>>> open;
    {
        std::lock_guard guard(dataSetsLock_);
        open.swap(dataSets_);
    }
    for (auto& d : open) d.second();
}

// --- connection state (every function below runs with the statement lock held) -------------

// A failed command: thrown as its type. A connection found broken ends the transaction that was
// open on it; that transaction stays lost until its owner ends it, so no later statement of the
// same work runs on a new connection as if nothing had happened.
void TDatabase::falha(PGresult* res, const QString& tag) {
    const QString message = textoDoErro(res);
    const QString state = sqlStateOf(res);
    const bool lost = conexaoPerdida(conn_, res);
    PQclear(res);
    SessaoConexao& s = sessao();
    if (lost) s.quebrada = true;
    if (lost && s.transacao) {
        s.perdida = s.transacao;
        s.perdaMensagem = message;
        s.perdaEstado = state;
        s.transacao = 0;
    }
    ThrowDatabaseError(message, state, tag, lost);
}

PGresult* TDatabase::comando(const char* text, const QString& tag) {
    PGresult* res = exec(text);
    if (PQresultStatus(res) != PGRES_COMMAND_OK) falha(res, tag);
    return res;
}

QString TDatabase::textoDoErro(PGresult* res) const {
    const QString& semResposta = sessao().semResposta;
    return semResposta.isEmpty() ? errorText(conn_, res) : semResposta;
}

// The session's statement timeout, whatever set it (the connection's options, the role, the
// database, the server's configuration); the module's default only where nothing did.
void TDatabase::ajustaPrazos() {
    SessaoConexao& s = sessao();
    PGresult* res =
        exec("select setting, source from pg_settings where name = 'statement_timeout'");
    if (!resultadoOk(res) || PQntuples(res) != 1) falha(res, {});
    int limite = atoi(PQgetvalue(res, 0, 0));
    const bool padrao = qstrcmp(PQgetvalue(res, 0, 1), "default") == 0;
    PQclear(res);
    if (padrao) {
        limite = kStatementTimeoutMs;
        PQclear(comando(("SET statement_timeout = " + std::to_string(limite)).c_str(), {}));
    }
    s.prazoRespostaMs = limite > 0 ? limite + kMargemRespostaMs : 0;
    s.ajustarPrazos = false;
}

// Before every statement: a lost transaction refuses until its owner ends it; a broken
// connection is reconnected; a reconnected session gets its settings before anything else.
void TDatabase::preparaComando(const QString& tag) {
    if (!conn_) throw DatabaseError(naoConectado(name_), {}, tag);
    SessaoConexao& s = sessao();
    if (s.configurando) return;
    if (s.perdida) throw ConnectionLost(s.perdaMensagem, s.perdaEstado, tag);
    if (!s.perdaAntecipada.isEmpty())
        throw ConnectionLost(std::exchange(s.perdaAntecipada, {}), QStringLiteral("08006"), tag);
    if (s.quebrada || PQstatus(conn_) != CONNECTION_OK) reconecta(tag);
    if (s.ajustarPrazos && PQtransactionStatus(conn_) == PQTRANS_IDLE) ajustaPrazos();
    if (!s.configurar) return;
    s.configurando = true;
    try {
        if (owned_ && AfterConnect) AfterConnect(*this);
        if (AfterReconnect) AfterReconnect(*this);
    } catch (...) {
        s.configurando = false;
        throw;
    }
    s.configurando = false;
    s.configurar = false;
}

// PQreset opens a new server session with the connection's own parameters (for a multi-host
// list, the first host that takes it, so a promoted standby is found).
void TDatabase::reconecta(const QString& tag) {
    SessaoConexao& s = sessao();
    // Broken under an open transaction that no failed command reported (one whose BEGIN has not
    // gone yet lost nothing: it goes to the new session).
    if (s.transacao && !s.beginPendente) {
        s.perdida = std::exchange(s.transacao, 0);
        s.perdaMensagem = errorText(conn_, nullptr);
        s.perdaEstado = QStringLiteral("08006");
        throw ConnectionLost(s.perdaMensagem, s.perdaEstado, tag);
    }
    // The plant's connect_timeout bounds each host of its list; without one, the module's bounds
    // the whole attempt, which holds the statement lock.
    if (TemConnectTimeout(conn_))
        PQreset(conn_);
    else if (PQresetStart(conn_))
        ConcluiConexao(conn_, true, std::chrono::seconds(kConnectTimeoutS));
    s.preparados.clear();  // they stayed with the old server session
    s.descartaAntecipadas();
    s.semResposta.clear();
    if (PQstatus(conn_) != CONNECTION_OK) {
        // Failed (libpq says why), or still under way when the time ran out.
        throw ConnectionLost(PQstatus(conn_) == CONNECTION_BAD ? errorText(conn_, nullptr)
                                                               : TextoSemConexao(kConnectTimeoutS),
                             QStringLiteral("08001"), tag);
    }
    AjustaSocket(conn_);
    s.ajustarPrazos = true;
    s.quebrada = false;
    s.configurar = true;
}
