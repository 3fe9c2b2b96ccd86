/*
 * Starts the network scale's connection and later checks whether it came up. AbrePortaBalanca
 * resets the client, checks the address and port and starts a connection that finishes in the
 * background; VerificaConexaoBalanca must follow, running a local event loop until the socket
 * settles or the time runs out. Both raise a warning on failure.
 */
#include "devices/U_BalancaRede.h"

#include "core/U_PastaTemporaria.h"
#include "devices/U_AvisoDispositivo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace {

// The texts keep the translation context of the unit they came from.
struct U_PortaComunicacao {
    Q_DECLARE_TR_FUNCTIONS(U_PortaComunicacao)
};

}  // namespace

bool AbrePortaBalanca(TLigacaoRede& cliente, const TParametrizacaoPeriferico& p) {
    PastaTemporaria();
    cliente.Fecha();
    cliente.setDestino(p.balancaIP, p.balancaIpPorta);
    QString erro;
    if (p.balancaIP.trimmed().isEmpty())
        erro = U_PortaComunicacao::tr("Endereço da balança não informado.");
    else if (p.balancaIpPorta < 1)
        erro = U_PortaComunicacao::tr("Porta de rede inválida.");
    else if (cliente.Abre())
        return false;  // non-blocking: the connection completes in the background
    else
        erro = cliente.Cliente().errorString();
    AvisaDispositivo(TTipoAviso::Advertencia,
                     U_PortaComunicacao::tr("Não foi possível abrir a porta de comunicação ") +
                         QLatin1Char('"') + cliente.Destino() + QLatin1Char('\r') + erro);
    return false;
}

bool VerificaConexaoBalanca(TLigacaoRede& cliente) {
    QTcpSocket& socket = cliente.Cliente();
    const QPointer<TLigacaoRede> vivo(&cliente);
    // Waits only while the attempt is under way: a socket already connected passes at once, and
    // one back in the unconnected state has nothing left to wait for and goes straight to the
    // warning.
    if (socket.state() != QAbstractSocket::ConnectedState &&
        socket.state() != QAbstractSocket::UnconnectedState) {
        // Events keep flowing while the connection completes, as the screen waits.
        QEventLoop espera;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
        QObject::connect(&socket, &QAbstractSocket::connected, &espera, &QEventLoop::quit);
        QObject::connect(&cliente, &TLigacaoDispositivo::Erro, &espera, &QEventLoop::quit);
        QObject::connect(&cliente, &QObject::destroyed, &espera, &QEventLoop::quit);
        limite.start(600);
        espera.exec();
    }
    // The loop can run code that destroys the client; cliente and socket would then dangle, so
    // nothing below may touch them.
    if (!vivo) return false;
    if (cliente.Aberta()) return true;
    AvisaPortaIndisponivel(cliente.Destino());
    return false;
}
