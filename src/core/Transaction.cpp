// Transactions on the component: the one a component begins (StartTransaction, or a TTransaction
// with none active), the savepoint scopes inside it, and how their state is decided with the
// statement lock held.

#include "core/Transaction.h"

#include "core/Session.h"

#include <QCoreApplication>

#include <utility>

using namespace banco;

// BEGIN waits for the transaction's first statement and goes in its pipeline; until then nothing
// of the transaction is on the server. Reads sent ahead saw the data before it: they go.
void TDatabase::comeca() {
    SessaoConexao& s = sessao();
    s.descartaAntecipadas();
    s.beginPendente = true;
    s.transacao = ++s.contador;
}

void TDatabase::enviaBeginPendente() {
    SessaoConexao& s = sessao();
    if (!s.beginPendente || s.configurando) return;
    s.beginPendente = false;
    PQclear(comando("BEGIN", {}));
}

void TDatabase::confirma() {
    SessaoConexao& s = sessao();
    if (s.beginPendente) {  // no statement ran in it: nothing to commit
        s.beginPendente = false;
        s.transacao = 0;
        return;
    }
    if (PQtransactionStatus(conn_) == PQTRANS_IDLE) {
        // A statement ended it (COMMIT or ROLLBACK sent as a statement): nothing is known.
        s.transacao = 0;
        throw DatabaseError(transacaoEncerrada());
    }
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        desfaz();
        throw DatabaseError(transacaoDesfeita(), QStringLiteral("25P02"));
    }
    PQclear(confirmado(exec("COMMIT"), {}));
}

// A COMMIT's answer, inside the transaction it ends: a connection lost on the way leaves its
// outcome unknown, and the server answers a failed transaction with ROLLBACK. The component's
// record follows the server (a chained transaction is a new one). The answer when it committed.
PGresult* TDatabase::confirmado(PGresult* res, const QString& tag) {
    SessaoConexao& s = sessao();
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
    if (!ok && conexaoPerdida(conn_, res)) {
        const QString message = textoDoErro(res);
        const QString state = sqlStateOf(res);
        PQclear(res);
        s.transacao = 0;
        s.quebrada = true;
        throw CommitOutcomeUnknown(message, state, tag);
    }
    s.transacao = PQtransactionStatus(conn_) == PQTRANS_INTRANS ? ++s.contador : 0;
    if (!ok) falha(res, tag);
    if (qstrcmp(PQcmdStatus(res), "ROLLBACK") == 0) {
        PQclear(res);
        throw DatabaseError(transacaoDesfeita(), QStringLiteral("25P02"), tag);
    }
    return res;
}

void TDatabase::desfaz() {
    sessao().transacao = 0;
    sessao().beginPendente = false;
    if (PQtransactionStatus(conn_) == PQTRANS_IDLE) return;
    PGresult* res = exec("ROLLBACK");
    // With the connection gone the server has rolled back already.
    if (PQresultStatus(res) != PGRES_COMMAND_OK) {
        if (!conexaoPerdida(conn_, res)) falha(res, {});
        sessao().quebrada = true;
    }
    PQclear(res);
}

// A statement that begins or ends the transaction, sent as text (BEGIN, START TRANSACTION,
// COMMIT, END, ROLLBACK, ABORT, with their options): it runs alone, outside the statement's
// savepoint, and the component's record of its transaction follows what the server did. It
// succeeds when the server's answer did, as Commit and Rollback do.
ResultSet TDatabase::controlaTransacao(const ParsedSql& sql, bool inicia, bool confirmar) {
    SessaoConexao& s = sessao();
    if (!inicia && s.perdida && !s.configurando) {
        // The transaction went with the connection: nothing is left to roll back, and a commit
        // learns that nothing of it was stored.
        s.perdida = 0;
        if (confirmar) throw ConnectionLost(s.perdaMensagem, s.perdaEstado, sql.tag);
        return {};
    }
    preparaComando(sql.tag);
    enviaBeginPendente();
    if (StatementLog) StatementLog(sql.text, {});
    const auto antes = PQtransactionStatus(conn_);
    const bool ativa = antes == PQTRANS_INTRANS || antes == PQTRANS_INERROR;
    PGresult* res =
        PQsendQueryParams(conn_, sql.text.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0)
            ? ultimoResultado()
            : nullptr;
    if (confirmar && ativa) return ResultSet(confirmado(res, sql.tag), sql.source);
    if (PQresultStatus(res) != PGRES_COMMAND_OK && ativa && !inicia && conexaoPerdida(conn_, res)) {
        // A rollback: the server has rolled back already.
        s.transacao = 0;
        s.quebrada = true;
        PQclear(res);
        return {};
    }
    if (PQresultStatus(res) != PGRES_COMMAND_OK) falha(res, sql.tag);
    // Ended (or ended and chained to a new one), or begun from none; a BEGIN inside a
    // transaction leaves it as it was.
    if (!inicia || antes == PQTRANS_IDLE)
        s.transacao = PQtransactionStatus(conn_) == PQTRANS_INTRANS ? ++s.contador : 0;
    return ResultSet(res, sql.source);
}

// --- transactions on the component ----------------------------------------------------------

bool TDatabase::InTransaction() const {
    if (!conn_) return false;
    const SessaoConexao& s = sessao();
    std::lock_guard guard(sessao().lock);
    // On a broken connection libpq still reports the last state it saw.
    if (s.quebrada || PQstatus(conn_) != CONNECTION_OK) return s.perdida != 0 || s.beginPendente;
    const auto status = estadoTransacao(conn_, s);
    return s.perdida || status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

void TDatabase::StartTransaction() {
    if (!conn_) throw DatabaseError(naoConectado(name_));
    std::lock_guard guard(sessao().lock);
    preparaComando({});
    if (estadoTransacao(conn_, sessao()) != PQTRANS_IDLE)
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
    const auto status = estadoTransacao(conn_, s);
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
    const auto status = estadoTransacao(conn_, s);
    if (status == PQTRANS_INTRANS || status == PQTRANS_INERROR) desfaz();
}

TDatabase::Escopo TDatabase::abreEscopo() {
    if (!conn_) throw DatabaseError(naoConectado(name_));
    SessaoConexao& s = sessao();
    std::lock_guard guard(s.lock);
    preparaComando({});
    if (estadoTransacao(conn_, s) == PQTRANS_IDLE) {
        comeca();
        return {s.transacao, {}};
    }
    enviaBeginPendente();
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
    if (dono && s.beginPendente && s.transacao == escopo.transacao) {
        // Nothing of it reached the server, whatever happened to the connection since.
        confirmar ? confirma() : desfaz();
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
