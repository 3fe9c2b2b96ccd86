#include "tests/support/ClusterProprio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace {

const QString kPgBin = QStringLiteral("/usr/lib/postgresql/15/bin/");

bool comoRoot() {
    return geteuid() == 0;
}

// Under root the folder belongs to the postgres system user, which runs the server.
void entregaAoPostgres(const QString& pasta) {
    if (!comoRoot()) return;
    passwd pw{};
    passwd* achado = nullptr;
    std::array<char, 4096> buffer{};
    if (getpwnam_r("postgres", &pw, buffer.data(), buffer.size(), &achado) != 0 || !achado)
        throw std::runtime_error("no postgres system user to run a test cluster");
    QProcess chown;
    chown.start(QStringLiteral("chown"),
                {QStringLiteral("-R"), QStringLiteral("postgres:postgres"), pasta});
    chown.waitForFinished(60000);
}

struct Resultado {
    PGresult* res;
    ~Resultado() { PQclear(res); }
};

}  // namespace

ClusterProprio::ClusterProprio(int porta, SemIniciar) : porta_(porta) {
    QByteArray modelo =
        QDir::temp().filePath(QStringLiteral("pesagem-cluster.XXXXXX")).toLocal8Bit();
    if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp failed");
    pasta_ = QString::fromLocal8Bit(modelo);
    QFile::setPermissions(pasta_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    dados_ = pasta_ + QStringLiteral("/data");
    socket_ = pasta_ + QStringLiteral("/sock");
    QDir().mkpath(socket_);
    entregaAoPostgres(pasta_);
}

ClusterProprio::ClusterProprio(int porta) : ClusterProprio(porta, SemIniciar{}) {
    roda(kPgBin + QStringLiteral("initdb"),
         {QStringLiteral("-D"), dados_, QStringLiteral("-U"), QStringLiteral("postgres"),
          QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
          QStringLiteral("--auth=trust"), QStringLiteral("--no-sync")});
    inicia();
}

ClusterProprio::~ClusterProprio() {
    try {
        if (!parado_)
            pgCtl({QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate")});
    } catch (...) {
        // Removing the folder below is all that is left to do.
    }
    QDir(pasta_).removeRecursively();
}

void ClusterProprio::roda(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    if (comoRoot())
        processo.start(QStringLiteral("runuser"),
                       QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                   QStringLiteral("--"), programa} +
                           argumentos);
    else
        processo.start(programa, argumentos);
    // Generous: a loaded two-core machine may take long over initdb or a base backup.
    if (!processo.waitForFinished(90000) || processo.exitCode() != 0)
        throw std::runtime_error((programa + u' ' + argumentos.join(u' ') + QStringLiteral(": ") +
                                  QString::fromLocal8Bit(processo.readAll()))
                                     .toStdString());
}

void ClusterProprio::pgCtl(const QStringList& argumentos) {
    roda(kPgBin + QStringLiteral("pg_ctl"),
         QStringList{QStringLiteral("-D"), dados_, QStringLiteral("-w"), QStringLiteral("-t"),
                     QStringLiteral("90"), QStringLiteral("-l"),
                     pasta_ + QStringLiteral("/server.log")} +
             argumentos);
}

void ClusterProprio::inicia() {
    pgCtl(
        {QStringLiteral("-o"),
         QStringLiteral("-k %1 -p %2 -c listen_addresses='' -c fsync=off").arg(socket_).arg(porta_),
         QStringLiteral("start")});
    parado_ = false;
}

QString ClusterProprio::conninfo(const QString& banco, const QString& usuario) const {
    return QStringLiteral("host='%1' port=%2 dbname='%3' user='%4'")
        .arg(socket_)
        .arg(porta_)
        .arg(banco, usuario);
}

QString ClusterProprio::sql(const QString& banco, const QString& texto) const {
    // Schema files tell of every object they skip; only warnings are worth reading here.
    PGconn* conn =
        PQconnectdb((conninfo(banco) + QStringLiteral(" options='-c client_min_messages=warning'"))
                        .toUtf8()
                        .constData());
    QString valor;
    std::string erro;
    if (PQstatus(conn) != CONNECTION_OK) {
        erro = PQerrorMessage(conn);
    } else {
        const Resultado r{PQexec(conn, texto.toUtf8().constData())};
        const auto status = PQresultStatus(r.res);
        if (status == PGRES_TUPLES_OK && PQntuples(r.res) > 0)
            valor = QString::fromUtf8(PQgetvalue(r.res, 0, 0));
        else if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            erro = PQresultErrorMessage(r.res);
    }
    PQfinish(conn);
    if (!erro.empty()) throw std::runtime_error("test cluster SQL failed: " + erro);
    return valor;
}

void ClusterProprio::criaBancoComEsquema(const QString& banco) {
    sql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(banco));
    const QDir db(QStringLiteral(PESAGEM_DB_DIR));
    for (const QString& arquivo :
         db.entryList({QStringLiteral("[0-9]*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(db.filePath(arquivo));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a schema file");
        sql(banco, QStringLiteral("BEGIN;\n") + QString::fromUtf8(f.readAll()) +
                       QStringLiteral("\n;COMMIT"));
    }
}

void ClusterProprio::copiaBancoDeTeste(const QString& banco) {
    sql(QStringLiteral("postgres"),
        QStringLiteral("DO $$ BEGIN "
                       "IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vorta_user') THEN "
                       "CREATE ROLE vorta_user NOLOGIN; END IF; "
                       "IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'pesagem') THEN "
                       "CREATE ROLE pesagem LOGIN IN ROLE vorta_user; END IF; "
                       "IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'supervisor') THEN "
                       "CREATE ROLE supervisor LOGIN; END IF; "
                       // The line page's login, which the schema grants its reading rights.
                       "IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'pesagem_painel') THEN "
                       "CREATE ROLE pesagem_painel LOGIN; END IF; END $$"));
    const QString origem = QStringLiteral("host=%1 port=%2 user=postgres dbname=%3")
                               .arg(qEnvironmentVariable("PESAGEM_TEST_PGHOST"),
                                    qEnvironmentVariable("PESAGEM_TEST_PGPORT"), banco);
    const QString destino =
        QStringLiteral("host=%1 port=%2 user=postgres dbname=postgres").arg(socket_).arg(porta_);
    // --create brings the database's own settings (search path, orafce's time zone) along.
    roda(QStringLiteral("/bin/bash"),
         {QStringLiteral("-o"), QStringLiteral("pipefail"), QStringLiteral("-c"),
          QStringLiteral(
              "%1pg_dump --create --no-owner -d \"$1\" | psql -X -q -v ON_ERROR_STOP=1 -d \"$2\"")
              .arg(kPgBin),
          QStringLiteral("copia"), origem, destino});
}

void ClusterProprio::reiniciaImediato() {
    pgCtl({QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("restart")});
}

void ClusterProprio::para() {
    pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
    parado_ = true;
}

void ClusterProprio::paraImediato() {
    pgCtl({QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
    parado_ = true;
}

void ClusterProprio::promove() {
    pgCtl({QStringLiteral("promote")});
    // pg_ctl waits for the end of recovery; writes are taken from then on.
    QElapsedTimer relogio;
    relogio.start();
    while (sql(QStringLiteral("postgres"), QStringLiteral("select pg_is_in_recovery()")) !=
           QStringLiteral("f")) {
        if (relogio.elapsed() > 60000) throw std::runtime_error("the standby was not promoted");
        QThread::msleep(50);
    }
}

std::unique_ptr<ClusterProprio> ClusterProprio::replica(int porta) {
    std::unique_ptr<ClusterProprio> standby(new ClusterProprio(porta, SemIniciar{}));
    roda(kPgBin + QStringLiteral("pg_basebackup"),
         {QStringLiteral("-D"), standby->dados_, QStringLiteral("-R"), QStringLiteral("-X"),
          QStringLiteral("stream"), QStringLiteral("-c"), QStringLiteral("fast"),
          QStringLiteral("-h"), socket_, QStringLiteral("-p"), QString::number(porta_),
          QStringLiteral("-U"), QStringLiteral("postgres")});
    standby->inicia();
    // Caught up: the standby streams and has replayed everything written so far.
    const QString lsn =
        sql(QStringLiteral("postgres"), QStringLiteral("select pg_current_wal_lsn()"));
    QElapsedTimer relogio;
    relogio.start();
    while (
        standby->sql(QStringLiteral("postgres"),
                     QStringLiteral("select pg_last_wal_replay_lsn() >= '%1'::pg_lsn").arg(lsn)) !=
        QStringLiteral("t")) {
        if (relogio.elapsed() > 60000) throw std::runtime_error("the standby did not catch up");
        QThread::msleep(50);
    }
    return standby;
}
