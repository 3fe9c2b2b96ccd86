#pragma once
// A PostgreSQL cluster of a test's own, in a temporary folder, for what the shared test cluster
// must not suffer (restarts, a standby promoted). initdb and pg_ctl refuse root, so under root
// they run as the postgres system user. Stopped and removed when the object goes.

#include <libpq-fe.h>

#include <QString>
#include <QStringList>

#include <memory>

class ClusterProprio {
public:
    // A new cluster on its own socket folder and port (local connections only, trust).
    explicit ClusterProprio(int porta);
    ~ClusterProprio();
    ClusterProprio(const ClusterProprio&) = delete;
    ClusterProprio& operator=(const ClusterProprio&) = delete;

    const QString& socket() const { return socket_; }
    int porta() const { return porta_; }
    QString conninfo(const QString& banco,
                     const QString& usuario = QStringLiteral("postgres")) const;

    // The suite's schema in a new database, as ./run test loads it.
    void criaBancoComEsquema(const QString& banco);
    // A copy of a database of the shared test cluster (its rows and database settings), under
    // the same name.
    void copiaBancoDeTeste(const QString& banco);
    // Runs SQL as the superuser, failing the test on error; the first column of the first row.
    QString sql(const QString& banco, const QString& texto) const;

    void reiniciaImediato();  // pg_ctl restart -m immediate: every session dies at once
    void para();              // pg_ctl stop -m fast
    void paraImediato();      // pg_ctl stop -m immediate: the server dies, as in a crash
    void inicia();            // pg_ctl start (again, after para)
    void promove();           // a standby becomes a primary (waits until it takes writes)
    // A streaming standby of this cluster (pg_basebackup -R), started and caught up.
    std::unique_ptr<ClusterProprio> replica(int porta);

private:
    struct SemIniciar {};
    ClusterProprio(int porta, SemIniciar);
    void pgCtl(const QStringList& argumentos);
    void roda(const QString& programa, const QStringList& argumentos);

    QString pasta_;
    QString dados_;
    QString socket_;
    int porta_;
    bool parado_ = true;
};
