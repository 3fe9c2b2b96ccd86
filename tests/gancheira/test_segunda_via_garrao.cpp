// The shank label second copy on real widgets and the demo plant: the carcass found by date and
// sequence, the piece and side choice, both printing paths to the virtual printer, the field
// layout written while another label job runs, the saved port and the approval's refusal.

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_ConfiguracaoImpressora.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/U_ThreadPrincipal.h"
#include "labels/visualizacao/U_VisualizacaoZpl.h"
#include "screens/Guarda.h"
#include "screens/NumEdit.h"
#include "screens/U_VerificaSenha.h"
#include "screens/U_VisualizacaoEtiqueta.h"
#include "screens/estacao/U_PesagemGancheiraSegundaViaGarrao.h"
#include "tests/labels/telas/FixtureTelasEtiqueta.h"
#include "tests/support/RespostaModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Yesterday's carcass 7 of the demo plant: record 4000407, a bull.
constexpr int kSequencia = 7;
// The part of the label code shared by the carcass's six labels. A side letter and a piece digit
// follow it, so the front quarter of side A ends in "A3", which makes 16 characters.
const QString kRastreio = u"R0000004000407"_s;
// A label no job prints, sent after the jobs to know the printer has all of theirs.
const QByteArray kMarca = QByteArrayLiteral("fim-dos-trabalhos-do-teste");

// Layouts of the demo plant: the classification template and its older field version.
constexpr int kLayoutModelo = 612;
// Several statements below spell 612, 613 and the field id 613024 out in their SQL text, so a
// change to these constants has to be made there as well.
constexpr int kLayoutCampos = 613;

// Catches what the label code would tell the operator, so that a test can check it afterwards:
// messages go to `mensagens` and exceptions to `erros`, in the order they came. A test that
// expects neither asserts that both are empty.
struct SegundaViaGarrao : FixtureTelasEtiqueta {
    struct Mensagem {
        QString texto;
        bool naThreadPrincipal;
        qsizetype recebidasAntes;  // what the printer had received when it was shown
    };
    std::vector<Mensagem> mensagens;
    QStringList erros;
    // Read from the database's current_date and not from the local clock, so that the test and the
    // plant's data agree on which day is yesterday.
    QDate ontem;

    void SetUp() override {
        FixtureTelasEtiqueta::SetUp();
        ontem = QDate::fromString(testDb.scalar(u"select current_date - 1"_s), Qt::ISODate);
        // The thread and the printer's count are taken while the message is being delivered. Read
        // later, they could no longer show what had been printed before it.
        InstalaExibeMensagemEtiqueta([this](const QString& texto, int, bool) {
            mensagens.push_back({texto, NaThreadPrincipal(), Recebidos().size()});
        });
        InstalaTratadorErro([this](std::exception_ptr e) { erros << TextoDoErro(e); });
    }
    void TearDown() override {
        // The jobs have to end first: the two handlers capture this fixture, and a job still
        // running could call them after they are gone. The handlers are then removed before the
        // base fixture is torn down.
        EXPECT_TRUE(AguardaGeradoresEtiqueta(20000, true)) << "a label job did not end";
        InstalaTratadorErro({});
        InstalaExibeMensagemEtiqueta({});
        FixtureTelasEtiqueta::TearDown();
    }

    // `quantidade` is text pasted into the statement, so "null" stores a database NULL and "2" the
    // number two.
    void Parametros(int layout, const QString& quantidade) {
        testDb.exec(
            u"update vorta_pec.parametros set layout_etiqueta_classificacao = %1, "
            "quantidade_etiquetas = %2 where codigo_empresa = 1"_s.arg(layout)
                .arg(quantidade));
    }

    // The screen shown, filled in for the carcass, printing to `porta`.
    std::unique_ptr<TF_PesagemGancheiraSegundaViaGarrao> Tela(const QString& porta) {
        auto tela = std::make_unique<TF_PesagemGancheiraSegundaViaGarrao>();
        tela->show();
        tela->edtDataAbate()->setText(DataParaTexto(ontem));
        tela->edtSequencia()->SetValue(kSequencia);
        // Set as edit text and not by index, because the printer's address and the closed port
        // need not be among the combo's items.
        tela->cmbPortaImpressora()->setEditText(porta);
        return tela;
    }

    // `pecas` holds piece digits (1 hindquarter, 2 needle point, 3 forequarter) and `bandas` side
    // letters. A box whose character is absent is unchecked, so "12" with "B" leaves two pieces of
    // one side, and an empty string clears its whole group.
    static void Escolhe(TF_PesagemGancheiraSegundaViaGarrao& tela, const QString& pecas,
                        const QString& bandas) {
        tela.chkTraserio()->setChecked(pecas.contains(u'1'));
        tela.chkPontaAgulha()->setChecked(pecas.contains(u'2'));
        tela.chkDianteiro()->setChecked(pecas.contains(u'3'));
        tela.chkBandaA()->setChecked(bandas.contains(u'A'));
        tela.chkBandaB()->setChecked(bandas.contains(u'B'));
    }

    // What the printer stored, without the marks AguardaRecebidos sent.
    QList<QByteArray> Recebidos() const {
        // This hides the base's function of the same name, so the qualified call is needed to
        // reach the unfiltered list; without it the function would call itself.
        QList<QByteArray> itens = FixtureTelasEtiqueta::Recebidos();
        itens.removeIf([](const QByteArray& i) { return i.contains(kMarca); });
        return itens;
    }
    // Everything the label jobs sent: once they ended, a mark sent to the printer arrives after
    // all of it, so nothing of theirs is still on its way when the mark is seen.
    QList<QByteArray> AguardaRecebidos() {
        EXPECT_TRUE(AguardaGeradoresEtiqueta(20000));
        // Counts in the base's list, because Recebidos() here drops the very marks being looked
        // for.
        const auto marcas = [this] {
            const QList<QByteArray> todos = FixtureTelasEtiqueta::Recebidos();
            return std::count_if(todos.begin(), todos.end(),
                                 [](const QByteArray& i) { return i.contains(kMarca); });
        };
        // Earlier calls in the same test leave their marks with the printer. The wait is therefore
        // for one more than there were, not for the first one found.
        const auto antes = marcas();
        QTcpSocket soquete;
        soquete.connectToHost(QHostAddress::LocalHost, impressora->porta());
        EXPECT_TRUE(soquete.waitForConnected(5000));
        soquete.write("^XA^FD" + kMarca + "^FS^XZ");
        EXPECT_TRUE(soquete.waitForBytesWritten(5000));
        soquete.disconnectFromHost();
        EXPECT_TRUE(QTest::qWaitFor([&] { return marcas() > antes; }, 5000))
            << "the printer never stored the mark";
        return Recebidos();
    }

    // The lines the older field layout writes for one piece of the carcass.
    QByteArray LinhasCampos(int peca, const QString& banda) {
        // Side A's weight is in peso1 and side B's in peso2. The format gives one decimal and the
        // replace a comma, so 85.5 becomes "85,5" as on the label.
        const QString peso = testDb.scalar(
            u"select replace(to_char(peso%1, 'FM9990.0'), '.', ',') from vorta_pec.carcaca_pesagem "
            "where id_carcaca_pesagem = 407"_s.arg(banda == u"A"_s ? 1 : 2));
        const QString nomes[] = {u"TRASEIRO"_s, u"PONTA DE AGULHA"_s, u"DIANTEIRO"_s};
        // Fixed widths fill the fields out, except the last of each line.
        const QStringList linhas = {u"^XA"_s,
                                    u"^FO40,40^A0N,50,50^FD"_s + nomes[peca - 1].leftJustified(16) +
                                        u" BANDA "_s + banda + u"^FS"_s,
                                    u"^FO40,110^A0N,28,28^FDABATE "_s +
                                        DataParaTexto(ontem).leftJustified(11) + u"SEQ. "_s +
                                        QString::number(kSequencia).leftJustified(5) + u"PESO "_s +
                                        peso.leftJustified(7) + u"kg^FS"_s,
                                    u"^FO60,160^BY3^BCN,100,Y,N,N^FD"_s + kRastreio + banda +
                                        QString::number(peca) + u"^FS"_s,
                                    u"^XZ"_s};
        // The lines are parted by CR LF with none after ^XZ. The tests compare the received label
        // with this byte for byte, so blanks and line ends count.
        return linhas.join(u"\r\n"_s).toLatin1();
    }

    // The piece and side of each template label received, as "3A".
    static std::multiset<QString> PecasImpressas(const QList<QByteArray>& recebidos) {
        // A multiset, because copies matter: two copies of the hindquarter of side B have to show
        // as "1B" twice.
        std::multiset<QString> pecas;
        for (const QByteArray& r : recebidos) {
            // Labels without this carcass's code are skipped here, so callers compare the number
            // of labels received as well.
            const qsizetype i = r.indexOf("^FD" + kRastreio.toLatin1());
            if (i < 0) continue;
            // Skips the 3 characters of "^FD" and the 14 of the code to reach the last two, such
            // as "A3", then swaps them into "3A", piece first.
            const QByteArray fim = r.mid(i + 3 + kRastreio.size(), 2);
            pecas.insert(QString::fromLatin1(fim.right(1) + fim.left(1)));
        }
        return pecas;
    }
};

}  // namespace

TEST_F(SegundaViaGarrao, TheChecksAndLookupsRefuseBeforeAnythingPrints) {
    struct Caso {
        const char* nome;
        // Runs on a screen already shown and filled in with good values, so each case spoils just
        // one thing. The database changes made here must still count, which means that the
        // confirmation reads the parameters and the layout after the screen has opened.
        std::function<void(TF_PesagemGancheiraSegundaViaGarrao&)> prepara;
        QString texto;
        QMessageBox::Icon icone;
    };
    // Expected in two cases that fail at different points: no carcass has sequence 99, while in
    // the last case the carcass exists and the layout's own statement returns nothing.
    const QString naoEncontrado =
        u"ATENÇÃO! Não foi encontrado dados para a Data Abate e Sequencia informada. Por favor "
        "verifique."_s;
    const Caso casos[] = {
        {"no date", [](auto& t) { t.edtDataAbate()->clear(); },
         u"ATENÇÃO! É necessário informar a Data do Abate. Por favor verifique."_s,
         QMessageBox::Information},
        {"no sequence", [](auto& t) { t.edtSequencia()->SetValue(0); },
         u"ATENÇÃO! É necessário informar a Sequencia do Abate. Por favor verifique."_s,
         QMessageBox::Information},
        {"no piece", [](auto& t) { Escolhe(t, {}, u"AB"_s); },
         u"É necessário informar uma das peças para realizar a impressão!"_s,
         QMessageBox::Information},
        {"no side", [](auto& t) { Escolhe(t, u"123"_s, {}); },
         u"É necessário informar uma das bandas para realizar a impressão!"_s,
         QMessageBox::Information},
        {"no such slaughter", [](auto& t) { t.edtSequencia()->SetValue(99); }, naoEncontrado,
         QMessageBox::Critical},
        {"no layout",
         [this](auto&) {
             testDb.exec(
                 u"update vorta_pec.parametros set "
                 "layout_etiqueta_classificacao = null"_s);
         },
         u"É necessário informar o layout e quantidade de etiquetas a ser impressa no programa "
         "\"Parâmetros Compra de Gado\" !"_s,
         QMessageBox::Warning},
        {"inactive layout",
         [this](auto&) {
             testDb.exec(u"update vorta_ven.layout_exp set ativo = 0 where id_layout_exp = 612"_s);
         },
         u"O Layout (612) encontra-se inativo! Por favor, verifique! "_s, QMessageBox::Critical},
        {"the layout finds no row",
         [this](auto&) {
             // Adds a condition no row meets in front of ORDER BY, so the statement stays valid
             // but comes back empty. The loop does not restore the statement, so this case has to
             // stay last.
             testDb.exec(
                 u"update vorta_ven.layout_exp set sql = replace(sql, 'ORDER BY', "
                 "'AND r.sexo = ''X'' ORDER BY') where id_layout_exp = 612"_s);
         },
         naoEncontrado, QMessageBox::Critical},
    };
    for (const Caso& c : casos) {
        // The cases share one database. This and the next statement undo what an earlier case did
        // to the parameters and to the layout's active flag.
        Parametros(kLayoutModelo, u"1"_s);
        testDb.exec(u"update vorta_ven.layout_exp set ativo = 1 where id_layout_exp = 612"_s);
        auto tela = Tela(portaImpressora);
        c.prepara(*tela);
        // Made after the case is prepared and just before the click, so that the one box counted
        // is the confirmation's answer.
        CaixasMensagem caixas;
        tela->B_Confirmar->click();
        ASSERT_EQ(caixas.caixas().size(), 1u) << c.nome << caixas.textos().join(u'|').toStdString();
        EXPECT_EQ(caixas.caixas()[0].texto, c.texto) << c.nome;
        EXPECT_EQ(caixas.caixas()[0].icone, c.icone) << c.nome;
    }
    // Checked once for all eight cases. The mark sent by AguardaRecebidos shows that the printer
    // was reachable and still got no label.
    EXPECT_TRUE(AguardaRecebidos().isEmpty());
    EXPECT_TRUE(mensagens.empty() && erros.isEmpty());
}

TEST_F(SegundaViaGarrao, TheTemplateLayoutPrintsThroughTheGeneratorOnlyThePiecesChosen) {
    struct Caso {
        QString pecas, bandas, quantidade;
        bool semOrigem;  // the statement returns no ORIGEM: the choice is ignored
        std::multiset<QString> esperadas;
    };
    const std::multiset<QString> todas = {u"1A"_s, u"2A"_s, u"3A"_s, u"1B"_s, u"2B"_s, u"3B"_s};
    // Expected labels are pieces times sides times copies: "12" with "B" and quantity 2 gives 2 x
    // 1 x 2 = 4. In the last case quantity 0 still means one copy, and with the choice ignored all
    // six labels come out once.
    const Caso casos[] = {
        {u"123"_s, u"AB"_s, u"1"_s, false, todas},
        {u"3"_s, u"A"_s, u"1"_s, false, {u"3A"_s}},
        {u"12"_s, u"B"_s, u"2"_s, false, {u"1B"_s, u"1B"_s, u"2B"_s, u"2B"_s}},
        {u"3"_s, u"A"_s, u"null"_s, false, {u"3A"_s}},  // no quantity: one copy
        {u"3"_s, u"A"_s, u"0"_s, true, todas},
    };
    // Kept so that each case starts from the layout's own statement and the renamed column of one
    // case does not reach another.
    const QString sqlOriginal = testDb.scalar(
        u"select sql from vorta_ven.layout_exp where "
        "id_layout_exp = 612"_s);
    for (const Caso& c : casos) {
        const auto nome = (c.pecas + c.bandas + c.quantidade).toStdString();
        Parametros(kLayoutModelo, c.quantidade);
        QString sql = sqlOriginal;
        // Renaming the result column is enough: the statement still returns the same rows, but
        // none of its columns is called ORIGEM.
        if (c.semOrigem) sql.replace(u"SELECT p.origem,"_s, u"SELECT p.origem AS peca_origem,"_s);
        // The $q$ quoting lets the statement carry its own single quotes unchanged.
        testDb.exec(
            u"update vorta_ven.layout_exp set sql = $q$%1$q$ where id_layout_exp = 612"_s.arg(sql));
        // The printer keeps the labels of earlier cases, so this count marks where the present
        // case's labels begin.
        const qsizetype antes = Recebidos().size();
        auto tela = Tela(portaImpressora);
        Escolhe(*tela, c.pecas, c.bandas);
        tela->B_Confirmar->click();
        const QList<QByteArray> recebidos = AguardaRecebidos().mid(antes);
        EXPECT_EQ(PecasImpressas(recebidos), c.esperadas) << nome;
        // Catches labels that PecasImpressas skipped for lack of the code, and guards the access
        // to recebidos[0] below.
        ASSERT_EQ(recebidos.size(), c.esperadas.size()) << nome;
        // The template of the layout, with the carcass's values.
        EXPECT_TRUE(recebidos[0].startsWith("^XA\n^CI28") &&
                    recebidos[0].contains("Sequência: 7") && recebidos[0].endsWith("^XZ"))
            << recebidos[0].toStdString();
    }
    // front() on an empty list is no problem here, since the streamed text is evaluated just when
    // the expectation fails.
    EXPECT_TRUE(mensagens.empty()) << mensagens.front().texto.toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(SegundaViaGarrao, ThePictureIsTheChoicesFirstLabelDrawnWithoutPrintingOrStoringIt) {
    Parametros(kLayoutModelo, u"1"_s);
    // The last print's choice stays in CLAUSULA_IN (the module's own session) until the next.
    TEscolhaGarrao anterior;
    // With these two off, what remains is the needle point on both sides. It is stored as key 1
    // with number 2 and key 2 with letters A and B, hence "1:2,2:A,2:B" below. No choice made on
    // the screen later in this test equals it, so an overwrite would show.
    anterior.traseiro = anterior.dianteiro = false;
    GravaEscolhaGarrao(anterior);
    // Read through the module's own connection and not through testDb, which would not see that
    // session's rows. Each row carries a number or a letter, and coalesce takes whichever is set.
    const auto escolhaGravada = [] {
        return DatabaseByName(kDataBase)
            .Execute(
                u"select string_agg(chave || ':' || coalesce(numero::text, caracter), ',' "
                "order by chave, numero, caracter) from vorta.clausula_in"_s)
            .text(0, 0);
    };
    const QString gravada = escolhaGravada();
    ASSERT_EQ(gravada, u"1:2,2:A,2:B"_s);

    auto tela = Tela(portaImpressora);
    TVisualizacaoEtiqueta* imagem = tela->VisualizacaoEtiqueta();
    const auto desenhada = [&] {
        return QTest::qWaitFor([&] { return !imagem->imagem().isNull(); }, 5000);
    };
    CaixasMensagem caixas;
    Escolhe(*tela, u"3"_s, u"A"_s);
    ASSERT_TRUE(desenhada()) << imagem->figura()->text().toStdString();
    EXPECT_TRUE(imagem->legenda()->isHidden()) << imagem->legenda()->text().toStdString();
    const QImage dianteiroA = imagem->imagem();
    Escolhe(*tela, u"1"_s, u"B"_s);
    // Waiting for a non-null picture would not do: the previous one may still be up and would
    // satisfy the wait at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return imagem->imagem() != dianteiroA; }, 5000));
    EXPECT_TRUE(AguardaRecebidos().isEmpty());
    EXPECT_EQ(escolhaGravada(), gravada);

    // Nothing to draw: a note in its place, never a message box.
    tela->edtSequencia()->SetValue(99);
    // The picture has to go away as well, or the operator would see a label that does not belong
    // to the sequence typed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return imagem->imagem().isNull(); }, 5000));
    EXPECT_TRUE(imagem->figura()->text().contains(u"Não foi encontrado dados"_s))
        << imagem->figura()->text().toStdString();
    // The sequence is still 99, yet the note must now ask for the date: a missing date is reported
    // before the carcass is looked up.
    tela->edtDataAbate()->clear();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return imagem->figura()->text().contains(u"Data do Abate"_s); }, 5000));
    EXPECT_TRUE(caixas.caixas().empty()) << caixas.textos().join(u'|').toStdString();

    // The picture is the label "&Confirmar" then prints.
    tela->edtDataAbate()->setText(DataParaTexto(ontem));
    tela->edtSequencia()->SetValue(kSequencia);
    Escolhe(*tela, u"3"_s, u"A"_s);
    // QImage compares contents, so going back to the same choice has to give the same pixels as
    // the first drawing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return imagem->imagem() == dianteiroA; }, 5000));
    tela->B_Confirmar->click();
    const QList<QByteArray> recebidos = AguardaRecebidos();
    ASSERT_EQ(recebidos.size(), 1);
    // The bytes the printer received are drawn again and compared with the preview, which ties the
    // picture to the real print and not to a second preview.
    EXPECT_EQ(TVisualizadorZpl().RenderizaEtiqueta(recebidos[0]).imagem, dianteiroA);
    EXPECT_TRUE(mensagens.empty() && erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(SegundaViaGarrao, TheFieldLayoutIsWrittenByTheScreenWithThePiecesChosen) {
    Parametros(kLayoutCampos, u"2"_s);
    auto tela = Tela(portaImpressora);
    Escolhe(*tela, u"1"_s, u"B"_s);
    tela->B_Confirmar->click();
    const QList<QByteArray> recebidos = AguardaRecebidos();
    ASSERT_EQ(recebidos.size(), 2) << (recebidos.isEmpty() ? "" : recebidos[0].toStdString());
    EXPECT_EQ(recebidos[0], LinhasCampos(1, u"B"_s));
    EXPECT_EQ(recebidos[1], LinhasCampos(1, u"B"_s));
    // The restricted statement must not outlive the print, or it could reach the next one made
    // from the same screen. The newer field layout is held to the same rule.
    EXPECT_TRUE(tela->segundaVia().TempSQL.isEmpty());
    EXPECT_EQ(tela->segundaVia().campo, 17);  // the layout's fields, once each
    // The layout's use is recorded.
    EXPECT_FALSE(testDb
                     .scalar(u"select data_utilizacao from vorta_ven.layout_exp "
                             "where id_layout_exp = 613"_s)
                     .isEmpty());
    EXPECT_TRUE(mensagens.empty() && erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(SegundaViaGarrao, ANewerFieldLayoutGoesToTheGeneratorWithTheChoice) {
    // Kind 2 is no template: the generator renders it as a field layout, from the statement
    // the screen restricted.
    testDb.exec(u"update vorta_ven.layout_exp set novo_layout = 2 where id_layout_exp = 613"_s);
    Parametros(kLayoutCampos, u"1"_s);
    auto tela = Tela(portaImpressora);
    Escolhe(*tela, u"3"_s, u"A"_s);
    tela->B_Confirmar->click();
    const QList<QByteArray> recebidos = AguardaRecebidos();
    ASSERT_EQ(recebidos.size(), 1) << (mensagens.empty() ? "" : mensagens[0].texto.toStdString());
    const QByteArray& etiqueta = recebidos[0];
    // LinhasCampos does not serve here, because the generator writes the same fields without line
    // breaks and without filling them out: "DIANTEIRO" is followed by a single blank where the
    // screen's own writing leaves eight.
    EXPECT_TRUE(etiqueta.startsWith("^XA^FO40,40^A0N,50,50^FDDIANTEIRO BANDA A^FS") &&
                etiqueta.contains("^FD" + kRastreio.toLatin1() + "A3^FS") &&
                etiqueta.endsWith("^XZ"))
        << etiqueta.toStdString();
    EXPECT_TRUE(tela->segundaVia().TempSQL.isEmpty());
    EXPECT_TRUE(mensagens.empty()) << mensagens.front().texto.toStdString();
}

TEST_F(SegundaViaGarrao, AFieldLayoutThatFailedLeavesNothingBehindForTheNextPrint) {
    Parametros(kLayoutCampos, u"1"_s);
    // Points one field of the layout at a column its statement does not return, so the label fails
    // while it is being put together.
    testDb.exec(
        u"update vorta_ven.layout_exp_campo set conteudo = 'SEM_COLUNA' "
        "where id_layout_exp_campo = 613024"_s);
    auto tela = Tela(portaImpressora);
    Escolhe(*tela, u"3"_s, u"A"_s);
    tela->B_Confirmar->click();
    // No wait is needed: the screen writes this kind of layout within the click, so the error has
    // been handed over by the time click() returns.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(u"SEM_COLUNA"_s)) << erros[0].toStdString();
    // Not even the fields that come before the bad one may reach the printer.
    EXPECT_TRUE(AguardaRecebidos().isEmpty());

    // The layout put right, the same screen prints the whole label.
    testDb.exec(
        u"update vorta_ven.layout_exp_campo set conteudo = 'BANDA' "
        "where id_layout_exp_campo = 613024"_s);
    tela->B_Confirmar->click();
    const QList<QByteArray> recebidos = AguardaRecebidos();
    // One whole label and nothing more: lines left over from the failed attempt would make this
    // text longer or add a second label.
    ASSERT_EQ(recebidos.size(), 1);
    EXPECT_EQ(recebidos[0], LinhasCampos(3, u"A"_s));
    // Still the one error of the first attempt; the second adds none.
    EXPECT_EQ(erros.size(), 1) << erros.join(u'|').toStdString();
}

TEST_F(SegundaViaGarrao, TheFieldLayoutWaitsForARunningJobWhileServingItsMessages) {
    // A job that cannot reach its printer shows a message for each copy on the main thread,
    // holding the generator lock while it waits there.
    Parametros(kLayoutModelo, u"2"_s);
    auto tela = Tela(PortaFechada());
    Escolhe(*tela, u"1"_s, u"A"_s);
    tela->B_Confirmar->click();
    std::mutex& trava = TravaGeradorEtiquetas().trava;
    QElapsedTimer relogio;
    relogio.start();
    // A failed try_lock means that the job holds the lock. The loop runs no events, so the job's
    // message cannot be answered yet and the job stays where it is, lock in hand, until the second
    // click. When the lock is free it is given back at once and the pause lets the job take it.
    for (;;) {
        ASSERT_LT(relogio.elapsed(), 10000) << "the job never took the lock";
        if (!trava.try_lock()) break;
        trava.unlock();
        QThread::msleep(1);
    }

    Parametros(kLayoutCampos, u"1"_s);
    tela->cmbPortaImpressora()->setEditText(portaImpressora);
    // This click needs the lock the job holds, and the job needs this thread to show its messages.
    // The wait inside the click has to go on serving them, or neither would get any further.
    tela->B_Confirmar->click();
    // Asserted straight after the click with no waiting: both copies' messages must have been
    // served inside it.
    ASSERT_EQ(mensagens.size(), 2u);
    for (const Mensagem& m : mensagens) {
        EXPECT_TRUE(m.texto.contains(u"Problemas ao abrir conexão com a porta"_s))
            << m.texto.toStdString();
        EXPECT_TRUE(m.naThreadPrincipal);
        EXPECT_EQ(m.recebidasAntes, 0);  // the field layout waited for the job
    }
    const QList<QByteArray> recebidos = AguardaRecebidos();
    // The first job's port is closed, so the single label can come from the field layout alone.
    ASSERT_EQ(recebidos.size(), 1);
    EXPECT_EQ(recebidos[0], LinhasCampos(1, u"A"_s));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(SegundaViaGarrao, AJobPrintsThePiecesChosenWhenItWasMade) {
    // Two copies to a closed port: each copy tried is told. Another choice (here none) stands in
    // CLAUSULA_IN by the time the job runs; the job still builds both copies of its own pieces.
    Parametros(kLayoutModelo, u"2"_s);
    auto tela = Tela(PortaFechada());
    Escolhe(*tela, u"1"_s, u"A"_s);
    {
        // Holding the lock keeps the job from building its labels until the stored choice has been
        // cleared. It works because the template path hands the job over without taking the lock
        // in the click; the field layout path would wait here for a lock its own thread holds.
        const std::lock_guard parado(TravaGeradorEtiquetas().trava);
        tela->B_Confirmar->click();
        LimpaClausulaIn(kChavePecasGarrao);
        LimpaClausulaIn(kChaveBandasGarrao);
    }
    QElapsedTimer relogio;
    relogio.start();
    // The job shows its messages on this thread, so events have to be run for them to arrive; a
    // plain sleep would leave the job waiting.
    while (mensagens.size() < 2 && relogio.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // One piece on one side in two copies gives two messages. A job that read its pieces from the
    // cleared table would not arrive at its own two labels.
    ASSERT_EQ(mensagens.size(), 2u);
    for (const Mensagem& m : mensagens)
        EXPECT_TRUE(m.texto.contains(u"Problemas ao abrir conexão com a porta"_s))
            << m.texto.toStdString();
}

TEST_F(SegundaViaGarrao, TheScreenOpensReadyAndKeepsItsPortBesideThePackagesPort) {
    // The packages' port is there before the screen first opens, so the test can show that it is
    // neither taken over as the screen's port nor lost on saving.
    GravaArquivo(Arquivo(u"PORT.INI"_s), "[PORTA] LPT2");
    struct Caso {
        QString salva;  // chosen and saved on closing
        QString reaberta;
        int item;
    };
    // `item` is the combo's index after reopening: COM2 is found in the list at 6, while a network
    // address is kept as free text at -1. GENERIC is written to the file but comes back as an
    // empty text.
    const Caso casos[] = {
        {u"COM2"_s, u"COM2"_s, 6},
        {u"tcp://10.0.0.9:9100"_s, u"tcp://10.0.0.9:9100"_s, -1},
        {u"GENERIC"_s, QString(), -1},  // not a port of this screen
    };
    {
        TF_PesagemGancheiraSegundaViaGarrao tela;
        tela.show();
        EXPECT_EQ(tela.windowTitle(), u"Impressão 2ª Via Etiqueta Garrão"_s);
        EXPECT_EQ(tela.B_Confirmar->text(), u"&Confirmar"_s);
        for (QCheckBox* c : {tela.chkTraserio(), tela.chkPontaAgulha(), tela.chkDianteiro(),
                             tela.chkBandaA(), tela.chkBandaB()})
            EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
        EXPECT_EQ(tela.cmbPortaImpressora()->currentText(), u"PRN"_s);  // nothing saved yet
        EXPECT_EQ(tela.cmbPortaImpressora()->count(), ItensPortaImpressoraEstacao().size());

        // Tab goes from the sequence to the slaughter date, then to the port: a date typed
        // after the sequence never lands in the port.
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        tela.edtSequencia()->setFocus();
        for (QWidget* proximo : {static_cast<QWidget*>(tela.edtDataAbate()),
                                 static_cast<QWidget*>(tela.cmbPortaImpressora())}) {
            // The key goes to whatever has the focus now, so the second round starts from where
            // the first Tab landed and the chain is followed as a user would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* foco = QApplication::focusWidget();
            // The focus may sit on an inner editor of the field, so a direct child of the expected
            // widget counts too.
            EXPECT_TRUE(foco == proximo || (foco && foco->parentWidget() == proximo))
                << (foco ? foco->objectName().toStdString() : "nothing");
        }
    }
    for (const Caso& c : casos) {
        {
            // This screen lives in its own block so that it has saved and is gone before the next
            // one reads the file.
            TF_PesagemGancheiraSegundaViaGarrao tela;
            tela.show();
            tela.cmbPortaImpressora()->setEditText(c.salva);
            tela.B_Sair->click();
        }
        TF_PesagemGancheiraSegundaViaGarrao tela;
        tela.show();
        EXPECT_EQ(tela.cmbPortaImpressora()->currentText(), c.reaberta) << c.salva.toStdString();
        EXPECT_EQ(tela.cmbPortaImpressora()->currentIndex(), c.item) << c.salva.toStdString();
        // The graphic packages' port stays the file's first line.
        EXPECT_EQ(LePortaGRF(), std::optional<QString>(u"LPT2"_s));
    }
    // The whole file is compared: three saves leave one section holding the last port, not three
    // sections, and the packages' line stays first.
    EXPECT_EQ(LeArquivo(Arquivo(u"PORT.INI"_s)),
              "[PORTA] LPT2\r\n[F_PesagemGancheiraSegundaViaGarrao]\r\nPORT=GENERIC\r\n");
}

namespace {

const char* kSenha = "Garrao#2026";

// Adds a real database role for the approver, since the login dialog is tried with a user name and
// password.
struct AprovacaoGarrao : SegundaViaGarrao {
    // Roles belong to the whole server and not to one database, so the process number keeps test
    // runs going on at the same time from dropping each other's role.
    QString papel = u"aprov_garrao_%1"_s.arg(QCoreApplication::applicationPid());

    void SetUp() override {
        SegundaViaGarrao::SetUp();
        // Clears a role left by an interrupted run that had the same process number; the create
        // below would fail on it.
        executaAdmin(u"drop role if exists %1"_s.arg(papel));
        executaAdmin(
            u"create role %1 login password '%2'"_s.arg(papel, QString::fromLatin1(kSenha)));
    }
    void TearDown() override {
        executaAdmin(u"drop role if exists %1"_s.arg(papel));
        SegundaViaGarrao::TearDown();
    }
    // Uses a short connection of its own to the postgres database, apart from the connections
    // under test, and closes it after each statement.
    static void executaAdmin(const QString& sql) {
        PGconn* admin = AdminConnect(u"postgres"_s);
        PQclear(PQexec(admin, sql.toUtf8().constData()));
        PQfinish(admin);
    }
};

}  // namespace

TEST_F(AprovacaoGarrao, OnlyAnApproverWithTheRightOpensTheScreen) {
    struct Caso {
        const char* nome;
        QString permite;  // the employee's right; empty: no employee row
        const char* senha;
        QString janela;  // what opens after the login; empty: nothing
    };
    const Caso casos[] = {
        {"right", u"1"_s, kSenha, u"TF_PesagemGancheiraSegundaViaGarrao"_s},
        {"no right", u"0"_s, kSenha, u"TF_MensagemPadrao"_s},
        {"no employee", QString(), kSenha, u"TF_MensagemPadrao"_s},
        {"login refused", u"1"_s, "errada", QString()},
    };
    for (const Caso& c : casos) {
        // The cases reuse employee 90, so the row goes first. A case with an empty right then
        // stays without an employee.
        testDb.exec(u"delete from vorta_rh.funcionario where id_funcionario = 90"_s);
        if (!c.permite.isEmpty())
            testDb.exec(
                u"insert into vorta_rh.funcionario (id_funcionario, nome, username, "
                "permite_impressao_2_via) values (90, 'APROVADOR', '%1', %2)"_s.arg(papel.toUpper(),
                                                                                    c.permite));
        std::optional<RespostaModal> seguinte;
        RespostaModal login([&](QWidget* w) {
            auto* dlg = qobject_cast<TF_VerificaSenha*>(w);
            ASSERT_TRUE(dlg);
            dlg->Usuario()->setText(papel.toUpper());
            QTest::keyClicks(dlg->Senha(), QString::fromLatin1(c.senha));
            // The order matters. Set up earlier, this second responder could catch the login
            // dialog itself; set up after Return, it would be too late, because that key opens the
            // next window.
            seguinte.emplace();
            QTest::keyClick(dlg->Senha(), Qt::Key_Return);
            if (dlg->isVisible()) dlg->SpeedButton1->click();  // refused: the operator cancels
        });
        AbreSegundaViaGarrao(nullptr);  // its windows are modal: all of them came and went
        ASSERT_TRUE(login.visto()) << c.nome;
        // A failed ASSERT in the responder above leaves just that function, not the test. An empty
        // `seguinte` shows here that the login was never filled in.
        ASSERT_TRUE(seguinte) << c.nome;
        if (c.janela.isEmpty()) {
            // Only the login's own refusal: no screen and no permission message.
            EXPECT_TRUE(!seguinte->visto() || seguinte->classe() != u"TF_MensagemPadrao"_s)
                << c.nome;
            continue;
        }
        EXPECT_EQ(seguinte->classe(), c.janela) << c.nome;
        if (c.janela == u"TF_MensagemPadrao"_s) {
            EXPECT_TRUE(seguinte->contem(
                u"Usuário sem permissão para emitir segunda via de etiqueta! Verifique as "
                "permissões no cadastro de funcionário!"_s))
                << c.nome << seguinte->texto().toStdString();
        }
    }
}
