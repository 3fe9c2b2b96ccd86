// The printer's state before a job and after its last label: the host status answer read from
// its bytes, what each kind of port can tell, and a job that waits for the operator while its
// printer is not ready. (CUPS queues and jobs are tested with the scheduler in test_saida.cpp.)

#include "labels/U_EstadoImpressora.h"
#include "labels/U_SaidaImpressora.h"
#include "labels/U_ThreadPrincipal.h"
#include "tests/labels/FixtureEtiquetas.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <csignal>

using namespace Qt::StringLiterals;
using Estado = TEstadoImpressora;

namespace {

// An answer as a printer sends it: three strings, each <STX>...<ETX><CR><LF>.
QByteArray resposta(const QByteArray& um, const QByteArray& dois,
                    const QByteArray& tres = "1234,0") {
    // The third string's content does not matter to the cases below, but it has to be there: after
    // two strings the answer is still awaited.
    return "\x02" + um + "\x03\r\n\x02" + dois + "\x03\r\n\x02" + tres + "\x03\r\n";
}
// A ready printer's first string. The cases below set its second field to 1 for paper out and its
// third for a pause.
const QByteArray kUm = "030,0,0,0800,000,0,0,0,000,0,0,0";
// A ready printer's second string. The third field is the head flag and the fourth the ribbon
// flag, which counts only when the fifth, the thermal-transfer mode, is 1.
const QByteArray kDois = "001,0,0,0,0,2,6,0,00000000,1,000";

// What the reader reports once the bytes have been fed. The defaulted == compares the four fields
// at once, and PrintTo lets the test framework print them when they differ.
struct Leitura {
    bool acabou;
    bool completa;
    bool corrompida;
    Estado estado;
    bool operator==(const Leitura&) const = default;
    friend void PrintTo(const Leitura& l, std::ostream* os) {
        *os << "acabou " << l.acabou << " completa " << l.completa << " corrompida " << l.corrompida
            << " estado " << static_cast<int>(l.estado);
    }
};

// Feeds the bytes in pieces of `tamanho`.
Leitura le(const QByteArray& bytes, qsizetype tamanho) {
    TRespostaHostStatus r;
    bool acabou = false;
    // The result of the last call is the one kept, so an answer already finished must go on saying
    // so when more bytes follow. mid() shortens the last piece by itself. The size must be above
    // zero, or the loop would not advance.
    for (qsizetype i = 0; i < bytes.size(); i += tamanho)
        acabou = r.Alimenta(bytes.mid(i, tamanho));
    return {acabou, r.Completa(), r.Corrompida(), r.Estado()};
}

}  // namespace

// When several flags are set, an open head is named before missing paper, and missing paper before
// a pause. Bytes outside the strings are skipped as noise, but broken framing, such as an ETX
// without its STX, an STX inside a string or 300 characters with no end, makes the answer
// corrupted.
TEST(RespostaHostStatus, ReadsTheFlagsWhereverTheAnswerIsSplit) {
    const Leitura pronta{true, true, false, Estado::Pronta};
    // A corrupted answer counts as finished, so the reader stops waiting, but not as complete, and
    // its state is the same as for no answer.
    const Leitura corrompida{true, false, true, Estado::SemResposta};
    // The state alone does not tell waiting from corrupted, since both give SemResposta; the first
    // and third flags do.
    const Leitura esperando{false, false, false, Estado::SemResposta};
    const auto completa = [](Estado e) { return Leitura{true, true, false, e}; };
    struct Caso {
        const char* nome;
        // Some literals are split after \x02 because a hex escape takes in the hex digits that
        // follow it, so joining it to 001 would not give an STX and three digits. In the case with
        // two strings, chopped(10) removes exactly the third one: STX, the six characters 1234,0,
        // ETX, CR and LF.
        QByteArray bytes;
        Leitura leitura;
    };
    const Caso casos[] = {
        {"ready", resposta(kUm, kDois), pronta},
        {"paused", resposta("030,0,1,0800,000,0,0,0,000,0,0,0", kDois), completa(Estado::Pausada)},
        {"paper out", resposta("030,1,0,0800,000,0,0,0,000,0,0,0", kDois),
         completa(Estado::SemPapel)},
        {"paper out and paused: the paper is named",
         resposta("030,1,1,0800,000,0,0,0,000,0,0,0", kDois), completa(Estado::SemPapel)},
        {"head up", resposta(kUm, "001,0,1,0,0,2,6,0,00000000,1,000"),
         completa(Estado::CabecaAberta)},
        {"head up, paper out and paused: the head is named",
         resposta("030,1,1,0800,000,0,0,0,000,0,0,0", "001,0,1,0,0,2,6,0,00000000,1,000"),
         completa(Estado::CabecaAberta)},
        {"ribbon out in thermal-transfer mode", resposta(kUm, "001,0,0,1,1,2,6,0,00000000,1,000"),
         completa(Estado::SemFita)},
        {"the ribbon flag in direct-thermal mode",
         resposta(kUm, "001,0,0,1,0,2,6,0,00000000,1,000"), pronta},
        {"only the flags read are required", resposta("030,0,1", "001,0,0"),
         completa(Estado::Pausada)},
        {"line noise before and between the strings",
         "\r\n\x11" + resposta(kUm, kDois)
                          .replace("\r\n\x02"
                                   "001",
                                   "\r\nxx\x02"
                                   "001"),
         pronta},
        {"a second answer after the first is not read",
         resposta(kUm, kDois) + resposta("030,1,0", kDois), pronta},
        {"two strings: still waiting", resposta(kUm, kDois).chopped(10), esperando},
        {"nothing yet but a line end", "\r\n", esperando},
        {"a flag that is not 0 or 1", resposta("030,0,x,0800", kDois), corrompida},
        {"string 1 cut short", resposta("030,0", kDois), corrompida},
        {"string 2 without its head flag", resposta(kUm, "001,0"), corrompida},
        {"an ETX with no STX", "030,0,0\x03\r\n" + resposta(kUm, kDois), corrompida},
        {"an STX inside a string",
         "\x02"
         "030,0\x02" +
             resposta(kUm, kDois),
         corrompida},
        {"a string that never ends", "\x02" + QByteArray(300, '0'), corrompida},
    };
    // Pieces of 1, 2 and 7 bytes split the control characters and fields at different places, and
    // the last size feeds the answer whole. The result must not depend on the split.
    for (const Caso& c : casos)
        for (qsizetype tamanho : {qsizetype(1), qsizetype(2), qsizetype(7), c.bytes.size()})
            EXPECT_EQ(le(c.bytes, tamanho), c.leitura) << c.nome << " in pieces of " << tamanho;
}

// Works on plain values, so no scheduler is needed. Reasons ending in -report or -warning leave
// the queue ready, while those ending in -error, and media-needed without a suffix, name what
// stops it.
TEST(EstadoFilaCups, ReasonsThatStopAQueueAreNamedReportsAndWarningsAreNot) {
    struct Caso {
        int estado;
        QStringList motivos;
        bool aceita;
        Estado esperado;
    };
    // With several reasons the more telling one wins whatever its place in the list: paused with
    // media-needed gives SemPapel, and an open cover listed after empty media gives CabecaAberta.
    // With the reason none, a stopped queue is still Parada, and an idle one that does not accept
    // jobs is RecusaTrabalhos.
    const Caso casos[] = {
        {IPP_PSTATE_IDLE, {u"none"_s}, true, Estado::Pronta},
        {IPP_PSTATE_PROCESSING, {u"connecting-to-device"_s}, true, Estado::Pronta},
        {IPP_PSTATE_IDLE, {u"offline-report"_s, u"media-low-warning"_s}, true, Estado::Pronta},
        {IPP_PSTATE_STOPPED, {u"paused"_s}, true, Estado::Pausada},
        {IPP_PSTATE_IDLE, {u"media-empty-error"_s}, true, Estado::SemPapel},
        {IPP_PSTATE_STOPPED, {u"paused"_s, u"media-needed"_s}, true, Estado::SemPapel},
        {IPP_PSTATE_STOPPED,
         {u"media-empty-error"_s, u"cover-open-error"_s},
         true,
         Estado::CabecaAberta},
        {IPP_PSTATE_IDLE, {u"marker-supply-empty-error"_s}, true, Estado::SemFita},
        {IPP_PSTATE_IDLE, {u"timed-out-error"_s}, true, Estado::SemResposta},
        {IPP_PSTATE_IDLE, {u"none"_s}, false, Estado::RecusaTrabalhos},
        {IPP_PSTATE_STOPPED, {u"none"_s}, true, Estado::Parada},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EstadoFilaCups(c.estado, c.motivos, c.aceita), c.esperado)
            << c.motivos.join(u' ').toStdString() << " accepting " << c.aceita;
}

// --- on real ports -------------------------------------------------------------------------------

namespace {

// Runs jobs against the virtual printer with the operator's question replaced by a hook. The hook
// records the question and passes it to responde, so a test plays the operator by setting that
// function; left unset, the answer is false and the job gives up.
class EstadoImpressora : public FixtureEtiquetas {
protected:
    void SetUp() override {
        FixtureEtiquetas::SetUp();
        // The box number as the label shows it.
        InsereLayoutModelo(70, QStringLiteral("select :NUMERO_CAIXA::text as numero"),
                           QStringLiteral("^XA<<NUMERO>>^XZ"));
        InstalaPerguntaImpressoraEtiqueta([this](const QString& texto) {
            perguntas << texto;
            // The flag can only go from true to false, so one question asked outside the main
            // thread shows at the end of the test.
            perguntasNaThreadPrincipal = perguntasNaThreadPrincipal && NaThreadPrincipal();
            return responde ? responde(texto) : false;
        });
    }
    // Both settings belong to the module and not to the fixture, so they are undone here. The hook
    // also captures this object and must not outlive it.
    void TearDown() override {
        InstalaPerguntaImpressoraEtiqueta({});
        RegistraEtiquetasNaoImpressas(false);
        FixtureEtiquetas::TearDown();
    }

    // A stored weighing's label job: the operator hears of its box number when it is not printed.
    TEtiqueta JobPesagem(const QString& caixa, const QString& porta) {
        TEtiqueta job = Job(70, porta);
        job.numeroCaixa = caixa;
        job.avisaNaoImpressa = true;
        return job;
    }
    // Clearing both lists first makes the later checks speak of this job alone, since one test may
    // run several.
    void Imprime(const TEtiqueta& job) {
        perguntas.clear();
        mensagens.clear();
        TGeraEtiquetaTesteira::CriarEtq(job, false);
        AguardaJobs();
    }
    // The first line of each question: the printer and its state.
    QStringList Estados() const {
        QStringList linhas;
        // The lines of a question are separated by carriage returns; section 0 to 0 is the text
        // before the first one.
        for (const QString& p : perguntas) linhas << p.section(u'\r', 0, 0);
        return linhas;
    }
    static QString NaoImpressa(const QString& caixa) {
        return u"A pesagem está gravada, mas a etiqueta "_s + caixa +
               u" não foi impressa!\rImprima a 2ª via da etiqueta."_s;
    }

    QStringList perguntas;
    bool perguntasNaThreadPrincipal = true;
    // The operator's answer: true retries; none gives up.
    std::function<bool(const QString&)> responde;
};

}  // namespace

TEST_F(EstadoImpressora, EachPortTellsWhatItCan) {
    struct Caso {
        TEstadoVirtual virtual_;
        Estado esperado;
    };
    const Caso casos[] = {
        {TEstadoVirtual::Pronta, Estado::Pronta},
        {TEstadoVirtual::Pausada, Estado::Pausada},
        {TEstadoVirtual::SemPapel, Estado::SemPapel},
        {TEstadoVirtual::CabecaAberta, Estado::CabecaAberta},
    };
    for (const Caso& c : casos) {
        impressora->DefineEstado(c.virtual_);
        EXPECT_EQ(ConsultaEstadoImpressora(portaImpressora).estado, c.esperado)
            << NomeEstadoVirtual(c.virtual_).toStdString();
        // The second entry point has to agree with the plain query while the printer's state does
        // not change.
        EXPECT_EQ(ConfirmaImpressao(portaImpressora).estado, c.esperado);
    }
    // The queries are answered, never stored as labels.
    impressora->DefineEstado(TEstadoVirtual::Pronta);
    EXPECT_TRUE(Etiquetas().isEmpty());

    // Ports with no status to ask, or printers that refuse, close or reset the connection: the
    // output reports them as it always did.
    qputenv("CUPS_SERVER", Arquivo(QStringLiteral("sem-cups.sock")).toLocal8Bit());
    // The scheduler address set above is a socket path in the test's own folder, so names such as
    // PRN and TSPRN do not depend on the queues of the machine running the test.
    ParTcp fecha(ParTcp::Modo::FechaLogo);
    ParTcp reseta(ParTcp::Modo::Reseta);
    for (const QString& porta :
         {PortaFechada(), fecha.endereco(), reseta.endereco(), QStringLiteral("arquivo.prn"),
          QStringLiteral("COM2"), QStringLiteral("PRN"), QStringLiteral("GENERIC"),
          QStringLiteral("TSPRN")}) {
        const TSituacaoImpressora situacao = ConsultaEstadoImpressora(porta);
        EXPECT_EQ(situacao.estado, Estado::Pronta) << porta.toStdString();
        EXPECT_EQ(situacao.fila, QString()) << porta.toStdString();
    }
}

TEST_F(EstadoImpressora, APrinterThatNeverAnswersIsNoAnswerWithinTheTimeLimit) {
    // Unlike the peers that close or reset the connection, which count as ready, this one keeps it
    // open and silent. That is what must come out as SemResposta.
    ParTcp muda(ParTcp::Modo::NuncaLe);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(ConsultaEstadoImpressora(muda.endereco()).estado, Estado::SemResposta);
    // It waited for the answer, and not for much longer.
    EXPECT_GE(relogio.elapsed(), kTempoRespostaEstadoMs - 50);
    // The lower bound gives 50 ms of slack to the timers and the upper one 5 s to a busy machine.
    EXPECT_LT(relogio.elapsed(), kTempoRespostaEstadoMs + 5000);

    // The virtual printer that does not speak status: the job is not sent unasked.
    impressora->DefineEstado(TEstadoVirtual::SemResposta);
    // responde is not set, so the question is answered by giving up; hence one question, one
    // message and no label.
    Imprime(JobPesagem(u"CX-9"_s, portaImpressora));
    EXPECT_EQ(Estados(), QStringList{u"A impressora "_s + portaImpressora + u" não responde."_s});
    EXPECT_EQ(TextosDe(mensagens), QStringList{NaoImpressa(u"CX-9"_s)});
    EXPECT_TRUE(Etiquetas().isEmpty());
}

TEST_F(EstadoImpressora, APausedPrinterHoldsTheJobUntilTheOperatorRetries) {
    impressora->DefineEstado(TEstadoVirtual::Pausada);
    // Starts at -1 so that the later comparison with 0 fails if the question was not asked at all.
    qsizetype vistasAoPerguntar = -1;
    responde = [&](const QString&) {
        // Counted at the moment of the question; after the retry a label sent too early would look
        // like the right one.
        vistasAoPerguntar = Etiquetas().size();
        // Made ready before returning true, because a retry looks at the state again and would
        // otherwise repeat the question.
        impressora->DefineEstado(TEstadoVirtual::Pronta);
        return true;
    };
    Imprime(JobPesagem(u"CX-1"_s, portaImpressora));
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 5000));
    EXPECT_EQ(Estados(), QStringList{u"A impressora "_s + portaImpressora + u" está pausada."_s});
    EXPECT_TRUE(perguntas.value(0).contains(u"\"Tentar novamente\""_s));
    EXPECT_TRUE(perguntasNaThreadPrincipal);
    EXPECT_EQ(vistasAoPerguntar, 0);  // nothing was sent while it was paused
    EXPECT_EQ(Etiquetas(), QList<QByteArray>{"^XACX-1^XZ"});
    EXPECT_TRUE(mensagens.empty()) << TextosDe(mensagens).join(u'\n').toStdString();
}

TEST_F(EstadoImpressora, GivingUpBeforeTheFirstLabelNamesTheBoxNumbersNotPrinted) {
    struct Caso {
        TEstadoVirtual estado;
        QString texto;
    };
    const Caso casos[] = {
        {TEstadoVirtual::Pausada, u"está pausada"_s},
        {TEstadoVirtual::SemPapel, u"está sem papel"_s},
        {TEstadoVirtual::CabecaAberta, u"está com a cabeça de impressão aberta"_s},
    };
    // The list of labels not printed is read in the loop, so recording has to be on before the
    // first job.
    RegistraEtiquetasNaoImpressas(true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        impressora->DefineEstado(c.estado);
        // The box number carries the state's name, so a message left from another case could not
        // match.
        const QString caixa = u"CX-"_s + NomeEstadoVirtual(c.estado);
        Imprime(JobPesagem(caixa, portaImpressora));
        EXPECT_EQ(Estados(), QStringList{u"A impressora %1 %2."_s.arg(portaImpressora, c.texto)});
        EXPECT_EQ(TextosDe(mensagens), QStringList{NaoImpressa(caixa)});
        // The list grows over the cases, so the current box is its last entry. value() gives an
        // empty string for index -1, so an empty list fails the check instead of crashing.
        EXPECT_EQ(EtiquetasNaoImpressas().value(EtiquetasNaoImpressas().size() - 1), caixa);
    }
    // Nothing was sent, not even kept in the printer's buffer.
    impressora->DefineEstado(TEstadoVirtual::Pronta);
    EXPECT_TRUE(Etiquetas().isEmpty());

    // With no screen to ask, the state is told and the job gives up at once.
    InstalaPerguntaImpressoraEtiqueta({});
    impressora->DefineEstado(TEstadoVirtual::SemPapel);
    // The state text that would have opened the question comes as a message here, so two are
    // expected, the state first and the box number after it.
    Imprime(JobPesagem(u"CX-SEM-TELA"_s, portaImpressora));
    EXPECT_EQ(
        TextosDe(mensagens),
        (QStringList{u"A impressora "_s + portaImpressora +
                         u" está sem papel.\rAs etiquetas deste trabalho não foram impressas."_s,
                     NaoImpressa(u"CX-SEM-TELA"_s)}));
}

// Covers the check made after the labels were sent. The printer is ready at the start, so the job
// is not held then, and the question that follows can only say that the labels may not have come
// out.
TEST_F(EstadoImpressora, APrinterThatStopsDuringTheJobIsAskedAboutAfterTheLastLabel) {
    // The printer runs out of paper as the job's last label reaches it.
    struct Status : TBarraStatus {
        // Not owned: it points at the fixture's printer, which must outlive the job that holds
        // this status object.
        TImpressoraVirtualThread* impressora;
        void PainelUnico(const QString&) override {}
        void Texto(const QString& texto) override {
            // The progress text serves as the clock. The state changes on the text ending in "2 de
            // 2", after the check at the start has found the printer ready.
            if (texto.endsWith(u"2 de 2"_s)) impressora->DefineEstado(TEstadoVirtual::SemPapel);
        }
    };
    auto status = std::make_shared<Status>();
    status->impressora = impressora.get();
    TEtiqueta job = JobPesagem(QString(), portaImpressora);  // numbered by the sequence
    job.qtdEtiquetas = 2;
    job.BarraStatus = status;
    int respostas = 0;
    // The counter is 1 at the first question, which retries, and 2 at the second, which gives up.
    // The printer stays out of paper in between, so the retry leads to the same question.
    responde = [&](const QString&) { return ++respostas == 1; };  // retries once, then gives up
    RegistraEtiquetasNaoImpressas(true);
    Imprime(job);
    // Both labels arrived exactly once: the retry asks for the state again and does not send them
    // a second time.
    EXPECT_EQ(Etiquetas(), (QList<QByteArray>{"^XA00000001^XZ", "^XA00000002^XZ"}));
    const QString semPapel = u"A impressora "_s + portaImpressora + u" está sem papel."_s;
    EXPECT_EQ(Estados(), (QStringList{semPapel, semPapel}));
    EXPECT_TRUE(perguntas.value(0).contains(u"podem não ter sido impressas"_s));
    // One message names both boxes, although the printer received the labels, because receiving
    // them does not prove they were printed.
    EXPECT_EQ(TextosDe(mensagens), QStringList{NaoImpressa(u"00000001, 00000002"_s)});
    EXPECT_EQ(EtiquetasNaoImpressas(), (QStringList{u"00000001"_s, u"00000002"_s}));
}

// --- the virtual printer program -----------------------------------------------------------------

namespace {

// The program's output until a line holds `trecho`; empty on time-out.
QString aguardaSaida(QProcess& programa, const QString& trecho) {
    // The text is gathered over several reads, since a line can arrive in pieces. At most 100
    // rounds of up to 100 ms give a limit of about 10 s. What is read here is consumed, so the
    // next call sees only later output.
    QString lido;
    for (int i = 0; i < 100 && !lido.contains(trecho); ++i) {
        programa.waitForReadyRead(100);
        lido += QString::fromUtf8(programa.readAllStandardOutput());
    }
    return lido.contains(trecho) ? lido : QString();
}

}  // namespace

// Starts the program twice: with an unknown state name, which must end it with code 1 and a
// message on standard error, and then paused, to be queried over the address it prints.
TEST(ProgramaImpressoraVirtual, StartsInTheStateGivenAndSignalsChangeIt) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QProcess recusa;
    recusa.start(QStringLiteral(PESAGEM_ZPL_PRINTER_PATH),
                 {u"--porta"_s, u"0"_s, u"--pasta"_s, pasta.path(), u"--estado"_s, u"quebrada"_s});
    ASSERT_TRUE(recusa.waitForFinished(10000));
    EXPECT_EQ(recusa.exitCode(), 1);
    EXPECT_TRUE(recusa.readAllStandardError().contains("estado desconhecido: quebrada"));

    QProcess programa;
    // Port 0 lets the system pick a free port, so parallel runs do not collide; the real one has
    // to be read from the program's output.
    programa.start(QStringLiteral(PESAGEM_ZPL_PRINTER_PATH),
                   {u"--porta"_s, u"0"_s, u"--pasta"_s, pasta.path(), u"--estado"_s, u"pausada"_s});
    ASSERT_TRUE(programa.waitForStarted());
    const QString inicio = aguardaSaida(programa, u"estado: pausada"_s);
    // The address is searched for in the text read up to the state line, so the program must have
    // printed it by then.
    const QRegularExpressionMatch endereco =
        QRegularExpression(u"tcp://127\\.0\\.0\\.1:\\d+"_s).match(inicio);
    ASSERT_TRUE(endereco.hasMatch()) << inicio.toStdString();
    const QString porta = endereco.captured(0);
    EXPECT_EQ(ConsultaEstadoImpressora(porta).estado, Estado::Pausada);

    // SIGUSR1: the next state; SIGUSR2: ready again.
    ::kill(static_cast<pid_t>(programa.processId()), SIGUSR1);
    // The signal is handled at some later moment, so the test waits for the program to print its
    // new state; a query sent at once could still find it paused.
    ASSERT_FALSE(aguardaSaida(programa, u"estado: sem-papel"_s).isEmpty());
    EXPECT_EQ(ConsultaEstadoImpressora(porta).estado, Estado::SemPapel);
    ::kill(static_cast<pid_t>(programa.processId()), SIGUSR2);
    ASSERT_FALSE(aguardaSaida(programa, u"estado: pronta"_s).isEmpty());
    EXPECT_EQ(ConsultaEstadoImpressora(porta).estado, Estado::Pronta);
    // Ends the program by request and checks that it obeys; a QProcess destroyed while its program
    // still runs would kill it instead.
    programa.terminate();
    EXPECT_TRUE(programa.waitForFinished(5000));
}
