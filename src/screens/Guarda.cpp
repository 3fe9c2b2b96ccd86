#include "screens/Guarda.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <mutex>

namespace {
std::mutex tratadorLock;
TratadorErro& tratadorAtual() {
    static TratadorErro t;
    return t;
}

}  // namespace

void MostraErroSimples(const QString& texto) noexcept {
    try {
        if (QApplication::instance() &&
            QThread::currentThread() == QApplication::instance()->thread())
            QMessageBox::critical(nullptr, QCoreApplication::translate("Guarda", "Mensagem"),
                                  texto);
        else
            qCritical("%s", qPrintable(texto));
    } catch (...) {
        qCritical("%s", qPrintable(texto));
    }
}

void InstalaTratadorErro(TratadorErro tratador) {
    std::lock_guard guard(tratadorLock);
    tratadorAtual() = std::move(tratador);
}

QString TextoDoErro(std::exception_ptr erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("Guarda", "Erro desconhecido.");
    }
}

void TrataErro(std::exception_ptr erro) noexcept {
    TratadorErro tratador;
    {
        std::lock_guard guard(tratadorLock);
        tratador = tratadorAtual();
    }
    if (tratador) {
        try {
            tratador(erro);
            return;
        } catch (...) {
            // The error screen itself failed: fall through to the plain box with the first error.
        }
    }
    MostraErroSimples(TextoDoErro(erro));
}
