// The hook-rack list and station on the demo plant, with the workstation's scale and reader
// played by the simulators on pseudo-terminals.

#include "gancheira/U_PesagemGancheira.h"
#include "gancheira/U_PesagemGancheiraDetalhe.h"
#include "screens/ComboLookup.h"
#include "screens/GradeRodape.h"
#include "screens/Lampada.h"
#include "screens/NumEdit.h"
#include "tests/support/RespostaEstacaoDe.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TeclasDialogo.h"
#include "tests/support/TelaEstacaoDemo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

using RespostaGancheira = RespostaEstacaoDe<TF_PesagemGancheiraDetalhe>;

// Yesterday's carcass 7, side A, its needle point: waiting for the hook rack.
const QString kPonta7 = QStringLiteral("R0000004000407A2");

// The list opens the station itself: `estacao` stays empty.
using PesagemGancheiraTest = TelaEstacaoDemo<>;

}  // namespace

TEST_F(PesagemGancheiraTest, ListaAgrupaPorOrdemEAbreAEstacaoDoTendal) {
    TF_PesagemGancheira lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Pesagem Gancheira"));
    // Today's hook rack of the demo: carcass 6's needle points, under the quartering order.
    QAbstractItemModel* m = lista.grdQuarteio()->grade()->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("OP"));
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("1004"));
    EXPECT_EQ(m->index(0, 1).data().toString(),
              testDb.scalar(QStringLiteral(
                  "select distinct p.codigo_produto from vorta_pcp.quarteio q "
                  "join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
                  "where q.origem = 'G' and q.data_estorno is null")));
    EXPECT_EQ(m->index(0, 3).data().toString(), QStringLiteral("2"));  // a piece count

    // The station opens without a message (one would be noted as unanswered).
    RespostaGancheira resposta([&](TF_PesagemGancheiraDetalhe& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Detalhes da Pesagem Gancheira"));
        EXPECT_EQ(e.txtOrdemProducao()->text(), QStringLiteral("1004"));
        EXPECT_EQ(e.chkManual()->text(), QStringLiteral("<F7>&Manual ID"));
        EXPECT_EQ(e.lblContador()->text(), QStringLiteral("0"));
        EXPECT_TRUE(e.lblPallet()->text().isEmpty());
        // The day's hook racks (master) and the labels of the current one (detail).
        QAbstractItemModel* pallets = e.grdPesagemQuarteioPallet()->grade()->model();
        ASSERT_GE(pallets->rowCount(), 1);
        const QString pallet = pallets->index(0, 0).data().toString();
        QTableView* etiquetas = e.grdPesagemQuarteioEtiquetas();
        int visiveis = 0;
        for (int r = 0; r < etiquetas->model()->rowCount(); ++r)
            if (!etiquetas->isRowHidden(r)) ++visiveis;
        EXPECT_EQ(QString::number(visiveis), pallets->index(0, 1).data().toString());
        EXPECT_EQ(e.ValorLinhaGrade(QStringLiteral("PALLET")).toString(), pallet);
    });
    lista.btnPesagem->click();
    EXPECT_EQ(resposta.vezes(), 1);
    EXPECT_TRUE(resposta.inesperadas().isEmpty()) << qPrintable(resposta.inesperadas().join(u','));
}

// A line without a running order, and a login without lines: each is told so and no station
// opens (the second case runs on the first one's data).
TEST_F(PesagemGancheiraTest, SemOrdemOuSemLinhaNenhumaEstacaoAbre) {
    const struct {
        const char* sql;
        const char* aviso;
    } casos[] = {
        {"update vorta_pcp.historico_horas_tabela_pcp set data_fim = now() "
         "where id_tabela_pcp = 1004",
         "Não existe Ordem de Produção Tendal ativa  para a linha 1 !"},
        {"delete from vorta_pcp.usuario_linha_producao",
         "Nenhuma Linha de Produção liberada para o usuário!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        testDb.exec(QString::fromUtf8(c.sql));
        TF_PesagemGancheira lista;
        lista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
        RespostaGancheira resposta;
        RespostaModal aviso;
        lista.btnPesagem->click();
        ASSERT_TRUE(EsperaAte([&] { return aviso.visto(); }));
        EXPECT_TRUE(aviso.contem(QString::fromUtf8(c.aviso))) << qPrintable(aviso.texto());
        EXPECT_EQ(resposta.vezes(), 0);
    }
}

TEST_F(PesagemGancheiraTest, LeitorTecladoEBalancaLevamAPecaAteOBotaoAceso) {
    TF_PesagemGancheira lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    RespostaGancheira resposta([&](TF_PesagemGancheiraDetalhe& e) {
        tecla(e, Qt::Key_F1);
        ASSERT_EQ(e.btnAbrirPesagem->text(), QStringLiteral("F1-E&ncerrar Pesagem"));
        EXPECT_EQ(e.txtTara()->text(), QStringLiteral("0.000"));

        // F6: a new hook rack, its pallet number from the sequence and no pieces yet.
        tecla(e, Qt::Key_F6);
        EXPECT_FALSE(e.lblPallet()->text().isEmpty());
        EXPECT_EQ(e.lblContador()->text(), QStringLiteral("0"));

        // The reader's needle point: the carcass shown and the hook-rack product proposed.
        leitor->envia(kPonta7.toLatin1());
        ASSERT_TRUE(EsperaAte([&] { return e.edtProduto()->text() == QStringLiteral("2005"); }))
            << qPrintable(e.edtManualID()->text());
        EXPECT_EQ(e.txtTipo()->text(), QStringLiteral("Ponta de Agulha"));
        EXPECT_EQ(e.edtManualID()->text(), kPonta7);
        const double tara = e.edtTara()->Value();
        EXPECT_GT(tara, 0);

        // The rack on the scale, then the piece hung on it: the panel shows the piece alone
        // and the lamp lights once it is stable.
        balanca->envia("settle 40 100");
        ASSERT_TRUE(EsperaAte([&] { return e.LedConfirma()->Ligada(); }))
            << qPrintable(e.txtPesoBruto()->text());
        EXPECT_EQ(e.txtPesoBruto()->text(), QStringLiteral("40.000"));
        EXPECT_NEAR(e.txtPesoLiquido()->text().toDouble(), 40 - tara, 0.0005);
        EXPECT_TRUE(e.btnConfirma()->isEnabled());

        // F7 goes back to the label field.
        tecla(e, Qt::Key_F7);
        EXPECT_EQ(e.focusWidget(), e.edtManualID());

        // F5 stores the piece on the rack's pallet: its label row is the detail's current one
        // under the rack's pallet, the counter goes up and the waiting message comes back.
        RespostaModal nenhum;
        tecla(e, Qt::Key_F5);
        ASSERT_FALSE(nenhum.visto()) << qPrintable(nenhum.texto());
        EXPECT_EQ(e.lblContador()->text(), QStringLiteral("1"));
        EXPECT_FALSE(e.LedConfirma()->Ligada());
        EXPECT_TRUE(e.tmMensagem()->isActive());
        const QString pallet = e.lblPallet()->text();
        EXPECT_EQ(e.ValorLinhaPallet(QStringLiteral("ID_PALLET")).toString(), pallet);
        EXPECT_EQ(e.ValorLinhaGrade(QStringLiteral("ETIQUETA")).toString(),
                  testDb.scalar(QStringLiteral("select l.numero_caixa from vorta_pcp.lote_entrada "
                                               "l where l.id_pallet = %1")
                                    .arg(pallet)));

        // The next needle point hung on the rack weighs the difference.
        leitor->envia(QByteArrayLiteral("R0000004000407B2"));
        ASSERT_TRUE(EsperaAte([&] { return e.edtManualID()->text().endsWith(u"B2"); }));
        balanca->envia("settle 65 100");
        ASSERT_TRUE(EsperaAte([&] { return e.LedConfirma()->Ligada(); }))
            << qPrintable(e.txtPesoBruto()->text());
        EXPECT_EQ(e.txtPesoLiquido()->text(), QStringLiteral("25.000"));
        tecla(e, Qt::Key_F5);
        EXPECT_EQ(e.lblContador()->text(), QStringLiteral("2"));
        EXPECT_EQ(testDb.scalar(QStringLiteral("select string_agg(peso::text, '|' order by "
                                               "id_quarteio) from vorta_pcp.quarteio where "
                                               "id_pallet = %1")
                                    .arg(pallet)),
                  QStringLiteral("%1|25.000").arg(40 - tara, 0, 'f', 3));
    });
    lista.btnPesagem->click();
    EXPECT_EQ(resposta.vezes(), 1);
    EXPECT_TRUE(resposta.inesperadas().isEmpty()) << qPrintable(resposta.inesperadas().join(u','));
}

// The hook-rack list reads the production parameters of the chosen line's company, at show and
// for "Carregar GRF", even when the session's company is another.
TEST_F(PesagemGancheiraTest, ParametrosDaEmpresaDaLinha) {
    testDb.exec(QStringLiteral(
        "insert into vorta_fis.empresa (codigo_empresa, razao_social) values (2, 'OUTRA');"
        "create or replace function vorta.pkg_vorta_get_empresa() returns integer "
        "language sql as 'select 2'"));
    TF_PesagemGancheira lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    EXPECT_EQ(lista.Parametro(QStringLiteral("LAYOUT_GANCHEIRA")).toInt(), 11);
}

// The hook-rack screens' own wording: the list's hints and its blocked-address check, and the
// station's reversal caption, slaughter sequence label and workstation name.
TEST_F(PesagemGancheiraTest, TextosDaListaEDaEstacao) {
    testDb.exec(QStringLiteral(
        "insert into vorta_mat.motivo_bloqueio_endereco values (901, 'LIMPEZA');"
        "insert into vorta_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, "
        "id_motivo_bloqueio_endereco, tipo) values (105, 901, 'B');"
        "update vorta_mat.endereco_almoxarifado set situacao = 'B' "
        "where id_endereco_almoxarifado = 105"));
    TF_PesagemGancheira lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    EXPECT_EQ(lista.btnPesagem->toolTip(), QStringLiteral("Abre a tela de pesagem"));
    EXPECT_EQ(lista.B_CarregarGRF->toolTip(), QStringLiteral("Carregar GRF"));
    EXPECT_TRUE(lista.F_ValidaEnderecamentoBloqueado(101));
    {
        RespostaModal bloqueio;
        EXPECT_FALSE(lista.F_ValidaEnderecamentoBloqueado(105));
        EXPECT_TRUE(bloqueio.contem(QStringLiteral(
            "Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"LIMPEZA\" !")))
            << qPrintable(bloqueio.texto());
    }

    RespostaGancheira resposta([&](TF_PesagemGancheiraDetalhe& e) {
        EXPECT_EQ(e.btnEstorno->text(), QStringLiteral("Ctrl+F2-&E&storno"));
        auto* sequencia = e.findChild<QLabel*>(QStringLiteral("lblSequenciaAbate"));
        ASSERT_NE(sequencia, nullptr);
        EXPECT_EQ(sequencia->text(), QStringLiteral("Seq. Abate:"));
        EXPECT_EQ(e.lblTerminal()->text(), QStringLiteral("Terminal:"));
        EXPECT_EQ(e.txtTerminal()->text(), NomeEstacao());
    });
    lista.btnPesagem->click();
    EXPECT_EQ(resposta.vezes(), 1);
}
