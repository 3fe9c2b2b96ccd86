#include "labels/U_ThreadPrincipal.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>

bool NaThreadPrincipal() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void ExecutaNaThreadPrincipal(const std::function<void()>& trabalho) {
    if (NaThreadPrincipal()) {
        trabalho();
        return;
    }
    std::exception_ptr erro;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            try {
                trabalho();
            } catch (...) {
                erro = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (erro) std::rethrow_exception(erro);
}
