/*
 * Saves a serial port's settings to an INI file and restores them. Each port has its own section,
 * named after its objectName, so that name must be set and stay the same between GravaPortaIni and
 * LePortaIni. The texto functions choose the words written and the le functions accept the same
 * words back; a new value has to be added on both sides. Unknown words leave the port's setting
 * alone.
 */
#include "devices/U_PortaIni.h"

#include "core/U_PastaTemporaria.h"
#include "devices/U_ConfiguracaoSerial.h"

#include <QHash>
#include <QSettings>

namespace {

// A blank folder means PastaTemporaria. The slash is added only when absent: "/tmp" and "/tmp/"
// both give "/tmp/PORT.INI" for that file name.
QString caminhoIni(const QString& pasta, const QString& arquivo) {
    QString base = pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base + arquivo;
}

// Values without a case of their own, NoParity among them, are written as None.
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

// One stop bit is also the text for any value not listed.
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

// "Custom" takes the rate from CustomBaudRate, with 9600 when that is absent, not a number or not
// positive. A plain number is applied only if BaudDeBalanca accepts it; "abc" changes nothing.
void leBaud(TComPort& porta, const QSettings& ini, const QString& baud) {
    bool ok = false;
    if (baud.compare(QLatin1String("Custom"), Qt::CaseInsensitive) == 0) {
        const int custom = ini.value(QStringLiteral("CustomBaudRate"), 9600).toInt(&ok);
        porta.setBaudRate(ok && custom > 0 ? custom : 9600);
    } else if (const int valor = baud.toInt(&ok); ok && BaudDeBalanca(valor)) {
        porta.setBaudRate(valor);
    }
}

// Exact texts only: "2" is applied, "2.0" is ignored.
void leParada(TComPort& porta, const QString& parada) {
    if (parada == QLatin1String("1"))
        porta.setStopBits(QSerialPort::OneStop);
    else if (parada == QLatin1String("1.5"))
        porta.setStopBits(QSerialPort::OneAndHalfStop);
    else if (parada == QLatin1String("2"))
        porta.setStopBits(QSerialPort::TwoStop);
}

void leParidade(TComPort& porta, const QString& paridade) {
    static const QHash<QString, QSerialPort::Parity> paridades{
        {QStringLiteral("NONE"), QSerialPort::NoParity},
        {QStringLiteral("ODD"), QSerialPort::OddParity},
        {QStringLiteral("EVEN"), QSerialPort::EvenParity},
        {QStringLiteral("MARK"), QSerialPort::MarkParity},
        {QStringLiteral("SPACE"), QSerialPort::SpaceParity}};
    // The table's keys are upper case, so the "Even" that textoParidade writes is found as "EVEN".
    const auto it = paridades.constFind(paridade.toUpper());
    if (it != paridades.cend()) porta.setParity(it.value());
}

void leFluxo(TComPort& porta, const QString& fluxo) {
    static const QHash<QString, TFluxoPorta> fluxos{
        {QStringLiteral("NONE"), TFluxoPorta::Nenhum},
        {QStringLiteral("HARDWARE"), TFluxoPorta::Hardware},
        {QStringLiteral("SOFTWARE"), TFluxoPorta::Software},
        {QStringLiteral("CUSTOM"), TFluxoPorta::Custom}};
    const auto it = fluxos.constFind(fluxo.toUpper());
    if (it != fluxos.cend()) porta.setFluxo(it.value());
}

}  // namespace

void GravaPortaIni(const TComPort& porta, const QString& pasta, const QString& arquivo) {
    QSettings ini(caminhoIni(pasta, arquivo), QSettings::IniFormat);
    ini.beginGroup(porta.objectName());
    ini.setValue(QStringLiteral("Port"), porta.Port());
    const int32_t baud = porta.baudRate();
    // Mirrors leBaud: a rate outside BaudDeBalanca's set is stored as the word Custom plus its
    // number, because the reader would ignore it in BaudRate.
    if (BaudDeBalanca(baud)) {
        ini.setValue(QStringLiteral("BaudRate"), QString::number(baud));
        // Drops the number left by an earlier custom rate, which no longer applies.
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
    // Writes to disk now, so the file is current when the function returns.
    ini.sync();
}

void LePortaIni(TComPort& porta, const QString& pasta, const QString& arquivo) {
    QSettings ini(caminhoIni(pasta, arquivo), QSettings::IniFormat);
    ini.beginGroup(porta.objectName());
    // A key that is not there leaves the port's setting as it is.
    const auto le = [&](const char* chave, void (*aplica)(TComPort&, const QString&)) {
        const QString nome = QLatin1String(chave);
        if (ini.contains(nome)) aplica(porta, ini.value(nome).toString().trimmed());
    };
    // The helper takes a plain function pointer, so the lambdas passed to it cannot capture; the
    // port arrives as an argument.
    le("Port", [](TComPort& p, const QString& texto) { p.setPort(texto); });
    // Handled outside the helper because leBaud also needs the INI object, to look up
    // CustomBaudRate.
    if (ini.contains(QStringLiteral("BaudRate")))
        leBaud(porta, ini, ini.value(QStringLiteral("BaudRate")).toString().trimmed());
    le("StopBits", leParada);
    le("DataBits", [](TComPort& p, const QString& texto) {
        const int dados = texto.toInt();
        // The range is checked before the cast to the enum. Text that is not a number converts to
        // 0 and is dropped with the rest.
        if (dados >= 5 && dados <= 8) p.setDataBits(static_cast<QSerialPort::DataBits>(dados));
    });
    le("Parity", leParidade);
    le("FlowControl", leFluxo);
    ini.endGroup();
    // An error raised while applying settings is cleared, so it is not taken for a failure of the
    // next operation.
    porta.clearError();
}
