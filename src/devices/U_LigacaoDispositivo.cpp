/*
 * Carries bytes between a device and its readers behind one interface, with a serial port and a
 * TCP client as the two kinds. Both report through the same two signals, DadosRecebidos for
 * incoming chunks and Erro for failures, so a listener connects once. Chunks are passed on as they
 * arrive, with no message boundaries. A closed link can be opened again.
 */
#include "devices/U_LigacaoDispositivo.h"

#include "devices/U_AvisoDispositivo.h"
#include "devices/U_PortaIni.h"

#include <QCoreApplication>

TLigacaoSerial::TLigacaoSerial(const QString& nomeComponente, QObject* parent)
    : TLigacaoDispositivo(parent), porta_(nomeComponente, this) {
    // Signal to signal: the port's chunks leave through the base class signal unchanged.
    connect(&porta_, &TComPort::DadosRecebidos, this, &TLigacaoDispositivo::DadosRecebidos);
    connect(&porta_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError erro) {
        // Timeouts of a polling read and settings a pseudo-terminal refuses leave the link usable.
        if (erro == QSerialPort::NoError || erro == QSerialPort::TimeoutError ||
            erro == QSerialPort::UnsupportedOperationError)
            return;
        Q_EMIT Erro(porta_.errorString());
    });
}

bool TLigacaoSerial::Abre() {
    if (!porta_.Abre()) return false;
    // Clearing needs an open port, hence after Abre; bytes left from before cannot open the first
    // message.
    porta_.LimpaBuffers();
    return true;
}

void TLigacaoSerial::Fecha() {
    if (!porta_.isOpen()) return;
    // Saved before closing, while the port still holds the settings in use.
    GravaPortaIni(porta_);
    porta_.LimpaBuffers();
    porta_.close();
    porta_.clearError();
}

TLigacaoRede::TLigacaoRede(const QString& nomeComponente, QObject* parent)
    : TLigacaoDispositivo(parent), cliente_(this) {
    setObjectName(nomeComponente);
    connect(&cliente_, &QTcpSocket::readyRead, this, [this] {
        // Takes all that is waiting, which may be part of a message or several.
        const QByteArray dados = cliente_.readAll();
        if (!dados.isEmpty()) Q_EMIT DadosRecebidos(dados);
    });
    connect(&cliente_, &QAbstractSocket::errorOccurred, this,
            [this] { Q_EMIT Erro(cliente_.errorString()); });
}

TLigacaoRede::~TLigacaoRede() {
    // No error signals from a connection dropped while the owner is being torn down.
    cliente_.disconnect(this);
    cliente_.abort();
}

void TLigacaoRede::setDestino(const QString& endereco, int porta) {
    endereco_ = endereco;
    porta_ = porta;
}

// True means only that the attempt began: connectToHost returns at once, and a later refusal
// arrives through Erro. The port is checked against 1 to 65535 before the cast, as 65536 would
// become 0 in a quint16.
bool TLigacaoRede::Abre() {
    cliente_.abort();
    const QString endereco = endereco_.trimmed();
    if (endereco.isEmpty() || porta_ < 1 || porta_ > 65535) return false;
    cliente_.connectToHost(endereco, static_cast<quint16>(porta_));
    return cliente_.state() != QAbstractSocket::UnconnectedState;
}

void TLigacaoRede::Fecha() {
    if (cliente_.state() != QAbstractSocket::UnconnectedState) cliente_.abort();
    cliente_.close();
}

QString TLigacaoRede::Destino() const {
    return endereco_ + QLatin1Char(':') + QString::number(porta_);
}

void AvisaPortaIndisponivel(const QString& destino) {
    AvisaDispositivo(
        TTipoAviso::Advertencia,
        QCoreApplication::translate("U_PortaComunicacao", "Porta de Comunicação parametrizada ") +
            QLatin1Char('"') + destino + QLatin1Char('"') +
            QCoreApplication::translate("U_PortaComunicacao", " não existe ou está indisponível."));
}
