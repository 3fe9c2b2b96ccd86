// The smaller-cut station's screen on the demo plant's deboning line, with the workstation's
// scale and reader played by the simulators on pseudo-terminals and the labels going to the
// virtual printer: what an operator does with keys, reader and scale.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "devices/U_ParametrizacaoPeriferico.h"
#include "gancheira/U_PesagemGancheiraDetalheCorteMenor.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/telas/U_PesagemGancheiraImpressora.h"
#include "screens/ComboLookup.h"
#include "screens/GradeRodape.h"
#include "screens/Lampada.h"
#include "screens/NumEdit.h"
#include "tests/devices/Auxiliares.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TeclasDialogo.h"
#include "tests/support/TestDatabase.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QString kScaleSim = QStringLiteral(PESAGEM_SCALE_SIM);
const QString kReaderSim = QStringLiteral(PESAGEM_READER_SIM);

struct CorteMenorTelaTest : ::testing::Test {
    PastaPropria pasta;
    TestDatabase testDb{TestDatabase::Demo};
    TDataModule_Library dm;
    std::unique_ptr<Simulador> balanca;
    std::unique_ptr<Simulador> leitor;
    QTemporaryDir pastaImpressora;
    TImpressoraVirtualThread impressora{pastaImpressora.path()};
    QString diretorio = QDir::currentPath();
    TContextoEstacao contexto;
    std::unique_ptr<TF_PesagemGancheiraDetalheCorteMenor> estacao;

    void SetUp() override {
        dm.Database1.Open(TestDatabase::conninfoFor(testDb.name()));
        AjustaSeparadores();
        QDir::setCurrent(pasta.caminho());
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, NomeEstacao(), 0);
        SimulaPosto(balanca, leitor, kScaleSim, kReaderSim, p.PortaComunicacao,
                    p.PortaComunicacaoLeitor, {QStringLiteral("--rate"), QStringLiteral("50")});
        ASSERT_TRUE(impressora.OuveTcp());
        contexto = CarregaContextoEstacao(LeLinhaProducao(2), DataHoraServidor().date(),
                                          NomeEstacao(), true);
        ASSERT_TRUE(contexto.ativa);
        ASSERT_EQ(contexto.id_tabela_pcp, 2004);
    }
    void TearDown() override {
        if (estacao) estacao->B_Sair->click();
        estacao.reset();
        AguardaGeradoresEtiqueta(10000);
        QDir::setCurrent(diretorio);
    }
    // The station shows, and asks for its printer at once: the virtual printer is chosen.
    void abre() {
        RespostaModal escolha([this](QWidget* w) {
            auto* tela = qobject_cast<TF_PesagemGancheiraImpressora*>(w);
            ASSERT_NE(tela, nullptr) << w->metaObject()->className();
            tela->cmbPortaImpressora()->setEditText(impressora.endereco());
            tela->accept();
        });
        estacao = std::make_unique<TF_PesagemGancheiraDetalheCorteMenor>(contexto);
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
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
    ASSERT_TRUE(EsperaAte([&] { return !e.estacao().estado.pesandoNovoPallet; }));
    EXPECT_EQ(e.estacao().estado.pesoGancheiraOLD, 0);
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
