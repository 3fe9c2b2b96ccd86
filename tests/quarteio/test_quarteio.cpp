// The quarter weighing list on the demo plant, as the workstation's login sees it.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "quarteio/U_Quarteio.h"
#include "screens/ComboLookup.h"
#include "screens/GradeRodape.h"
#include "screens/estacao/U_RelatorioQuebra.h"
#include "tests/quarteio/RespostaEstacao.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TextoPdf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

namespace {

// Drives the quarter weighing list by clicks, keys and wheel, and checks what it shows against SQL
// run directly on the demo database. SetUp connects the application's data module before a screen
// is built; the tests then change the data through testDb and look at how the screen or its
// context responds. Modal windows hold up the call that opens them, so whatever answers them has
// to exist before the click or constructor that brings them up. The last two tests cover the
// shrink report, on screen and as PDF.
struct QuarteioTest : ::testing::Test {
    // Comes before dm on purpose: members are destroyed in reverse, so the data module goes before
    // the database it is connected to.
    TestDatabase testDb{TestDatabase::DemoComFaixas};
    TDataModule_Library dm;
    RespostaEstacao estacoes;  // "Pesagem" opens the station modally: closed at once here
    void SetUp() override {
        // The workstation's login, over TCP as on the floor.
        dm.Database1.Open(TestDatabase::conninfoFor(testDb.name()));
        AjustaSeparadores();
    }
    // Opens the list as Ex_F_Quarteio does and runs `faz` while it is open.
    void comLista(const std::function<void(TF_Quarteio&)>& faz) {
        TF_Quarteio tela;
        tela.show();
        // When the window does not appear, the ASSERT leaves this helper without calling `faz`. A
        // failed ASSERT inside `faz` likewise ends `faz` alone, and the test goes on after
        // comLista().
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
        faz(tela);
    }
    // The expected figure, worked out apart from the screen's own query. `onde` is appended after
    // "and", so it must be a complete condition on alias q; with no rows the sum is 0, not null.
    double somaBanco(const QString& onde) {
        return testDb
            .scalar(QStringLiteral("select coalesce(sum(q.peso), 0) from vorta_pcp.quarteio q "
                                   "where q.origem = 'Q' and q.id_linha_producao = 1 and "
                                   "q.data_movimentacao::date = current_date and ") +
                    onde)
            .toDouble();
    }
};

}  // namespace

TEST_F(QuarteioTest, OpensOnTheDefaultLineAndTodayWithTotalsPerProduct) {
    comLista([&](TF_Quarteio& tela) {
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Pesagem do Quarteio"));
        EXPECT_EQ(tela.cmbLinha()->currentText(), QStringLiteral("TENDAL - QUARTEIO BOVINO"));
        EXPECT_EQ(tela.Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger(), 1);
        EXPECT_EQ(tela.DataMovimento(), QDate::currentDate());
        EXPECT_FALSE(
            tela.contexto().parametroBalanca.vazio());  // the demo workstation has its scale
        EXPECT_EQ(tela.Parametro(QStringLiteral("LIMITE_TEMPO_ESTORNO_ETIQUETA")).isNull(), false);

        QAbstractItemModel* m = tela.grdQuarteio()->grade()->model();
        // One row would leave the sort check at the end with nothing to compare.
        ASSERT_GT(m->rowCount(), 1);
        double liquido = 0;
        // UserRole gives the number behind the cell, so the sum does not depend on how the text is
        // formatted.
        for (int r = 0; r < m->rowCount(); ++r)
            liquido += m->index(r, 4).data(Qt::UserRole).toDouble();
        const double ativos = somaBanco(QStringLiteral("q.data_estorno is null"));
        // The margin is half of the third decimal, enough for the rounding of a sum of doubles and
        // too little to hide a difference of 0.001.
        EXPECT_NEAR(liquido, ativos, 0.0005);
        EXPECT_GT(somaBanco(QStringLiteral("q.data_estorno is not null")),
                  0);  // there is a reversal to leave out
        // The footer is compared as text, so its format is checked along with the total.
        EXPECT_EQ(tela.grdQuarteio()->rodape(4), FormataNumero(ativos, 3, true));
        // Sorted by description.
        for (int r = 1; r < m->rowCount(); ++r)
            EXPECT_LE(m->index(r - 1, 1).data().toString(), m->index(r, 1).data().toString());
    });
}

TEST_F(QuarteioTest, AWorkstationWithoutScaleSettingsIsToldOnEverySearch) {
    // The name has to be in place before the screen is built and shown, and is taken away straight
    // after so that later tests in this process do not inherit it.
    qputenv("ClientName", "BALANCA-SEM-CADASTRO");
    // Stands before the screen because the message comes up while the screen is being built or
    // shown, and it would wait for an answer.
    RespostaModal aviso;
    TF_Quarteio tela;
    tela.show();
    qunsetenv("ClientName");
    ASSERT_TRUE(aviso.visto());
    EXPECT_TRUE(
        aviso.contem(QStringLiteral("Terminal: BALANCA-SEM-CADASTRO. É necessário parametrizar a "
                                    "Balança / Leitor para esta estação!")));
    EXPECT_GT(tela.grdQuarteio()->grade()->model()->rowCount(), 0);  // the list still works
}

TEST_F(QuarteioTest, PesagemNeedsADateAndFindsTheLinesActiveOrder) {
    comLista([&](TF_Quarteio& tela) {
        // An empty date stops the weighing before an order is looked for: the context stays
        // inactive and the focus goes to the field to be filled in.
        tela.edtDataMovimento()->clear();
        EXPECT_EQ(tela.edtDataMovimento()->displayText(), TF_Quarteio::kDataVazia);
        RespostaModal semData;
        tela.btnPesagem->click();
        EXPECT_TRUE(semData.contem(
            QStringLiteral("Não é possível iniciar a pesagem! \nInforme uma Data de Movimento!")));
        EXPECT_FALSE(tela.contexto().ativa);
        EXPECT_EQ(tela.focusWidget(), tela.edtDataMovimento());

        // With the date back, the same button finds order 1004 and copies its family into the
        // context the station works with.
        tela.edtDataMovimento()->setText(DataParaTexto(QDate::currentDate()));
        tela.btnPesagem->click();
        EXPECT_TRUE(tela.contexto().ativa);
        EXPECT_EQ(tela.contexto().id_tabela_pcp, 1004);
        EXPECT_EQ(tela.contexto().id_familia, 4);
        EXPECT_EQ(tela.contexto().descricao_familia, QStringLiteral("QUARTEIO BOVINO"));

        // Two running orders on the line: the one of first priority, then the oldest.
        testDb.exec(QStringLiteral(
            "insert into vorta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, origem, "
            "situacao, id_linha_producao, id_familia, prioridade) "
            "values (1009, 1, 'Urgente', 'T', 'A', 1, 4, 0), (1010, 1, 'Outra', 'T', 'A', 1, 4, 0);"
            "insert into vorta_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, "
            "data_inicio) "
            "values (1010, 'A', localtimestamp), (1009, 'A', localtimestamp)"));
        // Both new orders have priority 0 and the same start time, and the history rows go in with
        // 1010 first, so 1009 is not chosen by the order of entry there. The second click shows
        // that the choice is repeatable.
        for (int vez = 0; vez < 2; ++vez) {
            tela.btnPesagem->click();
            EXPECT_EQ(tela.contexto().id_tabela_pcp, 1009);
        }

        // No running order: the message, and the station would open locked.
        testDb.exec(QStringLiteral(
            "update vorta_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp"));
        // The update above ends the history of all orders, 1004 included, so the line has none
        // running.
        RespostaModal semOrdem;
        tela.btnPesagem->click();
        EXPECT_TRUE(semOrdem.contem(
            QStringLiteral("Não é possível iniciar a pesagem! \nNão existe Ordem de Produção "
                           "Tendal ativa  para a linha 1 - TENDAL - QUARTEIO BOVINO !")))
            << semOrdem.texto().toStdString();
        // The context must not keep 1009 from the click before, or the station would open on an
        // order that has ended.
        EXPECT_FALSE(tela.contexto().ativa);
        EXPECT_EQ(tela.contexto().id_tabela_pcp, 0);
        // Every click with a date opened a station of its own, the locked one too.
        EXPECT_EQ(estacoes.vezes(), 4);
        EXPECT_TRUE(estacoes.inesperadas().isEmpty())
            << qPrintable(estacoes.inesperadas().join(u','));
    });
}

TEST_F(QuarteioTest, CarregarGrfPassesTheQuarterLayoutUnderKey99) {
    // Gives the number of rows under key 99 and the highest layout among them. Without a "group
    // by" the query returns one row even when the key is empty, so it can be read after the
    // clearing too.
    auto chave99 = [] {
        TQuery q(
            kDataBase,
            QStringLiteral(
                "select count(*) n, max(numero) layout from vorta.clausula_in where chave = 99"));
        q.open();
        return std::make_pair(q.field(QStringLiteral("N")).asInteger(),
                              q.field(QStringLiteral("LAYOUT")).asFloat());
    };
    comLista([&](TF_Quarteio& tela) {
        // The package screen opens on the layouts of key 99, which it clears when it closes.
        std::pair<qlonglong, double> lida{};
        // Runs while the package window is open, which is when key 99 holds its row; `lida`
        // carries the values out to the checks below. The click on B_Sair ends the window and lets
        // the click on the list's button return.
        RespostaModal pacotes([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Selecionar Pacotes GRF"));
            lida = chave99();
            w->findChild<QToolButton*>(QStringLiteral("B_Sair"))->click();
        });
        tela.B_CarregarGRF->click();
        ASSERT_TRUE(pacotes.visto());
        // `lida` starts at zero, so this also fails if the window never ran the handler.
        EXPECT_EQ(lida.first, 1);
        EXPECT_EQ(lida.second, tela.Parametro(QStringLiteral("LAYOUT_QUARTEIO")).toDouble());
        EXPECT_EQ(chave99().first, 0);
    });
}

TEST_F(QuarteioTest, AnotherStockControlVersionClosesTheScreen) {
    // Changed before the screen is built, since the constructor is what checks the version: the
    // message is expected right after it.
    testDb.exec(QStringLiteral("update vorta.config_vorta set versao_controle_estoque = 1"));
    RespostaModal erro;
    TF_Quarteio tela;
    EXPECT_TRUE(erro.contem(QStringLiteral(
        "Operação não permitida para Versão de Controle de Estoque diferente de 2!")));
    RespostaModal nada;
    // Without the posted close, exec() would hold the test here.
    tela.exec();  // returns at once: the close was posted
    EXPECT_FALSE(tela.isVisible());
}

TEST_F(QuarteioTest, EveryChangeOfTheLineShownMovesTheLineSearchedAndWeighedOn) {
    // Two more quartering lines of the workstation's user, one before and one after the default
    // line by description.
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, "
        "ativa, tipo_processo, codigo_fabrica, codigo_almoxarifado_producao, "
        "id_endereco_almoxarifado, dias_limite_data_abate, desativar_controle_pc_produz) values "
        "(3, 1, 'CORTES - TENDAL 2', 1, 'T', '1', 10, 101, 3, 0), "
        "(4, 1, 'TENDAL - QUARTEIO SUINO', 1, 'T', '1', 10, 101, 3, 0);"
        "insert into vorta_pcp.usuario_linha_producao (id_linha_producao, usuario) "
        "select v.linha, u.usuario from vorta_pcp.usuario_linha_producao u, "
        "(values (3), (4)) v(linha) where u.id_linha_producao = 1"));
    comLista([&](TF_Quarteio& tela) {
        TComboLookup* combo = tela.cmbLinha();
        ASSERT_EQ(combo->count(), 3);
        auto linha = [&] {
            return tela.Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger();
        };
        ASSERT_EQ(linha(), 1);
        // Sends the wheel event straight to the combo, at its centre. 120 is one notch of the
        // wheel, and a negative value turns it down, to the next item.
        auto roda = [&](int passo) {
            const QPointF dentro = QRectF(combo->rect()).center();
            QWheelEvent evento(dentro, combo->mapToGlobal(dentro), QPoint(), QPoint(0, passo),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &evento);
        };
        combo->setFocus();
        struct Passo {
            const char* como;
            std::function<void()> faz;
            int linha;
        };
        // The steps build on each other, so their order matters. By description the lines stand as
        // 3, 1, 4: from 1 the arrow goes down to 4 and back up to 1, "c" jumps to CORTES (3), and
        // two notches of the wheel pass 1 and end on 4, the line the checks after the loop rely
        // on.
        const Passo passos[] = {
            {"arrow down", [&] { QTest::keyClick(combo, Qt::Key_Down); }, 4},
            {"arrow up", [&] { QTest::keyClick(combo, Qt::Key_Up); }, 1},
            {"typing", [&] { QTest::keyClicks(combo, QStringLiteral("c")); }, 3},
            {"wheel down", [&] { roda(-120); }, 1},
            {"wheel down", [&] { roda(-120); }, 4},
        };
        // Checks both sides after each step: the key the combo shows and the row Q_Linha stands
        // on. If they part, the operator sees one line and weighs on another.
        for (const Passo& p : passos) {
            p.faz();
            EXPECT_EQ(combo->Chave().toInt(), p.linha) << p.como;
            EXPECT_EQ(linha(), p.linha) << p.como;
        }

        // The search and the order of the station go by the line shown, which has neither
        // weighings nor a running order.
        ASSERT_GT(tela.grdQuarteio()->grade()->model()->rowCount(), 0);
        // The grid still held rows just before this, so changing the line alone does not empty it;
        // the search does.
        tela.B_Localiza->click();
        EXPECT_EQ(tela.grdQuarteio()->grade()->model()->rowCount(), 0);
        RespostaModal semOrdem;
        tela.btnPesagem->click();
        EXPECT_TRUE(semOrdem.contem(QStringLiteral("para a linha 4 - TENDAL - QUARTEIO SUINO !")))
            << semOrdem.texto().toStdString();
    });
}

// "&Quebra" opens the shrink report of the chosen line and date. Today the demo weighed all six
// pieces of yesterday's carcasses 1-6 on line 1; bull 4000401's side A hind quarter is made 30 %
// heavier here, out of its range.
TEST_F(QuarteioTest, QuebraAbreORelatorioDaLinhaEDoDia) {
    testDb.exec(QStringLiteral(
        "update vorta_pcp.quarteio set peso = peso * 1.3 where id_registro_abate = 4000401 "
        "and banda = 1 and tipo_peca = 1 and data_estorno is null"));
    comLista([&](TF_Quarteio& tela) {
        // Starts at -1 because 0 is a valid result: incomplete sides are expected to be 0, and a
        // handler that never ran must not look like that.
        int linhasResumo = -1;
        QString carcacas, bandas, completas;
        int foraDaFaixa = -1;
        int incompletas = -1;
        // The report exists just while its window is open, so the handler copies the figures out
        // and closes it. The ASSERT in here leaves the handler, not the test.
        RespostaModal relatorio([&](QWidget* w) {
            auto* r = qobject_cast<TF_RelatorioQuebra*>(w);
            ASSERT_NE(r, nullptr);
            linhasResumo = r->grdResumo()->rowCount();
            // item(0, ...) is null in an empty table, so the texts are read after a row is known
            // to be there.
            if (linhasResumo > 0) {
                carcacas = r->grdResumo()->item(0, 1)->text();
                bandas = r->grdResumo()->item(0, 3)->text();
                completas = r->grdResumo()->item(0, 2)->text();  // carcasses
            }
            foraDaFaixa = r->grdForaDaFaixa()->rowCount();
            incompletas = r->grdIncompletas()->rowCount();
            r->reject();
        });
        tela.btnQuebra->click();
        ASSERT_TRUE(relatorio.visto());
        EXPECT_EQ(relatorio.titulo(), QStringLiteral("Quebra de Resfriamento"));
        EXPECT_TRUE(relatorio.contem(QStringLiteral("Linha: TENDAL - QUARTEIO BOVINO")));
        // One line and one day make one row: 6 carcasses of 2 sides each are 12 sides, all 6
        // carcasses complete.
        EXPECT_EQ(linhasResumo, 1);
        EXPECT_EQ(carcacas, QStringLiteral("6"));
        EXPECT_EQ(bandas, QStringLiteral("12"));
        EXPECT_EQ(completas, QStringLiteral("6"));
        // One weight was changed and three rows come back: the side is judged as a whole and
        // listed piece by piece.
        EXPECT_EQ(foraDaFaixa, 3);  // 4000401 A with its three pieces
        EXPECT_EQ(incompletas, 0);
    });
}

TEST_F(QuarteioTest, ORelatorioDeQuebraImprimeEmPdf) {
    // Prepares one case for each list before the report is built: a side 1 with a piece 30 %
    // heavier (50 kg becomes 65), and a side 2 left with two of its three pieces by a reversal.
    testDb.exec(QStringLiteral(
        "update vorta_pcp.quarteio set peso = peso * 1.3 where id_registro_abate = 4000401 "
        "and banda = 1 and tipo_peca = 1 and data_estorno is null;"
        "update vorta_pcp.quarteio set data_estorno = localtimestamp where id_registro_abate = "
        "4000402 and banda = 2 and tipo_peca = 2 and data_estorno is null"));
    TF_RelatorioQuebra tela(1, QStringLiteral("TENDAL - QUARTEIO BOVINO"), QDate::currentDate(),
                            QDate::currentDate());
    // Imprime() draws on the printer it is given, so the report is printed here without its window
    // being shown; the checks then search the text taken from the PDF.
    const QString conteudo = TextoPdf([&](QPrinter& pdf) { tela.Imprime(pdf); });
    ASSERT_FALSE(conteudo.isEmpty());
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Quebra de Resfriamento")))
        << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Linha: TENDAL - QUARTEIO BOVINO")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Bandas fora da faixa esperada")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("4000401")));
    // 4000402's side B lost its needle point: listed as incomplete with what it lacks.
    EXPECT_TRUE(conteudo.contains(QStringLiteral("4000402")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Ponta de Agulha")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Pag.: 1")));
}
