// Field layouts: column expressions in PostgreSQL, the print file's lines, direct mode, the
// temporary print file and every message, through whole label jobs.

#include "labels/U_MontagemEtiqueta.h"
#include "labels/U_SaidaImpressora.h"
#include "tests/labels/FixtureEtiquetas.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Most tests here store a layout with its records, run a whole label job and compare the bytes
// that reached a port file or the virtual printer. Jobs run in the background, so a test waits for
// them before it reads the output, the collected messages or the folder of temporary print files.
// Others call the line builder, the number mask function or the file name function directly.
class LayoutCampos : public FixtureEtiquetas {
protected:
    void SetUp() override {
        FixtureEtiquetas::SetUp();
        testDb.exec(
            QStringLiteral("insert into vorta_fis.empresa (codigo_empresa, razao_social) values "
                           "(1, 'Frigorífico')"));
        porta = Arquivo(QStringLiteral("saida.prn"));
    }

    // Runs one job of the layout and returns what reached the port file (null when nothing).
    QByteArray Imprime(int layout, const std::function<void(TEtiqueta&)>& ajusta = {}) {
        // A file left by an earlier job would otherwise pass for this one's output, as a test may
        // print several times to the same port.
        QFile::remove(porta);
        TEtiqueta job = Job(layout, porta);
        // Layouts that use :ID_LOTE_ENTRADA see 1 unless the caller's adjustment, which runs last,
        // changes it.
        job.idLoteEntrada = 1;
        if (ajusta) ajusta(job);
        TGeraEtiquetaTesteira::CriarEtq(job, false);
        // Without this wait the port file could be read before the job has written it.
        AguardaJobs();
        return QFileInfo::exists(porta) ? LeArquivo(porta) : QByteArray();
    }

    ResultSet Consulta(const QString& sql) { return DatabaseByName(kDataBase).Execute(sql); }

    // The folder is asked for anew at each call, since PastaImpressao may answer with another one
    // when the usual name is occupied by a link.
    QStringList ArquivosTemporarios() { return QDir(PastaImpressao()).entryList(QDir::Files); }

    QString porta;
};

struct Painel : TPainelTela {
    int vezes = 0;
    // Counts only the calls that show the panel: true adds 1 and false adds 0.
    void Exibe(bool visivel) override { vezes += visivel; }
};

}  // namespace

// Neighbouring columns of the same name form one line, and the blanks at its end are dropped. In
// the first case A, B and " C " join to "AB C", while the blanks inside "AB        x" stay. In the
// third case x1unicode stands between two x1 columns, so they make separate lines, and its null
// gives an empty line instead of vanishing.
TEST_F(LayoutCampos, RecordsBecomeLinesOfJoinedGroupsEachTrimmed) {
    struct Caso {
        const char* select;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"select 'A' as x1, 'B' as x1, ' C ' as x1, 'D' as x2", {u"AB C"_s, u"D"_s}},
        {"select 'AB        ' as x1, 'x' as x1, 'AB        ' as x2", {u"AB        x"_s, u"AB"_s}},
        {"select 'a' as x1, null::text as x1unicode, 'b' as x1", {u"a"_s, u""_s, u"b"_s}},
        // Each row starts a line of its own.
        {"select n::text as x1, 'z' as x2 from generate_series(1, 2) n",
         {u"1"_s, u"z"_s, u"2"_s, u"z"_s}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LinhasArquivoImpressao(Consulta(QString::fromLatin1(c.select))), c.linhas)
            << c.select;
}

TEST_F(LayoutCampos, ColumnsFormatNumbersDatesAndTextsForTheirFields) {
    // The columns cover numeric, float8, timestamp, text and integer, since each type has to be
    // formatted by its mask in its own way.
    InsereLayoutCampos(100,
                       QStringLiteral("select 12.5 as peso, 1234.5::float8 as total, timestamp "
                                      "'2026-12-15 06:07:00' as quando, 'AB' as nome, "
                                      "42 as inteiro from dual where :ID_LOTE_ENTRADA = 1"));
    // The last number of a field decides whether the mask's leading blank goes: PESO with 1 prints
    // "12,50", TOTAL with 0 keeps the sign's place as " 1.234,50". The quote in O'Neil checks that
    // fixed text survives being placed in an SQL expression.
    InsereRegistro(100, 1, 1, 0,
                   {{"V", "PESO", "990D00", 0, 1},
                    {"K", "|"},
                    {"V", "TOTAL", "9G990D00", 0, 0},
                    {"K", "|"},
                    {"V", "QUANDO", "DD/MM/YYYY HH24:MI", 0, 0},
                    {"K", "|O'Neil|"},
                    {"V", "INTEIRO", "0000", 0, 1}});
    // Fixed width: blanks fill the field between values, never at the end of a line.
    InsereRegistro(100, 2, 2, 1,
                   {{"V", "NOME", nullptr, 10, 0},
                    {"K", "x", nullptr, 3, 0},
                    {"V", "PESO", "990D0", 6, 0},
                    {"V", "NOME", nullptr, 10, 0}});
    InsereRegistro(100, 3, 3, 1, {{"V", "NOME", nullptr, 10, 0}});
    // The three records follow one another without a break and a single CR LF ends the output.
    // Each record is trimmed by itself, so the second ends in "AB" and the third begins right
    // after it.
    EXPECT_EQ(Imprime(100), QByteArray("12,50| 1.234,50|15/12/2026 06:07|O'Neil|0042"
                                       "AB        x  12,5  AB"
                                       "AB\r\n"));
    EXPECT_TRUE(mensagens.empty()) << TextosDe(mensagens).join(u'\n').toStdString();
    EXPECT_TRUE(ArquivosTemporarios().isEmpty());
}

TEST_F(LayoutCampos, NumberMasksTakeTheGivenDecimalAndGroupCharacters) {
    struct Caso {
        const char* valor;
        const char* formato;
        const char* texto;
    };
    // The blank in front holds the place of a minus sign, as "-12.5" shows, and FM removes it.
    // Digits beyond the mask are rounded: 1234567.891 ends in ",89".
    const Caso casos[] = {
        {"1234567.891", "9G999G990D00", " 1.234.567,89"},
        {"-12.5", "990D00", " -12,50"},
        // A literal point or comma is no NLS character, in Oracle as here.
        {"1234.5", "9,990.00", " 1,234.50"},
        {"7", "0000", " 0007"},
        {"12.5", "FM990D00", "12,50"},
    };
    // The doubled quotes reach the function as ',.': D in a mask becomes the comma and G the
    // point.
    const QString sql =
        QStringLiteral("select vorta_ven.to_char_nls(%1, '%2', 'NLS_NUMERIC_CHARACTERS='',.''')");
    for (const Caso& c : casos)
        EXPECT_EQ(testDb.scalar(sql.arg(QLatin1String(c.valor), QLatin1String(c.formato))),
                  QString::fromLatin1(c.texto))
            << c.formato;
}

TEST_F(LayoutCampos, CodePageInFilesUtf8InDirectMode) {
    InsereLayoutCampos(101,
                       QStringLiteral("select 'Ação' as texto, '410042004300' as nome, 'y' as y"));
    InsereRegistro(101, 10, 1, 0, {{"V", "TEXTO"}});
    // In a print file ç and ã are one byte each, E7 and E3, where UTF-8 would need two.
    EXPECT_EQ(Imprime(101), QByteArray("A\xE7\xE3o\r\n"));

    // One "U" field makes the whole layout one UTF-8 text, with no line breaks between records.
    InsereLayoutCampos(102,
                       QStringLiteral("select 'Ação' as texto, '410042004300' as nome, 'y' as y"));
    // A "U" field holds hexadecimal text with two bytes per character, the low one first: 4100
    // 4200 4300 becomes ABC.
    InsereRegistro(102, 20, 1, 0, {{"K", "^XA"}, {"U", "NOME"}, {"V", "TEXTO"}});
    InsereRegistro(102, 21, 2, 0, {{"V", "Y"}, {"K", "^XZ"}});
    TEtiqueta direto = Job(102, portaImpressora);
    TGeraEtiquetaTesteira::CriarEtq(direto, false);
    AguardaJobs();
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 5000));
    // The accents now arrive as UTF-8, and the second record's y follows the first record's text
    // directly.
    EXPECT_EQ(Etiquetas(), QList<QByteArray>{QStringLiteral("^XAABCAçãoy^XZ").toUtf8()});
    EXPECT_TRUE(ArquivosTemporarios().isEmpty());
    EXPECT_TRUE(mensagens.empty()) << TextosDe(mensagens).join(u'\n').toStdString();
}

TEST_F(LayoutCampos, MessagesOfAFieldLayoutThatCannotPrint) {
    // The job's lot is 1, so this query finds no row.
    InsereLayoutCampos(105, QStringLiteral("select 1 as x from dual where :ID_LOTE_ENTRADA = 2"));
    InsereRegistro(105, 50, 1, 0, {{"V", "X", "0"}});
    // The last argument, 0, makes the layout inactive.
    InsereLayoutCampos(106, QStringLiteral("select 1 as x"), 0);
    InsereRegistro(106, 60, 1, 0, {{"V", "X", "0"}});
    InsereLayoutCampos(107, QStringLiteral("select 1 as x"));
    // No column of the query is called NADA, so the record cannot be built.
    InsereRegistro(107, 70, 1, 0, {{"V", "NADA"}});
    struct Caso {
        int layout;
        std::vector<std::tuple<QString, int>> mensagens;
    };
    const QString geral =
        QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r");
    // Texts, sizes and order must all match. The inactive layout gives two messages, first its own
    // text and then the same text inside the general error. Layout 108 is never inserted and so
    // stands for an unknown number.
    const Caso casos[] = {
        {105,
         {{u"Etiqueta não impressa, faça a pesagem novamente.Layout (105) ! Parametros: "_s
           u"ID_LOTE_ENTRADA = 1\r"_s
           u"Total parametros: 1"_s,
           20}}},
        {106,
         {{u"O Layout Informado(106) encontra-se inativo! Por favor, verifique!"_s, 20},
          {geral +
               u"106 - Campos 106!\r\rO Layout Informado(106) encontra-se inativo! Por favor, "_s
               u"verifique!"_s,
           9}}},
        {107, {{geral + u"107 - Campos 107!\r\rCampo NADA não encontrado."_s, 9}}},
        {108, {{u"Verifique a existência do Layout Informado(108)!"_s, 20}}},
    };
    ContaUsosLayout();
    for (const Caso& c : casos) {
        // Messages add up over the jobs of a test, so each case starts with an empty list.
        mensagens.clear();
        EXPECT_TRUE(Imprime(c.layout).isNull()) << c.layout;
        std::vector<std::tuple<QString, int>> vistas;
        for (const MensagemVista& m : mensagens) {
            vistas.emplace_back(m.texto, m.tamanho);
            EXPECT_TRUE(m.som);
        }
        EXPECT_EQ(vistas, c.mensagens) << c.layout;
        // The use is recorded even when the label failed.
        EXPECT_EQ(UsosLayout(c.layout), c.layout == 108 ? 0 : 1) << c.layout;
    }
    EXPECT_TRUE(ArquivosTemporarios().isEmpty());
}

TEST_F(LayoutCampos, DataIsBoundForTemplatesOnlyAndTheCompanyFallsBackForFields) {
    // The coalesce calls turn a parameter bound as null into visible text, so the output tells
    // which values arrived.
    InsereLayoutCampos(110, QStringLiteral("select coalesce(:DATA::text, 'sem data') || '/' || "
                                           "coalesce(:CODIGO_EMPRESA::text, 'nula') as d"));
    InsereRegistro(110, 80, 1, 0, {{"V", "D"}});
    InsereLayoutModelo(
        111,
        QStringLiteral("select coalesce(:DATA::timestamp::text, 'sem data') || '/' || "
                       "coalesce(:CODIGO_EMPRESA::text, 'nula') as d"),
        QStringLiteral("<<D>>"));
    const auto ajusta = [](TEtiqueta& job) {
        job.dataProducao = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
        job.codigoEmpresa = 3;
        // With a line that does not exist, no company can be found through it.
        job.idLinhaProducao = 77;  // no such line
    };
    // The field layout gets no date but takes company 3 from the job. The template gets the date,
    // yet its company stays null although the job carries one.
    EXPECT_EQ(Imprime(110, ajusta), QByteArray("sem data/3\r\n"));
    EXPECT_EQ(Imprime(111, ajusta), QByteArray("2026-12-15 00:00:00/nula\r\n"));
}

TEST_F(LayoutCampos, AnEmptyPrintFileCountsAsPrintedWithNothingSent) {
    // The layout has a query but no records, so there is nothing to write.
    InsereLayoutCampos(112, QStringLiteral("select 1 as x"));
    auto painel = std::make_shared<Painel>();
    EXPECT_TRUE(Imprime(112, [&](TEtiqueta& job) { job.pnlConfirmaPesagem = painel; }).isNull());
    // The panel is shown once, just as for a label that was really printed, although the port file
    // was never created.
    EXPECT_EQ(painel->vezes, 1);
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(LayoutCampos, ATakenFileNameGetsTheTimeAndElevenTakenNamesFailTheLabel) {
    InsereLayoutCampos(113, QStringLiteral("select 'ok' as x"));
    InsereRegistro(113, 90, 1, 0, {{"V", "X"}});
    // This is the plain name a job made by Job() uses for its print file, so occupying it forces
    // the other name.
    const QString ocupado = PastaImpressao() + QStringLiteral("etiqueta_ISENTO");
    QFile f(ocupado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("de outro");
    f.close();
    EXPECT_EQ(Imprime(113), QByteArray("ok\r\n"));
    EXPECT_EQ(LeArquivo(ocupado), QByteArray("de outro"));
    // The job removed its own file and left the one that was already there.
    EXPECT_EQ(ArquivosTemporarios(), QStringList{u"etiqueta_ISENTO"_s});

    const QDateTime instante(QDate(2026, 12, 15), QTime(5, 6, 7));
    // A clock that stands still makes the name predictable, and it also makes each further attempt
    // meet the same taken name.
    const auto relogio = [&] { return instante; };
    const QString pasta = PastaImpressao();
    // The time is added as day, month, two-digit year, then hour, minute and second.
    EXPECT_EQ(NomeArquivoImpressao(pasta, QStringLiteral("ISENTO"), relogio),
              pasta + u"etiqueta_ISENTO151226_05_06_07"_s);
    // Slashes become underscores, so a document number cannot lead out of the print folder; the
    // dots may stay.
    EXPECT_EQ(NomeArquivoImpressao(pasta, QStringLiteral("12/../x"), relogio),
              pasta + u"etiqueta_12_.._x"_s);
    QFile outro(pasta + u"etiqueta_ISENTO151226_05_06_07"_s);
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.close();
    // Plain and timed names are both taken and the clock never moves on, so the attempts run out
    // and the answer is an empty name instead of an endless search.
    EXPECT_EQ(NomeArquivoImpressao(pasta, QStringLiteral("ISENTO"), relogio), QString());
}

TEST_F(LayoutCampos, PrimaryAndSecondaryLayoutsBothPrint) {
    InsereLayoutCampos(114, QStringLiteral("select 'primaria' as x"));
    InsereRegistro(114, 95, 1, 0, {{"V", "X"}});
    InsereLayoutModelo(115, QStringLiteral("select 'secundaria' as x"),
                       QStringLiteral("^XA<<X>>^XZ"));
    TEtiqueta job = Job(114, portaImpressora);
    // One job carries both numbers: a field layout that goes through a print file, and a template.
    job.idLayoutImpressaoSecundaria = 115;
    TGeraEtiquetaTesteira::CriarEtq(job, false);
    AguardaJobs();
    ASSERT_TRUE(impressora->impressora().AguardaItens(2, 5000));
    // The print file is no label; the virtual printer keeps it as text.
    // Two connections: their order at the printer is not fixed.
    QList<QByteArray> recebidos = Etiquetas();
    // Sorting makes the comparison independent of arrival; "^" comes before "p" in byte order.
    std::sort(recebidos.begin(), recebidos.end());
    EXPECT_EQ(recebidos, (QList<QByteArray>{"^XAsecundaria^XZ", "primaria\r\n"}));
}

TEST_F(LayoutCampos, PrintFilesNeverGoThroughAFolderOrALinkSomebodyPlanted) {
    InsereLayoutCampos(116, QStringLiteral("select 'ok' as x"));
    InsereRegistro(116, 96, 1, 0, {{"V", "X"}});
    QTemporaryDir alheia;
    QTemporaryDir vitima;
    // This path is never created, so its later existence would prove that something wrote through
    // one of the links.
    const QString alvo = vitima.filePath(QStringLiteral("alvo"));
    // A VORTA planted as a link to a folder of somebody else, holding a link under the print
    // file's name: the label must neither follow it nor land there.
    ASSERT_TRUE(QFile::link(alheia.path(), QDir::tempPath() + QStringLiteral("/VORTA")));
    ASSERT_TRUE(QFile::link(alvo, alheia.filePath(QStringLiteral("etiqueta_ISENTO"))));
    EXPECT_EQ(Imprime(116), QByteArray("ok\r\n"));
    EXPECT_FALSE(QFileInfo::exists(alvo));
    const QString pasta = PastaImpressao();
    // When the usual name is a link, the folder moves to a name that carries the effective user
    // id.
    EXPECT_EQ(pasta, QDir::tempPath() + QStringLiteral("/VORTA-%1/").arg(::geteuid()));
    // Group and others must have neither read nor write permission on the new folder.
    EXPECT_EQ(QFile::permissions(pasta) & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions());

    // A link under the plain name, even one leading nowhere, counts as taken.
    ASSERT_TRUE(QFile::link(alvo, pasta + QStringLiteral("etiqueta_ISENTO")));
    EXPECT_EQ(Imprime(116), QByteArray("ok\r\n"));
    EXPECT_FALSE(QFileInfo::exists(alvo));
    EXPECT_TRUE(mensagens.empty()) << TextosDe(mensagens).join(u'\n').toStdString();
}

namespace {

// Files of this process may grow to `bytes` only: the kernel refuses the rest as a full file
// system does (short write, then an error), with no mount needed.
class LimiteArquivos {
public:
    // The limit holds for the whole process, including the threads that run label jobs. The signal
    // is ignored before the limit drops, because by default a write beyond the limit ends the
    // process.
    explicit LimiteArquivos(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &anterior_);
        sinal_ = std::signal(SIGXFSZ, SIG_IGN);  // the error, not the signal that ends us
        // Only the soft limit is lowered. The hard one stays, as a process without privileges
        // could not raise it again in the destructor.
        const rlimit novo{bytes, anterior_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &novo);
    }
    // Undoes the steps in reverse: the old limit returns while the signal is still ignored, so no
    // write in between can end the process.
    ~LimiteArquivos() {
        ::setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, sinal_);
    }

private:
    rlimit anterior_{};
    void (*sinal_)(int) = nullptr;
};

}  // namespace

TEST_F(LayoutCampos, APrintFileThatCannotBeWrittenWholeIsNotPrinted) {
    // The 64 characters exceed the limit of 16 bytes set below, so the write stops part of the
    // way.
    InsereLayoutCampos(117, QStringLiteral("select repeat('x', 64) as x"));
    InsereRegistro(117, 97, 1, 0, {{"V", "X"}});
    auto painel = std::make_shared<Painel>();
    TEtiqueta job = Job(117, portaImpressora);
    job.pnlConfirmaPesagem = painel;
    {
        // The wait belongs inside this block: the job writes in the background, and leaving
        // earlier would lift the limit before the file is written.
        const LimiteArquivos cheio(16);
        TGeraEtiquetaTesteira::CriarEtq(job, false);
        AguardaJobs();
    }
    ASSERT_EQ(mensagens.size(), 1u) << TextosDe(mensagens).join(u'\n').toStdString();
    EXPECT_TRUE(mensagens[0].texto.startsWith(
        QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r117 - ")))
        << mensagens[0].texto.toStdString();
    EXPECT_EQ(mensagens[0].tamanho, 9);
    EXPECT_EQ(painel->vezes, 0);                         // not counted as printed
    EXPECT_TRUE(DadosRecebidos(*impressora).isEmpty());  // half a label never goes out
    // The partly written file is removed as well, so it cannot occupy the name for the next label.
    EXPECT_TRUE(ArquivosTemporarios().isEmpty());
}

TEST_F(LayoutCampos, APrintFolderOfThisUserOpenToOthersFailsTheLabelWithItsReason) {
    InsereLayoutCampos(118, QStringLiteral("select 'ok' as x"));
    InsereRegistro(118, 98, 1, 0, {{"V", "X"}});
    const QString vorta = QDir::tempPath() + QStringLiteral("/VORTA");
    ASSERT_TRUE(QDir().mkdir(vorta));
    // Owner 7, group 0 and others 7 give the 0707 expected in the message. Setting them after
    // mkdir keeps the umask from removing bits.
    ASSERT_TRUE(QFile::setPermissions(vorta, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther));
    // A real folder of this user does not lead to the name with the user id, as a link does; the
    // label fails instead.
    EXPECT_TRUE(Imprime(118).isNull());
    ASSERT_EQ(mensagens.size(), 1u);
    // The reason names the folder and its mode, so whoever reads the message can see which
    // permissions to correct.
    EXPECT_TRUE(mensagens[0].texto.contains(vorta + QStringLiteral("/ deste usuário")))
        << mensagens[0].texto.toStdString();
    EXPECT_TRUE(mensagens[0].texto.contains(QStringLiteral("0707")));
}
