#pragma once
// The module's database component ("Data_Base"): a named component attached to an open libpq
// connection, giving statements Oracle's behaviour (named parameters, upper-case column names,
// autocommit outside explicit transactions, statement-level rollback inside them) and letting
// several threads share the one connection, one statement at a time.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

struct pg_conn;
struct pg_result;
using PGconn = pg_conn;
using PGresult = pg_result;

// The database name of the module's shared component; every query names it.
inline const QString kDataBase = QStringLiteral("Data_Base");

// How a parameter's value is written for the server, and how a result column is read.
enum class FieldType { Unknown, Integer, Float, Text, DateTime, Boolean };

// A failed statement: the server's (or libpq's) text, the SQLSTATE and the statement's "PRG#" tag.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& message, QString sqlState = {}, QString tag = {});
    QString message() const { return QString::fromUtf8(what()); }
    const QString& sqlState() const { return sqlState_; }
    const QString& tag() const { return tag_; }

private:
    QString sqlState_;
    QString tag_;
};

struct Param {
    QString name;
    FieldType type = FieldType::Unknown;
    QVariant value;  // null QVariant = SQL null
};

// Statement text with ":name" placeholders turned into "$n" (a name used twice is one parameter).
struct ParsedSql {
    std::string text;   // what the server receives
    QString source;     // the same text, for matching quoted column names
    QStringList names;  // parameter names in $n order, as written
    QString tag;        // "PRG#123" or empty
};
ParsedSql ParseSql(const QString& sql);

struct ResultColumn {
    QString name;      // as Oracle reports it: a name the server folded to lower case comes upper
    QString realName;  // as the server reports it, for going back into SQL
    FieldType type = FieldType::Unknown;
};

// The rows of one executed statement.
class ResultSet {
public:
    ResultSet() = default;
    ResultSet(PGresult* res, const QString& sql);
    ~ResultSet();
    ResultSet(ResultSet&&) noexcept;
    ResultSet& operator=(ResultSet&&) noexcept;

    int rowCount() const;
    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowsAffected() const;
    const ResultColumn& column(int i) const { return columns_.at(i); }
    int columnIndex(const QString& name) const;  // without regard to case; -1 when absent
    bool isNull(int row, int col) const;
    QVariant value(int row, int col) const;  // typed per the column; null -> null QVariant
    QString text(int row, int col) const;    // the server's text

private:
    PGresult* res_ = nullptr;
    std::vector<ResultColumn> columns_;
};

class TDatabase {
public:
    explicit TDatabase(QString databaseName);
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    const QString& DatabaseName() const { return name_; }

    // Engine parameter list, one "NAME=value" line each.
    QStringList Params;
    QString ParamValue(const QString& name) const;

    // Runs when this component opens a connection of its own, never on attach.
    std::function<void(TDatabase&)> AfterConnect;

    // Attach to a connection somebody else owns; detaching never closes it.
    void Attach(PGconn* handle);
    void Detach();
    // Open a connection of its own from libpq's settings (PGHOST, PGSERVICE, ~/.pgpass, ...)
    // plus the given conninfo keywords; then run AfterConnect.
    void Open(const QString& conninfo = {});
    // The same from keyword/value pairs, so a password never goes through a connection string.
    void Open(const std::vector<std::pair<QByteArray, QByteArray>>& parametros);
    // The server asked for and checked a password when this connection was opened.
    bool UsedPassword() const;
    void Close();
    bool Connected() const;
    bool OwnsConnection() const { return owned_; }
    PGconn* Handle() const { return conn_; }

    // Open datasets register themselves so that re-attaching can close them.
    void RegisterDataSet(void* owner, std::function<void()> close);
    void UnregisterDataSet(void* owner);
    void CloseDataSets();

    bool InTransaction() const;
    void StartTransaction();  // fails when one is active already
    void Commit();
    void Rollback();

    // One statement with its parameters (matched to the parsed names without regard to case).
    ResultSet Execute(const ParsedSql& sql, const std::vector<Param>& params);
    ResultSet Execute(const QString& sql, const std::vector<Param>& params = {});

private:
    void adota(PGconn* conn);
    ResultSet run(const ParsedSql& sql, const std::vector<Param>& params);
    void simple(const char* command);

    QString name_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    std::shared_ptr<std::mutex> lock_;  // shared by every component on the same connection
    std::mutex dataSetsLock_;
    std::vector<std::pair<void*, std::function<void()>>> dataSets_;
};

// Components by database name, matched without regard to case ("Data_Base" = "data_base").
TDatabase* FindDatabase(const QString& name);
TDatabase& DatabaseByName(const QString& name);  // throws DatabaseError when unknown

// An explicit transaction on a component, started only when none is active. Whatever is active
// when it goes out of scope uncommitted is rolled back, so no path leaves half a write behind.
class TTransaction {
public:
    explicit TTransaction(TDatabase& db);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    void commit();
    void rollback();
    bool started() const { return started_; }

private:
    TDatabase& db_;
    bool started_ = false;
    bool done_ = false;
};
