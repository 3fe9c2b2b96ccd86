/*
 * Keeps two process-wide registries behind one mutex: the components, searched by name, and the
 * session state shared by components on the same connection. Components are held as plain
 * pointers, so each must be removed before it is destroyed.
 */
#include "core/Session.h"

#include <QCoreApplication>

#include <map>
#include <vector>

namespace {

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

}  // namespace

namespace banco {

std::shared_ptr<SessaoConexao> sessaoFor(PGconn* conn) {
    std::lock_guard guard(registryLock);
    auto& m = sessoes();
    // States are held weakly and die with their last holder; this sweep removes the entries they
    // leave behind.
    for (auto it = m.begin(); it != m.end();) it = it->second.expired() ? m.erase(it) : ++it;
    auto& slot = m[conn];
    auto sessao = slot.lock();
    if (!sessao) {
        sessao = std::make_shared<SessaoConexao>();
        slot = sessao;
    }
    return sessao;
}

void registra(TDatabase* db) {
    std::lock_guard guard(registryLock);
    registry().push_back(db);
}

void remove(TDatabase* db) {
    std::lock_guard guard(registryLock);
    std::erase(registry(), db);
}

}  // namespace banco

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
