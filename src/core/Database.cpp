#include "Database.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <map>

namespace {

// --- registries ---------------------------------------------------------------------------

std::mutex registryLock;
std::vector<TDatabase*>& registry() {
    static std::vector<TDatabase*> r;
    return r;
}
// One statement lock per connection, whichever components are attached to it.
std::map<PGconn*, std::weak_ptr<std::mutex>>& connectionLocks() {
    static std::map<PGconn*, std::weak_ptr<std::mutex>> m;
    return m;
}

std::shared_ptr<std::mutex> lockFor(PGconn* conn) {
    std::lock_guard guard(registryLock);
    auto& m = connectionLocks();
    for (auto it = m.begin(); it != m.end();) it = it->second.expired() ? m.erase(it) : ++it;
    auto& slot = m[conn];
    auto lock = slot.lock();
    if (!lock) {
        lock = std::make_shared<std::mutex>();
        slot = lock;
    }
    return lock;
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

QString sqlStateOf(PGconn* conn, PGresult* res) {
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    if (state) return QString::fromLatin1(state);
    // libpq reports a broken connection without a state: call it what the server would.
    return PQstatus(conn) == CONNECTION_OK ? QString() : QStringLiteral("08006");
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

// --- statement text -------------------------------------------------------------------------

ParsedSql ParseSql(const QString& sql) {
    static const QRegularExpression tagRe(QStringLiteral("PRG#\\d+"));
    ParsedSql out;
    out.tag = tagRe.match(sql).captured();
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

void TDatabase::Attach(PGconn* handle) {
    if (!handle) throw DatabaseError(QCoreApplication::translate("TDatabase", "Conexão inválida."));
    Close();
    conn_ = handle;
    owned_ = false;
    lock_ = lockFor(handle);
}

void TDatabase::Detach() {
    if (owned_) return;  // an own connection is closed with Close()
    conn_ = nullptr;
    lock_.reset();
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
    return conn_ && PQconnectionUsedPassword(conn_);
}

void TDatabase::adota(PGconn* conn) {
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw DatabaseError(text, QStringLiteral("08001"));
    }
    conn_ = conn;
    owned_ = true;
    lock_ = lockFor(conn);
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
    lock_.reset();
}

bool TDatabase::Connected() const {
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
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

bool TDatabase::InTransaction() const {
    if (!conn_) return false;
    const auto status = PQtransactionStatus(conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void TDatabase::simple(const char* command) {
    if (!conn_)
        throw DatabaseError(
            QCoreApplication::translate("TDatabase", "Banco de dados \"%1\" não conectado.")
                .arg(name_));
    std::lock_guard guard(*lock_);
    PGresult* res = PQexec(conn_, command);
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
    if (!ok) {
        const DatabaseError error(errorText(conn_, res), sqlStateOf(conn_, res));
        PQclear(res);
        throw error;
    }
    PQclear(res);
}

void TDatabase::StartTransaction() {
    if (InTransaction())
        throw DatabaseError(
            QCoreApplication::translate("TDatabase", "Já existe uma transação ativa em \"%1\".")
                .arg(name_));
    simple("BEGIN");
}

void TDatabase::Commit() {
    simple("COMMIT");
}

void TDatabase::Rollback() {
    simple("ROLLBACK");
}

ResultSet TDatabase::Execute(const QString& sql, const std::vector<Param>& params) {
    return Execute(ParseSql(sql), params);
}

ResultSet TDatabase::Execute(const ParsedSql& sql, const std::vector<Param>& params) {
    if (!conn_)
        throw DatabaseError(
            QCoreApplication::translate("TDatabase", "Banco de dados \"%1\" não conectado.")
                .arg(name_),
            {}, sql.tag);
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

    std::lock_guard guard(*lock_);
    // Inside a transaction each statement runs under a savepoint, so a failing one fails
    // alone and the transaction stays usable, as Oracle's statement-level rollback does.
    const bool savepoint = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
    auto command = [this](const char* text) { PQclear(PQexec(conn_, text)); };
    if (savepoint) command("SAVEPOINT pesagem_comando");
    PGresult* res = PQexecParams(conn_, sql.text.c_str(), static_cast<int>(values.size()), nullptr,
                                 values.data(), nullptr, nullptr, 0);
    const auto status = PQresultStatus(res);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        const DatabaseError error(errorText(conn_, res), sqlStateOf(conn_, res), sql.tag);
        PQclear(res);
        if (savepoint) {
            command("ROLLBACK TO SAVEPOINT pesagem_comando");
            command("RELEASE SAVEPOINT pesagem_comando");
        }
        throw error;
    }
    if (savepoint) command("RELEASE SAVEPOINT pesagem_comando");
    return ResultSet(res, sql.source);
}

// --- transactions ---------------------------------------------------------------------------

TTransaction::TTransaction(TDatabase& db) : db_(db) {
    if (!db_.InTransaction()) {
        db_.StartTransaction();
        started_ = true;
    }
}

TTransaction::~TTransaction() {
    if (done_ || !db_.InTransaction()) return;
    try {
        db_.Rollback();
    } catch (...) {
        // The connection is gone; the server has rolled back already.
    }
}

void TTransaction::commit() {
    done_ = true;
    if (db_.InTransaction()) db_.Commit();
}

void TTransaction::rollback() {
    done_ = true;
    if (db_.InTransaction()) db_.Rollback();
}
