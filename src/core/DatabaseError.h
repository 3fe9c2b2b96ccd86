#pragma once
// The database component's failures: one type per case a station branches on, each carrying the
// server's (or libpq's) text, the SQLSTATE and the statement's "PRG#" tag.

#include <QString>

#include <stdexcept>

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

// The failures a station branches on. Each is thrown as its own type, whichever call met it.
// 23505: the row repeats a key already stored.
class UniqueViolation : public DatabaseError {
    using DatabaseError::DatabaseError;
};
// 23503: a value refers to a row that does not exist, or a row still referred to was removed.
class ForeignKeyViolation : public DatabaseError {
    using DatabaseError::DatabaseError;
};
// 40001 or 40P01: the work lost against a concurrent transaction; running it again may succeed.
class SerializationFailure : public DatabaseError {
    using DatabaseError::DatabaseError;
};
// The server went away. Whatever the open transaction had written is gone; the next statement
// reconnects first.
class ConnectionLost : public DatabaseError {
    using DatabaseError::DatabaseError;
};
// The connection broke while COMMIT was on its way: the transaction may or may not be stored,
// so the caller looks before it writes the same thing again. Not a ConnectionLost on purpose: a
// handler for "nothing was stored" must not catch it by accident.
class CommitOutcomeUnknown : public DatabaseError {
    using DatabaseError::DatabaseError;
};

// Throws the type that fits the SQLSTATE (any state when the connection is gone: ConnectionLost).
[[noreturn]] void ThrowDatabaseError(const QString& message, const QString& sqlState,
                                     const QString& tag = {}, bool connectionLost = false);
