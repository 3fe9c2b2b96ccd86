#pragma once
// The serial port component of a screen and the packet component attached to it.
//
// TComPort is a QSerialPort named after its component ("ComPortBalanca", "ComPortLeitor", ...,
// also its section in PORT.INI) that keeps the Windows port name of the settings (COM3) and
// opens the device the port map gives for it. Received bytes come out of DadosRecebidos (its
// serial link passes them on to the packet); while DiscardNull is on, NUL bytes are dropped first.
//
// TComDataPacket feeds a TEnquadrador from its link (a serial port or a network connection,
// U_LigacaoDispositivo.h) and emits Packet once per message, in arrival order; a message that
// arrives while a Packet handler runs (a modal dialog inside it) waits until that handler returns.

#include "devices/U_Enquadrador.h"

#include <QPointer>
#include <QSerialPort>

#include <deque>

class TLigacaoDispositivo;

// The flow control words of PORT.INI; "Custom" opens without flow control.
enum class TFluxoPorta { Nenhum, Hardware, Software, Custom };

class TComPort : public QSerialPort {
    Q_OBJECT
public:
    explicit TComPort(const QString& nomeComponente, QObject* parent = nullptr);

    // The port name as the settings write it ("COM3", or a device path).
    const QString& Port() const { return port_; }
    void setPort(const QString& nome);

    TFluxoPorta Fluxo() const { return fluxo_; }
    void setFluxo(TFluxoPorta fluxo);

    bool DiscardNull = false;

    // Opens the mapped device for reading and writing. Pseudo-terminals refuse the modem-line
    // ioctls and report an error while staying open; that error is cleared here.
    bool Abre();
    void LimpaBuffers();

    // Holds received bytes in the port (detection reads them itself).
    void setSuspenso(bool suspenso) { suspenso_ = suspenso; }

Q_SIGNALS:
    void BeforeOpen();
    void AfterOpen();
    void DadosRecebidos(const QByteArray& dados);

private:
    void recebe();

    QString port_;
    TFluxoPorta fluxo_ = TFluxoPorta::Nenhum;
    bool suspenso_ = false;
};

class TComDataPacket : public QObject {
    Q_OBJECT
public:
    explicit TComDataPacket(QObject* parent = nullptr);

    // The link whose bytes feed the framer (none: nullptr); attaching empties the framer.
    void setLigacao(TLigacaoDispositivo* ligacao);

    void setStartString(const QString& texto) { enquadrador_.setInicio(texto); }
    void setStopString(const QString& texto) { enquadrador_.setFim(texto); }
    // Scale messages keep their start and stop characters; reader codes leave them out.
    void setIncludeStrings(bool inclui) { enquadrador_.setIncluiDelimitadores(inclui); }
    // A reader's codes end at any line end and are UTF-8 where their bytes are (TEnquadrador).
    void setCodigosDeLeitor(bool leitor) { enquadrador_.setCodigosDeLeitor(leitor); }
    const QString& StartString() const { return enquadrador_.inicio(); }
    const QString& StopString() const { return enquadrador_.fim(); }

    void Alimenta(const QByteArray& dados);
    void Limpa();

Q_SIGNALS:
    void Packet(const QString& mensagem);

private:
    TEnquadrador enquadrador_;
    QPointer<QObject> ligacao_;
    QMetaObject::Connection conexao_;
    std::deque<QString> fila_;
    bool entregando_ = false;
};
