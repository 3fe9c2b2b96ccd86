// The label generator: a job's parameters, box numbering, second copies, the module-wide lock and
// pause, main-thread hand-overs and the shared connection.

#include "core/Query.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_MontagemEtiqueta.h"
#include "labels/U_ThreadPrincipal.h"
#include "tests/labels/FixtureEtiquetas.h"
#include "tests/support/ClusterProprio.h"
#include "tests/support/Espera.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

using namespace std::chrono;

namespace {

// Runs label jobs from creation to the bytes a virtual printer receives, and checks what they
// leave in the database and show on screen. A test fills in a TEtiqueta, passes it to CriarEtq and
// waits with AguardaJobs, because jobs do their work after the call returns. It then waits for the
// printer and reads the labels, with any dialogs collected in mensagens. Tela and Consulta stand
// in for the screen and write to one shared list, so the order across different hooks can be
// compared. Second-copy tests use their own fixture on the demo database, and the restart test
// runs a database server of its own.
class Gerador : public FixtureEtiquetas {
protected:
    void SetUp() override {
        FixtureEtiquetas::SetUp();
        // Both production lines belong to company 2. Their plant codes differ on purpose: '12' is
        // a number and 'AB' is not, which the box number test relies on.
        testDb.exec(QStringLiteral(
            "insert into vorta_fis.empresa (codigo_empresa, razao_social) values (1, "
            "'Frigorífico'), (2, 'Outra');"
            "insert into vorta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, "
            "tipo_processo, "
            "codigo_fabrica) values (5, 2, 'Quarteio', 'T', '12'), (6, 2, 'Desossa', 'D', 'AB');"));
        // The box number as the label shows it.
        InsereLayoutModelo(70, QStringLiteral("select :NUMERO_CAIXA::text as numero"),
                           QStringLiteral("^XA<<NUMERO>>^XZ"));
    }

    // Returns all labels that arrived since the call began, not just the expected number, so a
    // surplus label makes the caller's comparison fail.
    QList<QByteArray> ImprimeEAguarda(const TEtiqueta& job, qsizetype esperadas) {
        const qsizetype antes = Etiquetas().size();
        TGeraEtiquetaTesteira::CriarEtq(job, false);
        AguardaJobs();
        // A finished job does not mean the printer has read its bytes yet, hence the second wait.
        // It is an EXPECT because ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(impressora->impressora().AguardaItens(antes + esperadas, 5000));
        return Etiquetas().mid(antes);
    }
};

// Records the screen hooks' calls, each with the thread it ran on.
struct Tela : TBarraProgressao, TBarraStatus, TPainelTela {
    // Not owned: the vector belongs to the test and has to outlive this object.
    std::vector<std::pair<QString, bool>>* chamadas;
    explicit Tela(std::vector<std::pair<QString, bool>>* c) : chamadas(c) {}
    // The flag is taken at the moment of the call, so it tells the thread the hook ran on, not the
    // one that later reads the list.
    void anota(const QString& s) { chamadas->emplace_back(s, NaThreadPrincipal()); }
    void Configura(int maximo, int posicao) override {
        anota(QStringLiteral("progresso %1 %2").arg(maximo).arg(posicao));
    }
    void Avanca() override { anota(QStringLiteral("avança")); }
    void PainelUnico(const QString& texto) override {
        anota(QStringLiteral("painel único: ") + texto);
    }
    void Texto(const QString& texto) override { anota(QStringLiteral("status: ") + texto); }
    void Exibe(bool visivel) override {
        anota(visivel ? QStringLiteral("mostra painel") : QStringLiteral("esconde painel"));
    }
};

struct Consulta : TConsultaTela {
    QString nome;
    bool falha;
    // A plain pointer, so the test's own shared_ptr has to keep the Tela alive until the jobs are
    // done.
    Tela* tela;
    Consulta(QString n, bool f, Tela* t) : nome(std::move(n)), falha(f), tela(t) {}
    // The call is recorded before the exception is thrown, so a failing query still shows its
    // place in the order.
    void Reabre() override {
        tela->anota(QStringLiteral("reabre ") + nome);
        if (falha) throw std::runtime_error("consulta falhou");
    }
};

}  // namespace

TEST_F(Gerador, AJobBindsEveryParameterFromItsFieldsAndNothingElse) {
    // The station name is stored in lower case here and in capitals in other tests. The job must
    // still find the row, since its id 9 is expected under :MAQUINA.
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) "
        "values (9, 2, 'estacao_teste')"));
    // In PostgreSQL concat_ws leaves out null arguments, which would shift the later fields. The
    // two parameters expected to be null are therefore turned into 'nulo' to hold their position.
    InsereLayoutModelo(
        71,
        QStringLiteral("select concat_ws('|', :ID_LOTE_ENTRADA::text, :numero_caixa::text, "
                       ":ID_IDIOMA::text, :MAQUINA::text, "
                       ":DATA_IMPRESSA::timestamp::text, :DATA::timestamp::text, :PESO::text, "
                       ":PESO_LIQUIDO::text, :BANDA::text, "
                       "coalesce(:CLIENTE::text, 'nulo'), coalesce(:CODIGO_FABRICA::text, 'nulo'), "
                       ":CODIGO_EMPRESA::text, "
                       ":EMPRESA::text, :EMPRESA_CONECTADA::text, :DATA_ABATE::timestamp::text, "
                       ":RASTREABILIDADE::text) as t"),
        QStringLiteral("^XA<<T>>^XZ"));
    // Fields not set below show their defaults on the label: the box number prints as ISENTO, the
    // weights as 0, and the printing date as 1899-12-30, day zero of a Delphi date.
    TEtiqueta job = Job(71, portaImpressora);
    job.idLoteEntrada = 7;
    job.idIdioma = 2;
    // The job's company differs from the connected one so the two cannot be confused:
    // CODIGO_EMPRESA and EMPRESA give 2, EMPRESA_CONECTADA gives 1.
    job.codigoEmpresa = 2;
    job.dataProducao = QDateTime(QDate(2026, 12, 15), QTime(6, 30));
    job.dataAbate = QDate(2026, 12, 14);
    job.rastreabilidade = QStringLiteral("R123");
    EXPECT_EQ(ImprimeEAguarda(job, 1),
              QList<QByteArray>{
                  "^XA7|ISENTO|2|9|1899-12-30 00:00:00|2026-12-15 06:30:00|0|0|0|nulo|nulo|2|2|1|"
                  "2026-12-14 00:00:00|R123^XZ"});
    EXPECT_TRUE(mensagens.empty()) << TextosDe(mensagens).join(u'\n').toStdString();
}

// The job reads the layout's templates and the workstation's resolution with its header.
TEST_F(Gerador, AJobPrintsTheTemplateOfTheWorkstationsResolution) {
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, "
        "resolucao_impressora_zebra) values (9, 1, 'ESTACAO_TESTE', '2')"));
    InsereLayoutModelo(72, QStringLiteral("select 1 as x"), QStringLiteral("^XA203^XZ"),
                       QStringLiteral("^XA300^XZ"));
    EXPECT_EQ(ImprimeEAguarda(Job(72, portaImpressora), 1), QList<QByteArray>{"^XA300^XZ"});
    // Removing the row between two jobs for the same layout shows that the setting is read again
    // for each job. Without it the second label comes from the 203 dpi template.
    testDb.exec(QStringLiteral("delete from vorta_pcp.parametro_balanca"));
    EXPECT_EQ(ImprimeEAguarda(Job(72, portaImpressora), 1), QList<QByteArray>{"^XA203^XZ"});
    EXPECT_TRUE(mensagens.empty()) << TextosDe(mensagens).join(u'\n').toStdString();
}

TEST(FormataNumeroFigura, ZerosAlwaysHashesWhenSignificantOthersCopied) {
    struct Caso {
        double valor;
        const char* figura;
        const char* texto;
    };
    // Digits fill the places of the picture from the right, so 1234 in "#-###" gives "1-234".
    // Digits that do not fit are kept in front, as with nine digits in eight places. A zero value
    // prints nothing under "##" but one digit under "#0". A picture without any digit place is
    // copied as it is and the number does not appear.
    const Caso casos[] = {
        {42, "00000000", "00000042"},
        {123456789, "00000000", "123456789"},
        {0, "#0", "0"},
        {0, "##", ""},
        {7, "##0", "7"},
        {42, "CX-0000", "CX-0042"},
        {12, "000", "012"},
        {1234, "#-###", "1-234"},
        {5, "ABC", "ABC"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormataNumeroFigura(c.valor, QString::fromLatin1(c.figura)),
                  QString::fromLatin1(c.texto))
            << c.figura;
}

TEST_F(Gerador, BoxNumbersComeFromTheSequenceWithTheCompanysPicture) {
    // The picture belongs to company 2, so it applies only to the cases that name one of that
    // company's production lines.
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, "
        "imprime_empresa) values (2, 'CX######0', 1)"));
    struct Caso {
        const char* caixa;
        int quantidade;
        double linha;
        QList<QByteArray> etiquetas;
    };
    // The cases depend on their order, because they draw from one sequence. The first takes 1 to
    // 3, the exempt one takes none, and the second copy of C-7 takes 4. The line case then gets 5,
    // which the picture turns into CX5, and plant code 12 follows as three digits, giving CX5012.
    const Caso casos[] = {
        // No number: every copy numbered; no line: eight digits of the sequence.
        {"", 3, 0, {"^XA00000001^XZ", "^XA00000002^XZ", "^XA00000003^XZ"}},
        // The exemption word in any case: never numbered.
        {"isento", 2, 0, {"^XAisento^XZ", "^XAisento^XZ"}},
        // A given number: the first copy keeps it, the next are numbered afresh.
        {"C-7", 2, 0, {"^XAC-7^XZ", "^XA00000004^XZ"}},
        // The line's company picture and its plant code.
        {"", 1, 5, {"^XACX5012^XZ"}},
        // A plant code that is no number leaves the box number empty; the label still prints.
        {"", 1, 6, {"^XA^XZ"}},
    };
    for (const Caso& c : casos) {
        TEtiqueta job = Job(70, portaImpressora);
        // Also set when the case's text is empty: an empty number asks for one from the sequence,
        // while the value Job leaves in place would print as ISENTO.
        job.numeroCaixa = QString::fromLatin1(c.caixa);
        job.qtdEtiquetas = c.quantidade;
        job.idLinhaProducao = c.linha;
        EXPECT_EQ(ImprimeEAguarda(job, c.etiquetas.size()), c.etiquetas)
            << c.caixa << " line " << c.linha;
    }
    // This covers the unusable plant code too: the number is left out without a dialog.
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(Gerador, JobsPrintOneAfterAnotherWithThePauseBetweenLabels) {
    TEtiqueta primeiro = Job(70, portaImpressora);
    primeiro.numeroCaixa = QStringLiteral("PRIMEIRO");
    TEtiqueta segundo = Job(70, portaImpressora);
    segundo.numeroCaixa = QStringLiteral("SEGUNDO");
    TGeraEtiquetaTesteira::CriarEtq(primeiro, false);
    TGeraEtiquetaTesteira::CriarEtq(segundo, false);
    // Taken once both jobs exist, so the time spent creating them does not help to reach the
    // minimum. The first may already be running by now, which the 20 ms allowance below makes room
    // for.
    const auto inicio = steady_clock::now();
    AguardaJobs();
    const auto recebidos = impressora->impressora().Recebidos();
    // The entries are indexed below, so the test has to stop here if one is missing.
    ASSERT_EQ(recebidos.size(), 2u);
    // Which job goes first is up to the lock; the other waits for the first one's pause.
    EXPECT_NE(recebidos[0].item.dados, recebidos[1].item.dados);
    EXPECT_GE(duration_cast<milliseconds>(recebidos[1].chegada - recebidos[0].chegada).count(),
              kPausaEtiquetaMs - 20);
    // Both pauses are over when the jobs end.
    EXPECT_GE(duration_cast<milliseconds>(steady_clock::now() - inicio).count(),
              2 * kPausaEtiquetaMs - 20);
}

TEST_F(Gerador, AMessageOnTheMainThreadKeepsLaterJobsWaiting) {
    // No layout 999 is stored, so this job ends in a message instead of a label.
    TEtiqueta comErro = Job(999, portaImpressora);
    TEtiqueta depois = Job(70, portaImpressora);
    depois.numeroCaixa = QStringLiteral("DEPOIS");
    // Starts at a value that cannot pass for the expected 0, so the test fails if the message hook
    // never runs.
    size_t recebidosDuranteMensagem = 99;
    steady_clock::time_point fechada;
    // Runs while the message is being shown and captures locals by reference. They stay valid
    // because AguardaJobs below does not return until the jobs have ended.
    aoExibir = [&](const MensagemVista&) {
        // The operator takes a second to close the dialog; a job created meanwhile waits.
        TGeraEtiquetaTesteira::CriarEtq(depois, false);
        // A nested event loop keeps the main thread handling events, as a real modal dialog does.
        // With a plain sleep, a job needing the main thread would be held up by that alone, and
        // the test would not show that it waits for the message.
        QEventLoop modal;
        QTimer::singleShot(1000, &modal, &QEventLoop::quit);
        modal.exec();
        recebidosDuranteMensagem = impressora->impressora().Recebidos().size();
        fechada = steady_clock::now();
    };
    TGeraEtiquetaTesteira::CriarEtq(comErro, false);
    AguardaJobs();
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].texto,
              QStringLiteral("Verifique a existência do Layout Informado(999)!"));
    EXPECT_EQ(mensagens[0].tamanho, 20);
    EXPECT_TRUE(mensagens[0].som);
    EXPECT_TRUE(mensagens[0].naThreadPrincipal);
    EXPECT_EQ(recebidosDuranteMensagem, 0u);
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 5000));
    const auto recebidos = impressora->impressora().Recebidos();
    EXPECT_EQ(recebidos[0].item.dados, QByteArray("^XADEPOIS^XZ"));
    // The later job's label must arrive after the dialog was closed, not merely after the failing
    // job was created.
    EXPECT_GT(recebidos[0].chegada, fechada);
}

TEST_F(Gerador, TheGeneratorReadsTheStationsUncommittedRows) {
    InsereLayoutModelo(
        72,
        QStringLiteral(
            "select descricao from vorta_pcp.pacote_grf where id_pacote_grf = :ID_PALLET"),
        QStringLiteral("^XA<<DESCRICAO>>^XZ"));
    {
        // PostgreSQL does not show a row to other sessions before it is committed. The label can
        // contain Pendente only if the job reads through the connection that holds this
        // transaction.
        TTransaction transacao(dm.Database1);
        TQuery insere(kDataBase, QStringLiteral("insert into vorta_pcp.pacote_grf (id_pacote_grf, "
                                                "descricao) values (1, 'Pendente')"));
        insere.exec();
        TEtiqueta job = Job(72, portaImpressora);
        job.idPallet = 1;
        // Has to finish before the rollback below, which removes the row the layout's statement
        // looks for.
        EXPECT_EQ(ImprimeEAguarda(job, 1), QList<QByteArray>{"^XAPendente^XZ"});
        transacao.rollback();
    }
    // Counted through the separate test connection: zero shows that the job did not commit the
    // station's open transaction.
    EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from vorta_pcp.pacote_grf")),
              QStringLiteral("0"));
}

TEST_F(Gerador, ScreenHooksRunOnTheMainThreadInOrder) {
    std::vector<std::pair<QString, bool>> chamadas;
    // One object serves as progress bar, status bar and panel, so their calls land in a single
    // list and their relative order is visible.
    auto tela = std::make_shared<Tela>(&chamadas);
    TEtiqueta job = Job(70, portaImpressora);
    // A quantity of zero still prints one label. The panel text shows the quantity as given, "1 de
    // 0", while the progress maximum and the status text use 1.
    job.qtdEtiquetas = 0;
    job.BarraProgressao = tela;
    job.BarraStatus = tela;
    job.pnlConfirmaPesagem = tela;
    // This query and the pallet query throw, the other two do not. All four must still be
    // reopened, and this failure stays unreported while the pallet one produces a message.
    job.Q_Rastreabilidade =
        std::make_shared<Consulta>(QStringLiteral("rastreabilidade"), true, tela.get());
    job.Q_Resumo = std::make_shared<Consulta>(QStringLiteral("resumo"), false, tela.get());
    job.Q_BuscaPallet = std::make_shared<Consulta>(QStringLiteral("pallet"), true, tela.get());
    job.Q_SaldoProducao = std::make_shared<Consulta>(QStringLiteral("saldo"), false, tela.get());
    EXPECT_EQ(ImprimeEAguarda(job, 1), QList<QByteArray>{"^XAISENTO^XZ"});
    QStringList ordem;
    // The order is checked on the texts alone; the thread is checked here, call by call, so a
    // failure names the hook that ran elsewhere.
    for (const auto& [texto, principal] : chamadas) {
        ordem << texto;
        EXPECT_TRUE(principal) << texto.toStdString();
    }
    EXPECT_EQ(ordem,
              (QStringList{u"painel único: Etiquetas : 1 de 0"_s, u"progresso 1 0"_s, u"avança"_s,
                           u"status: Etiquetas Impressas: 1 de 1"_s, u"reabre rastreabilidade"_s,
                           u"reabre resumo"_s, u"reabre pallet"_s, u"reabre saldo"_s,
                           u"mostra painel"_s, u"esconde painel"_s}));
    // Only the pallet query's failure is shown.
    EXPECT_EQ(TextosDe(mensagens), QStringList{u"Problemas com a impressão da Etiqueta Pallet!"_s});
}

// --- second copies, on the demo plant's stock lots -----------------------------------------------

namespace {

// Fixture for reprinting the label of an existing stock lot. It uses the demo database because the
// mark and the records of a second copy are tied to a stored lot. Copia builds the job, while
// Marca and Registros read back what it left in the tables.
class SegundaVia : public FixtureEtiquetas {
protected:
    SegundaVia() : FixtureEtiquetas(TestDatabase::Demo) {}
    void SetUp() override {
        FixtureEtiquetas::SetUp();
        // Taking the lowest id gives the same lot on each run against the same data.
        lote =
            testDb.scalar(QStringLiteral("select min(id_lote_entrada) from vorta_pcp.lote_entrada"))
                .toDouble();
        caixa = testDb.scalar(
            QStringLiteral(
                "select numero_caixa from vorta_pcp.lote_entrada where id_lote_entrada = %1")
                .arg(lote));
        InsereLayoutModelo(80, QStringLiteral("select :NUMERO_CAIXA::text as numero"),
                           QStringLiteral("^XA2 VIA <<NUMERO>>^XZ"));
    }
    // With secundaria at 0 the job has no secondary layout. The lot, reason and terminal set here
    // are what the assertions later look for in the tables.
    TEtiqueta Copia(const QString& porta, double secundaria = 0) {
        TEtiqueta job = Job(80, porta);
        job.numeroCaixa = caixa;
        job.seta2ViaImpressa = true;
        job.idLoteEntrada = lote;
        job.idMotivoSegundaVia = 3;
        job.nomeTerminal = QStringLiteral("ESTACAO_TESTE");
        job.idLayoutImpressaoSecundaria = secundaria;
        return job;
    }
    QString Marca() {
        return testDb.scalar(
            QStringLiteral(
                "select segunda_via from vorta_pcp.lote_entrada where id_lote_entrada = %1")
                .arg(lote));
    }
    // Gives the number of records, a colon, and the distinct station/reason pairs. Two copies from
    // one station for one reason read "2:ESTACAO_TESTE/3". With no record at all the result is
    // null, since string_agg then returns null and || passes it on.
    QString Registros() {
        return testDb.scalar(
            QStringLiteral(
                "select count(*) || ':' || string_agg(distinct estacao || '/' || "
                "id_motivo_segunda_via, ',') from vorta_pcp.segunda_via where id_lote_entrada = %1")
                .arg(lote));
    }
    double lote = 0;
    QString caixa;
};

}  // namespace

TEST_F(SegundaVia, APrintedCopyStaysMarkedAFailedOneIsUndoneAndBothAreRecorded) {
    // With an empty number the job would draw one from the sequence, and the label would no longer
    // show the lot's own box.
    ASSERT_FALSE(caixa.isEmpty());
    TGeraEtiquetaTesteira::CriarEtq(Copia(portaImpressora), false);
    AguardaJobs();
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 5000));
    EXPECT_EQ(Etiquetas(), QList<QByteArray>{"^XA2 VIA " + caixa.toUtf8() + "^XZ"});
    EXPECT_EQ(Marca(), QStringLiteral("1"));
    EXPECT_EQ(Registros(), QStringLiteral("1:ESTACAO_TESTE/3"));

    // The primary fails: the secondary (a layout that does not exist) is not tried.
    TGeraEtiquetaTesteira::CriarEtq(Copia(PortaFechada(), 999), false);
    AguardaJobs();
    // The first copy had left the mark at 1, so reading 0 here can only come from the failed job.
    EXPECT_EQ(Marca(), QStringLiteral("0"));
    // The count rises to 2, so the failed attempt is recorded as well; only the mark is undone.
    EXPECT_EQ(Registros(), QStringLiteral("2:ESTACAO_TESTE/3"));
    // Exactly one message also shows that the secondary layout was not tried, because 999 does not
    // exist and would have added its own.
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_TRUE(mensagens[0].texto.startsWith(
        QStringLiteral("Problemas ao abrir conexão com a porta tcp://")));
    EXPECT_EQ(mensagens[0].tamanho, 20);
}

TEST_F(SegundaVia, AMissingSecondaryLayoutEndsTheJobAndUndoesTheMark) {
    TEtiqueta job = Copia(portaImpressora, 998);
    // Two copies are requested so that ending the whole job can be told apart from skipping just
    // the secondary label, which would give two primary labels.
    job.qtdEtiquetas = 2;
    TGeraEtiquetaTesteira::CriarEtq(job, false);
    AguardaJobs();
    // The primary printed once; the second copy of the job was skipped.
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 5000));
    EXPECT_EQ(Etiquetas().size(), 1);
    EXPECT_EQ(TextosDe(mensagens),
              QStringList{u"Verifique a existência do Layout Informado(998)!"_s});
    // The mark is removed although the primary label did come out: a copy counts as done only when
    // its secondary label works too.
    EXPECT_EQ(Marca(), QStringLiteral("0"));
}

TEST_F(SegundaVia, AFailingLayoutStatementUndoesTheMarkToo) {
    // The layout itself is found and complete; the failure comes only when its statement runs,
    // later than in the missing-layout cases.
    InsereLayoutModelo(81, QStringLiteral("select numero from vorta_pcp.tabela_que_nao_existe"),
                       QStringLiteral("^XA<<NUMERO>>^XZ"));
    TEtiqueta job = Copia(portaImpressora);
    job.idLayoutImpressao = 81;
    TGeraEtiquetaTesteira::CriarEtq(job, false);
    AguardaJobs();
    EXPECT_EQ(Etiquetas().size(), 0);
    EXPECT_EQ(Marca(), QStringLiteral("0"));
    EXPECT_FALSE(mensagens.empty());  // reported, never silent

    // The layout's own row cannot be read (a broken schema): the job ends, the mark goes.
    testDb.exec(QStringLiteral(
        "alter table vorta_ven.layout_exp rename column novo_layout to novo_layout_x"));
    // With the column renamed, reading the layout fails before any statement of its own can run,
    // so this covers an earlier point of failure than the first half.
    TGeraEtiquetaTesteira::CriarEtq(Copia(portaImpressora), false);
    AguardaJobs();
    EXPECT_EQ(Etiquetas().size(), 0);
    EXPECT_EQ(Marca(), QStringLiteral("0"));
}

// The server dies (pg_ctl stop -m immediate) in the middle of a run of queued labels of stored
// weighings and comes back: the job under way waits for the connection, telling the station,
// then every label prints, each once, and none is named as not printed.
TEST_F(Gerador, ServerRestartMidRunEveryStoredWeighingGetsItsLabelOnce) {
#if defined(__SANITIZE_THREAD__)
    // The cluster is driven by pg_ctl, started with a fork once threads run, which
    // ThreadSanitizer does not follow; the AddressSanitizer run covers it.
    GTEST_SKIP() << "pg_ctl cannot be started under ThreadSanitizer";
#endif
    // A separate server, so that killing it does not disturb the one the other tests use.
    ClusterProprio cluster(5435);
    // Copied after SetUp has run, so the new server already holds layout 70.
    cluster.copiaBancoDeTeste(testDb.name());
    // Jobs read through this shared connection, so pointing it at the new server is enough to move
    // them there.
    dm.Database1.Open(cluster.conninfo(testDb.name()));
    std::vector<QString> avisos;  // on the main thread only
    InstalaAvisoEsperaEtiqueta([&](const QString& texto) { avisos.push_back(texto); });
    // The notice hook refers to the local vector, so it must be removed on each way out, including
    // a failed ASSERT. Being declared after the vector, the guard runs before the vector is
    // destroyed.
    const auto solta = qScopeGuard([] { InstalaAvisoEsperaEtiqueta({}); });

    QList<QByteArray> esperadas;
    for (int i = 1; i <= 5; ++i) {
        TEtiqueta job = Job(70, portaImpressora);
        // Asks for a message if the label cannot be printed, which gives the empty message list
        // checked at the end its meaning.
        job.avisaNaoImpressa = true;
        // The numbers run from 00000101 to 00000105. Their equal length makes text order the same
        // as creation order, which the sorted comparison below needs.
        job.numeroCaixa = QStringLiteral("0000010%1").arg(i);
        esperadas << "^XA" + job.numeroCaixa.toLatin1() + "^XZ";
        TGeraEtiquetaTesteira::CriarEtq(job, false);
    }
    // The first label is out; the others queue behind the pause.
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 10000));
    // Stopping only after the first label arrived puts the failure in the middle of the run, with
    // work still queued.
    cluster.paraImediato();
    // A job met the dead server and waits, saying so on the station.
    ASSERT_TRUE(EsperaAte([&] { return !avisos.empty(); }, 30000))
        << "no job waited for the server";
    EXPECT_TRUE(avisos.front().contains(QStringLiteral("aguarda o servidor")))
        << qPrintable(avisos.front());
    // Started only after a job has announced that it is waiting. Restarting earlier could let the
    // jobs go on without ever meeting the dead server.
    cluster.inicia();

    AguardaJobs(60000);
    ASSERT_TRUE(impressora->impressora().AguardaItens(esperadas.size(), 5000));
    QList<QByteArray> impressas = Etiquetas();
    // Waiting jobs do not go in a fixed order, so the received labels are sorted before comparing.
    // A label printed twice or lost would still make the lists differ.
    std::sort(impressas.begin(), impressas.end());
    EXPECT_EQ(impressas, esperadas);  // each once
    EXPECT_TRUE(mensagens.empty()) << qPrintable(TextosDe(mensagens).join(u'\n'));
    // The notice was taken down once the label printed.
    EXPECT_TRUE(avisos.back().isEmpty());
    // Closed while the cluster still exists, since the cluster is a local that ends with this
    // test.
    dm.Database1.Close();
}
