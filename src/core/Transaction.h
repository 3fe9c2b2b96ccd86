#pragma once
// Explicit transactions on a database component, as libpqxx's transaction and subtransaction.

#include "core/Database.h"

// An explicit transaction on a component. With none active it begins one and is its only owner:
// commit() commits, leaving the scope uncommitted rolls back. Inside an active transaction it is
// a savepoint of its own: commit() releases it, leaving uncommitted rolls back to it; the outer
// transaction goes on either way and is never ended by a nested scope.
class TTransaction {
public:
    explicit TTransaction(TDatabase& db);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    void commit();
    void rollback();
    bool started() const { return escopo_.savepoint.isEmpty(); }  // began the transaction
    bool nested() const { return !started(); }                    // a savepoint inside one

private:
    TDatabase& db_;
    TDatabase::Escopo escopo_;
    bool done_ = false;
};
