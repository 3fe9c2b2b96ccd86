/*
 * Carries bytes from a device to whole messages. TComPort reads what arrives, unless suspended,
 * and emits it as DadosRecebidos; TComDataPacket takes the bytes of the attached link, lets the
 * framer cut them into messages and emits those from a queue. One chunk may complete several
 * messages or none.
 */
#include "devices/U_ComPort.h"

#include "devices/U_LigacaoDispositivo.h"
#include "devices/U_MapaPortas.h"

TComPort::TComPort(const QString& nomeComponente, QObject* parent) : QSerialPort(parent) {
    setObjectName(nomeComponente);
    connect(this, &QSerialPort::readyRead, this, &TComPort::recebe);
}

void TComPort::setPort(const QString& nome) {
    port_ = nome;
    setPortName(CaminhoPorta(nome));
}

void TComPort::setFluxo(TFluxoPorta fluxo) {
    fluxo_ = fluxo;
    setFlowControl(fluxo == TFluxoPorta::Hardware   ? QSerialPort::HardwareControl
                   : fluxo == TFluxoPorta::Software ? QSerialPort::SoftwareControl
                                                    : QSerialPort::NoFlowControl);
}

bool TComPort::Abre() {
    if (isOpen()) return true;
    Q_EMIT BeforeOpen();
    setPortName(CaminhoPorta(port_));  // the map may have changed since the name was set
    if (port_.trimmed().isEmpty() || !open(QIODevice::ReadWrite)) {
        clearError();
        return false;
    }
    clearError();
    Q_EMIT AfterOpen();
    return true;
}

void TComPort::LimpaBuffers() {
    if (!isOpen()) return;
    clear(QSerialPort::AllDirections);
    readAll();  // what Qt had already taken from the device
    clearError();
}

void TComPort::recebe() {
    // Unread bytes stay in QSerialPort's buffer, where whoever suspended the port can read them.
    if (suspenso_) return;
    QByteArray dados = readAll();
    if (DiscardNull) dados.replace('\0', QByteArrayView());
    if (!dados.isEmpty()) Q_EMIT DadosRecebidos(dados);
}

TComDataPacket::TComDataPacket(QObject* parent) : QObject(parent) {}

void TComDataPacket::setLigacao(TLigacaoDispositivo* ligacao) {
    // Attaching the same link again keeps a half-received message; a different link starts with an
    // empty framer and queue.
    if (ligacao_ == ligacao) return;
    disconnect(conexao_);
    ligacao_ = ligacao;
    Limpa();
    if (ligacao)
        conexao_ =
            connect(ligacao, &TLigacaoDispositivo::DadosRecebidos, this, &TComDataPacket::Alimenta);
}

void TComDataPacket::Limpa() {
    enquadrador_.Limpa();
    fila_.clear();
}

void TComDataPacket::Alimenta(const QByteArray& dados) {
    // With CR as the stop text, left out of messages, the chunk 12 CR 34 CR queues 12 and 34; if
    // 56 CR arrives during the handler of 12, it is only queued and comes out after 34.
    for (QString& mensagem : enquadrador_.Alimenta(dados)) fila_.push_back(std::move(mensagem));
    if (entregando_) return;  // the outer call delivers it, after the message before it
    entregando_ = true;
    const QPointer<TComDataPacket> vivo(this);  // a handler may close the screen that owns it
    try {
        while (!fila_.empty()) {
            const QString mensagem = std::move(fila_.front());
            fila_.pop_front();
            Q_EMIT Packet(mensagem);
            if (!vivo) return;
        }
    } catch (...) {
        // Without this reset, a handler that throws would leave later messages queued and
        // undelivered.
        if (vivo) entregando_ = false;
        throw;
    }
    entregando_ = false;
}
