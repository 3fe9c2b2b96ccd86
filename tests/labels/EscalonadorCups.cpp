/*
 * Runs a private CUPS scheduler in a temporary folder, so that tests can print through real queues
 * without touching the machine's own. The constructor writes the configuration, points this
 * process's environment at the new socket, starts cupsd and waits until lpstat gets an answer; a
 * failure is left as text in erro_. The queue methods run lpadmin through Comando, and the child
 * process finds the scheduler by the inherited environment, so they need a successful construction
 * first. The destructor stops cupsd before it gives HOME back.
 */
#include "tests/labels/EscalonadorCups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool escreve(const QString& caminho, const QString& texto) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(texto.toUtf8()) >= 0;
}

// Trimming removes the final line break, which lets the constructor compare lpstat's answer with
// the exact text.
QString saidaDe(QProcess& p) {
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

}  // namespace

EscalonadorCups::EscalonadorCups() {
    if (!pasta_.isValid()) {
        erro_ = QStringLiteral("no temporary folder");
        return;
    }
    const QString raiz = pasta_.path();
    // The scheduler's filters and backends run as lp and must reach the spool below.
    ::chmod(raiz.toLocal8Bit().constData(), 0755);
    // mkpath also creates the parents, so "spool/tmp" brings the spool folder with it.
    for (const char* sub : {"spool/tmp", "cache", "state", "log", "ppd", "ssl", "home"})
        QDir(raiz).mkpath(QString::fromLatin1(sub));
    const QString socket = raiz + QStringLiteral("/cups.sock");
    escreve(raiz + QStringLiteral("/cupsd.conf"),
            QStringLiteral(
                "Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                .arg(socket));
    QString arquivos =
        QStringLiteral(
            "ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
            "TempDir %1/spool/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
            "PageLog %1/log/page_log\nPrintcap %1/printcap\nServerBin /usr/lib/cups\n"
            "DataDir /usr/share/cups\nSandboxing Relaxed\n")
            .arg(raiz);
    // Only a scheduler started as root can switch to another account for its filters, so these
    // lines are left out otherwise.
    if (::geteuid() == 0) arquivos += QStringLiteral("SystemGroup root\nUser lp\nGroup lp\n");
    escreve(raiz + QStringLiteral("/cups-files.conf"), arquivos);

    // qgetenv gives a null array for an unset variable, which is how the destructor tells unset
    // from empty. The new HOME keeps the user's own lpoptions away from the tests.
    homeAnterior_ = qgetenv("HOME");
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    qputenv("CUPS_SERVERROOT", raiz.toLocal8Bit());
    qputenv("HOME", (raiz + QStringLiteral("/home")).toLocal8Bit());
    // CUPS clients prefer these two variables to the server's default queue, so they would hide
    // the one Padrao sets.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so cupsd_ is the scheduler itself and Para can stop it.
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {QStringLiteral("-f"), QStringLiteral("-c"), raiz + QStringLiteral("/cupsd.conf"),
                  QStringLiteral("-s"), raiz + QStringLiteral("/cups-files.conf")});
    if (!cupsd_.waitForStarted(5000)) {
        erro_ = QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
        return;
    }
    QElapsedTimer relogio;
    relogio.start();
    // A started process may not be listening yet, so lpstat is asked again every 50 ms for about
    // ten seconds. Returning from here leaves erro_ empty.
    while (relogio.elapsed() < 10000) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
        lpstat.waitForFinished(5000);
        if (saidaDe(lpstat) == QLatin1String("scheduler is running")) return;
        if (cupsd_.state() != QProcess::Running) break;
        QThread::msleep(50);
    }
    erro_ = QStringLiteral("cupsd is not answering: ") + QString::fromLocal8Bit(cupsd_.readAll());
}

EscalonadorCups::~EscalonadorCups() {
    Para();
    if (homeAnterior_.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", homeAnterior_);
}

// Asks cupsd to end and kills it only after five seconds without success. A second call, such as
// the destructor's after a test's own, finds it stopped and returns.
void EscalonadorCups::Para() {
    if (cupsd_.state() == QProcess::NotRunning) return;
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(5000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(2000);
    }
}

// Empty means success; otherwise the text holds the command and its output, as in "lpadmin -d
// fila: ...". A timeout, a crash and a nonzero exit all count as failure.
QString EscalonadorCups::Comando(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("%1 %2: %3").arg(programa, argumentos.join(u' '), saidaDe(p));
    return {};
}

// Without -m the queue has no driver and passes data on unchanged. -E must follow -p: there it
// enables the queue, while before it would ask for encryption.
QString EscalonadorCups::FilaBruta(const QString& nome, quint16 porta) {
    // snmp=false: no supply queries to a printer that has no SNMP agent (they cost seconds).
    return Comando(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), nome, QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("socket://127.0.0.1:%1/?snmp=false").arg(porta)});
}

// Unlike FilaBruta, this queue has a driver: the text-only PPD, with its encoding set to UTF-8.
QString EscalonadorCups::FilaTexto(const QString& nome, quint16 porta) {
    return Comando(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), nome, QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("socket://127.0.0.1:%1/?snmp=false").arg(porta),
                    QStringLiteral("-m"), QStringLiteral("drv:///cupsfilters.drv/textonly.ppd"),
                    QStringLiteral("-o"), QStringLiteral("PrinterEncoding=Custom.UTF-8")});
}

QString EscalonadorCups::Padrao(const QString& nome) {
    return Comando(QStringLiteral("lpadmin"), {QStringLiteral("-d"), nome});
}
