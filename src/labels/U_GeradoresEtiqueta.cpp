#include "labels/U_GeradoresEtiqueta.h"

#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/U_ThreadPrincipal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The running (or waiting) generators and their threads. A thread whose body ended moves to
// `terminadas` and is joined later: it may still be returning through the module's code, which
// must not be unloaded under it. Never freed: a program that ends without the module's exit
// must not destroy a thread object still joinable, nor a lock a generator holds.
struct TGeradores {
    std::mutex trava;
    std::condition_variable fim;
    std::map<TGeraEtiquetaTesteira*, std::thread> ativos;
    std::vector<std::thread> terminadas;
    // Labels the jobs did not print, while the module's exit records them.
    bool registraNaoImpressas = false;
    QStringList naoImpressas;
};
TGeradores& geradoresAtivos = *new TGeradores;
std::mutex& travaAtivos = geradoresAtivos.trava;
std::condition_variable& fimDeGerador = geradoresAtivos.fim;
auto& ativos = geradoresAtivos.ativos;
auto& terminadas = geradoresAtivos.terminadas;
bool& registraNaoImpressas = geradoresAtivos.registraNaoImpressas;
QStringList& naoImpressas = geradoresAtivos.naoImpressas;

}  // namespace

namespace geradores {

void JuntaTerminadas() {
    std::vector<std::thread> prontas;
    {
        std::lock_guard trava(travaAtivos);
        prontas.swap(terminadas);
    }
    for (std::thread& t : prontas) {
        if (t.get_id() == std::this_thread::get_id()) {
            t.detach();  // never from its own thread; not reached by this module's callers
            continue;
        }
        t.join();
    }
}

void Inicia(TGeraEtiquetaTesteira* gerador, std::function<void()> corpo) {
    // Held while the thread starts, so its end always finds its own entry.
    std::lock_guard trava(travaAtivos);
    try {
        const auto entrada = ativos.emplace(gerador, std::thread()).first;
        entrada->second = std::thread([gerador, corpo = std::move(corpo)] {
            corpo();
            std::lock_guard fim(travaAtivos);
            const auto it = ativos.find(gerador);
            terminadas.push_back(std::move(it->second));
            ativos.erase(it);
            delete gerador;
            fimDeGerador.notify_all();
        });
    } catch (...) {
        ativos.erase(gerador);
        delete gerador;
        throw;
    }
}

bool RegistrandoNaoImpressas() {
    std::lock_guard trava(travaAtivos);
    return registraNaoImpressas;
}

void AcrescentaNaoImpressas(const QStringList& caixas) {
    std::lock_guard trava(travaAtivos);
    if (registraNaoImpressas) naoImpressas << caixas;
}

}  // namespace geradores

int GeradoresEtiquetaAtivos() {
    std::lock_guard trava(travaAtivos);
    return static_cast<int>(ativos.size());
}

int EtiquetasPendentes() {
    std::lock_guard trava(travaAtivos);
    int pendentes = 0;
    for (const auto& [gerador, thread] : ativos) pendentes += gerador->Pendentes();
    return pendentes;
}

void DesisteEtiquetasPendentes() {
    std::lock_guard trava(travaAtivos);
    for (const auto& [gerador, thread] : ativos) gerador->Terminate();
}

void RegistraEtiquetasNaoImpressas(bool registra) {
    std::lock_guard trava(travaAtivos);
    registraNaoImpressas = registra;
    naoImpressas.clear();
}

QStringList EtiquetasNaoImpressas() {
    std::lock_guard trava(travaAtivos);
    return naoImpressas;
}

bool AguardaGeradoresEtiqueta(int limiteMs, bool interrompe) {
    QElapsedTimer relogio;
    relogio.start();
    // On the main thread the wait sleeps until an event comes: a generator's call for the main
    // thread, or this tick to look at the generators again (a busy wait cost every closing station
    // a share of a core while its labels printed).
    std::optional<QTimer> tique;
    if (NaThreadPrincipal() && QCoreApplication::instance()) {
        tique.emplace();
        tique->start(20);
    }
    for (;;) {
        {
            std::unique_lock trava(travaAtivos);
            if (interrompe)
                for (const auto& [gerador, thread] : ativos) gerador->Terminate();
            if (ativos.empty()) break;
            if (relogio.elapsed() >= limiteMs) return false;
            if (!NaThreadPrincipal()) {
                fimDeGerador.wait_for(trava, std::chrono::milliseconds(20),
                                      [&] { return ativos.empty(); });
                continue;
            }
        }
        // A generator may be waiting for the main thread.
        if (tique)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        else
            QThread::msleep(2);
    }
    geradores::JuntaTerminadas();
    return true;
}
