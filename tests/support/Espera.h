#pragma once
// Waiting in tests without a fixed sleep: the event loop runs until a condition holds, or a
// child process's next line comes, each within a limit that only a fault reaches.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <functional>

// Runs the event loop until the condition holds or the time is up.
inline bool EsperaAte(const std::function<bool()>& condicao, int milissegundos = 5000) {
    QDeadlineTimer limite(milissegundos);
    while (!condicao()) {
        if (limite.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for that long (what arrives meanwhile is delivered).
inline void ProcessaEventosPor(int milissegundos) {
    EsperaAte([] { return false; }, milissegundos);
}

// The next line the process writes, without its line end; empty when none came in time or the
// process ended first.
inline QByteArray LinhaDe(QProcess& processo, int milissegundos) {
    QDeadlineTimer limite(milissegundos);
    while (!processo.canReadLine()) {
        if (limite.hasExpired() || processo.state() == QProcess::NotRunning) return {};
        processo.waitForReadyRead(100);
    }
    return processo.readLine().trimmed();
}
