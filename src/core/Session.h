#pragma once
// Inside the database component (not for its users): the state every component attached to one
// connection shares, the registries of components and connection states, and the reading of
// libpq's results shared by the component's units.

#include "core/Database.h"
#include "core/Prazos.h"

#include <libpq-fe.h>

#include <QString>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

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
    // The session's statement timeout is still to be read (and set when the plant set none).
    bool ajustarPrazos = true;
    // How long an answer may take before the link counts as gone; 0: no limit. Until the
    // session's own limit is known, the default's.
    int prazoRespostaMs = banco::kStatementTimeoutMs + banco::kMargemRespostaMs;
    std::chrono::steady_clock::time_point limiteResposta;  // of the statement under way
    QString semResposta;  // set when an answer did not come in time: the connection is gone
    // Begun by a component and not sent yet: BEGIN goes to the server in the pipeline of the
    // transaction's first statement, not in a round trip of its own.
    bool beginPendente = false;
    // Answers of reads sent ahead (TDatabase::Antecipa), by statement text and values; each is
    // taken once.
    std::unordered_map<std::string, PGresult*> antecipadas;
    std::chrono::steady_clock::time_point antecipadasAte;  // then they go
    // The connection was lost under reads sent ahead: the next statement fails with this, as it
    // would have met the loss itself, and the one after reconnects.
    QString perdaAntecipada;
    void descartaAntecipadas() {
        for (auto& [chave, res] : antecipadas) PQclear(res);
        antecipadas.clear();
    }
    ~SessaoConexao() { descartaAntecipadas(); }
};

namespace banco {

// One shared state per connection, whichever components are attached to it.
std::shared_ptr<SessaoConexao> sessaoFor(PGconn* conn);
// The components by name (FindDatabase).
void registra(TDatabase* db);
void remove(TDatabase* db);

// The transaction as the components see it: one begun and not sent yet counts as open (except
// for the after-reconnect handlers, whose settings must outlive it).
inline PGTransactionStatusType estadoTransacao(PGconn* conn, const SessaoConexao& s) {
    return s.beginPendente && !s.configurando ? PQTRANS_INTRANS : PQtransactionStatus(conn);
}

// libpq's answers.
bool resultadoOk(PGresult* res);
// The server no longer has a prepared statement, or its result's shape changed under it.
bool preparadoInvalido(PGresult* res);
QString errorText(PGconn* conn, PGresult* res);
// A failed command that means the connection is gone.
bool conexaoPerdida(PGconn* conn, PGresult* res);
QString sqlStateOf(PGresult* res);

// The component's own texts.
QString transacaoEncerrada();
QString transacaoDesfeita();
QString naoConectado(const QString& name);

}  // namespace banco
