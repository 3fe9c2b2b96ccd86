// Real ports: the simulators on pseudo-terminals and loopback TCP, opened as the stations do.

#include "core/U_Datamodule_Library.h"
#include "core/U_Funcoes.h"
#include "devices/U_DispositivosEstacao.h"
#include "devices/U_PortaComunicacao.h"
#include "devices/U_RotinaBalanca.h"
#include "tests/devices/Auxiliares.h"
#include "tests/support/QuadroEstacao.h"
#include "tests/support/Simuladores.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace {

// A workstation with a serial scale and reader in 8N1 (pseudo-terminals refuse parity).
TParametrizacaoPeriferico estacaoSerial(const QString& portaBalanca,
                                        const QString& portaLeitor = {}) {
    // Either port may be left empty, so a test that opens one device leaves the other without a
    // port. The reader's stop text defaults to CR; a test that needs another one replaces it
    // before calling Configura.
    TParametrizacaoPeriferico p = BalancaSerialEstacao(portaBalanca, 9600);
    p.TipoLeitor = QStringLiteral("S");
    p.PortaComunicacaoLeitor = portaLeitor;
    p.BitsSegundosLeitor = 9600;
    p.BitsDadosLeitor = 8;
    p.BitsParadaLeitor = 1;
    p.StringFimLeitor = QStringLiteral("\r");
    return p;
}

// A free loopback port the settings can hold (they keep it in 16 signed bits).
quint16 portaLivre() {
    // The search starts at a point taken from the process id, so test processes running side by
    // side tend to probe different ports. Process 12345 starts at 21000 + 3345 = 24345, then tries
    // 24352, 24359 and so on. The start is at most 29999, and the loop stops below 32767 because
    // callers cast the port to int16_t.
    for (quint16 porta = 21000 + static_cast<quint16>(QCoreApplication::applicationPid() % 9000);
         porta < 32767; porta += 7) {
        // The probe lives for one iteration only: its destructor stops listening, which leaves the
        // port free for the caller to bind.
        QTcpServer teste;
        if (teste.listen(QHostAddress::LocalHost, porta)) return porta;
    }
    // Zero means that no port in the range could be bound.
    return 0;
}

// googletest builds a new fixture for each test, so the recorded warnings start empty and a test
// can require that none came, or compare the whole list in order.
struct Dispositivos : ::testing::Test {
    PastaPropria pasta;
    GravadorAvisos avisos;
};

// The settings know the reader as COM2 and the port map leads that name to the link the simulator
// creates, so the codes pass through a real device, the framer and the station's CodigoLido
// signal.
TEST_F(Dispositivos, LeitorSimuladoEntregaCadaCodigo) {
    // A fixed name for the device, as the demo's port map uses.
    const QString link = pasta.caminho() + QStringLiteral("/leitor");
    // The doubled backslashes pass the delimiters to the simulator as escape text, while the
    // settings below hold the control characters themselves. Both sides must name the same start
    // and stop.
    Simulador leitor(kReaderSim,
                     {QStringLiteral("--start"), QStringLiteral("\\x02"), QStringLiteral("--stop"),
                      QStringLiteral("\\r\\n"), QStringLiteral("--link"), link});
    ASSERT_FALSE(leitor.dispositivo().isEmpty());
    DefineMapaPortas({{QStringLiteral("COM2"), link}});
    TParametrizacaoPeriferico p = estacaoSerial({}, QStringLiteral("COM2"));
    p.StringInicioLeitor = QStringLiteral("\x02");
    p.StringFimLeitor = QStringLiteral("\r\n");
    TDispositivosEstacao d;
    d.Configura(p);
    QStringList codigos;
    QObject::connect(&d, &TDispositivosEstacao::CodigoLido,
                     [&](const QString& c) { codigos << c; });
    ASSERT_TRUE(d.AbreLeitor());
    // The system port carries the mapped path, while the component keeps the name COM2; the
    // PORT.INI check at the end expects that name and not the path.
    EXPECT_EQ(d.ComPortLeitor.Porta().portName(), link);
    leitor.envia("1234567890123456");
    leitor.envia("P0000000123");
    ASSERT_TRUE(EsperaAte([&] { return codigos.size() == 2; }));
    EXPECT_EQ(codigos,
              (QStringList{QStringLiteral("1234567890123456"), QStringLiteral("P0000000123")}));
    // Closing writes the port's settings to PORT.INI.
    d.FechaLeitor();
    EXPECT_FALSE(d.ComPortLeitor.Aberta());
    // A second component of the same name reads the file back, so the check covers what was stored
    // rather than the state of the component just closed.
    TComPort lida(QStringLiteral("ComPortLeitor"));
    LePortaIni(lida);
    EXPECT_EQ(lida.Port(), QStringLiteral("COM2"));
    EXPECT_TRUE(avisos.avisos.empty());
}

TEST_F(Dispositivos, LeitorSemParametrosAbrePeloPortIni) {
    Simulador leitor(kReaderSim, {});
    // The component that writes PORT.INI and the link that opens from it share the name
    // ComPortLeitor. The device path is stored directly, with no port map in between.
    TComPort gravada(QStringLiteral("ComPortLeitor"));
    gravada.setPort(leitor.dispositivo());
    gravada.setBaudRate(9600);
    GravaPortaIni(gravada);
    TLigacaoSerial porta(QStringLiteral("ComPortLeitor"));
    TComDataPacket pacote;
    QStringList recebidos;
    QObject::connect(&pacote, &TComDataPacket::Packet, [&](const QString& c) { recebidos << c; });
    ASSERT_TRUE(AbrePortaLeitor(porta, pacote, TParametrizacaoPeriferico{}));
    // The chunks are joined before the search because the terminal may deliver the text in pieces,
    // such as "AB" and then "C\r". Counting messages here would depend on timing.
    leitor.envia("ABC");
    // No stop text without settings: chunks come as they arrive, the stop included.
    ASSERT_TRUE(
        EsperaAte([&] { return recebidos.join(QString()).contains(QLatin1String("ABC\r")); }));
    FechaPorta(porta);
}

// A reader through a real pseudo-terminal: whatever line end it sends, one code per line, cut
// and joined however the bytes travel, and its text as UTF-8 where the bytes are UTF-8.
TEST_F(Dispositivos, LeitorEntregaUmCodigoPorLinhaComQualquerFim) {
    // In raw mode the line ends are part of the text given to envia, so each call below picks its
    // own: CR LF, LF alone or CR alone.
    Simulador leitor(kReaderSim, {QStringLiteral("--raw")});
    DefineMapaPortas({{QStringLiteral("COM2"), leitor.dispositivo()}});
    TDispositivosEstacao d;
    d.Configura(estacaoSerial({}, QStringLiteral("COM2")));  // stop text: CR
    QStringList codigos;
    QObject::connect(&d, &TDispositivosEstacao::CodigoLido,
                     [&](const QString& c) { codigos << c; });
    ASSERT_TRUE(d.AbreLeitor());
    // The last entry is the bytes C7 32. In UTF-8, C7 must be followed by a byte from 80 to BF, so
    // "2" makes the sequence invalid and the code is read as Latin-1, giving "Ç2". The literal is
    // split so that the compiler does not read the "2" as another hex digit of the escape.
    const QStringList esperado{QStringLiteral("R0000004000411A1"),
                               QStringLiteral("R0000004000412A1"),
                               QStringLiteral("R0000004000413A1"),
                               QStringLiteral("R0000004000414A1"),
                               QString::fromUtf8("PEÇA-1"),
                               QString::fromLatin1("\xC7"
                                                   "2")};
    // CR LF and LF alone in one chunk; a code cut in two and its CR LF cut between writes; a
    // UTF-8 code; a Latin-1 byte that is no UTF-8.
    leitor.envia("R0000004000411A1\\r\\nR0000004000412A1\\n");
    ASSERT_TRUE(EsperaAte([&] { return codigos.size() == 2; })) << qPrintable(codigos.join(u'|'));
    // There is no wait between these two writes, so the halves may arrive joined or apart; either
    // way they must give one code.
    leitor.envia("R000000400");
    leitor.envia("0413A1\\r");
    // The third code must come out on the CR alone, before its LF has been sent. A framer that
    // held the code back to see whether an LF follows would time out here.
    ASSERT_TRUE(EsperaAte([&] { return codigos.size() == 3; })) << qPrintable(codigos.join(u'|'));
    // The leading LF belongs to the CR already handled. If it counted as a line end of its own, an
    // empty code would appear in the list and the final comparison would fail.
    leitor.envia("\\nR0000004000414A1\\r\\n");
    leitor.envia(
        "PE\\xC3\\x87A-1\\r\\xC7"
        "2\\r\\n");
    ASSERT_TRUE(EsperaAte([&] { return codigos.size() == 6; })) << qPrintable(codigos.join(u'|'));
    EXPECT_EQ(codigos, esperado);
    d.FechaLeitor();
}

// The far end of a scale link, driven by the test: the bytes the scale sends and its hanging up.
class ExtremoBalanca {
public:
    // The tests own the end through a pointer to this base, so the destructor must be virtual for
    // the terminal or the server of the derived class to be released.
    virtual ~ExtremoBalanca() = default;
    // A workstation whose scale is this end, sending the station frame.
    virtual TParametrizacaoPeriferico parametros() const = 0;
    // Sends the bytes exactly as given, with no framing added, so the test decides where a frame
    // is cut.
    virtual void envia(const QByteArray& dados) = 0;
    virtual void desliga() = 0;
};

// A serial scale on a pseudo-terminal that the port map calls COM5.
class ExtremoSerial final : public ExtremoBalanca {
public:
    // The member initializer creates the terminal before this body runs, so its path is already
    // known when the map is defined.
    ExtremoSerial() { DefineMapaPortas({{QStringLiteral("COM5"), pty_->caminho()}}); }
    TParametrizacaoPeriferico parametros() const override {
        return estacaoSerial(QStringLiteral("COM5"));
    }
    void envia(const QByteArray& dados) override { pty_->escreve(dados); }
    // Destroying the terminal is the hang-up. The pointer is null afterwards, so envia must not be
    // called again on this end.
    void desliga() override { pty_.reset(); }

private:
    std::unique_ptr<PseudoTerminal> pty_ = std::make_unique<PseudoTerminal>();
};

// A network scale: a loopback server that takes the station's connection.
class ExtremoRede final : public ExtremoBalanca {
public:
    ExtremoRede() { servidor_.listen(QHostAddress::LocalHost, portaLivre()); }
    TParametrizacaoPeriferico parametros() const override {
        // Only the link changes for a network scale. The start and stop characters and the weight
        // positions of the serial settings stay in force, which is why both kinds of link can be
        // fed the same frames.
        TParametrizacaoPeriferico p = estacaoSerial({});
        p.balancaComunicacao = QStringLiteral("I");
        p.balancaIP = QStringLiteral("127.0.0.1");
        // The cast keeps the value because portaLivre searches below 32767.
        p.balancaIpPorta = static_cast<int16_t>(servidor_.serverPort());
        return p;
    }
    void envia(const QByteArray& dados) override {
        // The connection is taken on the first send and kept for later ones. If the station never
        // connects, the bytes are dropped and the test fails at its own wait for the message.
        if (!conexao_ && EsperaAte([&] { return servidor_.hasPendingConnections(); }))
            conexao_ = servidor_.nextPendingConnection();
        if (!conexao_) return;
        conexao_->write(dados);
        // Hands the bytes to the socket now instead of at the next turn of the event loop, so that
        // pieces sent by separate calls are not gathered in the write buffer.
        conexao_->flush();
    }
    void desliga() override {
        // There is something to close only after a first envia has taken the connection.
        if (conexao_) conexao_->close();
    }

private:
    QTcpServer servidor_;
    QTcpSocket* conexao_ = nullptr;  // the server's child
};

// The case holds a factory and not a ready end because parameters are built outside the running
// test, while the terminal, the server and the port map must be set up inside it.
struct CasoLigacao {
    const char* nome;
    std::function<std::unique_ptr<ExtremoBalanca>()> cria;
    bool serial;  // a workstation flagged without serial ports leaves it alone
};
// googletest finds this function by argument lookup and uses it to show the case by name in its
// output; otherwise it would fall back to dumping the bytes of the struct.
void PrintTo(const CasoLigacao& c, std::ostream* os) {
    *os << c.nome;
}

class LigacaoBalanca : public ::testing::TestWithParam<CasoLigacao> {
protected:
    PastaPropria pasta;
    GravadorAvisos avisos;
};

// One station reads its scale through either link the same way: whole frames, start and stop
// kept, however the bytes were cut on the way, and on to the scale's reading.
TEST_P(LigacaoBalanca, LeituraGenericaEmQuadrosInteiros) {
    // Declared before the station, the far end is destroyed after it, so the station does not see
    // its scale vanish during its own teardown.
    const std::unique_ptr<ExtremoBalanca> extremo = GetParam().cria();
    TDispositivosEstacao d;
    d.Configura(extremo->parametros());
    TBalanca objBalanca;
    ConfiguraBalanca(objBalanca, d.parametroPeriferico());
    QStringList mensagens;
    QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca, [&](const QString& m) {
        mensagens << m;
        objBalanca.processarString(m);
    });
    ASSERT_TRUE(d.AbreBalanca(false));
    ASSERT_TRUE(d.LigacaoBalanca()->Aberta());

    // Noise before the first start, a frame cut in two, then two frames in one piece.
    const QByteArray leve = QuadroEstacao(3, false).toLatin1();
    // Each frame has 9 bytes: 3 kg in motion is STX 003000 M ETX and 12.5 kg at rest is STX 012500
    // S ETX. The cut at 4 leaves STX 003 in the first piece and 000 M ETX in the second.
    const QByteArray peca = QuadroEstacao(12.5).toLatin1();
    extremo->envia("ruido" + leve.left(4));
    // Running the event loop lets the first piece arrive alone. Without the pause both writes
    // could be read together and the cut frame would go untested.
    ProcessaEventosPor(100);
    extremo->envia(leve.mid(4) + peca + peca);
    ASSERT_TRUE(EsperaAte([&] { return mensagens.size() == 3; }))
        << qPrintable(mensagens.join(u'|'));
    EXPECT_EQ(mensagens,
              (QStringList{QuadroEstacao(3, false), QuadroEstacao(12.5), QuadroEstacao(12.5)}));
    // The last frame decides the reading: position 8 holds S, so the weight is stable, and 012500
    // with 3 decimals gives 12.5.
    EXPECT_TRUE(objBalanca.PesoEstavel());
    EXPECT_DOUBLE_EQ(objBalanca.Peso(), 12.5);

    // Flagged without serial ports: a serial scale is neither heard nor closed; a network one is.
    TParametrizacaoPeriferico semPorta = d.parametroPeriferico();
    semPorta.TerminalSemPortaSerial = 1;
    // The settings change while the link is open, and it must stay open: the next frame still has
    // to reach the framer through it.
    d.Configura(semPorta);
    // The scale's framer is the barrier: the frame arrived whole, and was or was not passed on.
    QStringList quadros;
    QObject::connect(&d.ComDataPacketBalanca, &TComDataPacket::Packet,
                     [&](const QString& m) { quadros << m; });
    extremo->envia(QuadroEstacao(20).toLatin1());
    if (GetParam().serial) {
        ASSERT_TRUE(EsperaAte([&] { return quadros.size() == 1; }));
        EXPECT_EQ(quadros.first(), QuadroEstacao(20));
        EXPECT_EQ(mensagens.size(), 3);
    } else {
        ASSERT_TRUE(EsperaAte([&] { return mensagens.size() == 4; }));
        EXPECT_EQ(mensagens.last(), QuadroEstacao(20));
    }
    d.FechaBalanca();
    // The serial flag of the case doubles as the expected state: under these settings FechaBalanca
    // leaves the serial link open and closes the network one.
    EXPECT_EQ(d.LigacaoBalanca()->Aberta(), GetParam().serial);
    // With the first settings back, the serial link can be closed too. For the network scale this
    // is a second close of a link already shut, which must do no harm.
    d.Configura(extremo->parametros());
    d.FechaBalanca();
    EXPECT_FALSE(d.LigacaoBalanca()->Aberta());
    EXPECT_TRUE(avisos.avisos.empty()) << qPrintable(avisos.textos().join(QLatin1Char('\n')));
}

// A scale that goes away is an error of its link, which the station keeps to itself.
TEST_P(LigacaoBalanca, DispositivoQueSaiEhErroDaLigacao) {
    const std::unique_ptr<ExtremoBalanca> extremo = GetParam().cria();
    TDispositivosEstacao d;
    d.Configura(extremo->parametros());
    QStringList mensagens, erros;
    QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca,
                     [&](const QString& m) { mensagens << m; });
    ASSERT_TRUE(d.AbreBalanca(false));
    QObject::connect(d.LigacaoBalanca(), &TLigacaoDispositivo::Erro,
                     [&](const QString& e) { erros << e; });
    // This message proves that the link works before the hang-up. The network end also needs it,
    // since envia is what takes the connection that desliga then closes.
    extremo->envia(QuadroEstacao(1).toLatin1());
    ASSERT_TRUE(EsperaAte([&] { return mensagens.size() == 1; }));
    EXPECT_TRUE(erros.isEmpty()) << qPrintable(erros.join(u'|'));
    extremo->desliga();
    // The loss is noticed by the event loop some time after the hang-up, so the test waits for the
    // signal instead of checking at once.
    ASSERT_TRUE(EsperaAte([&] { return !erros.isEmpty(); }));
    EXPECT_FALSE(erros.first().isEmpty());
    EXPECT_TRUE(avisos.avisos.empty());
    // A link that has failed must still accept a normal close and end up not open.
    d.FechaBalanca();
    EXPECT_FALSE(d.LigacaoBalanca()->Aberta());
}

// The last lambda turns the case name into part of the test name, so each name must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tipos, LigacaoBalanca,
    ::testing::Values(CasoLigacao{"Serial",
                                  [] { return std::unique_ptr<ExtremoBalanca>(new ExtremoSerial); },
                                  true},
                      CasoLigacao{"Rede",
                                  [] { return std::unique_ptr<ExtremoBalanca>(new ExtremoRede); },
                                  false}),
    [](const ::testing::TestParamInfo<CasoLigacao>& caso) { return std::string(caso.param.nome); });

// Cases are filled in by position, and eight integers follow one another, so two swapped values
// would still compile. The start and stop are character codes (2 is STX, 13 is CR) and the
// positions count from 1 with the start character included. A rule of 1 judges stability by the
// character, and 0 by repeated weights.
struct CasoFormato {
    const char* nome;
    QStringList argumentos;
    int inicio, fim, posicao, tamanho, decimais, posicaoEstavel, regra, repeticoes;
    QString caracterEstavel;
    double esperado;
};
void PrintTo(const CasoFormato& c, std::ostream* os) {
    *os << c.nome;
}

class FormatosIndustriais : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatosIndustriais, PesoEstavelPeloSimulador) {
    const CasoFormato& c = GetParam();
    PastaPropria pasta;
    Simulador balanca(kScaleSim, c.argumentos);
    DefineMapaPortas({{QStringLiteral("COM1"), balanca.dispositivo()}});
    // The common settings supply the port and the line parameters; the case then replaces
    // everything that describes the frame.
    TParametrizacaoPeriferico p = estacaoSerial(QStringLiteral("COM1"));
    p.CaracterInicio = c.inicio;
    p.CaracterFim = c.fim;
    p.PosicoesInicioPeso = c.posicao;
    p.TamanhoString = c.tamanho;
    p.NumeroDecimais = c.decimais;
    p.PosicoesInicioEstab = c.posicaoEstavel;
    p.UtilizaEstabilizacaoBalanca = c.regra;
    p.QuantidadeVerificacaoPeso = c.repeticoes;
    p.CaracterEstab = c.caracterEstavel;
    TDispositivosEstacao d;
    d.Configura(p);
    TBalanca objBalanca;
    // The parser is set up from the same settings as the station's framer, so its positions count
    // from the start character that the framer keeps in the message.
    ConfiguraBalanca(objBalanca, p);
    QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca,
                     [&](const QString& m) { objBalanca.processarString(m); });
    ASSERT_TRUE(d.AbreBalanca(false));
    // A settling scale sends passing weights first, so the value is compared only once the reading
    // is stable.
    ASSERT_TRUE(EsperaAte([&] { return objBalanca.PesoEstavel(); }));
    EXPECT_DOUBLE_EQ(objBalanca.Peso(), c.esperado);
}

// In the Toledo frame the weight starts at position 5, after STX and three status characters:
// 002345 with 3 decimals is 2.345. The checksum follows the CR and so lies outside the frame, like
// noise before the next STX. In the Prix frame it starts at position 2: 08765 with 2 decimals is
// 87.65.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatosIndustriais,
    ::testing::Values(
        // STX SWA SWB SWC weight(6) tare(6) CR checksum: stable when SWB (position 3) is '0'.
        CasoFormato{
            "Toledo",
            {QStringLiteral("--format"), QStringLiteral("toledo"), QStringLiteral("--checksum"),
             QStringLiteral("--rate"), QStringLiteral("50"), QStringLiteral("settle 2.345 100")},
            2,
            13,
            5,
            6,
            3,
            3,
            1,
            0,
            QStringLiteral("0"),
            2.345},
        // STX weight(5) ETX: no stability character, repeated weights instead.
        CasoFormato{"Prix",
                    {QStringLiteral("--format"), QStringLiteral("prix"),
                     QStringLiteral("--decimals"), QStringLiteral("2"), QStringLiteral("--rate"),
                     QStringLiteral("50"), QStringLiteral("settle 87.65 100")},
                    2,
                    3,
                    2,
                    5,
                    2,
                    0,
                    0,
                    3,
                    QString(),
                    87.65}),
    [](const ::testing::TestParamInfo<CasoFormato>& caso) { return std::string(caso.param.nome); });

TEST_F(Dispositivos, AvisosAoAbrir) {
    PseudoTerminal pty;
    DefineMapaPortas({{QStringLiteral("COM4"), pty.caminho()},
                      {QStringLiteral("COM9"), QStringLiteral("/nao/existe")}});
    // Held by another component: unavailable, with the warning.
    TComPort outra(QStringLiteral("ComPortOutra"));
    outra.setPort(QStringLiteral("COM4"));
    ASSERT_TRUE(outra.Abre());
    // Asking whether a port is available adds no warning: the full list at the end holds only
    // those of the failed openings.
    EXPECT_FALSE(PortaDisponivel(QStringLiteral("COM4")));
    TLigacaoSerial porta(QStringLiteral("ComPortBalanca"));
    EXPECT_FALSE(AbrePortaBalanca(porta, estacaoSerial(QStringLiteral("COM4"))));
    outra.close();
    EXPECT_TRUE(PortaDisponivel(QStringLiteral("COM4")));
    EXPECT_TRUE(AbrePortaBalanca(porta, estacaoSerial(QStringLiteral("COM4"))));
    EXPECT_FALSE(AbrePortaBalanca(porta, estacaoSerial(QStringLiteral("COM9"))));
    EXPECT_FALSE(porta.Aberta());  // the earlier port was closed first
    TComDataPacket pacote;
    EXPECT_FALSE(AbrePortaLeitor(porta, pacote, estacaoSerial({}, QStringLiteral("COM9"))));
    // Without settings nothing is opened and nothing is said.
    EXPECT_FALSE(AbrePortaBalanca(porta, TParametrizacaoPeriferico{}));
    const QString indisponivel = QStringLiteral(
        "Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.");
    // One warning per failed opening, in call order: the scale on COM4 while it was held, the
    // scale on COM9, then the reader on COM9. The call with empty settings adds none.
    EXPECT_EQ(avisos.textos(), (QStringList{indisponivel.arg(QStringLiteral("COM4")),
                                            indisponivel.arg(QStringLiteral("COM9")),
                                            indisponivel.arg(QStringLiteral("COM9"))}));
    for (const TAviso& a : avisos.avisos)
        EXPECT_EQ(a.titulo, QStringLiteral(".:: Advertência ::."));
}

TEST_F(Dispositivos, PortaDeDoisDigitosEDadosDoPty) {
    PseudoTerminal pty;
    DefineMapaPortas({{QStringLiteral("COM12"), pty.caminho()}});
    EXPECT_TRUE(PortaDisponivel(QStringLiteral("COM12")));
    TLigacaoSerial porta(QStringLiteral("ComPortLeitor"));
    TComDataPacket pacote;
    QStringList codigos;
    QObject::connect(&pacote, &TComDataPacket::Packet, [&](const QString& c) { codigos << c; });
    ASSERT_TRUE(AbrePortaLeitor(porta, pacote, estacaoSerial({}, QStringLiteral("COM12"))));
    // DiscardNull drops NUL bytes before the framer (the stations switch it on around a code).
    porta.Porta().DiscardNull = true;
    // The length 7 is given because a plain C string would end at the NUL: two digits, the NUL,
    // three digits and the CR. The literal is split because "\0345" would be read as the octal
    // escape \034 followed by a 5.
    pty.escreve(
        QByteArray("12\0"
                   "345\r",
                   7));
    ASSERT_TRUE(EsperaAte([&] { return !codigos.isEmpty(); }));
    EXPECT_EQ(codigos, QStringList{QStringLiteral("12345")});
}

TEST_F(Dispositivos, BalancaDeRede) {
    const quint16 porta = portaLivre();
    Simulador balanca(kScaleSim,
                      {QStringLiteral("--tcp"), QString::number(porta), QStringLiteral("--rate"),
                       QStringLiteral("50"), QStringLiteral("settle 7.5 0")});
    ASSERT_EQ(balanca.dispositivo(), QStringLiteral("tcp://127.0.0.1:%1").arg(porta));
    TParametrizacaoPeriferico p = estacaoSerial({});
    p.balancaComunicacao = QStringLiteral("I");
    p.balancaIP = QStringLiteral("127.0.0.1");
    // The port is taken from the address the simulator reports, as the text after the last colon.
    p.balancaIpPorta =
        static_cast<int16_t>(balanca.dispositivo().section(QLatin1Char(':'), -1).toInt());
    TDispositivosEstacao d;
    d.Configura(p);
    QString ultima;
    QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca,
                     [&](const QString& m) { ultima = m; });
    ASSERT_TRUE(d.AbreBalanca(false));
    // The station frame shows 7.5 kg as 007500 followed by S. The message still carries its start
    // and stop characters, so the test looks for the text inside it.
    ASSERT_TRUE(EsperaAte([&] { return ultima.contains(QLatin1String("007500S")); }));
    d.FechaBalanca();
    EXPECT_FALSE(d.LigacaoBalanca()->Aberta());
    EXPECT_TRUE(avisos.avisos.empty());

    // Nobody listening: the connection check warns.
    p.balancaIpPorta = static_cast<int16_t>(portaLivre());
    d.Configura(p);
    EXPECT_FALSE(d.AbreBalanca(false));
    // No address: the opening warning.
    p.balancaIP.clear();
    d.Configura(p);
    EXPECT_FALSE(d.AbreBalanca(false));
    // The unanswered connection gives the first warning and the missing address the other two, of
    // which the last is only counted.
    ASSERT_EQ(avisos.avisos.size(), 3u);
    EXPECT_EQ(
        avisos.avisos[0].texto,
        QStringLiteral("Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou está "
                       "indisponível.")
            .arg(p.balancaIpPorta));
    // With the address empty, the text shows just the colon and the port. Only the beginning is
    // compared because the message goes on after the CR.
    EXPECT_TRUE(avisos.avisos[1].texto.startsWith(
        QStringLiteral("Não foi possível abrir a porta de comunicação \":%1\r")
            .arg(p.balancaIpPorta)));
}

// Adds a database to the device fixture, with one station whose scale is set to COM3 and marked
// for port detection. The database is declared before the data module, so it outlives the module
// attached to it.
struct Deteccao : Dispositivos {
    TestDatabase testDb;
    TDataModule_Library dm;
    void SetUp() override {
        dm.Database1.Attach(testDb.connect());
        testDb.exec(QStringLiteral(
            "insert into vorta_fis.empresa (codigo_empresa, razao_social) values (1, 'Boa Carne');"
            "insert into vorta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, "
            "estacao, bits_segundos, "
            "  bits_dados, bits_parada, paridade, inicio_string, fim_string) "
            "  values (10, 1, 'PESAGEM01', 9600, 8, 1, 'NENHUM', 2, 3);"
            "insert into vorta_pcp.parametro_balanca_item (id_parametro_balanca_item, "
            "id_parametro_balanca, padrao, "
            "  comunicacao, porta, detectar_porta_serial) values (100, 10, 1, 'S', 'COM3', 1);"));
    }
    // COM1 ... COM20 lead nowhere unless given.
    void mapeia(const QHash<QString, QString>& dados) {
        QHash<QString, QString> mapa;
        // Mapping all twenty names keeps the search away from serial ports the machine running the
        // tests may really have.
        for (int n = 1; n <= 20; ++n)
            mapa.insert(QStringLiteral("COM%1").arg(n), QStringLiteral("/nao/existe/%1").arg(n));
        // Inserting one hash into another replaces the values of keys already there, so the ports
        // given by the test win over the dead paths.
        mapa.insert(dados);
        DefineMapaPortas(mapa);
    }
    QString portaGravada() {
        // Reads the row itself, so the tests see what was stored and not the settings loaded
        // earlier.
        return testDb.scalar(
            QStringLiteral("select porta from vorta_pcp.parametro_balanca_item where "
                           "id_parametro_balanca_item = 100"));
    }
};

TEST_F(Deteccao, AchaABalancaEmOutraPortaEGrava) {
    // A terminal that opens but sends nothing: COM3 exists, so no warning is due, yet the search
    // has to move on to find the scale on COM7.
    PseudoTerminal mudo;
    Simulador balanca(
        kScaleSim, {QStringLiteral("--rate"), QStringLiteral("50"), QStringLiteral("settle 3 0")});
    mapeia({{QStringLiteral("COM3"), mudo.caminho()},
            {QStringLiteral("COM7"), balanca.dispositivo()}});
    const TParametrizacaoPeriferico p =
        CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM01"), 0);
    TDispositivosEstacao d;
    d.Configura(p);
    QStringList mensagens;
    QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca,
                     [&](const QString& m) { mensagens << m; });
    ASSERT_TRUE(d.AbreBalanca(true));
    EXPECT_EQ(portaGravada(), QStringLiteral("COM7"));
    EXPECT_EQ(d.LigacaoBalanca()->Destino(), QStringLiteral("COM7"));
    EXPECT_TRUE(d.LigacaoBalanca()->Aberta());
    EXPECT_TRUE(avisos.avisos.empty());
    // The reading goes on from the detected port, in whole messages.
    ASSERT_TRUE(EsperaAte([&] { return !mensagens.isEmpty(); }));
    EXPECT_EQ(mensagens.first(), QStringLiteral("\x02"
                                                "003000S\x03"));
}

TEST_F(Deteccao, PortaConfiguradaAusenteAvisaEProcura) {
    Simulador balanca(
        kScaleSim, {QStringLiteral("--rate"), QStringLiteral("50"), QStringLiteral("settle 3 0")});
    mapeia({{QStringLiteral("COM11"), balanca.dispositivo()}});
    TDispositivosEstacao d;
    d.Configura(CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM01"), 0));
    // Unlike an opening without detection, a missing port is not the end here: the warning for
    // COM3 is given, then the search finds COM11 and the call succeeds. The absent ports tried on
    // the way add no warnings.
    EXPECT_TRUE(d.AbreBalanca(true));
    EXPECT_EQ(avisos.textos(), QStringList{QStringLiteral(
                                   "Porta de Comunicação parametrizada \"COM3\" não existe ou "
                                   "está indisponível.")});
    EXPECT_EQ(portaGravada(), QStringLiteral("COM11"));
    EXPECT_EQ(d.LigacaoBalanca()->Destino(), QStringLiteral("COM11"));
}

TEST_F(Deteccao, BalancaNaPortaConfiguradaNaoGrava) {
    Simulador simulador(kScaleSim, {QStringLiteral("--rate"), QStringLiteral("50")});
    mapeia({{QStringLiteral("COM3"), simulador.dispositivo()}});
    const TParametrizacaoPeriferico p =
        CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM01"), 0);
    TLigacaoSerial balanca(QStringLiteral("ComPortBalanca"));
    ASSERT_TRUE(AbrePortaBalanca(balanca, p));
    // The search works on the component already open and moves it from port to port, so its
    // Destino afterwards tells where the search ended. Here the scale answers on COM3 and it stays
    // there.
    DetectaPortaBalanca(p, balanca.Porta());
    EXPECT_EQ(portaGravada(), QStringLiteral("COM3"));
    EXPECT_EQ(balanca.Destino(), QStringLiteral("COM3"));
    EXPECT_TRUE(avisos.avisos.empty());
}

TEST_F(Deteccao, BalancaNaoLocalizada) {
    PseudoTerminal mudo;
    mapeia({{QStringLiteral("COM3"), mudo.caminho()}});
    const TParametrizacaoPeriferico p =
        CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM01"), 0);
    TLigacaoSerial balanca(QStringLiteral("ComPortBalanca"));
    ASSERT_TRUE(AbrePortaBalanca(balanca, p));
    DetectaPortaBalanca(p, balanca.Porta());
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_EQ(avisos.avisos[0].tipo, TTipoAviso::Atencao);
    EXPECT_EQ(
        avisos.avisos[0].texto,
        QStringLiteral("Atenção! Balança não localizada! Verifique se a Balança está ligada e "
                       "conectada na Estação de Trabalho!!"));
    EXPECT_EQ(portaGravada(), QStringLiteral("COM3"));
    // The component is left on the last port of the search, COM20, while the stored setting keeps
    // COM3.
    EXPECT_EQ(balanca.Destino(), QStringLiteral("COM20"));
}

}  // namespace

namespace {

// The demo plant's workstation settings lead to the simulators the demo starts.
TEST(PlantaDemo, BalancaELeitorDaEstacaoPelosSimuladores) {
    PastaPropria pasta;
    GravadorAvisos avisos;
    TestDatabase testDb(TestDatabase::Demo);
    TDataModule_Library dm;
    dm.Database1.Attach(testDb.connect());
    // The settings are looked up under this machine's own station name, so the demo data must hold
    // a row for it; the assertion below names the station if it does not.
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, NomeEstacao(), 0);
    ASSERT_TRUE(p.Parametrizado) << "the demo plant has no settings for "
                                 << qPrintable(NomeEstacao());
    ASSERT_EQ(p.balancaComunicacao, QStringLiteral("S"));

    // The format and the 2 decimals must agree with the demo's stored settings, because the parser
    // is configured from those and not from the simulator.
    Simulador balanca(kScaleSim,
                      {QStringLiteral("--format"), QStringLiteral("toledo"),
                       QStringLiteral("--decimals"), QStringLiteral("2"), QStringLiteral("--rate"),
                       QStringLiteral("50"), QStringLiteral("settle 123.45 100")});
    Simulador leitor(kReaderSim, {});
    // Here the port map comes from the environment, as name=path pairs separated by semicolons,
    // and must be in place before the station opens its ports.
    qputenv("PESAGEM_PORTAS", QStringLiteral("%1=%2;%3=%4")
                                  .arg(p.PortaComunicacao, balanca.dispositivo(),
                                       p.PortaComunicacaoLeitor, leitor.dispositivo())
                                  .toLocal8Bit());
    TDispositivosEstacao d;
    d.Configura(p);
    TBalanca objBalanca;
    ConfiguraBalanca(objBalanca, p);
    QStringList codigos;
    QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca,
                     [&](const QString& m) { objBalanca.processarString(m); });
    QObject::connect(&d, &TDispositivosEstacao::CodigoLido,
                     [&](const QString& c) { codigos << c; });
    ASSERT_TRUE(d.AbreBalanca(true));
    ASSERT_TRUE(d.AbreLeitor());
    leitor.envia("1234567890123456");
    // Scale and reader are served by the same event loop, so one wait covers both, whichever
    // finishes first.
    ASSERT_TRUE(EsperaAte([&] { return objBalanca.PesoEstavel() && !codigos.isEmpty(); }));
    EXPECT_DOUBLE_EQ(objBalanca.Peso(), 123.45);
    EXPECT_EQ(codigos, QStringList{QStringLiteral("1234567890123456")});
    EXPECT_TRUE(avisos.avisos.empty()) << qPrintable(avisos.textos().join(QLatin1Char('\n')));
    // The variable belongs to the whole process, so it is removed to keep this map out of tests
    // that run later.
    qunsetenv("PESAGEM_PORTAS");
}

}  // namespace
