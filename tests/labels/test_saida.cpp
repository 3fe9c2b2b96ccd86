// Printer output routes: files, devices through the port map (a pseudo-terminal stands for the
// device), raw sockets and a private CUPS scheduler; the messages of unreachable printers; a CUPS
// queue's state before a label job and its job's completion after.

#include "devices/U_MapaPortas.h"
#include "labels/U_EstadoImpressora.h"
#include "labels/U_PacoteGRF.h"
#include "labels/U_SaidaImpressora.h"
#include "tests/labels/EscalonadorCups.h"
#include "tests/labels/FixtureEtiquetas.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kEtiqueta = QStringLiteral("^XA^CI28^FDAção ímpar – ✓^FS^XZ").toUtf8();

// The message of EnviaTextoImpressora, or empty when it sent.
QString Envia(const QString& texto, const QString& porta) {
    try {
        EnviaTextoImpressora(texto, porta);
        return {};
    } catch (const ErroImpressora& e) {
        return e.mensagem();
    }
}

class Saida : public FixtureEtiquetas {
protected:
    void TearDown() override {
        DefineMapaPortas({});
        FixtureEtiquetas::TearDown();
    }

    // Prints a one-line field layout on `porta` and returns the messages shown.
    QStringList ImprimeArquivo(const QString& porta,
                               const QString& conteudo = QStringLiteral("Ação")) {
        static int layout = 300;
        ++layout;
        InsereLayoutCampos(layout, QStringLiteral("select '%1' as x").arg(conteudo));
        InsereRegistro(layout, layout, 1, 0, {{"V", "X"}});
        mensagens.clear();
        TGeraEtiquetaTesteira::CriarEtq(Job(layout, porta), false);
        AguardaJobs();
        return TextosDe(mensagens);
    }
};

}  // namespace

TEST_F(Saida, LabelTextsReachFilesDevicesAndSocketsByteExact) {
    TImpressoraVirtualThread serial(Arquivo(QStringLiteral("serial")));
    const QString terminal = serial.AbrePty();
    ASSERT_FALSE(terminal.isEmpty());
    DefineMapaPortas({{QStringLiteral("LPT1"), terminal},
                      {QStringLiteral("COM2"), Arquivo(QStringLiteral("nao/existe"))}});

    const QString texto = QString::fromUtf8(kEtiqueta);
    EXPECT_EQ(Envia(texto, QStringLiteral("saida.txt")), QString());
    EXPECT_EQ(LeArquivo(Arquivo(QStringLiteral("saida.txt"))), kEtiqueta + "\r\n");
    // A text of one blank and a letter goes unchanged; a blank text not at all.
    EXPECT_EQ(Envia(QStringLiteral(" x"), QStringLiteral("saida.txt")), QString());
    EXPECT_EQ(LeArquivo(Arquivo(QStringLiteral("saida.txt"))), QByteArray(" x\r\n"));
    EXPECT_EQ(Envia(QStringLiteral(" \r\n "), QStringLiteral("vazio.txt")), QString());
    EXPECT_FALSE(QFileInfo::exists(Arquivo(QStringLiteral("vazio.txt"))));

    EXPECT_EQ(Envia(texto, portaImpressora), QString());
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 5000));
    EXPECT_EQ(Etiquetas(), QList<QByteArray>{kEtiqueta});

    // PRN is the first parallel port's device.
    EXPECT_EQ(Envia(texto, QStringLiteral("LPT1")), QString());
    EXPECT_EQ(Envia(texto + QStringLiteral("^XA2^XZ"), QStringLiteral("PRN")), QString());
    ASSERT_TRUE(serial.impressora().AguardaItens(3, 5000));
    const auto recebidos = serial.impressora().Recebidos();
    EXPECT_EQ(recebidos[0].item.dados, kEtiqueta);
    EXPECT_EQ(recebidos[1].item.dados, kEtiqueta);
    EXPECT_EQ(recebidos[2].item.dados, QByteArray("^XA2^XZ"));
}

TEST_F(Saida, AnUnreachablePrinterIsReportedNeverDropped) {
    DefineMapaPortas({{QStringLiteral("COM2"), Arquivo(QStringLiteral("nao-existe"))}});
    qputenv("CUPS_SERVER", Arquivo(QStringLiteral("sem-cups.sock")).toLocal8Bit());
    const QString fechada = PortaFechada();
    for (const QString& porta : {fechada, QStringLiteral("tcp://127.0.0.1"), QStringLiteral("COM2"),
                                 QStringLiteral("pasta/que/nao/existe.txt"),
                                 QStringLiteral("GENERIC"), QStringLiteral("TSPRN")})
        EXPECT_EQ(
            Envia(QStringLiteral("^XA^XZ"), porta),
            QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta));
    // A device is opened, never made as a file.
    EXPECT_FALSE(QFileInfo::exists(Arquivo(QStringLiteral("nao-existe"))));
}

// After the last byte the route waits for the printer: a printer that read everything and closed
// (the virtual printer) or that keeps it in its buffer and stays silent has the label; one that
// closed unread, reset, or whose buffer stayed full (bytes never acknowledged) has not.
TEST_F(Saida, SocketPrintersThatNeverTookTheLabelAreFailures) {
    using Modo = ParTcp::Modo;
    const QString pequena = QStringLiteral("^XA^FDcaixa^FS^XZ");
    const QString grande =
        QStringLiteral("^XA^FD") + QString(1 << 20, u'x') + QStringLiteral("^XZ");
    struct Caso {
        const char* nome;
        Modo modo;
        int recepcao;
        const QString& texto;
        bool recebida;
    };
    const Caso casos[] = {
        {"accepts and closes at once", Modo::FechaLogo, 0, pequena, false},
        {"accepts and resets", Modo::Reseta, 0, pequena, false},
        {"takes the label into its buffer and stays silent", Modo::NuncaLe, 0, pequena, true},
        {"its receive buffer stays full", Modo::NuncaLe, 2048, grande, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ParTcp par(c.modo, c.recepcao);
        EXPECT_EQ(Envia(c.texto, par.endereco()),
                  c.recebida ? QString() : MensagemConexaoPorta(par.endereco()));
    }
    // The virtual printer reads to the end and closes: the label was taken.
    EXPECT_EQ(Envia(pequena, portaImpressora), QString());
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 5000));
    EXPECT_EQ(Etiquetas(), QList<QByteArray>{pequena.toUtf8()});
}

TEST_F(Saida, PrintFilesToASocketPrinterThatResetsAreNotPrinted) {
    ParTcp par(ParTcp::Modo::Reseta);
    const QStringList vistas = ImprimeArquivo(par.endereco());
    // The reset may come while connecting, before the last byte or after it: the label failed
    // and the operator is told so at that step.
    const QStringList possiveis{
        u"Problemas ao abrir a porta "_s + par.endereco() + u" da impressora !"_s,
        u"Problemas ao enviar dados para a impressora !"_s,
        u"Problemas ao fechar a conexão com a impressora !"_s};
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(possiveis.contains(vistas[0])) << vistas[0].toStdString();
}

TEST_F(Saida, PrintFilesReportEachFailureWithItsOwnMessage) {
    qputenv("CUPS_SERVER", Arquivo(QStringLiteral("sem-cups.sock")).toLocal8Bit());
    const QString fechada = PortaFechada();
    EXPECT_EQ(ImprimeArquivo(fechada),
              QStringList{u"Problemas ao abrir a porta "_s + fechada + u" da impressora !"_s});
    EXPECT_EQ(ImprimeArquivo(QStringLiteral("/dev/full")),
              QStringList{u"Problemas ao enviar dados para a impressora !"_s});
    EXPECT_EQ(ImprimeArquivo(QStringLiteral("GENERIC")),
              QStringList{u"Problemas ao abrir a porta GENERIC da impressora !"_s});
    EXPECT_EQ(ImprimeArquivo(QStringLiteral("PRN")),
              QStringList{u"Problemas ao abrir a porta PRN da impressora !"_s});
    for (const MensagemVista& m : mensagens) EXPECT_EQ(m.tamanho, 20);
    // The file route writes the workstation's code page.
    EXPECT_EQ(ImprimeArquivo(QStringLiteral("arquivo.prn")), QStringList());
    EXPECT_EQ(LeArquivo(Arquivo(QStringLiteral("arquivo.prn"))), QByteArray("A\xE7\xE3o\r\n"));
}

// --- CUPS --------------------------------------------------------------------------------------

namespace {

class SaidaCups : public Saida {
protected:
    void SetUp() override {
        Saida::SetUp();
        cups = std::make_unique<EscalonadorCups>();
        ASSERT_EQ(cups->erro(), QString());
        outra = std::make_unique<TImpressoraVirtualThread>(Arquivo(QStringLiteral("outra")));
        texto = std::make_unique<TImpressoraVirtualThread>(Arquivo(QStringLiteral("texto")));
        ASSERT_TRUE(outra->OuveTcp(0) && texto->OuveTcp(0));
        // Destinations come in name order: the first holding "GENERIC" is the Zebra queue.
        ASSERT_EQ(cups->FilaTexto(QStringLiteral("A_Texto"), texto->porta()), QString());
        ASSERT_EQ(cups->FilaBruta(QStringLiteral("B_Generic_Zebra"), impressora->porta()),
                  QString());
        ASSERT_EQ(cups->FilaBruta(QStringLiteral("C_GENERIC_2"), outra->porta()), QString());
        ASSERT_EQ(cups->Padrao(QStringLiteral("A_Texto")), QString());
    }
    void TearDown() override {
        InstalaPerguntaImpressoraEtiqueta({});
        cups.reset();
        Saida::TearDown();
    }
    std::unique_ptr<EscalonadorCups> cups;
    std::unique_ptr<TImpressoraVirtualThread> outra;
    std::unique_ptr<TImpressoraVirtualThread> texto;
};

}  // namespace

TEST_F(SaidaCups, GenericIsARawJobOnTheFirstMatchingQueueAndTsprnATextJob) {
    const QByteArray grafico = "~DGR:LOGO.GRF,2,1,FF";
    EXPECT_EQ(Envia(QString::fromUtf8(kEtiqueta), QStringLiteral("generic")), QString());
    // No line end is added to the raw document.
    EXPECT_TRUE(EnviaImpressoraWindows(QStringLiteral("Generic"), QString::fromLatin1(grafico)));
    ASSERT_TRUE(impressora->impressora().AguardaItens(2, 10000));
    EXPECT_EQ(Etiquetas(), (QList<QByteArray>{kEtiqueta, grafico}));

    EXPECT_EQ(Envia(QStringLiteral("Linha com ação"), QStringLiteral("TSPRN")), QString());
    ASSERT_TRUE(texto->impressora().AguardaItens(1, 10000));
    EXPECT_TRUE(texto->impressora().Recebidos()[0].item.dados.contains(
        QStringLiteral("Linha com ação\r\n").toUtf8()));
    EXPECT_TRUE(outra->impressora().Recebidos().empty());
}

TEST_F(SaidaCups, PrintFilesGoToTheDefaultPrinterForPrnAndRawForGeneric) {
    EXPECT_EQ(ImprimeArquivo(QStringLiteral("PRN"), QStringLiteral("Arquivo PRN")), QStringList());
    ASSERT_TRUE(texto->impressora().AguardaItens(1, 10000));
    EXPECT_TRUE(texto->impressora().Recebidos()[0].item.dados.contains("Arquivo PRN\r\n"));

    EXPECT_EQ(ImprimeArquivo(QStringLiteral("GENERIC"), QStringLiteral("^XAarquivo^XZ")),
              QStringList());
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 10000));
    EXPECT_EQ(Etiquetas(), QList<QByteArray>{"^XAarquivo^XZ"});

    // Without a scheduler the label is reported, not lost.
    cups->Para();
    EXPECT_EQ(Envia(QStringLiteral("^XA^XZ"), QStringLiteral("GENERIC")),
              QStringLiteral("Problemas ao abrir conexão com a porta GENERIC da impressora !"));
}

TEST_F(SaidaCups, GraphicFilesForTsprnAndPrnGoToTheDefaultPrinter) {
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.pacote_grf values (1, 'Logotipos');"
        "insert into vorta_pcp.arquivos_grf values (10, 1, 'LOGO.GRF', 'Logotipo em texto');"));
    for (const QString& porta : {QStringLiteral("TSPRN"), QStringLiteral("PRN")}) {
        std::vector<TArquivoGRF> arquivos{
            {true, 10, QStringLiteral("LOGO.GRF"), QStringLiteral("Logotipos"), {}}};
        QStringList log;
        EXPECT_EQ(EnviaArquivosGRF(arquivos, porta, {[&](const QString& l) { log << l; }, {}}), 0);
        EXPECT_EQ(log, QStringList{u"SUCESSO: Arquivo LOGO.GRF OK!"_s});
    }
    ASSERT_TRUE(texto->impressora().AguardaItens(2, 10000));
    for (const TRecebido& r : texto->impressora().Recebidos())
        EXPECT_TRUE(r.item.dados.contains("Logotipo em texto"));
}

// --- the queue's state around a label job -------------------------------------------------------

TEST_F(SaidaCups, ADisabledOrRejectingQueueIsReportedBeforeTheJob) {
    const QString fila = u"B_Generic_Zebra"_s;
    InsereLayoutModelo(90, QStringLiteral("select :NUMERO_CAIXA::text as numero"),
                       QStringLiteral("^XA<<NUMERO>>^XZ"));
    QStringList estados;
    bool habilita = true;
    InstalaPerguntaImpressoraEtiqueta([&](const QString& pergunta) {
        estados << pergunta.section(u'\r', 0, 0);
        if (!habilita) return false;
        EXPECT_EQ(cups->Comando(u"cupsenable"_s, {fila}), QString());
        return true;
    });
    const auto imprime = [&](const QString& caixa) {
        TEtiqueta job = Job(90, u"GENERIC"_s);
        job.numeroCaixa = caixa;
        job.avisaNaoImpressa = true;
        estados.clear();
        mensagens.clear();
        TGeraEtiquetaTesteira::CriarEtq(job, false);
        AguardaJobs();
    };

    // Paused: the operator enables it and retries; the label prints and its job completes.
    ASSERT_EQ(cups->Comando(u"cupsdisable"_s, {fila}), QString());
    imprime(u"CX-1"_s);
    EXPECT_EQ(estados, QStringList{u"A impressora GENERIC (B_Generic_Zebra) está pausada."_s});
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 10000));
    EXPECT_EQ(Etiquetas(), QList<QByteArray>{"^XACX-1^XZ"});
    EXPECT_TRUE(mensagens.empty()) << TextosDe(mensagens).join(u'\n').toStdString();

    // Taking no jobs: the operator gives up and hears of the box number.
    ASSERT_EQ(cups->Comando(u"cupsreject"_s, {fila}), QString());
    habilita = false;
    imprime(u"CX-2"_s);
    EXPECT_EQ(
        estados,
        QStringList{u"A impressora GENERIC (B_Generic_Zebra) não está aceitando trabalhos."_s});
    EXPECT_EQ(TextosDe(mensagens),
              QStringList{u"A pesagem está gravada, mas a etiqueta CX-2 não foi impressa!\r"
                          u"Imprima a 2ª via da etiqueta."_s});
    EXPECT_EQ(Etiquetas().size(), 1);
}

// After the job: the last job this thread handed over, waited for until it completes.
TEST_F(SaidaCups, AJobWaitingInAPausedQueueIsReportedUntilItCompletes) {
    const QString fila = u"B_Generic_Zebra"_s;
    ASSERT_EQ(cups->Comando(u"cupsdisable"_s, {fila}), QString());
    EsqueceTrabalhoCups();
    EXPECT_EQ(ConfirmaImpressao(u"GENERIC"_s).estado, TEstadoImpressora::Pronta);  // none yet
    ASSERT_TRUE(EnviaImpressoraWindows(u"Generic"_s, u"^XAfila^XZ"_s));
    const TSituacaoImpressora parada = ConfirmaImpressao(u"GENERIC"_s);
    EXPECT_EQ(parada.estado, TEstadoImpressora::Pausada);
    EXPECT_EQ(parada.fila, fila);
    ASSERT_EQ(cups->Comando(u"cupsenable"_s, {fila}), QString());
    EXPECT_EQ(ConfirmaImpressao(u"GENERIC"_s).estado, TEstadoImpressora::Pronta);
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 10000));
    EXPECT_EQ(Etiquetas(), QList<QByteArray>{"^XAfila^XZ"});

    // A job cancelled while it waited will never print.
    ASSERT_EQ(cups->Comando(u"cupsdisable"_s, {fila}), QString());
    ASSERT_TRUE(EnviaImpressoraWindows(u"Generic"_s, u"^XAcancelada^XZ"_s));
    ASSERT_EQ(cups->Comando(u"cancel"_s, {u"-a"_s, fila}), QString());
    EXPECT_EQ(ConfirmaImpressao(u"GENERIC"_s).estado, TEstadoImpressora::TrabalhoCancelado);
}
