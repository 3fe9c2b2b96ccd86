/*
 * Opens a screen either modeless, or modally once the local and server clocks agree, with a
 * unique_ptr owning the dialog until it is known who frees it.
 */
#include "screens/AbreTelaPrincipal.h"

#include "core/U_Funcoes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>

#include <memory>

bool RelogioCompativel(const QDateTime& local, const QDateTime& servidor) {
    // The sign tells which clock is ahead: local 15:00 against server 12:00 gives +10,800,000 ms
    // and passes, while one millisecond more fails.
    constexpr qint64 kTresHorasMs = 3LL * 60 * 60 * 1000;
    const qint64 diferenca = servidor.msecsTo(local);
    return diferenca >= -kTresHorasMs && diferenca <= kTresHorasMs;
}

void AbreTelaPrincipal(QDialog* tela, bool modal, const Relogios& relogios) {
    std::unique_ptr<QDialog> dona(tela);
    const QDateTime servidor = relogios.servidor ? relogios.servidor() : DataHoraServidor();
    const QDateTime local = relogios.local();
    if (!modal) {
        tela->setAttribute(Qt::WA_DeleteOnClose);
        // release() passes ownership to WA_DeleteOnClose. Without it the unique_ptr would delete
        // the window on return, just after it was shown.
        dona.release()->show();
        return;
    }
    if (!RelogioCompativel(local, servidor)) {
        QMessageBox::warning(nullptr, QCoreApplication::applicationName(),
                             QCoreApplication::translate(
                                 "AbreTelaPrincipal",
                                 "Data/hora do servidor é muito diferente do computador local."),
                             QMessageBox::Ok);
        return;
    }
    tela->setAttribute(Qt::WA_DeleteOnClose, false);  // the owner here frees it
    tela->exec();
}
