#pragma once
// One link to a device, whichever way it is plugged: a serial port or a network connection. The
// framer (TComDataPacket) and the stations read and close a link without knowing its kind; only
// opening it from the workstation's settings is kind-specific (U_PortaComunicacao for the serial
// scale and reader, U_BalancaRede for the network scale).

#include "devices/U_ComPort.h"

#include <QObject>
#include <QString>
#include <QTcpSocket>

class TLigacaoDispositivo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Serial: opens the port now. Network: starts connecting (the connection completes in the
    // background). False when that failed at once.
    virtual bool Abre() = 0;
    // Serial: settings to PORT.INI, buffers cleared, closed. Network: the connection dropped.
    // Nothing when it is not open.
    virtual void Fecha() = 0;
    // Serial: open. Network: connected.
    virtual bool Aberta() const = 0;
    // The port name ("COM3") or the network address ("10.0.0.5:4001"), for the operator.
    virtual QString Destino() const = 0;

Q_SIGNALS:
    void DadosRecebidos(const QByteArray& dados);
    // The device went away or refused the link (not a setting an open pseudo-terminal refuses).
    void Erro(const QString& texto);
};

// A serial port component (TComPort, named after the component; its PORT.INI section).
class TLigacaoSerial final : public TLigacaoDispositivo {
    Q_OBJECT
public:
    explicit TLigacaoSerial(const QString& nomeComponente, QObject* parent = nullptr);

    TComPort& Porta() { return porta_; }
    const TComPort& Porta() const { return porta_; }

    bool Abre() override;
    void Fecha() override;
    bool Aberta() const override { return porta_.isOpen(); }
    QString Destino() const override { return porta_.Port(); }

private:
    TComPort porta_;
};

// A network client component (non-blocking TCP).
class TLigacaoRede final : public TLigacaoDispositivo {
    Q_OBJECT
public:
    explicit TLigacaoRede(const QString& nomeComponente, QObject* parent = nullptr);
    ~TLigacaoRede() override;

    QTcpSocket& Cliente() { return cliente_; }
    // Where Abre connects; the address is used trimmed.
    void setDestino(const QString& endereco, int porta);

    bool Abre() override;
    void Fecha() override;
    bool Aberta() const override { return cliente_.state() == QAbstractSocket::ConnectedState; }
    QString Destino() const override;

private:
    QTcpSocket cliente_;
    QString endereco_;
    int porta_ = 0;
};

// The warning box for a port or address that cannot be used now.
void AvisaPortaIndisponivel(const QString& destino);
