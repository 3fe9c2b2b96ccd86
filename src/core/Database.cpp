#include "core/Database.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <atomic>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

// Everything here but the lock itself is read and written with the lock held.
struct SessaoConexao {
    // One statement at a time; recursive so that the after-reconnect handlers run their own
    // statements before any other thread reaches the new server session.
    std::recursive_mutex lock;
    unsigned long long transacao = 0;  // the transaction a component began; 0 when none
    unsigned long long contador = 0;   // numbers transactions and savepoint scopes
    // A transaction lost with the connection, refused until its owner ends it.
    unsigned long long perdida = 0;
    QString perdaMensagem;
    QString perdaEstado;
    bool quebrada = false;      // gone, though libpq may still call it open: reset before use
    bool configurar = false;    // reconnected; the session settings are still to be written
    bool configurando = false;  // the after-reconnect handlers are running
    // Statements prepared on the current server session, by text: each is parsed and analysed
    // once per session, not at every run. A new session (reconnect) starts without them.
    std::unordered_map<std::string, std::string> preparados;
};

namespace {

// --- registries ---------------------------------------------------------------------------

std::mutex registryLock;
std::vector<TDatabase*>& registry() {
    static std::vector<TDatabase*> r;
    return r;
}
// One shared state per connection, whichever components are attached to it.
std::map<PGconn*, std::weak_ptr<SessaoConexao>>& sessoes() {
    static std::map<PGconn*, std::weak_ptr<SessaoConexao>> m;
    return m;
}

std::shared_ptr<SessaoConexao> sessaoFor(PGconn* conn) {
    std::lock_guard guard(registryLock);
    auto& m = sessoes();
    for (auto it = m.begin(); it != m.end();) it = it->second.expired() ? m.erase(it) : ++it;
    auto& slot = m[conn];
    auto sessao = slot.lock();
    if (!sessao) {
        sessao = std::make_shared<SessaoConexao>();
        slot = sessao;
    }
    return sessao;
}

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

// The server no longer has the prepared statement (DEALLOCATE or DISCARD by other code on the
// connection), or its result's shape changed under it (a table altered meanwhile). Either fails
// before the statement runs, so running it again prepared afresh is safe.
bool preparadoInvalido(PGresult* res) {
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    if (!state) return false;
    if (qstrcmp(state, "26000") == 0) return true;
    const char* texto = PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY);
    return qstrcmp(state, "0A000") == 0 && texto &&
           qstrcmp(texto, "cached plan must not change result type") == 0;
}

bool resultadoOk(PGresult* res) {
    const auto status = PQresultStatus(res);
    return res && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK);
}

// --- values -------------------------------------------------------------------------------

enum : Oid {
    kBool = 16,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestamptz = 1184,
    kNumeric = 1700
};

FieldType typeOf(Oid oid) {
    switch (oid) {
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid:
            return FieldType::Integer;
        case kFloat4:
        case kFloat8:
        case kNumeric:
            return FieldType::Float;
        case kDate:
        case kTimestamp:
        case kTimestamptz:
            return FieldType::DateTime;
        case kBool:
            return FieldType::Boolean;
        default:
            return FieldType::Text;
    }
}

// The server's ISO output: "2026-12-15", "2026-12-15 05:30:00.123456", optionally "+00" or
// "-03:30" at the end. A time with an offset is an instant and comes back in local time.
QDateTime parseTimestamp(const QString& s) {
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4,})-(\d\d)-(\d\d)(?:[ T](\d\d):(\d\d):(\d\d)(?:\.(\d+))?)?)"
                       R"((?:([+-])(\d\d)(?::?(\d\d))?(?::(\d\d))?)?$)"));
    const auto m = re.match(s);
    if (!m.hasMatch()) return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int ms =
        m.captured(7).isEmpty() ? 0 : (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (m.captured(8).isEmpty()) return QDateTime(date, time);
    int offset =
        m.captured(9).toInt() * 3600 + m.captured(10).toInt() * 60 + m.captured(11).toInt();
    if (m.captured(8) == QLatin1String("-")) offset = -offset;
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
}

QVariant converted(const Param& p) {
    if (p.value.isNull()) return {};
    switch (p.type) {
        case FieldType::Integer:
            return p.value.toLongLong();
        case FieldType::Float:
            return p.value.toDouble();
        case FieldType::DateTime:
            return p.value.toDateTime();
        case FieldType::Boolean:
            return p.value.toBool();
        case FieldType::Text:
            return p.value.toString();
        case FieldType::Unknown:
            break;
    }
    return p.value;
}

// Text the server reads unambiguously whatever its DateStyle or locale.
QByteArray valueText(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
        case QMetaType::Bool:
            return v.toBool() ? "true" : "false";
        case QMetaType::QByteArray:
            return v.toByteArray();
        default:
            return v.toString().toUtf8();
    }
}

QString errorText(PGconn* conn, PGresult* res) {
    const char* text = res ? PQresultErrorMessage(res) : nullptr;
    if (!text || !*text) text = PQerrorMessage(conn);
    return QString::fromUtf8(text).trimmed();
}

// A failed command that means the connection is gone: libpq's own errors (no SQLSTATE, such as
// "server closed the connection unexpectedly", after which libpq may still report the
// connection as open) and the server's FATAL ones (terminated, shut down).
bool conexaoPerdida(PGconn* conn, PGresult* res) {
    if (PQstatus(conn) != CONNECTION_OK || !res) return true;
    const char* severity = PQresultErrorField(res, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (severity && (qstrcmp(severity, "FATAL") == 0 || qstrcmp(severity, "PANIC") == 0))
        return true;
    const char* state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
    return !state || !*state;
}

QString sqlStateOf(PGresult* res) {
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    // libpq reports a broken connection without a state: call it what the server would.
    return state && *state ? QString::fromLatin1(state) : QStringLiteral("08006");
}

QString transacaoEncerrada() {
    return QCoreApplication::translate(
        "TDatabase", "A transação deste trecho já foi encerrada; nada dele foi confirmado.");
}

QString naoConectado(const QString& name) {
    return QCoreApplication::translate("TDatabase", "Banco de dados \"%1\" não conectado.")
        .arg(name);
}

bool identChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

}  // namespace

// --- errors ---------------------------------------------------------------------------------

DatabaseError::DatabaseError(const QString& message, QString sqlState, QString tag)
    : std::runtime_error(message.toStdString()),
      sqlState_(std::move(sqlState)),
      tag_(std::move(tag)) {}

void ThrowDatabaseError(const QString& message, const QString& sqlState, const QString& tag,
                        bool connectionLost) {
    if (connectionLost || sqlState.startsWith(QLatin1String("08")))
        throw ConnectionLost(message, sqlState, tag);
    if (sqlState == QLatin1String("23505")) throw UniqueViolation(message, sqlState, tag);
    if (sqlState == QLatin1String("23503")) throw ForeignKeyViolation(message, sqlState, tag);
    if (sqlState == QLatin1String("40001") || sqlState == QLatin1String("40P01"))
        throw SerializationFailure(message, sqlState, tag);
    throw DatabaseError(message, sqlState, tag);
}

// --- statement text -------------------------------------------------------------------------

ParsedSql ParseSql(const QString& sql) {
    static const QRegularExpression tagRe(QStringLiteral("PRG#\\d+"));
    ParsedSql out;
    if (sql.contains(QLatin1String("PRG#"))) out.tag = tagRe.match(sql).captured();
    QString text;
    text.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copyUntil = [&](const QString& end) {  // copies through the end marker or to the end
        const qsizetype j = sql.indexOf(end, i);
        const qsizetype stop = j < 0 ? n : j + end.size();
        text += QStringView(sql).mid(i, stop - i);
        i = stop;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // Literals and quoted names; a doubled quote inside stays inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const qsizetype stop = std::min(j + 1, n);
            text += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            copyUntil(QStringLiteral("\n"));
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            copyUntil(QStringLiteral("*/"));
        } else if (c == u'$' && (i == 0 || !identChar(sql[i - 1]))) {
            // Dollar quoting: $$...$$ or $tag$...$tag$.
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_')) ++j;
            if (j < n && sql[j] == u'$') {
                const QString quote = sql.mid(i, j - i + 1);
                text += quote;
                i = j + 1;
                copyUntil(quote);
            } else {
                text += c;
                ++i;
            }
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            text += QStringLiteral("::");  // a cast, not a parameter
            i += 2;
        } else if (c == u':' && i + 1 < n && identChar(sql[i + 1]) && sql[i + 1] != u'$') {
            qsizetype j = i + 1;
            while (j < n && identChar(sql[j])) ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            qsizetype index = -1;
            for (qsizetype k = 0; k < out.names.size(); ++k)
                if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) index = k;
            if (index < 0) {
                out.names << name;
                index = out.names.size() - 1;
            }
            text += u'$' + QString::number(index + 1);
            i = j;
        } else {
            text += c;
            ++i;
        }
    }
    out.text = text.toStdString();
    out.source = std::move(text);
    return out;
}

// --- results --------------------------------------------------------------------------------

ResultSet::ResultSet(PGresult* res, const QString& sql) : res_(res) {
    const int n = PQnfields(res);
    columns_.reserve(n);
    for (int i = 0; i < n; ++i) {
        ResultColumn col;
        col.realName = QString::fromUtf8(PQfname(res, i));
        col.type = typeOf(PQftype(res, i));
        // Oracle reports unquoted names in upper case; PostgreSQL folds them to lower case.
        const bool folded =
            col.realName == col.realName.toLower() && !sql.contains(u'"' + col.realName + u'"');
        col.name = folded ? col.realName.toUpper() : col.realName;
        columns_.push_back(std::move(col));
    }
}

ResultSet::~ResultSet() {
    if (res_) PQclear(res_);
}

ResultSet::ResultSet(ResultSet&& o) noexcept
    : res_(std::exchange(o.res_, nullptr)), columns_(std::move(o.columns_)) {}

ResultSet& ResultSet::operator=(ResultSet&& o) noexcept {
    if (this != &o) {
        if (res_) PQclear(res_);
        res_ = std::exchange(o.res_, nullptr);
        columns_ = std::move(o.columns_);
    }
    return *this;
}

int ResultSet::rowCount() const {
    return res_ ? PQntuples(res_) : 0;
}

int ResultSet::rowsAffected() const {
    const char* n = res_ ? PQcmdTuples(res_) : "";
    return *n ? atoi(n) : 0;
}

int ResultSet::columnIndex(const QString& name) const {
    for (int i = 0; i < columnCount(); ++i)
        if (columns_[i].realName.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool ResultSet::isNull(int row, int col) const {
    return PQgetisnull(res_, row, col);
}

QString ResultSet::text(int row, int col) const {
    return QString::fromUtf8(PQgetvalue(res_, row, col), PQgetlength(res_, row, col));
}

QVariant ResultSet::value(int row, int col) const {
    if (isNull(row, col)) return {};
    const char* raw = PQgetvalue(res_, row, col);
    switch (columns_[col].type) {
        case FieldType::Integer:
            return QByteArray(raw).toLongLong();
        case FieldType::Float:
            return QByteArray(raw).toDouble();
        case FieldType::DateTime:
            return parseTimestamp(QString::fromLatin1(raw));
        case FieldType::Boolean:
            return raw[0] == 't';
        default:
            return text(row, col);
    }
}

// --- the component --------------------------------------------------------------------------

TDatabase::TDatabase(QString databaseName) : name_(std::move(databaseName)) {
    std::lock_guard guard(registryLock);
    registry().push_back(this);
}

TDatabase::~TDatabase() {
    Close();
    std::lock_guard guard(registryLock);
    std::erase(registry(), this);
}

TDatabase* FindDatabase(const QString& name) {
    std::lock_guard guard(registryLock);
    for (TDatabase* db : registry())
        if (db->DatabaseName().compare(name.trimmed(), Qt::CaseInsensitive) == 0) return db;
    return nullptr;
}

TDatabase& DatabaseByName(const QString& name) {
    if (TDatabase* db = FindDatabase(name)) return *db;
    throw DatabaseError(
        QCoreApplication::translate("TDatabase", "Banco de dados \"%1\" não encontrado.")
            .arg(name));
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
}

void TDatabase::Detach() {
    if (owned_) return;  // an own connection is closed with Close()
    conn_ = nullptr;
    sessao_.reset();
}

void TDatabase::Open(const QString& conninfo) {
    Close();
    adota(PQconnectdb(conninfo.toUtf8().constData()));
}

void TDatabase::Open(const std::vector<std::pair<QByteArray, QByteArray>>& parametros) {
    Close();
    std::vector<const char*> chaves, valores;
    for (const auto& [chave, valor] : parametros) {
        chaves.push_back(chave.constData());
        valores.push_back(valor.constData());
    }
    chaves.push_back(nullptr);
    valores.push_back(nullptr);
    adota(PQconnectdbParams(chaves.data(), valores.data(), 0));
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
    const QString message = errorText(conn_, res);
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
    PGresult* res = PQexec(conn_, text);
    if (PQresultStatus(res) != PGRES_COMMAND_OK) falha(res, tag);
    return res;
}

// Before every statement: a lost transaction refuses until its owner ends it; a broken
// connection is reconnected; a reconnected session gets its settings before anything else.
void TDatabase::preparaComando(const QString& tag) {
    if (!conn_) throw DatabaseError(naoConectado(name_), {}, tag);
    SessaoConexao& s = sessao();
    if (s.configurando) return;
    if (s.perdida) throw ConnectionLost(s.perdaMensagem, s.perdaEstado, tag);
    if (s.quebrada || PQstatus(conn_) != CONNECTION_OK) reconecta(tag);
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
    if (s.transacao) {  // broken under an open transaction that no failed command reported
        s.perdida = std::exchange(s.transacao, 0);
        s.perdaMensagem = errorText(conn_, nullptr);
        s.perdaEstado = QStringLiteral("08006");
        throw ConnectionLost(s.perdaMensagem, s.perdaEstado, tag);
    }
    PQreset(conn_);
    s.preparados.clear();  // they stayed with the old server session
    if (PQstatus(conn_) != CONNECTION_OK)
        throw ConnectionLost(errorText(conn_, nullptr), QStringLiteral("08001"), tag);
    s.quebrada = false;
    s.configurar = true;
}

void TDatabase::comeca() {
    PQclear(comando("BEGIN", {}));
    sessao().transacao = ++sessao().contador;
}

void TDatabase::confirma() {
    SessaoConexao& s = sessao();
    if (PQtransactionStatus(conn_) == PQTRANS_IDLE) {
        // A statement ended it (COMMIT or ROLLBACK sent as a statement): nothing is known.
        s.transacao = 0;
        throw DatabaseError(transacaoEncerrada());
    }
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        desfaz();
        throw DatabaseError(
            QCoreApplication::translate("TDatabase",
                                        "A transação falhou e foi desfeita; nada foi gravado."),
            QStringLiteral("25P02"));
    }
    s.transacao = 0;
    PGresult* res = PQexec(conn_, "COMMIT");
    if (PQresultStatus(res) != PGRES_COMMAND_OK && conexaoPerdida(conn_, res)) {
        const QString message = errorText(conn_, res);
        const QString state = sqlStateOf(res);
        PQclear(res);
        s.quebrada = true;
        throw CommitOutcomeUnknown(message, state);
    }
    if (PQresultStatus(res) != PGRES_COMMAND_OK) falha(res, {});
    // The server answers a COMMIT of a failed transaction with ROLLBACK.
    const bool desfeita = qstrcmp(PQcmdStatus(res), "ROLLBACK") == 0;
    PQclear(res);
    if (desfeita)
        throw DatabaseError(
            QCoreApplication::translate("TDatabase",
                                        "A transação falhou e foi desfeita; nada foi gravado."),
            QStringLiteral("25P02"));
}

void TDatabase::desfaz() {
    sessao().transacao = 0;
    if (PQtransactionStatus(conn_) == PQTRANS_IDLE) return;
    PGresult* res = PQexec(conn_, "ROLLBACK");
    // With the connection gone the server has rolled back already.
    if (PQresultStatus(res) != PGRES_COMMAND_OK) {
        if (!conexaoPerdida(conn_, res)) falha(res, {});
        sessao().quebrada = true;
    }
    PQclear(res);
}

// --- transactions on the component ----------------------------------------------------------

bool TDatabase::InTransaction() const {
    if (!conn_) return false;
    const SessaoConexao& s = sessao();
    std::lock_guard guard(sessao().lock);
    // On a broken connection libpq still reports the last state it saw.
    if (s.quebrada || PQstatus(conn_) != CONNECTION_OK) return s.perdida != 0;
    const auto status = PQtransactionStatus(conn_);
    return s.perdida || status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

void TDatabase::StartTransaction() {
    if (!conn_) throw DatabaseError(naoConectado(name_));
    std::lock_guard guard(sessao().lock);
    preparaComando({});
    if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
        throw DatabaseError(
            QCoreApplication::translate("TDatabase", "Já existe uma transação ativa em \"%1\".")
                .arg(name_));
    comeca();
}

void TDatabase::Commit() {
    if (!conn_) throw DatabaseError(naoConectado(name_));
    SessaoConexao& s = sessao();
    std::lock_guard guard(s.lock);
    if (s.perdida) {
        s.perdida = 0;
        throw ConnectionLost(s.perdaMensagem, s.perdaEstado);
    }
    const auto status = PQtransactionStatus(conn_);
    if (status != PQTRANS_INTRANS && status != PQTRANS_INERROR)
        throw DatabaseError(
            QCoreApplication::translate("TDatabase", "Nenhuma transação ativa em \"%1\".")
                .arg(name_));
    confirma();
}

void TDatabase::Rollback() {
    if (!conn_) return;
    SessaoConexao& s = sessao();
    std::lock_guard guard(s.lock);
    s.perdida = 0;
    const auto status = PQtransactionStatus(conn_);
    if (status == PQTRANS_INTRANS || status == PQTRANS_INERROR) desfaz();
}

TDatabase::Escopo TDatabase::abreEscopo() {
    if (!conn_) throw DatabaseError(naoConectado(name_));
    SessaoConexao& s = sessao();
    std::lock_guard guard(s.lock);
    preparaComando({});
    if (PQtransactionStatus(conn_) == PQTRANS_IDLE) {
        comeca();
        return {s.transacao, {}};
    }
    Escopo escopo{s.transacao, "pesagem_escopo_" + QByteArray::number(++s.contador)};
    PQclear(comando(("SAVEPOINT " + escopo.savepoint).constData(), {}));
    return escopo;
}

void TDatabase::encerraEscopo(const Escopo& escopo, bool confirmar) {
    if (!conn_) {
        if (confirmar) throw DatabaseError(naoConectado(name_));
        return;
    }
    SessaoConexao& s = sessao();
    std::lock_guard guard(s.lock);
    const bool dono = escopo.savepoint.isEmpty();
    if (dono && escopo.transacao && s.perdida == escopo.transacao) {
        // Its transaction was lost with the connection: nothing to end on the server.
        s.perdida = 0;
        if (confirmar) throw ConnectionLost(s.perdaMensagem, s.perdaEstado);
        return;
    }
    const bool aberta = !s.quebrada && PQstatus(conn_) == CONNECTION_OK;
    if (s.transacao != escopo.transacao || s.perdida || !aberta) {
        // The transaction this scope was part of ended without it: nothing of it is left open.
        if (!confirmar) return;
        if (s.perdida || !aberta)
            throw ConnectionLost(s.perdida ? s.perdaMensagem : errorText(conn_, nullptr),
                                 QStringLiteral("08006"));
        throw DatabaseError(transacaoEncerrada());
    }
    if (dono) {
        confirmar ? confirma() : desfaz();
    } else if (confirmar) {
        PQclear(comando(("RELEASE SAVEPOINT " + escopo.savepoint).constData(), {}));
    } else {
        PQclear(comando(("ROLLBACK TO SAVEPOINT " + escopo.savepoint + "; RELEASE SAVEPOINT " +
                         escopo.savepoint)
                            .constData(),
                        {}));
    }
}

// --- statements -----------------------------------------------------------------------------

ResultSet TDatabase::Execute(const QString& sql, const std::vector<Param>& params) {
    return Execute(ParseSql(sql), params);
}

ResultSet TDatabase::Execute(const ParsedSql& sql, const std::vector<Param>& params) {
    if (!conn_) throw DatabaseError(naoConectado(name_), {}, sql.tag);
    return run(sql, params);
}

ResultSet TDatabase::run(const ParsedSql& sql, const std::vector<Param>& params) {
    // Values in $n order; a name with no value given is bound as null.
    std::vector<QByteArray> texts(sql.names.size());
    std::vector<const char*> values(sql.names.size(), nullptr);
    for (qsizetype i = 0; i < sql.names.size(); ++i) {
        for (const Param& p : params) {
            if (p.name.compare(sql.names[i], Qt::CaseInsensitive) != 0) continue;
            const QVariant v = converted(p);
            if (!v.isNull()) {
                texts[i] = valueText(v);
                values[i] = texts[i].constData();
            }
            break;
        }
    }

    std::lock_guard guard(sessao().lock);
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
    const bool transacao = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
    if (transacao || preparado.novo) return runPipeline(sql, values, preparado, transacao);
    const int n = static_cast<int>(values.size());
    PGresult* res =
        preparado.nome.empty()
            ? PQexecParams(conn_, sql.text.c_str(), n, nullptr, values.data(), nullptr, nullptr, 0)
            : PQexecPrepared(conn_, preparado.nome.c_str(), n, values.data(), nullptr, nullptr, 0);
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
    if (state && qstrcmp(state, "26000") != 0)
        PQclear(PQexec(conn_, ("DEALLOCATE " + it->second).c_str()));
    s.preparados.erase(it);
    PQclear(res);
}

// The savepoint (inside a transaction), the statement's preparation (on its first run in the
// server session), the statement and the release go to the server together; only a failed
// statement costs a second round trip.
PGresult* TDatabase::runPipeline(const ParsedSql& sql, const std::vector<const char*>& values,
                                 const Preparado& preparado, bool savepoint) {
    enum Passo { Savepoint, Prepara, Comando, Release, Passos };
    const bool usado[Passos] = {savepoint, preparado.novo, true, savepoint};
    const int n = static_cast<int>(values.size());
    if (!PQenterPipelineMode(conn_)) falha(nullptr, sql.tag);
    bool enviado = true;
    for (int p = 0; enviado && p < Passos; ++p) {
        if (!usado[p]) continue;
        switch (p) {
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
    // One result per command, each followed by a null, then the sync; a broken connection stops
    // the answers wherever it happens (the next statement resets it).
    PGresult* res[Passos] = {nullptr, nullptr, nullptr, nullptr};
    bool perdida = !enviado;
    for (int p = 0; !perdida && p < Passos; ++p) {
        if (!usado[p]) continue;
        res[p] = PQgetResult(conn_);
        perdida = PQresultStatus(res[p]) == PGRES_FATAL_ERROR && conexaoPerdida(conn_, res[p]);
        for (int extra = 0; !perdida && extra < 4; ++extra) {
            PGresult* nulo = PQgetResult(conn_);
            if (!nulo) break;
            PQclear(nulo);
        }
    }
    if (!perdida) PQclear(PQgetResult(conn_));  // the sync
    const bool saiu = !perdida && PQexitPipelineMode(conn_);
    auto libera = [&res](int manter) {
        for (int p = 0; p < Passos; ++p)
            if (p != manter) PQclear(std::exchange(res[p], nullptr));
    };
    if (savepoint && !resultadoOk(res[Savepoint])) {  // the savepoint failed (or the connection)
        libera(Savepoint);
        falha(res[Savepoint], sql.tag);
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
            PGresult* volta = PQexec(conn_, kVoltaComando);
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

// --- transactions ---------------------------------------------------------------------------

TTransaction::TTransaction(TDatabase& db) : db_(db), escopo_(db.abreEscopo()) {}

TTransaction::~TTransaction() {
    if (done_) return;
    try {
        db_.encerraEscopo(escopo_, false);
    } catch (...) {
        // Leaving a scope never throws; a connection that is gone has rolled back already.
    }
}

void TTransaction::commit() {
    done_ = true;
    db_.encerraEscopo(escopo_, true);
}

void TTransaction::rollback() {
    done_ = true;
    db_.encerraEscopo(escopo_, false);
}
