#pragma once
// The device components a weighing station holds, set up and opened from its peripheral
// settings as the stations do: the scale's link (serial port "ComPortBalanca" or network client
// "ssClientBalanca", as balancaComunicacao says) and its packet (start and stop characters kept
// in the message), and the serial reader port and its packet. Scale messages of either link come
// out of LeituraBalanca, reader codes out of CodigoLido.

#include "devices/U_ComPort.h"
#include "devices/U_LigacaoDispositivo.h"
#include "devices/U_ParametrizacaoPeriferico.h"

#include <QObject>

#include <functional>
#include <memory>

class TDispositivosEstacao : public QObject {
    Q_OBJECT
public:
    explicit TDispositivosEstacao(QObject* parent = nullptr);
    ~TDispositivosEstacao() override;

    TComDataPacket ComDataPacketBalanca{this};
    TLigacaoSerial ComPortLeitor{QStringLiteral("ComPortLeitor"), this};
    TComDataPacket ComDataPacketLeitor{this};

    // Keeps the settings and sets the scale packet's start and stop characters from them. A
    // change of the scale's kind closes the link of the former kind and makes one of the new.
    void Configura(const TParametrizacaoPeriferico& p);
    const TParametrizacaoPeriferico& parametroPeriferico() const { return parametros_; }
    // The scale's link; null when the settings name no scale.
    TLigacaoDispositivo* LigacaoBalanca() const { return balanca_.get(); }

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
    void trocaBalanca(const QString& tipo);
    void pacoteBalanca(const QString& mensagem);

    TParametrizacaoPeriferico parametros_;
    QString tipoBalanca_;  // balancaComunicacao the link was made for
    std::unique_ptr<TLigacaoDispositivo> balanca_;
    // Opening is kind-specific; the rest of the link is not.
    std::function<bool(bool detectarPorta)> abreBalanca_;
};
