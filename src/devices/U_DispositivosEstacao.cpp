#include "U_DispositivosEstacao.h"

#include "U_PortaComunicacao.h"
#include "U_RotinaBalanca.h"

TDispositivosEstacao::TDispositivosEstacao(QObject* parent) : QObject(parent) {
    // The components' design-time settings.
    for (TComPort* porta : {&ComPortBalanca, &ComPortLeitor}) {
        porta->setDataBits(QSerialPort::Data8);
        porta->setStopBits(QSerialPort::OneStop);
        porta->setParity(QSerialPort::NoParity);
        porta->setFluxo(TFluxoPorta::Nenhum);
    }
    ComPortBalanca.setBaudRate(kBaudPadraoBalanca);
    ComPortLeitor.setBaudRate(kBaudPadraoLeitor);
    ComDataPacketBalanca.setComPort(&ComPortBalanca);
    ComDataPacketBalanca.setIncludeStrings(true);
    ComDataPacketLeitor.setComPort(&ComPortLeitor);
    connect(&ComDataPacketBalanca, &TComDataPacket::Packet, this,
            &TDispositivosEstacao::pacoteBalanca);
    connect(&ComDataPacketLeitor, &TComDataPacket::Packet, this, &TDispositivosEstacao::CodigoLido);
    connect(&ssClientBalanca, &QTcpSocket::readyRead, this, &TDispositivosEstacao::leituraRede);
    // Network errors are silent; the connection check reports a scale that is not there.
}

TDispositivosEstacao::~TDispositivosEstacao() {
    ssClientBalanca.abort();
}

void TDispositivosEstacao::Configura(const TParametrizacaoPeriferico& p) {
    parametros_ = p;
    ComDataPacketBalanca.setStartString(TextoCaracter(p.CaracterInicio));
    ComDataPacketBalanca.setStopString(TextoCaracter(p.CaracterFim));
}

bool TDispositivosEstacao::AbreBalanca(bool detectarPorta) {
    if (parametros_.TerminalSemPortaSerial != 0) return false;
    if (parametros_.balancaComunicacao == QLatin1String("S")) {
        // Detection also runs when the configured port failed: the scale may be on another one.
        AbrePortaBalanca(&ComPortBalanca, parametros_);
        if (detectarPorta) DetectaPortaBalanca(parametros_, ComPortBalanca);
        return ComPortBalanca.isOpen();
    }
    if (parametros_.balancaComunicacao == QLatin1String("I")) {
        AbrePortaBalanca(&ssClientBalanca, parametros_);
        return VerificaConexaoBalanca(&ssClientBalanca);
    }
    return false;
}

void TDispositivosEstacao::FechaBalanca() {
    if (parametros_.TerminalSemPortaSerial == 0) FechaPorta(&ComPortBalanca);
    if (parametros_.balancaComunicacao == QLatin1String("I")) FechaPorta(&ssClientBalanca);
}

bool TDispositivosEstacao::AbreLeitor() {
    if (parametros_.TipoLeitor != QLatin1String("S")) return false;
    return AbrePortaLeitor(&ComPortLeitor, ComDataPacketLeitor, parametros_);
}

void TDispositivosEstacao::FechaLeitor() {
    if (parametros_.TipoLeitor == QLatin1String("S")) FechaPorta(&ComPortLeitor);
}

void TDispositivosEstacao::pacoteBalanca(const QString& mensagem) {
    if (parametros_.TerminalSemPortaSerial != 0) return;
    Q_EMIT LeituraBalanca(mensagem);
}

void TDispositivosEstacao::leituraRede() {
    const QByteArray dados = ssClientBalanca.readAll();
    if (!dados.isEmpty()) Q_EMIT LeituraBalanca(QString::fromLatin1(dados));
}
