#include "labels/U_ThreadPrincipal.h"

#include "labels/U_ThreadPrincipal_p.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

namespace {

// The hand-overs waiting for the application's thread, in the order they were posted. Qt's own
// blocking call would order the two threads with a semaphore ThreadSanitizer cannot see (Qt is
// not built for it); this lock and condition order the work after the caller's writes and the
// caller's next reads after the work, where the sanitizer sees them. The lock is never held while
// the work runs: the work may show a modal window whose event loop runs the next hand-over.
struct TEntrega {
    const std::function<void()>* trabalho = nullptr;
    std::exception_ptr erro;
    bool feita = false;
};
std::mutex travaEntregas;
std::condition_variable entregaFeita;
std::deque<TEntrega*> entregas;

// Made while the library loads, on the loading thread, before any other thread can run.
TExecutorPrincipal executor;

}  // namespace

void TExecutorPrincipal::Executa() {
    TEntrega* entrega = nullptr;
    {
        const std::lock_guard vez(travaEntregas);
        entrega = entregas.front();
        entregas.pop_front();
    }
    std::exception_ptr erro;
    try {
        (*entrega->trabalho)();
    } catch (...) {
        erro = std::current_exception();
    }
    const std::lock_guard vez(travaEntregas);
    // Moved, not copied: the caller's thread then holds the only reference and frees the
    // exception itself, after its handler has read it.
    entrega->erro = std::move(erro);
    entrega->feita = true;
    entregaFeita.notify_all();
}

bool NaThreadPrincipal() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void ExecutaNaThreadPrincipal(const std::function<void()>& trabalho) {
    if (NaThreadPrincipal()) {
        trabalho();
        return;
    }
    if (executor.thread() != QCoreApplication::instance()->thread()) {
        // Loaded on another thread than the application's: Qt's own blocking call.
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
        return;
    }
    TEntrega entrega;
    entrega.trabalho = &trabalho;
    std::unique_lock vez(travaEntregas);
    // Queued and posted under the lock: the calls run the hand-overs in their order.
    entregas.push_back(&entrega);
    QMetaObject::invokeMethod(&executor, "Executa", Qt::QueuedConnection);
    entregaFeita.wait(vez, [&] { return entrega.feita; });
    if (entrega.erro) std::rethrow_exception(entrega.erro);
}
