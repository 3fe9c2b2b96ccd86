#pragma once
// Pictures a weighing station as its list opens it: the list's "&Pesagem", then `pesa` on the
// station while it is up; the station is closed afterwards. The station saves its printer port
// in the current folder when it closes, so it runs in a throw-away one.

#include "tools/screenshots/Captura.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <exception>
#include <functional>
#include <stdexcept>

// The demo workstation's scale frame (Toledo continuous output, 2 decimals, stable): STX, the
// status words, 6 weight digits, 6 tare digits, CR.
inline QString QuadroToledo(double kg) {
    return QStringLiteral("\x02,0 %1000000\r").arg(qRound(kg * 100), 6, 10, QLatin1Char('0'));
}

inline void processaPor(int milissegundos) {
    QDeadlineTimer fim(milissegundos);
    while (!fim.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The scale settles on a weight: stable after a few equal readings.
template <class Estacao>
void balancaEstavel(Estacao& estacao, double kg) {
    for (int i = 0; i < 5; ++i) {
        estacao.estacao().LeituraGenerica(QuadroToledo(kg));
        processaPor(50);
    }
}

// The window at the panel PCs' common screens, less a title bar: a window that cannot shrink that
// far shows up larger than its name says.
inline void TresTamanhos(QWidget& janela, const QString& pasta, const QString& nome) {
    const QSize antes = janela.size();
    for (const QSize tela : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        janela.resize(tela - QSize(0, 32));
        processaPor(50);
        SalvaImagem(&janela, pasta,
                    QStringLiteral("%1_%2x%3").arg(nome).arg(tela.width()).arg(tela.height()));
    }
    janela.resize(antes);
}

// `escolhe`, when given, runs on the list before "&Pesagem" (the line, say).
template <class Lista, class Estacao>
void RenderizaEstacao(const std::function<void(Estacao&)>& pesa,
                      const std::function<void(Lista&)>& escolhe = {}) {
    const QString diretorio = QDir::currentPath();
    QTemporaryDir temporario;
    if (!temporario.isValid() || !QDir::setCurrent(temporario.path()))
        throw std::runtime_error("no temporary folder for the station");
    const auto volta = qScopeGuard([&] { QDir::setCurrent(diretorio); });
    Lista lista;
    lista.show();
    QApplication::processEvents();
    if (escolhe) escolhe(lista);
    bool vista = false;
    std::exception_ptr erro;
    QTimer espera;
    espera.setInterval(20);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        auto* estacao = qobject_cast<Estacao*>(w);
        if (!estacao) {
            // A message of the plant's settings: not what is pictured here.
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        espera.stop();
        vista = true;
        try {
            pesa(*estacao);
        } catch (...) {
            erro = std::current_exception();
        }
        estacao->B_Sair->click();
    });
    espera.start();
    lista.btnPesagem->click();
    if (erro) std::rethrow_exception(erro);
    if (!vista) throw std::runtime_error("the station did not open");
}
