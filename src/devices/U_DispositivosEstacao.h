#pragma once
// The device components a weighing station holds, set up and opened from its peripheral
// settings as the stations do: the serial scale port and its packet (start and stop characters
// kept in the message), the network scale client, and the serial reader port and its packet.
// Scale messages of either link come out of LeituraBalanca, reader codes out of CodigoLido.

#include "U_ComPort.h"
#include "U_ParametrizacaoPeriferico.h"

#include <QObject>
#include <QTcpSocket>

class TDispositivosEstacao : public QObject {
    Q_OBJECT
public:
    explicit TDispositivosEstacao(QObject* parent = nullptr);
    ~TDispositivosEstacao() override;

    TComPort ComPortBalanca{QStringLiteral("ComPortBalanca"), this};
    TComDataPacket ComDataPacketBalanca{this};
    QTcpSocket ssClientBalanca{this};
    TComPort ComPortLeitor{QStringLiteral("ComPortLeitor"), this};
    TComDataPacket ComDataPacketLeitor{this};

    // Keeps the settings and sets the scale packet's start and stop characters from them.
    void Configura(const TParametrizacaoPeriferico& p);
    const TParametrizacaoPeriferico& parametroPeriferico() const { return parametros_; }

    // Unless the workstation has no serial port: 'S' opens the serial scale (and, with
    // detectarPorta, looks for it on the other ports when the settings ask for it); 'I' connects
    // the network scale and waits for it. True when the scale is connected.
    bool AbreBalanca(bool detectarPorta);
    void FechaBalanca();
    // Reader kind 'S' only.
    bool AbreLeitor();
    void FechaLeitor();

Q_SIGNALS:
    void LeituraBalanca(const QString& mensagem);
    void CodigoLido(const QString& codigo);

private:
    void pacoteBalanca(const QString& mensagem);
    void leituraRede();

    TParametrizacaoPeriferico parametros_;
};
