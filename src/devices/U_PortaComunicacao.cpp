#include "U_PortaComunicacao.h"

#include "Query.h"
#include "U_AvisoDispositivo.h"
#include "U_MapaPortas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <array>

namespace {

const QString kSqlSetarPortaSerialBalanca = QStringLiteral(
    "select\n"
    "  vorta_pcp.pkg_parametro_balanca_item_setar_porta_serial_balanca(\n"
    "    :p_id_parametro_balanca_item,\n"
    "    :p_porta)");

const char* const kPropriedadeHost = "balancaHost";
const char* const kPropriedadePorta = "balancaPorta";

constexpr std::array<int32_t, 15> kBaudsBalanca{110,   300,   600,    1200,   2400,
                                                4800,  9600,  14400,  19200,  38400,
                                                56000, 57600, 115200, 128000, 256000};
constexpr std::array<int32_t, 6> kBaudsLeitor{2400, 4800, 9600, 14400, 19200, 38400};

template <std::size_t N>
bool contem(const std::array<int32_t, N>& lista, int32_t valor) {
    return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

// The texts of this unit, in its own translation context.
struct U_PortaComunicacao {
    Q_DECLARE_TR_FUNCTIONS(U_PortaComunicacao)
};

QString textoPortaIndisponivel(const QString& porta) {
    return U_PortaComunicacao::tr("Porta de Comunicação parametrizada ") + QLatin1Char('"') +
           porta + QLatin1Char('"') + U_PortaComunicacao::tr(" não existe ou está indisponível.");
}

void avisaDispositivoDesconhecido() {
    AvisaDispositivo(TTipoAviso::Advertencia,
                     U_PortaComunicacao::tr(
                         "Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
}

QString caminhoIni(const QString& pasta, const QString& arquivo) {
    QString base = pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base + arquivo;
}

QString textoParidade(QSerialPort::Parity paridade) {
    switch (paridade) {
        case QSerialPort::OddParity:
            return QStringLiteral("Odd");
        case QSerialPort::EvenParity:
            return QStringLiteral("Even");
        case QSerialPort::MarkParity:
            return QStringLiteral("Mark");
        case QSerialPort::SpaceParity:
            return QStringLiteral("Space");
        default:
            return QStringLiteral("None");
    }
}

QString textoFluxo(TFluxoPorta fluxo) {
    switch (fluxo) {
        case TFluxoPorta::Hardware:
            return QStringLiteral("Hardware");
        case TFluxoPorta::Software:
            return QStringLiteral("Software");
        case TFluxoPorta::Custom:
            return QStringLiteral("Custom");
        default:
            return QStringLiteral("None");
    }
}

QString textoParada(QSerialPort::StopBits parada) {
    switch (parada) {
        case QSerialPort::OneAndHalfStop:
            return QStringLiteral("1.5");
        case QSerialPort::TwoStop:
            return QStringLiteral("2");
        default:
            return QStringLiteral("1");
    }
}

}  // namespace

void AplicaConfiguracaoSerial(TComPort& porta, bool leitor, int32_t bitsSegundos, int32_t bitsDados,
                              double bitsParada, TParidadePeriferico paridade,
                              TControleFluxo fluxo) {
    if (leitor ? contem(kBaudsLeitor, bitsSegundos) : contem(kBaudsBalanca, bitsSegundos))
        porta.setBaudRate(bitsSegundos);
    if (bitsDados >= 5 && bitsDados <= 8)
        porta.setDataBits(static_cast<QSerialPort::DataBits>(bitsDados));
    porta.setStopBits(bitsParada == 1.0   ? QSerialPort::OneStop
                      : bitsParada == 1.5 ? QSerialPort::OneAndHalfStop
                                          : QSerialPort::TwoStop);
    switch (paridade) {
        case ppNenhum:
            porta.setParity(QSerialPort::NoParity);
            break;
        case ppPar:
            porta.setParity(QSerialPort::EvenParity);
            break;
        case ppImpar:
            porta.setParity(QSerialPort::OddParity);
            break;
        case ppMarca:
            porta.setParity(QSerialPort::MarkParity);
            break;
        case ppEspaco:
            porta.setParity(QSerialPort::SpaceParity);
            break;
    }
    porta.setFluxo(fluxo == cfHardware   ? TFluxoPorta::Hardware
                   : fluxo == cfSoftware ? TFluxoPorta::Software
                                         : TFluxoPorta::Nenhum);
    porta.clearError();  // an open pseudo-terminal refuses some settings and stays usable
}

void AplicaConfiguracaoBalanca(TComPort& porta, const TParametrizacaoPeriferico& p) {
    AplicaConfiguracaoSerial(porta, false, p.BitsSegundos, p.BitsDados, p.BitsParada, p.Paridade,
                             p.ControleFluxo);
}

void AplicaConfiguracaoLeitor(TComPort& porta, const TParametrizacaoPeriferico& p) {
    AplicaConfiguracaoSerial(porta, true, p.BitsSegundosLeitor, p.BitsDadosLeitor,
                             p.BitsParadaLeitor, p.ParidadeLeitor, p.ControleFluxoLeitor);
}

bool AbrePortaBalanca(QObject* componente, const TParametrizacaoPeriferico& p) {
    PastaTemporaria();
    FechaPorta(componente);
    if (auto* porta = qobject_cast<TComPort*>(componente)) {
        if (p.Parametrizado) {
            porta->setPort(p.PortaComunicacao);
            AplicaConfiguracaoBalanca(*porta, p);
        } else {
            LePortaIni(*porta);
        }
        if (p.PortaComunicacao.isEmpty()) return false;
        if (!PortaDisponivel(p.PortaComunicacao)) {
            AvisaDispositivo(TTipoAviso::Advertencia, textoPortaIndisponivel(p.PortaComunicacao));
            return false;
        }
        if (!porta->Abre()) return false;
        porta->LimpaBuffers();
        return true;
    }
    if (auto* cliente = qobject_cast<QTcpSocket*>(componente)) {
        cliente->abort();
        cliente->setProperty(kPropriedadeHost, p.balancaIP);
        cliente->setProperty(kPropriedadePorta, static_cast<int>(p.balancaIpPorta));
        QString erro;
        if (p.balancaIP.trimmed().isEmpty())
            erro = U_PortaComunicacao::tr("Endereço da balança não informado.");
        else if (p.balancaIpPorta < 1)
            erro = U_PortaComunicacao::tr("Porta de rede inválida.");
        if (erro.isEmpty()) {
            // Non-blocking: the connection completes in the background.
            cliente->connectToHost(p.balancaIP.trimmed(), static_cast<quint16>(p.balancaIpPorta));
            return false;
        }
        AvisaDispositivo(TTipoAviso::Advertencia,
                         U_PortaComunicacao::tr("Não foi possível abrir a porta de comunicação ") +
                             QLatin1Char('"') + p.balancaIP + QLatin1Char(':') +
                             QString::number(p.balancaIpPorta) + QLatin1Char('\r') + erro);
        return false;
    }
    avisaDispositivoDesconhecido();
    return false;
}

bool VerificaConexaoBalanca(QTcpSocket* cliente) {
    if (!cliente) return false;
    const QPointer<QTcpSocket> vivo(cliente);
    if (cliente->state() != QAbstractSocket::ConnectedState &&
        cliente->state() != QAbstractSocket::UnconnectedState) {
        // Events keep flowing while the connection completes, as the screen waits.
        QEventLoop espera;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
        QObject::connect(cliente, &QAbstractSocket::connected, &espera, &QEventLoop::quit);
        QObject::connect(cliente, &QAbstractSocket::errorOccurred, &espera, &QEventLoop::quit);
        QObject::connect(cliente, &QObject::destroyed, &espera, &QEventLoop::quit);
        limite.start(600);
        espera.exec();
    }
    if (!vivo) return false;
    if (cliente->state() == QAbstractSocket::ConnectedState) return true;
    const QString destino = cliente->property(kPropriedadeHost).toString() + QLatin1Char(':') +
                            QString::number(cliente->property(kPropriedadePorta).toInt());
    AvisaDispositivo(TTipoAviso::Advertencia, textoPortaIndisponivel(destino));
    return false;
}

QString LeituraTestePorta(TComPort& porta, const QString& nome) {
    porta.close();
    porta.setPort(nome);
    porta.setSuspenso(true);
    QString lido;
    if (porta.Abre()) {
        for (int tentativa = 0; tentativa < 31 && lido.isEmpty(); ++tentativa) {
            porta.waitForReadyRead(4);
            lido = QString::fromLatin1(porta.read(1024));
            porta.clearError();
            if (!porta.isOpen()) break;  // the device went away
        }
    }
    porta.setSuspenso(false);
    return lido;
}

void DetectaPortaBalanca(const TParametrizacaoPeriferico& p, TComPort& porta) {
    if (p.detectar_porta_serial != 1) return;
    bool achou = !LeituraTestePorta(porta, porta.Port()).isEmpty();
    QString achada;
    for (int n = 1; !achou && n <= 20; ++n) {
        const QString nome = QStringLiteral("COM%1").arg(n);
        if (!LeituraTestePorta(porta, nome).isEmpty()) {
            achou = true;
            achada = nome;
        }
    }
    // What detection read is not a scale message; the reading starts clean.
    porta.LimpaBuffers();
    if (!achou) {
        AvisaDispositivo(
            TTipoAviso::Atencao,
            U_PortaComunicacao::tr(
                "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada "
                "na Estação de Trabalho!!"));
        return;
    }
    if (!achada.isEmpty() && achada != p.PortaComunicacao) AtualizaPortaBalanca(p, achada);
}

void AtualizaPortaBalanca(const TParametrizacaoPeriferico& p, const QString& porta) {
    if (porta.trimmed().isEmpty()) return;
    TQuery q(QStringLiteral("data_base"), kSqlSetarPortaSerialBalanca);
    q.bind(QStringLiteral("p_id_parametro_balanca_item"), FieldType::Float,
           p.id_parametro_balanca_item)
        .bind(QStringLiteral("p_porta"), FieldType::Text, porta);
    q.open();
}

bool AbrePortaLeitor(QObject* componente, TComDataPacket& pacote,
                     const TParametrizacaoPeriferico& p) {
    PastaTemporaria();
    FechaPorta(componente);
    auto* porta = qobject_cast<TComPort*>(componente);
    if (!porta) {
        avisaDispositivoDesconhecido();
        return false;
    }
    QString nome;
    if (!p.Parametrizado) {
        LePortaIni(*porta);
        nome = porta->Port();
    } else {
        nome = p.PortaComunicacaoLeitor;
    }
    if (!PortaDisponivel(nome)) {
        AvisaDispositivo(TTipoAviso::Advertencia, textoPortaIndisponivel(nome));
        return false;
    }
    if (p.Parametrizado) {
        porta->setPort(nome);
        AplicaConfiguracaoLeitor(*porta, p);
    }
    pacote.setComPort(porta);
    pacote.setIncludeStrings(false);
    pacote.setStartString(p.StringInicioLeitor);
    pacote.setStopString(p.StringFimLeitor);
    if (!porta->Abre()) return false;
    porta->LimpaBuffers();
    return true;
}

void FechaPorta(QObject* componente) {
    if (auto* porta = qobject_cast<TComPort*>(componente)) {
        if (!porta->isOpen()) return;
        GravaPortaIni(*porta);
        porta->LimpaBuffers();
        porta->close();
        porta->clearError();
        return;
    }
    if (auto* cliente = qobject_cast<QTcpSocket*>(componente)) {
        if (cliente->state() != QAbstractSocket::UnconnectedState) cliente->abort();
        cliente->close();
    }
}

void GravaPortaIni(const TComPort& porta, const QString& pasta, const QString& arquivo) {
    QSettings ini(caminhoIni(pasta, arquivo), QSettings::IniFormat);
    ini.beginGroup(porta.objectName());
    ini.setValue(QStringLiteral("Port"), porta.Port());
    const int32_t baud = porta.baudRate();
    if (contem(kBaudsBalanca, baud)) {
        ini.setValue(QStringLiteral("BaudRate"), QString::number(baud));
        ini.remove(QStringLiteral("CustomBaudRate"));
    } else {
        ini.setValue(QStringLiteral("BaudRate"), QStringLiteral("Custom"));
        ini.setValue(QStringLiteral("CustomBaudRate"), QString::number(baud));
    }
    ini.setValue(QStringLiteral("StopBits"), textoParada(porta.stopBits()));
    ini.setValue(QStringLiteral("DataBits"), QString::number(porta.dataBits()));
    ini.setValue(QStringLiteral("Parity"), textoParidade(porta.parity()));
    ini.setValue(QStringLiteral("FlowControl"), textoFluxo(porta.Fluxo()));
    ini.endGroup();
    ini.sync();
}

void LePortaIni(TComPort& porta, const QString& pasta, const QString& arquivo) {
    QSettings ini(caminhoIni(pasta, arquivo), QSettings::IniFormat);
    ini.beginGroup(porta.objectName());
    const auto texto = [&](const char* chave) {
        return ini.value(QLatin1String(chave)).toString().trimmed();
    };
    if (ini.contains(QStringLiteral("Port"))) porta.setPort(texto("Port"));
    if (ini.contains(QStringLiteral("BaudRate"))) {
        const QString baud = texto("BaudRate");
        bool ok = false;
        if (baud.compare(QLatin1String("Custom"), Qt::CaseInsensitive) == 0) {
            const int custom = ini.value(QStringLiteral("CustomBaudRate"), 9600).toInt(&ok);
            porta.setBaudRate(ok && custom > 0 ? custom : 9600);
        } else if (const int valor = baud.toInt(&ok); ok && contem(kBaudsBalanca, valor)) {
            porta.setBaudRate(valor);
        }
    }
    if (ini.contains(QStringLiteral("StopBits"))) {
        const QString parada = texto("StopBits");
        if (parada == QLatin1String("1"))
            porta.setStopBits(QSerialPort::OneStop);
        else if (parada == QLatin1String("1.5"))
            porta.setStopBits(QSerialPort::OneAndHalfStop);
        else if (parada == QLatin1String("2"))
            porta.setStopBits(QSerialPort::TwoStop);
    }
    if (ini.contains(QStringLiteral("DataBits"))) {
        const int dados = texto("DataBits").toInt();
        if (dados >= 5 && dados <= 8) porta.setDataBits(static_cast<QSerialPort::DataBits>(dados));
    }
    if (ini.contains(QStringLiteral("Parity"))) {
        static const QHash<QString, QSerialPort::Parity> paridades{
            {QStringLiteral("NONE"), QSerialPort::NoParity},
            {QStringLiteral("ODD"), QSerialPort::OddParity},
            {QStringLiteral("EVEN"), QSerialPort::EvenParity},
            {QStringLiteral("MARK"), QSerialPort::MarkParity},
            {QStringLiteral("SPACE"), QSerialPort::SpaceParity}};
        const auto it = paridades.constFind(texto("Parity").toUpper());
        if (it != paridades.cend()) porta.setParity(it.value());
    }
    if (ini.contains(QStringLiteral("FlowControl"))) {
        static const QHash<QString, TFluxoPorta> fluxos{
            {QStringLiteral("NONE"), TFluxoPorta::Nenhum},
            {QStringLiteral("HARDWARE"), TFluxoPorta::Hardware},
            {QStringLiteral("SOFTWARE"), TFluxoPorta::Software},
            {QStringLiteral("CUSTOM"), TFluxoPorta::Custom}};
        const auto it = fluxos.constFind(texto("FlowControl").toUpper());
        if (it != fluxos.cend()) porta.setFluxo(it.value());
    }
    ini.endGroup();
    porta.clearError();
}

bool PortaDisponivel(const QString& nome) {
    if (nome.trimmed().isEmpty()) return false;
    // QSerialPort opens exclusively (a lock file per device and TIOCEXCL), so a port that another
    // program or another component holds cannot be opened here.
    QSerialPort sonda;
    sonda.setPortName(CaminhoPorta(nome));
    if (!sonda.open(QIODevice::ReadWrite)) return false;
    sonda.close();
    return true;
}

QString SubstituiCaracter(const QString& texto, QChar de, QChar para) {
    QString resultado = texto;
    return resultado.replace(de, para);
}
