#pragma once
// The module's database component ("Data_Base"): a named component attached to an open libpq
// connection, giving statements Oracle's behaviour (named parameters, upper-case column names,
// autocommit outside explicit transactions, statement-level rollback inside them) and letting
// several threads share the one connection, one statement at a time.
//
// The umbrella header of the component: its errors (DatabaseError.h), value conversion
// (Conversion.h), statement text (ParsedSql.h), results (ResultSet.h) and transactions
// (Transaction.h). The component itself is split by concern: the connection and its recovery
// (Database.cpp), the per-connection state and the registries (Session), sending statements
// (Pipeline.cpp) and transactions (Transaction.cpp).

#include "core/Conversion.h"
#include "core/DatabaseError.h"
#include "core/ParsedSql.h"
#include "core/ResultSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct pg_conn;
using PGconn = pg_conn;

// The database name of the module's shared component; every query names it.
inline const QString kDataBase = QStringLiteral("Data_Base");

// State every component attached to one connection shares (statement lock, transaction owner,
// reconnect state).
struct SessaoConexao;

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

    // Runs when this component opens a connection of its own, never on attach; again after an
    // own connection is reconnected.
    std::function<void(TDatabase&)> AfterConnect;
    // Runs after a lost connection (own or attached) was reconnected, before any other statement
    // reaches the new server session: whoever set the session up writes its settings again. It
    // runs with the statement lock held, so its statements go first.
    std::function<void(TDatabase&)> AfterReconnect;
    // Sees every statement this component sends, as the server receives it: the text with $n
    // and each value's text (nullptr for SQL null). Called on the sending thread with the
    // statement lock held, before the statement goes; for benchmarks and diagnostics.
    std::function<void(const std::string& texto, const std::vector<const char*>& valores)>
        StatementLog;
    // Called once per round trip to the server (whatever went in it), on the sending thread with
    // the statement lock held; for benchmarks and diagnostics.
    std::function<void()> RoundTripLog;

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

    // Decided under the statement lock: a statement another thread has in flight is waited for.
    // A transaction lost with the connection counts until its owner ends it.
    bool InTransaction() const;
    void StartTransaction();  // fails when one is active already
    void Commit();            // CommitOutcomeUnknown when the connection breaks during COMMIT
    void Rollback();

    // One statement with its parameters (matched to the parsed names without regard to case).
    ResultSet Execute(const ParsedSql& sql, const std::vector<Param>& params);
    ResultSet Execute(const QString& sql, const std::vector<Param>& params = {});

    // Reads sent together, in one round trip, ahead of the steps that read them: a statement run
    // later with the same text and values takes its answer instead of going to the server, once.
    // Only reads (ParsedSql::leitura) and only outside a transaction; a read that failed keeps no
    // answer, so the step's own run meets the failure. Any statement that is not a read, a
    // transaction begun, a reconnect or DescartaAntecipadas drops the answers not taken. Never
    // throws: what it could not send, the steps send themselves.
    struct Consulta {
        const ParsedSql* sql;
        const std::vector<Param>* params;
    };
    void Antecipa(const std::vector<Consulta>& consultas);
    void DescartaAntecipadas();

private:
    friend class TTransaction;
    // A scope's hold on the transaction: the one it began, or a savepoint inside another.
    struct Escopo {
        unsigned long long transacao = 0;  // which transaction of the connection
        QByteArray savepoint;              // empty: this scope began the transaction
    };
    Escopo abreEscopo();
    void encerraEscopo(const Escopo& escopo, bool confirma);

    SessaoConexao& sessao() const;
    void adota(PGconn* conn);
    void preparaComando(const QString& tag);
    void reconecta(const QString& tag);
    void comeca();
    void confirma();
    PGresult* confirmado(PGresult* res, const QString& tag);
    void desfaz();
    // BEGIN, COMMIT, ROLLBACK (...) sent as a statement: run as such; the state follows it.
    ResultSet controlaTransacao(const ParsedSql& sql, bool inicia, bool confirmar);
    PGresult* comando(const char* text, const QString& tag);
    // libpq's PQexec and PQgetResult, each answer waited for within the session's bound: null
    // (and the connection marked broken) when it does not come in time.
    PGresult* exec(const char* text);
    PGresult* ultimoResultado();
    PGresult* resultado();
    void iniciaPrazo();
    // A BEGIN not sent yet goes now, before a statement that cannot carry it.
    void enviaBeginPendente();
    ResultSet comandoDeSavepoint(const ParsedSql& sql);
    QString textoDoErro(PGresult* res) const;
    // The session's statement timeout: the plant's, else the module's default.
    void ajustaPrazos();
    [[noreturn]] void falha(PGresult* res, const QString& tag);
    ResultSet run(const ParsedSql& sql, const std::vector<Param>& params);
    // A statement's name on the server session; empty: runs unprepared.
    struct Preparado {
        std::string nome;
        bool novo = false;  // still to be prepared, together with its first run
    };
    Preparado preparadoPara(const std::string& texto);
    void esquecePreparado(const std::string& texto, PGresult* res);
    PGresult* executa(const ParsedSql& sql, const std::vector<const char*>& values,
                      const Preparado& preparado);
    PGresult* runPipeline(const ParsedSql& sql, const std::vector<const char*>& values,
                          const Preparado& preparado, bool savepoint);

    QString name_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    std::shared_ptr<SessaoConexao> sessao_;  // shared by every component on the same connection
    std::mutex dataSetsLock_;
    std::vector<std::pair<void*, std::function<void()>>> dataSets_;
};

// A connection of its own opened as TDatabase::Open opens one (the module's bound where the plant
// sets no connect_timeout), for a caller that hands the connection on; the caller owns it. Throws
// DatabaseError (08001, libpq's text) when it cannot be made.
PGconn* ConectaBanco(const std::vector<std::pair<QByteArray, QByteArray>>& parametros);

// Components by database name, matched without regard to case ("Data_Base" = "data_base").
TDatabase* FindDatabase(const QString& name);
TDatabase& DatabaseByName(const QString& name);  // throws DatabaseError when unknown

#include "core/Transaction.h"
