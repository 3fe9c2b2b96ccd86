// The smaller-cut station's screen on the demo plant's deboning line, with the workstation's
// scale and reader played by the simulators on pseudo-terminals and the labels going to the
// virtual printer: what an operator does with keys, reader and scale.

#include "gancheira/U_PesagemGancheiraDetalheCorteMenor.h"
#include "labels/telas/U_PesagemGancheiraImpressora.h"
#include "screens/ComboLookup.h"
#include "screens/GradeRodape.h"
#include "screens/Lampada.h"
#include "screens/NumEdit.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TeclasDialogo.h"
#include "tests/support/TelaEstacaoDemo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

struct CorteMenorTelaTest : TelaEstacaoDemo<TF_PesagemGancheiraDetalheCorteMenor> {
    void SetUp() override {
        TelaEstacaoDemo::SetUp();
        if (HasFatalFailure()) return;
        carregaContexto(2, true);
        if (HasFatalFailure()) return;
        ASSERT_EQ(contexto.id_tabela_pcp, 2004);
    }
    // The station shows, and asks for its printer at once: the virtual printer is chosen.
    void abre() {
        RespostaModal escolha([this](QWidget* w) {
            auto* tela = qobject_cast<TF_PesagemGancheiraImpressora*>(w);
            ASSERT_NE(tela, nullptr) << w->metaObject()->className();
            tela->cmbPortaImpressora()->setEditText(impressora.endereco());
            tela->accept();
        });
        mostraEstacao();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(EsperaAte([&] { return escolha.visto(); }));
    }
    QString ultimaPesagem(const QString& colunas) {
        return testDb.scalar(QStringLiteral("select %1 from vorta_pcp.quarteio q where q.origem "
                                            "= 'C' order by q.id_quarteio desc limit 1")
                                 .arg(colunas));
    }
};

}  // namespace

TEST_F(CorteMenorTelaTest, TecladoBalancaELeitorPesamNaGancheiraESemEla) {
    abre();
    TF_PesagemGancheiraDetalheCorteMenor& e = *estacao;
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Detalhes da Pesagem Gancheira Corte Menor"));
    EXPECT_EQ(e.edtOrdemProducao()->text(), QStringLiteral("2004"));
    EXPECT_FALSE(e.edtManualID()->isVisible());
    EXPECT_TRUE(e.chkGancheira()->isChecked());
    EXPECT_TRUE(e.btnGancheira()->isEnabled());
    EXPECT_EQ(e.btnConfirma()->text(), QStringLiteral("  <F5> - &Confirma"));

    // F1 opens the weighing on a new pallet, the product field first.
    tecla(e, Qt::Key_F1);
    ASSERT_EQ(e.btnAbrirPesagem->text(), QStringLiteral("F1-E&ncerrar Pesagem"));
    const double pallet = e.estacao().gancheira().Pallet();
    EXPECT_NE(pallet, 0);
    EXPECT_EQ(e.focusWidget(), e.edtProduto());
    EXPECT_FALSE(e.edtOrdemProducao()->isReadOnly());

    // A reader's code goes nowhere: the focus only moves on.
    leitor->envia(QByteArrayLiteral("R0000004000407A1"));
    ASSERT_TRUE(EsperaAte([&] { return e.focusWidget() != e.edtProduto(); }));
    EXPECT_TRUE(e.edtProduto()->text().isEmpty());

    // The striploin, typed; the rack's tare; the scale settles with the piece on the rack.
    e.edtProduto()->setFocus();
    QTest::keyClicks(e.edtProduto(), QStringLiteral("3002"));
    tecla(e, Qt::Key_Tab);
    ASSERT_FALSE(e.txtProduto()->text().isEmpty());
    e.edtTara()->SetValue(2);
    e.estacao().edtTaraExit();
    balanca->envia("settle 12.5 100");
    ASSERT_TRUE(EsperaAte([&] { return e.LedConfirma()->Ligada(); }))
        << qPrintable(e.txtPesoBruto()->text());
    EXPECT_EQ(e.txtPesoLiquido()->text(), QStringLiteral("10.500"));
    RespostaModal nenhuma;
    tecla(e, Qt::Key_F5);
    EXPECT_FALSE(nenhuma.visto()) << qPrintable(nenhuma.texto());
    EXPECT_EQ(ultimaPesagem(QStringLiteral("concat_ws('|', q.peso, q.id_pallet = %1)").arg(pallet)),
              QStringLiteral("10.500|t"));
    // The inputs wait locked for the rack's next piece; the grid shows the rack.
    EXPECT_TRUE(e.edtProduto()->isReadOnly());
    EXPECT_TRUE(e.edtOrdemProducao()->isReadOnly());
    EXPECT_EQ(e.ValorLinhaPallet(QStringLiteral("ID_PALLET")).toDouble(), pallet);
    balanca->envia("settle 20 100");
    ASSERT_TRUE(EsperaAte([&] { return e.LedConfirma()->Ligada(); }))
        << qPrintable(e.txtPesoBruto()->text());
    EXPECT_EQ(e.txtPesoLiquido()->text(), QStringLiteral("7.500"));
    tecla(e, Qt::Key_F5);
    EXPECT_EQ(ultimaPesagem(QStringLiteral("concat_ws('|', q.peso, q.id_pallet = %1)").arg(pallet)),
              QStringLiteral("7.500|t"));
    EXPECT_FALSE(nenhuma.visto()) << qPrintable(nenhuma.texto());

    // F6: the next rack; the inputs are free again and F2 reaches the order.
    tecla(e, Qt::Key_F6);
    EXPECT_NE(e.estacao().gancheira().Pallet(), pallet);
    EXPECT_FALSE(e.edtOrdemProducao()->isReadOnly());
    tecla(e, Qt::Key_F2);
    EXPECT_EQ(e.focusWidget(), e.edtOrdemProducao());

    // Single pieces: no hook-rack button; each stored piece is a pallet of its own.
    e.chkGancheira()->click();
    EXPECT_FALSE(e.btnGancheira()->isEnabled());
    const double avulso = e.estacao().gancheira().Pallet();
    // The rack leaves the scale: once it reads stable and empty, that is the new reference.
    balanca->envia("settle 0 100");
    ASSERT_TRUE(EsperaAte([&] { return !e.estacao().Estado().pesandoNovoPallet; }));
    EXPECT_EQ(e.estacao().Estado().pesoGancheiraOLD, 0);
    balanca->envia("settle 4.25 100");
    ASSERT_TRUE(EsperaAte([&] { return e.LedConfirma()->Ligada(); }))
        << qPrintable(e.txtPesoBruto()->text());
    tecla(e, Qt::Key_F5);
    EXPECT_EQ(ultimaPesagem(QStringLiteral("concat_ws('|', q.peso, q.id_pallet = %1)").arg(avulso)),
              QStringLiteral("2.250|t"));
    EXPECT_NE(e.estacao().gancheira().Pallet(), avulso);
    EXPECT_FALSE(e.edtProduto()->isReadOnly());
    EXPECT_EQ(e.edtProduto()->text(), QStringLiteral("3002"));

    EXPECT_FALSE(nenhuma.visto()) << qPrintable(nenhuma.texto());
}

TEST_F(CorteMenorTelaTest, F9SemGancheiraAbreAEtiquetaDoPalletEscolhidoNaGrade) {
    abre();
    TF_PesagemGancheiraDetalheCorteMenor& e = *estacao;
    e.chkGancheira()->click();
    ASSERT_FALSE(e.btnEtiquetaPallet->isEnabled());
    const QString pallet = e.ValorLinhaPallet(QStringLiteral("ID_PALLET")).toString();
    ASSERT_FALSE(pallet.isEmpty());  // the demo's smaller cuts of today
    QString proposto;
    RespostaModal etiqueta([&](QWidget* w) {
        if (auto* campo = w->findChild<QLineEdit*>(QStringLiteral("edtEtiqueta")))
            proposto = campo->text();
        w->close();
    });
    tecla(e, Qt::Key_F9);
    ASSERT_TRUE(EsperaAte([&] { return etiqueta.visto(); }));
    EXPECT_EQ(etiqueta.classe(), QStringLiteral("TF_PesagemGancheiraDetalheEtiquetaPallet"));
    EXPECT_EQ(proposto, pallet);
}
