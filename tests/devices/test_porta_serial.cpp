// Serial settings on the port object, PORT.INI and the port map.

#include "devices/U_PortaComunicacao.h"
#include "tests/devices/Auxiliares.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <unistd.h>

namespace {

// Follows serial settings from database text to a port object, through PORT.INI and on to a device
// path. Parity and flow texts become enum values, which AplicaConfiguracaoSerial combines with
// numeric settings and puts on a TComPort. GravaPortaIni and LePortaIni store and restore such a
// port under a section named after the component, so both ends have to use the same name.
// CaminhoPorta turns names such as COM3 into device paths using several layered maps, and setPort
// goes through the same translation. The tests that touch disk run inside a folder of their own.
TEST(ConfiguracaoSerial, TextosDoBanco) {
    EXPECT_EQ(ParidadeDeTexto(QStringLiteral("Ímpar")), ppImpar);
    EXPECT_EQ(ParidadeDeTexto(QStringLiteral("ímpar")), ppImpar);
    EXPECT_EQ(ParidadeDeTexto(QStringLiteral("IMPAR")), ppEspaco);  // without the accent
    EXPECT_EQ(ParidadeDeTexto(QStringLiteral("par")), ppPar);
    EXPECT_EQ(ParidadeDeTexto(QStringLiteral("Nenhum")), ppNenhum);
    EXPECT_EQ(ParidadeDeTexto(QStringLiteral("marca")), ppMarca);
    // Unrecognised and empty parity texts end as space parity, not as no parity; for flow control
    // the fallback is cfNenhum.
    EXPECT_EQ(ParidadeDeTexto(QString()), ppEspaco);
    EXPECT_EQ(ControleFluxoDeTexto(QStringLiteral("hardware")), cfHardware);
    EXPECT_EQ(ControleFluxoDeTexto(QStringLiteral("Software")), cfSoftware);
    EXPECT_EQ(ControleFluxoDeTexto(QStringLiteral("XON")), cfNenhum);
}

// The first group holds numbers and enums as the settings give them, and the second what
// QSerialPort must report afterwards.
struct CasoSerial {
    const char* nome;
    bool leitor;
    int32_t baud, dados;
    double parada;
    TParidadePeriferico paridade;
    TControleFluxo fluxo;
    int32_t baudEsperado;
    QSerialPort::DataBits dadosEsperado;
    QSerialPort::StopBits paradaEsperada;
    QSerialPort::Parity paridadeEsperada;
    QSerialPort::FlowControl fluxoEsperado;
};
void PrintTo(const CasoSerial& c, std::ostream* os) {
    *os << c.nome;
}

class MapeamentoSerial : public ::testing::TestWithParam<CasoSerial> {};

// On a closed port object: pseudo-terminals refuse parity and 7 data bits.
TEST_P(MapeamentoSerial, NaPorta) {
    const CasoSerial& c = GetParam();
    TComPort porta(QStringLiteral("ComPortTeste"));
    // The port starts at the default rate of its kind of device, so a refused rate shows what is
    // left: 2400 for a scale asked for 4000, 9600 for a reader asked for 115200.
    porta.setBaudRate(c.leitor ? kBaudPadraoLeitor : kBaudPadraoBalanca);
    porta.setDataBits(QSerialPort::Data8);
    // QSerialPort keeps settings made while it is closed, so the getters below can be compared
    // without a device.
    AplicaConfiguracaoSerial(porta, c.leitor, c.baud, c.dados, c.parada, c.paridade, c.fluxo);
    EXPECT_EQ(porta.baudRate(), c.baudEsperado);
    EXPECT_EQ(porta.dataBits(), c.dadosEsperado);
    EXPECT_EQ(porta.stopBits(), c.paradaEsperada);
    EXPECT_EQ(porta.parity(), c.paridadeEsperada);
    EXPECT_EQ(porta.flowControl(), c.fluxoEsperado);
}

using S = QSerialPort;
// The accepted rates depend on the device: 256000 and 14400 pass for a scale, while a reader falls
// back to 9600 for 115200 and for 110. Stop bits of 1 and 1.5 map to themselves, and the other
// values tried, 0, 2 and 3, give two. A data size of 9 ends as 8 bits.
INSTANTIATE_TEST_SUITE_P(
    Casos, MapeamentoSerial,
    ::testing::Values(CasoSerial{"Balanca9600", false, 9600, 8, 1, ppNenhum, cfNenhum, 9600,
                                 S::Data8, S::OneStop, S::NoParity, S::NoFlowControl},
                      CasoSerial{"BalancaTaxaAlta", false, 256000, 7, 1.5, ppImpar, cfHardware,
                                 256000, S::Data7, S::OneAndHalfStop, S::OddParity,
                                 S::HardwareControl},
                      CasoSerial{"BalancaTaxaDesconhecida", false, 4000, 9, 0, ppPar, cfSoftware,
                                 2400, S::Data8, S::TwoStop, S::EvenParity, S::SoftwareControl},
                      CasoSerial{"BalancaParadaTres", false, 14400, 5, 3, ppMarca, cfNenhum, 14400,
                                 S::Data5, S::TwoStop, S::MarkParity, S::NoFlowControl},
                      CasoSerial{"LeitorTaxaAltaRecusada", true, 115200, 6, 2, ppEspaco, cfNenhum,
                                 9600, S::Data6, S::TwoStop, S::SpaceParity, S::NoFlowControl},
                      CasoSerial{"Leitor38400", true, 38400, 8, 1, ppNenhum, cfNenhum, 38400,
                                 S::Data8, S::OneStop, S::NoParity, S::NoFlowControl},
                      CasoSerial{"LeitorTaxaDeBalanca", true, 110, 8, 1, ppNenhum, cfNenhum, 9600,
                                 S::Data8, S::OneStop, S::NoParity, S::NoFlowControl}),
    [](const ::testing::TestParamInfo<CasoSerial>& caso) { return std::string(caso.param.nome); });

struct PortIni : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so no test finds the PORT.INI left by
    // another.
    PastaPropria pasta;
};

TEST_F(PortIni, IdaEVolta) {
    // The component name becomes the section name in the file, and the port read back below needs
    // the same one.
    TComPort porta(QStringLiteral("ComPortBalanca"));
    porta.setPort(QStringLiteral("COM5"));
    porta.setBaudRate(19200);
    porta.setStopBits(QSerialPort::OneAndHalfStop);
    porta.setDataBits(QSerialPort::Data7);
    porta.setParity(QSerialPort::EvenParity);
    porta.setFluxo(TFluxoPorta::Software);
    GravaPortaIni(porta);

    QFile arquivo(PastaTemporaria() + QStringLiteral("PORT.INI"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The raw text is checked as well as the round trip, since writer and reader could change
    // their format together and still agree with each other.
    const QString texto = QString::fromLatin1(arquivo.readAll());
    for (const char* linha : {"[ComPortBalanca]", "Port=COM5", "BaudRate=19200", "StopBits=1.5",
                              "DataBits=7", "Parity=Even", "FlowControl=Software"})
        EXPECT_TRUE(texto.contains(QLatin1String(linha))) << linha << "\n" << qPrintable(texto);
    // The extra key belongs to rates outside the standard list; 19200 is written directly.
    EXPECT_FALSE(texto.contains(QLatin1String("CustomBaudRate")));

    TComPort lida(QStringLiteral("ComPortBalanca"));
    LePortaIni(lida);
    EXPECT_EQ(lida.Port(), QStringLiteral("COM5"));
    EXPECT_EQ(lida.baudRate(), 19200);
    EXPECT_EQ(lida.stopBits(), QSerialPort::OneAndHalfStop);
    EXPECT_EQ(lida.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(lida.parity(), QSerialPort::EvenParity);
    EXPECT_EQ(lida.Fluxo(), TFluxoPorta::Software);

    // Another component's section is its own.
    TComPort outra(QStringLiteral("ComPortLeitor"));
    // The file has no section for this name, so the rate must stay 9600 instead of taking the
    // 19200 saved for the scale.
    outra.setBaudRate(9600);
    LePortaIni(outra);
    EXPECT_EQ(outra.baudRate(), 9600);
    EXPECT_TRUE(outra.Port().isEmpty());
}

TEST_F(PortIni, TaxaPersonalizadaEChavesAusentes) {
    TComPort porta(QStringLiteral("ComPort3"));
    porta.setPort(QStringLiteral("COM2"));
    // Not a standard rate, so the value itself has to come back from the file.
    porta.setBaudRate(12345);
    porta.setFluxo(TFluxoPorta::Custom);
    GravaPortaIni(porta, pasta.caminho(), QStringLiteral("OUTRO.INI"));
    TComPort lida(QStringLiteral("ComPort3"));
    LePortaIni(lida, pasta.caminho(), QStringLiteral("OUTRO.INI"));
    EXPECT_EQ(lida.baudRate(), 12345);
    EXPECT_EQ(lida.Fluxo(), TFluxoPorta::Custom);
    // QSerialPort has no counterpart for Custom flow, so it reports none while Fluxo() still
    // remembers the choice.
    EXPECT_EQ(lida.flowControl(), QSerialPort::NoFlowControl);

    // A file written by hand: missing keys leave the port as it was; a Custom rate without its
    // value is 9600.
    QFile arquivo(pasta.caminho() + QStringLiteral("/MAO.INI"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[ComPortLeitor]\nPort=COM4\nBaudRate=Custom\nParity=Odd\n");
    // Closing flushes the text to disk before LePortaIni opens the file.
    arquivo.close();
    TComPort leitor(QStringLiteral("ComPortLeitor"));
    // Data bits and stop bits differ from QSerialPort's defaults, so finding them unchanged below
    // means the missing keys were skipped, not reset.
    leitor.setDataBits(QSerialPort::Data7);
    leitor.setStopBits(QSerialPort::TwoStop);
    // Set to 4800 so that the 9600 expected afterwards can't be the old value left in place.
    leitor.setBaudRate(4800);
    LePortaIni(leitor, pasta.caminho(), QStringLiteral("MAO.INI"));
    EXPECT_EQ(leitor.Port(), QStringLiteral("COM4"));
    EXPECT_EQ(leitor.baudRate(), 9600);
    EXPECT_EQ(leitor.parity(), QSerialPort::OddParity);
    EXPECT_EQ(leitor.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(leitor.stopBits(), QSerialPort::TwoStop);
}

TEST_F(PortIni, PastaTemporariaEUtilitarios) {
    const QString pastaTemp = PastaTemporaria();
    EXPECT_TRUE(pastaTemp.startsWith(pasta.caminho()));
    EXPECT_TRUE(pastaTemp.endsWith(QStringLiteral("/TORVELLA/")));
    EXPECT_TRUE(QDir(pastaTemp).exists());
    // Masks out the owner's bits: group and others must have neither read nor write access to the
    // folder.
    EXPECT_EQ(QFile::permissions(pastaTemp) & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                               QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions());
    // A TORVELLA planted as a link elsewhere is not followed: this user gets a folder of its own.
    QTemporaryDir alheia;
    // The real folder has to go first, because QFile::link does not replace an existing name.
    ASSERT_TRUE(QDir(pastaTemp).removeRecursively());
    ASSERT_TRUE(QFile::link(alheia.path(), pasta.caminho() + QStringLiteral("/TORVELLA")));
    const QString outra = PastaTemporaria();
    // The name carries the effective user id, so for user 1000 it would be TORVELLA-1000.
    EXPECT_EQ(outra, pasta.caminho() + QStringLiteral("/TORVELLA-%1/").arg(::geteuid()));
    TComPort porta(QStringLiteral("ComPortBalanca"));
    porta.setPort(QStringLiteral("COM1"));
    GravaPortaIni(porta);
    // The save must land in the user's own folder and leave nothing behind the link.
    EXPECT_FALSE(QFile::exists(alheia.path() + QStringLiteral("/PORT.INI")));
    EXPECT_TRUE(QFile::exists(outra + QStringLiteral("PORT.INI")));
    EXPECT_EQ(SubstituiCaracter(QStringLiteral("A/B/C"), QLatin1Char('/'), QLatin1Char('-')),
              QStringLiteral("A-B-C"));
    EXPECT_EQ(SubstituiCaracter(QString(), QLatin1Char('/'), QLatin1Char('-')), QString());
}

TEST_F(PortIni, MapaDePortas) {
    // Without a map entry COMn becomes ttyS(n-1), so COM12 is ttyS11, and case does not matter.
    // COM0 would need a negative number and is returned as it came, like a name that is already a
    // path.
    EXPECT_EQ(CaminhoPorta(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(CaminhoPorta(QStringLiteral("com12")), QStringLiteral("/dev/ttyS11"));
    EXPECT_EQ(CaminhoPorta(QStringLiteral("LPT2")), QStringLiteral("/dev/usb/lp1"));
    EXPECT_EQ(CaminhoPorta(QStringLiteral("/dev/pts/7")), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(CaminhoPorta(QStringLiteral("COM0")), QStringLiteral("COM0"));

    // PORT.INI's map, then the environment, then the map set by the program.
    QSettings ini(PastaTemporaria() + QStringLiteral("PORT.INI"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("MapaPortas/COM3"), QStringLiteral("/dev/ttyUSB0"));
    ini.setValue(QStringLiteral("MapaPortas/COM4"), QStringLiteral("/dev/ttyUSB1"));
    // Writes the map to disk before the first lookup that depends on it.
    ini.sync();
    EXPECT_EQ(CaminhoPorta(QStringLiteral("COM3")), QStringLiteral("/dev/ttyUSB0"));
    // Entries are separated by semicolons; names match in either case, the blank before COM9 is
    // ignored, and "lixo", which has no "=", does not disturb the others.
    qputenv("PESAGEM_PORTAS", "com3=/tmp/balanca; COM9=/tmp/leitor;lixo");
    EXPECT_EQ(CaminhoPorta(QStringLiteral("COM3")), QStringLiteral("/tmp/balanca"));
    // The sources are merged port by port: COM4 is absent from the environment, so PORT.INI still
    // answers for it.
    EXPECT_EQ(CaminhoPorta(QStringLiteral("COM4")), QStringLiteral("/dev/ttyUSB1"));
    DefineMapaPortas({{QStringLiteral("COM3"), QStringLiteral("/tmp/outra")}});
    EXPECT_EQ(CaminhoPorta(QStringLiteral("COM3")), QStringLiteral("/tmp/outra"));
    // The program's map names COM3 alone, so COM9 still comes from the environment.
    EXPECT_EQ(CaminhoPorta(QStringLiteral("COM9")), QStringLiteral("/tmp/leitor"));
    // The variable belongs to the whole process and would otherwise reach later tests.
    qunsetenv("PESAGEM_PORTAS");

    TComPort porta(QStringLiteral("ComPortBalanca"));
    porta.setPort(QStringLiteral("COM3"));
    // setPort has already resolved COM3, with the program's map ahead of the other two.
    EXPECT_EQ(porta.portName(), QStringLiteral("/tmp/outra"));
}

}  // namespace
