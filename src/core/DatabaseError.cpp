#include "core/DatabaseError.h"

#include "core/Session.h"

#include <QCoreApplication>

#include <utility>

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

// --- libpq's answers, for the component's units ---------------------------------------------

namespace banco {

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

QString transacaoDesfeita() {
    return QCoreApplication::translate("TDatabase",
                                       "A transação falhou e foi desfeita; nada foi gravado.");
}

}  // namespace banco
