// Pallet assembly on the demo plant: the pallet and box checks and the confirmation's single
// transaction through the rules (TMontagemPallet), and the screen with its serial reader played
// by the reader simulator on a pseudo-terminal.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "core/U_PastaTemporaria.h"
#include "devices/U_ParametrizacaoPeriferico.h"
#include "gancheira/U_PesagemGancheira.h"
#include "gancheira/U_PesagemGancheiraMontagemPallet.h"
#include "screens/GradeRodape.h"
#include "screens/NumEdit.h"
#include "screens/Painel.h"
#include "screens/U_ImpressaoEtiquetasMensagem.h"
#include "tests/devices/Auxiliares.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/Simuladores.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

// The demo's boxes (see db/demo/0080_montagem_pallet.sql).
const QString kPicanha = QStringLiteral("R90000001001");
// The constants hold the code as scanned. The leading letter is not part of numero_caixa, so this
// box is 90000002001 in the queries below.
const QString kContrafile = QStringLiteral("R90000002001");
const QString kAlcatra = QStringLiteral("R90000003001");
// This is id_endereco_almoxarifado 202. The check before confirming takes its chamber as 201,
// while the confirmed boxes record id_camara 3, so the two chamber numbers must not be mixed up.
constexpr double kRuaPallets = 202;  // chamber 03's pallet street (collective, 40 places)

// Expected notice for the panel's caption. The literals carry accented Portuguese, hence fromUtf8:
// reading them as Latin-1 would turn "não" into other characters and the comparisons would fail.
TAvisoMontagem painel(const char* texto) {
    return {TAvisoMontagem::Painel, QString::fromUtf8(texto)};
}
// The counterpart for notices shown in the label, so that an expectation states where the text
// appears as well as its words.
TAvisoMontagem rotulo(const char* texto) {
    return {TAvisoMontagem::Rotulo, QString::fromUtf8(texto)};
}

// Member order matters here: dm is declared after testDb, so it is destroyed first and its
// connection goes before the database object it was opened on. The original directory is recorded
// at construction, before SetUp changes it.
struct MontagemPalletTest : ::testing::Test {
    PastaPropria pasta;
    TestDatabase testDb{TestDatabase::Demo};
    TDataModule_Library dm;
    QString diretorio = QDir::currentPath();

    void SetUp() override {
        dm.Database1.Open(TestDatabase::conninfoFor(testDb.name()));
        AjustaSeparadores();
        QDir::setCurrent(pasta.caminho());
    }
    // The current directory belongs to the whole process. Restoring it here, before the members
    // are destroyed, keeps the process from standing inside the temporary folder as that goes, and
    // keeps the next fixture from recording it as its own starting point.
    void TearDown() override { QDir::setCurrent(diretorio); }

    // The workstation's serial reader played by the simulator, ending codes with CR LF.
    std::unique_ptr<Simulador> simulaLeitor() {
        // The port name comes from the same workstation settings the screen is configured by. The
        // next check states what the demo must provide: a reader of type "S".
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, NomeEstacao(), 0);
        EXPECT_EQ(p.TipoLeitor, QStringLiteral("S"));
        // The backslashes are escaped, so the program receives the four characters \r\n as its
        // argument, not two control characters.
        auto leitor = std::make_unique<Simulador>(
            kReaderSim, QStringList{QStringLiteral("--stop"), QStringLiteral("\\r\\n")});
        EXPECT_FALSE(leitor->dispositivo().isEmpty());
        // Maps the configured port name to the simulator's pseudo-terminal, so this has to happen
        // before a screen opens the port. The caller keeps the returned object alive; the tests
        // declare it before the screen, so the screen is destroyed first.
        DefineMapaPortas({{p.PortaComunicacaoLeitor, leitor->dispositivo()}});
        return leitor;
    }

    // The rules with a pallet read and the given boxes accepted.
    std::unique_ptr<TMontagemPallet> montagemCom(const QString& pallet, const QStringList& caixas) {
        // EXPECT is used throughout because this function returns a value, and GoogleTest's ASSERT
        // macros need a void function. The pallet is read before the boxes, since a box without a
        // chosen pallet is refused.
        auto m = std::make_unique<TMontagemPallet>(EmpresaAtual());
        EXPECT_EQ(m->LeEtiquetaPallet(pallet), std::nullopt);
        for (const QString& c : caixas)
            EXPECT_EQ(m->LeEtiquetaCaixa(c).resultado, TLeituraCaixa::Aceita) << qPrintable(c);
        return m;
    }
    // Pallet the box is on, as text, with "-" for none. The query does not tell apart rows that
    // share a number, so use it for numbers that occur once.
    QString pallet(const QString& numeroCaixa) {
        return testDb.scalar(
            QStringLiteral("select coalesce(id_pallet::text, '-') from vorta_pcp.lote_entrada "
                           "where numero_caixa = '%1'")
                .arg(numeroCaixa));
    }
    // Address and allocation state in one string, so a single comparison catches a half-made
    // change: "-/false" is a pallet with no address and no date, "202/true" one stored in the
    // street.
    QString alocacao(int idPallet) {
        return testDb.scalar(QStringLiteral("select coalesce(id_endereco_almoxarifado::text, '-') "
                                            "|| '/' || (data_alocacao is not null) "
                                            "from vorta_pcp.pallet where id_pallet = %1")
                                 .arg(idPallet));
    }
};

}  // namespace

TEST_F(MontagemPalletTest, EtiquetaDePallet) {
    struct Caso {
        const char* codigo;
        // No value means the label is accepted.
        std::optional<TAvisoMontagem> aviso;
    };
    // The cases show the order of the checks: first letter, then number, then existence, then
    // whether the pallet is already assembled. "P9001.5" gets past the numeric check and must end
    // as not found, not be cut down to pallet 9001. "E" is accepted as a first letter as well as
    // "P", and a space after the letter does no harm.
    const Caso casos[] = {
        {"X9001", rotulo("Etiqueta fora do Padrão de Pallet!\rA 1° posição deve ser \"P\" e foi "
                         "lido \"X\"")},
        {"PABC", rotulo("Etiqueta fora do Padrão de Pallet!\rO N° do Pallet lido \"ABC\" deve ser "
                        "numérico!")},
        {"P123456", painel("Pallet \"123456\" não encontrado!")},
        {"P9001.5", painel("Pallet \"9001.5\" não encontrado!")},
        {"P9003", painel("Operação não permitida! Etiqueta 9003 já está montada!")},
        {"E9002", std::nullopt},
        {"P 9001", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        TMontagemPallet m(EmpresaAtual());
        // A good pallet first: a refused label drops it.
        ASSERT_EQ(m.LeEtiquetaPallet(QStringLiteral("P9002")), std::nullopt);
        EXPECT_EQ(m.LeEtiquetaPallet(QString::fromUtf8(c.codigo)), c.aviso);
        // The box read tells what the label left behind. After a refusal the earlier P9002 must be
        // gone, so even a good box is turned away; after an acceptance the box goes in.
        const TLeituraCaixa caixa = m.LeEtiquetaCaixa(kPicanha);
        if (c.aviso) {
            EXPECT_EQ(m.PalletEscolhido(), std::nullopt);
            EXPECT_EQ(caixa.aviso, painel("É necessário primeiro indicar qual Etiqueta Pallet está "
                                          "sendo montada!"));
        } else {
            EXPECT_EQ(caixa.resultado, TLeituraCaixa::Aceita);
        }
    }
}

TEST_F(MontagemPalletTest, ConferenciaDasCaixas) {
    // A barcode setting whose box number lies beyond a 6-character code.
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.parametro_codigo_barras values (9, 6, 'CURTA');"
        "insert into vorta_pcp.item_parametro_codigo_barras values (9, 9, 'NUMERO_CAIXA', 2, 8);"));
    // P9001 has to be read before the update below: once a box points to the pallet, its label
    // would be refused as already assembled.
    auto m = montagemCom(QStringLiteral("P9001"), {kPicanha});
    // Put on the pallet being assembled since it was read (by another workstation).
    testDb.exec(
        QStringLiteral("update vorta_pcp.lote_entrada set id_pallet = 9001 "
                       "where numero_caixa = '90000003001'"));
    // An accepted or ignored code carries an empty notice.
    struct Caso {
        const char* codigo;
        TLeituraCaixa::Resultado resultado;
        TAvisoMontagem aviso;
    };
    // The cases share one assembly, so their order counts: kPicanha is repeated from the setup,
    // and the first case lists the box that the third reads again in lower case between spaces.
    // That third code gets the "not a box label" notice rather than "already read", so the form of
    // the code is judged before the duplicate. "R90000" has the six characters of the short
    // setting inserted above and is passed over silently, while "R9000", with five, is reported as
    // not found.
    const Caso casos[] = {
        {"R90000002001", TLeituraCaixa::Aceita, {}},
        {"R90000001001", TLeituraCaixa::Recusada, painel("Etiqueta já Lida neste Pallet!")},
        {" r90000002001 ", TLeituraCaixa::Recusada,
         painel("A etiqueta lida não é uma Etiqueta Garrão!")},
        {"R99999999001", TLeituraCaixa::Recusada, painel("Etiqueta não localizada!")},
        {"R9000", TLeituraCaixa::Recusada, painel("Etiqueta não localizada!")},
        {"X90000002001", TLeituraCaixa::Recusada,
         painel("A etiqueta lida não é uma Etiqueta Garrão!")},
        {"R90000005001", TLeituraCaixa::Recusada,
         rotulo("Esta Etiqueta pertence ao Pallet \"9003\" que já esta montado!")},
        {"R90000003001", TLeituraCaixa::Recusada,
         painel("Esta Etiqueta já pertence ao Pallet 9001!")},
        {"R90000004001", TLeituraCaixa::Recusada,
         painel("Esta etiqueta está expedida no sistema !")},
        {"R90000006001", TLeituraCaixa::Recusada,
         painel("Esta etiqueta está cancelada no sistema !")},
        {"R90000", TLeituraCaixa::Ignorada, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const TLeituraCaixa l = m->LeEtiquetaCaixa(QString::fromUtf8(c.codigo));
        EXPECT_EQ(l.resultado, c.resultado);
        EXPECT_EQ(l.aviso, c.aviso);
    }
    // Only the two good boxes are listed, with the pallet's type and their totals.
    ASSERT_EQ(m->Caixas().size(), 2U);
    // The list holds the number without the scanned letter, in reading order.
    EXPECT_EQ(m->Caixas()[0].numeroCaixa, QStringLiteral("90000001001"));
    EXPECT_EQ(m->Caixas()[1].numeroCaixa, QStringLiteral("90000002001"));
    EXPECT_EQ(m->Caixas()[1].tipo, QStringLiteral("Normal"));
    // The description is cut to 33 characters. The full text has 35, so the listed one ends in
    // "VÁC".
    EXPECT_EQ(m->Caixas()[1].produto,
              QStringLiteral("CONTRAFILÉ BOVINO RESFRIADO A VÁCUO").left(33));
    EXPECT_DOUBLE_EQ(m->TotalPecas(), 22);
    // 18.40 for the first box plus 21.75 for the second.
    EXPECT_DOUBLE_EQ(m->TotalPeso(), 40.15);
}

// A box number printed again after its first box was shipped: the box still in stock is the
// one read, not the shipped one.
TEST_F(MontagemPalletTest, CaixaRepetidaEAQueEstaEmEstoque) {
    // The shipped twin differs in weight (19.000 against 18.4) and carries an order item and the
    // shipped flag, so the checks below can tell which row was read.
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
        "peso, quantidade, id_item_pedido_lote, expedido) values (990001, '90000001001', 31, "
        "19.000, 12, 77, 1)"));
    // The row without an order item is the one in stock; its id is looked up rather than written
    // here.
    const QString emEstoque = testDb.scalar(
        QStringLiteral("select id_lote_entrada from vorta_pcp.lote_entrada where numero_caixa = "
                       "'90000001001' and id_item_pedido_lote is null"));
    TMontagemPallet m(EmpresaAtual());
    ASSERT_EQ(m.LeEtiquetaPallet(QStringLiteral("P9001")), std::nullopt);
    const TLeituraCaixa lida = m.LeEtiquetaCaixa(kPicanha);
    EXPECT_EQ(lida.resultado, TLeituraCaixa::Aceita) << qPrintable(lida.aviso.texto);
    ASSERT_EQ(m.Caixas().size(), 1U);
    // The cast to an integer gives the id in plain digits, to match the text the database returns.
    EXPECT_EQ(QString::number(static_cast<qint64>(m.Caixas()[0].idLoteEntrada)), emEstoque);
    EXPECT_DOUBLE_EQ(m.Caixas()[0].peso, 18.4);
}

TEST_F(MontagemPalletTest, ConfirmacaoGravaTudoOuNada) {
    auto m = montagemCom(QStringLiteral("P9002"), {kPicanha, kContrafile, kAlcatra});
    // The address check passes while the boxes are still free, so the refusal that follows can
    // come only from Confirma, which has to look at the boxes again.
    ASSERT_EQ(m->VerificaConfirmacao(201, kRuaPallets), std::nullopt);
    // Meanwhile another assembly took the third box: the whole confirmation is refused.
    testDb.exec(
        QStringLiteral("update vorta_pcp.lote_entrada set id_pallet = 9001 "
                       "where numero_caixa = '90000003001'"));
    try {
        m->Confirma(kRuaPallets);
        ADD_FAILURE() << "confirmed with a box of another pallet";
    } catch (const std::runtime_error& e) {
        // The exception text must carry both the cause, naming the other pallet, and the closing
        // statement that the operation was cancelled.
        const QString texto = QString::fromUtf8(e.what());
        EXPECT_TRUE(texto.contains(QStringLiteral("já pertence ao Pallet 9001")))
            << qPrintable(texto);
        EXPECT_TRUE(
            texto.contains(QStringLiteral("Problemas na inserção da Etiqueta.\r"
                                          "Processo Cancelado!\r\rOperação cancelada!")))
            << qPrintable(texto);
    }
    // The third box fails, yet the pallet and the first two boxes must also be as before: nothing
    // done ahead of the failure may remain.
    EXPECT_EQ(alocacao(9002), QStringLiteral("-/false"));
    EXPECT_EQ(pallet(QStringLiteral("90000001001")), QStringLiteral("-"));
    EXPECT_EQ(pallet(QStringLiteral("90000002001")), QStringLiteral("-"));
    // The failed confirmation must end its transaction, or the second attempt on this connection
    // would start inside the old one. The list is kept, so the operator can confirm again without
    // scanning the boxes anew.
    EXPECT_FALSE(dm.Database1.InTransaction());
    EXPECT_EQ(m->Caixas().size(), 3U);

    // Given back, the same list confirms: the pallet at the address, every box on it.
    testDb.exec(
        QStringLiteral("update vorta_pcp.lote_entrada set id_pallet = null "
                       "where numero_caixa = '90000003001'"));
    m->Confirma(kRuaPallets);
    EXPECT_EQ(alocacao(9002), QStringLiteral("202/true"));
    // The address and chamber are written on the boxes themselves, not just on the pallet.
    EXPECT_EQ(testDb.scalar(QStringLiteral(
                  "select string_agg(numero_caixa || ':' || id_endereco_almoxarifado || ':' || "
                  "id_camara, ',' order by numero_caixa) from vorta_pcp.lote_entrada "
                  "where id_pallet = 9002")),
              QStringLiteral("90000001001:202:3,90000002001:202:3,90000003001:202:3"));
    // Success empties the assembly. The same valid address is then refused for lack of a pallet,
    // which shows that confirming twice in a row cannot store anything.
    EXPECT_TRUE(m->Caixas().empty());
    EXPECT_EQ(m->PalletEscolhido(), std::nullopt);
    EXPECT_EQ(m->VerificaConfirmacao(201, kRuaPallets), painel("Pallet não informado!"));
    // The pallet now holds boxes: it cannot be assembled again.
    EXPECT_EQ(m->LeEtiquetaPallet(QStringLiteral("P9002")),
              painel("Operação não permitida! Etiqueta 9002 já está montada!"));
}

// Two layers are tested with one table. When a case has a notice, VerificaConfirmacao must give it
// and Confirma is not called; otherwise the check must pass and Confirma must throw with the given
// text. Either way the box and the pallet stay untouched.
TEST_F(MontagemPalletTest, EnderecoRecusado) {
    // A single tunnel place (203, chamber 301) and the pallet street (202, chamber 201), in the
    // states a confirmation must refuse; each case undoes its change.
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* desfaz;
        double camara, endereco;
        std::optional<TAvisoMontagem> aviso;  // before the transaction
        const char* erro;                     // of the server package otherwise
    };
    // Places pallet 9003 in the single place without setting the alocado flag itself. The check
    // before the transaction therefore lets the address through, and the refusal comes from
    // Confirma.
    const char* ocupa203 =
        "update vorta_pcp.pallet set id_endereco_almoxarifado = 203, data_alocacao = now() "
        "where id_pallet = 9003;";
    // Serves both cases on address 203, so it undoes both kinds of occupation: it moves 9003 back
    // to the street and clears the flag.
    const char* libera203 =
        "update vorta_pcp.pallet set id_endereco_almoxarifado = 202 where id_pallet = 9003;"
        "update vorta_mat.endereco_almoxarifado set alocado = 0 "
        "where id_endereco_almoxarifado = 203;";
    // Address 202 belongs to chamber 201, so asking for it with 301 finds nothing. In the last
    // case 9003 already stands in the street, so lowering its places from 40 to 1 leaves no room
    // for 9001.
    const Caso casos[] = {
        {"sem endereço", "", "", 0, 0, painel("Necessário informar o Endereço!"), ""},
        {"outra câmara", "", "", 301, kRuaPallets,
         painel("Endereço não encontrado ou não disponível!"), ""},
        {"outra empresa",
         "insert into vorta_fis.empresa (codigo_empresa, razao_social) values (2, 'OUTRA');"
         "update vorta_mat.almoxarifado set codigo_empresa = 2 where codigo_almoxarifado = 20;",
         "update vorta_mat.almoxarifado set codigo_empresa = 1 where codigo_almoxarifado = 20;",
         201, kRuaPallets, painel("O Endereço informado pertence a outra empresa!"), ""},
        {"único ocupado",
         "update vorta_mat.endereco_almoxarifado set alocado = 1 "
         "where id_endereco_almoxarifado = 203;",
         libera203, 301, 203, painel("Endereço informado já alocado!"), ""},
        {"único com outro pallet", ocupa203, libera203, 301, 203, std::nullopt, "já alocado!"},
        {"bloqueado",
         "update vorta_mat.endereco_almoxarifado set situacao = 'B' "
         "where id_endereco_almoxarifado = 202;",
         "update vorta_mat.endereco_almoxarifado set situacao = 'L' "
         "where id_endereco_almoxarifado = 202;",
         201, kRuaPallets, std::nullopt, "bloqueado!"},
        {"cheio",
         "update vorta_mat.endereco_almoxarifado set numero_posicoes = 1 "
         "where id_endereco_almoxarifado = 202;",
         "update vorta_mat.endereco_almoxarifado set numero_posicoes = 40 "
         "where id_endereco_almoxarifado = 202;",
         201, kRuaPallets, std::nullopt, "cheio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty string means there is nothing to prepare, and no statement is sent.
        if (*c.preparo) testDb.exec(QString::fromUtf8(c.preparo));
        // A fresh assembly for each case, created after the database change, so nothing carries
        // over from the case before.
        TMontagemPallet m(EmpresaAtual());
        ASSERT_EQ(m.LeEtiquetaPallet(QStringLiteral("P9001")), std::nullopt);
        ASSERT_EQ(m.LeEtiquetaCaixa(kPicanha).resultado, TLeituraCaixa::Aceita);
        EXPECT_EQ(m.VerificaConfirmacao(c.camara, c.endereco), c.aviso);
        if (!c.aviso) {
            try {
                m.Confirma(c.endereco);
                ADD_FAILURE() << "confirmed";
            } catch (const std::runtime_error& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.erro)))
                    << e.what();
            }
            // As with a box taken by another pallet, a refused address leaves the list ready for
            // another try.
            EXPECT_EQ(m.Caixas().size(), 1U);
        }
        // Checked before the undo step, while the refused state is still in place.
        EXPECT_EQ(pallet(QStringLiteral("90000001001")), QStringLiteral("-"));
        EXPECT_EQ(alocacao(9001), QStringLiteral("-/false"));
        if (*c.desfaz) testDb.exec(QString::fromUtf8(c.desfaz));
    }
}

// The screen with the workstation's serial reader: codes beginning with "P" go to the pallet
// field, the others to the box field; F5 confirms after the question.
TEST_F(MontagemPalletTest, TelaComLeitorSerial) {
    // The simulator is started and mapped before the screen exists, because the screen is expected
    // to have its port open once shown.
    const std::unique_ptr<Simulador> leitor = simulaLeitor();
    // The configured name, not the pseudo-terminal's path; it is compared with PORT.INI at the
    // end.
    const QString porta =
        CarregaParametrizacaoPeriferico(1, NomeEstacao(), 0).PortaComunicacaoLeitor;

    TF_PesagemGancheiraMontagemPallet tela;
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    // Key presses and focus checks further down need an active window, not just a visible one.
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Montagem Pallet Gancheira"));
    // Fatal on purpose: without an open port each later wait would just run out.
    ASSERT_TRUE(tela.ComPort3.Aberta());
    EXPECT_TRUE(tela.EdtCodBar()->isReadOnly());
    EXPECT_TRUE(tela.B_CodBarManual->isVisible());
    EXPECT_FALSE(tela.pnlCamara()->isVisible());  // the demo asks no chamber
    // The row count of this model is what the test watches to know that a box was taken in.
    QAbstractItemModel* grade = tela.grdEndPallet()->grade()->model();

    // Each code once, without its CR LF. The screen empties the port after each code (what was
    // scanned while it worked is dropped), so the codes come one after another, as scanned.
    leitor->envia(QByteArrayLiteral("P9001"));
    // The code arrives through the event loop, so the test waits for its effect. Waiting for the
    // pallet also keeps the first box from arriving before there is a pallet to put it on.
    ASSERT_TRUE(EsperaAte([&] { return tela.montagem()->v_id_pallet() == 9001; }));
    EXPECT_EQ(tela.edtPallet()->text(), QStringLiteral("P9001"));
    leitor->envia(kPicanha.toLatin1());
    ASSERT_TRUE(EsperaAte([&] { return grade->rowCount() == 1; }));
    leitor->envia(kContrafile.toLatin1());
    ASSERT_TRUE(EsperaAte([&] { return grade->rowCount() == 2; }));
    EXPECT_EQ(grade->index(0, 0).data().toString(), QStringLiteral("9001"));
    EXPECT_EQ(grade->index(1, 1).data().toString(), QStringLiteral("90000002001"));
    // Footers 4 and 5 hold the pieces and the weight, the same totals the rules give for these two
    // boxes in ConferenciaDasCaixas.
    EXPECT_EQ(tela.grdEndPallet()->rodape(4), QStringLiteral("22"));
    EXPECT_EQ(tela.grdEndPallet()->rodape(5), FormataNumero(40.15, 3, true));
    // The field is emptied after a code is taken, ready for the next one.
    EXPECT_TRUE(tela.EdtCodBar()->text().isEmpty());

    {
        // Set up before the code is sent, so that it is already waiting when the notice opens. The
        // inner block ends its life before the next dialogs appear.
        RespostaModal aviso;
        leitor->envia(kPicanha.toLatin1());
        ASSERT_TRUE(EsperaAte([&] { return aviso.visto(); }));
        EXPECT_TRUE(aviso.contem(QStringLiteral("Etiqueta já Lida neste Pallet!")))
            << qPrintable(aviso.texto());
        EXPECT_EQ(grade->rowCount(), 2);
    }

    // The address: its chamber comes with it.
    // Focus moves only inside the active window: the notice took the activation for a while.
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    // Keys go to whichever widget has the focus, as from a real keyboard, so this also shows that
    // the shortcut works from there.
    QTest::keyClick(tela.focusWidget(), Qt::Key_F6);
    ASSERT_TRUE(tela.nEdtEndereco()->hasFocus());
    QTest::keyClicks(tela.nEdtEndereco(), QStringLiteral("202"));
    QTest::keyClick(tela.nEdtEndereco(), Qt::Key_Return);
    ASSERT_TRUE(EsperaAte([&] { return !tela.lblEndereco()->text().isEmpty(); }));
    EXPECT_EQ(tela.lblEndereco()->text(), QStringLiteral("CÂMARA 03 - RUA B - PALLETS"));
    // The chamber field is filled from the address even though its panel is hidden.
    EXPECT_EQ(tela.nEdtCamara()->Value(), 201);

    // Two dialogs follow one another on a single key press. The responder for the second is
    // created inside the handler of the first, before Yes is clicked, because the closing notice
    // can open during that click. The optional is declared outside so that it outlives the
    // handler.
    std::optional<RespostaModal> concluido;
    RespostaModal pergunta([&](QWidget* w) {
        concluido.emplace();
        auto* caixa = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caixa, nullptr);
        caixa->button(QMessageBox::Yes)->click();
    });
    QTest::keyClick(tela.focusWidget(), Qt::Key_F5);
    // The optional is empty until the question has appeared, hence the test before it is used.
    ASSERT_TRUE(EsperaAte([&] { return concluido && concluido->visto(); }));
    EXPECT_TRUE(pergunta.contem(QStringLiteral("Deseja realmente Confirmar o processo?")));
    EXPECT_TRUE(concluido->contem(QStringLiteral("Processo de Entrada Concluído!")));
    EXPECT_EQ(pallet(QStringLiteral("90000001001")), QStringLiteral("9001"));
    EXPECT_EQ(pallet(QStringLiteral("90000002001")), QStringLiteral("9001"));
    EXPECT_EQ(alocacao(9001), QStringLiteral("202/true"));
    // After a confirmation the screen is ready for the next pallet: empty grid, zero total, and
    // the cursor back in the pallet field.
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_EQ(tela.grdEndPallet()->rodape(4), QStringLiteral("0"));
    EXPECT_TRUE(tela.edtPallet()->text().isEmpty());
    EXPECT_EQ(tela.focusWidget(), tela.edtPallet());
    EXPECT_EQ(tela.nEdtEndereco()->Value(), 202);  // kept for the next pallet

    // F8: the reader's settings dialog; the port opens again with them, and closing the screen
    // stores them in PORT.INI.
    RespostaModal configuracao([](QWidget* w) {
        auto* velocidade = w->findChild<QComboBox*>(QStringLiteral("cmbVelocidade"));
        ASSERT_NE(velocidade, nullptr);
        // If "19200" were missing, findText would give -1 and leave nothing selected; the baud
        // rate check below would then fail.
        velocidade->setCurrentIndex(velocidade->findText(QStringLiteral("19200")));
        qobject_cast<QDialog*>(w)->accept();
    });
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    QTest::keyClick(tela.focusWidget(), Qt::Key_F8);
    // Checked without waiting: the dialog has been opened and answered by the time keyClick
    // returns.
    EXPECT_TRUE(configuracao.visto());
    EXPECT_TRUE(tela.ComPort3.Aberta());
    // Read from the live port, which shows that the new speed is in use before it is stored.
    EXPECT_EQ(tela.ComPort3.Porta().baudRate(), 19200);
    tela.B_Sair->click();
    QSettings ini(QDir(PastaTemporaria()).filePath(QStringLiteral("PORT.INI")),
                  QSettings::IniFormat);
    // The stored port is the configured name, so the mapping to the simulator does not leak into
    // the settings.
    EXPECT_EQ(ini.value(QStringLiteral("ComPort3/Port")).toString(), porta);
    EXPECT_EQ(ini.value(QStringLiteral("ComPort3/BaudRate")).toString(), QStringLiteral("19200"));
}

// Every refusal reaches the operator whole and large, in the label or in the panel's caption (the
// other one empty and out of the way), and the notice closes with Enter or Space.
TEST_F(MontagemPalletTest, RecusaLegivelNaTela) {
    const std::unique_ptr<Simulador> leitor = simulaLeitor();
    TF_PesagemGancheiraMontagemPallet tela;
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    // A null excerpt marks a label that is accepted and opens no notice. The order matters: the
    // first box is refused because no pallet has been read, and P9001 comes before "X1" so that
    // this code reaches the check of the box label itself.
    const struct {
        const char* codigo;
        const char* trecho;
        bool noRotulo;
        Qt::Key tecla;
    } casos[] = {
        {"R90000001001", "É necessário primeiro indicar qual Etiqueta Pallet está sendo montada!",
         false, Qt::Key_Return},
        {"PABC", "O N° do Pallet lido \"ABC\" deve ser numérico!", true, Qt::Key_Space},
        {"P9001", nullptr, false, Qt::Key_Return},
        {"X1", "A etiqueta lida não é uma Etiqueta Garrão!", false, Qt::Key_Enter},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        if (!c.trecho) {
            // The packet handler is called directly, so the timing of the serial line plays no
            // part in this test.
            tela.ComDataPacketLeitorPacket(QString::fromLatin1(c.codigo));
            continue;
        }
        const QString trecho = QString::fromUtf8(c.trecho);
        // Starts at a value other than the expected 1, so a handler that stops early is noticed.
        int resultado = -1;
        RespostaModal aviso([&](QWidget* w) {
            auto* d = qobject_cast<TF_ImpressaoEtiquetasMensagem*>(w);
            ASSERT_NE(d, nullptr);
            QLabel* label = d->Label1();
            TPainel* painel = d->Panel1();
            if (c.noRotulo) {
                ASSERT_TRUE(label->isVisible());
                EXPECT_TRUE(label->text().contains(trecho)) << qPrintable(label->text());
                EXPECT_TRUE(painel->caption().isEmpty());
                EXPECT_GE(label->font().pointSizeF(), 16);
                // With word wrap, heightForWidth gives the height the text needs at the current
                // width; a lower label would cut off its last lines.
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
                EXPECT_TRUE(d->rect().contains(label->geometry()));
            } else {
                EXPECT_FALSE(label->isVisible());
                EXPECT_TRUE(painel->caption().contains(trecho)) << qPrintable(painel->caption());
                EXPECT_GE(painel->font().pointSizeF(), 16);
                const QRect area = painel->areaLegenda();
                // Measures the wrapped caption in a rectangle of the available width and ample
                // height. The result can be taller than the area when there are too many lines, or
                // wider when a single word does not fit, so both sides are compared.
                const QRect precisa = painel->fontMetrics().boundingRect(
                    QRect(0, 0, area.width(), 10000), Qt::AlignCenter | Qt::TextWordWrap,
                    painel->caption());
                EXPECT_GE(area.height(), precisa.height());
                EXPECT_GE(area.width(), precisa.width());
                // The caption stays clear of the buttons below it.
                EXPECT_LE(area.bottom(), d->SpeedButton1()->geometry().top());
            }
            // A refusal offers no second choice, so the other button stays hidden.
            EXPECT_FALSE(d->SpeedButton2()->isVisible());
            QTest::keyClick(d, c.tecla);
            // Copied while the dialog is at hand, for the check after the handler. The reject that
            // follows matters only if the key did not close the notice: it keeps a failing case
            // from waiting forever.
            resultado = d->resultado;
            if (d->isVisible()) d->reject();
        });
        tela.ComDataPacketLeitorPacket(QString::fromLatin1(c.codigo));
        ASSERT_TRUE(EsperaAte([&] { return aviso.visto(); }));
        EXPECT_EQ(resultado, 1);
    }
}

TEST_F(MontagemPalletTest, ListaPedeDataAntesDeMontar) {
    // The list opens the assembly screen, which uses the reader's port, so the simulator is needed
    // here too.
    const std::unique_ptr<Simulador> leitor = simulaLeitor();
    TF_PesagemGancheira lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    EXPECT_EQ(lista.btnMontarGancheira->text(), QStringLiteral("&Montar Gancheira"));
    // Clears the movement date, the condition under which the button must refuse to open the
    // assembly.
    lista.edtDataMovimento()->clear();
    {
        RespostaModal aviso;
        lista.btnMontarGancheira->click();
        EXPECT_TRUE(aviso.contem(QStringLiteral("Não é possível Montar Gancheira!")))
            << qPrintable(aviso.texto());
    }
    // With a date filled in, the same button must open the assembly screen. The handler checks its
    // title and closes it at once, since its behaviour is tested above.
    lista.edtDataMovimento()->setText(DataParaTexto(QDate::currentDate()));
    RespostaModal tela([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Montagem Pallet Gancheira"));
        qobject_cast<QDialog*>(w)->reject();
    });
    lista.btnMontarGancheira->click();
    EXPECT_TRUE(tela.visto());
}
