// The quarter weighing station as the list opens it on the demo plant, with the workstation's
// scale and reader played by the simulators on pseudo-terminals.

#include "labels/telas/U_QuarteioImpressora.h"
#include "quarteio/U_Quarteio.h"
#include "quarteio/U_QuarteioDetalhe.h"
#include "screens/ComboLookup.h"
#include "screens/GradeRodape.h"
#include "screens/Lampada.h"
#include "screens/NumEdit.h"
#include "tests/quarteio/RespostaEstacao.h"
#include "tests/support/GradeDoDia.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TeclasDialogo.h"
#include "tests/support/TelaEstacaoDemo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Yesterday's carcass 1, side A, hind quarter: a male carcass classified into the quartering
// family's group whose only hind-quarter product is 2001.
const QString kEtiquetaTraseiro = QStringLiteral("R0000004000401A1");
const QString kTraseiroMacho = QStringLiteral("TRASEIRO ESPECIAL BOVINO MACHO (PISTOLA)");

// The list opens the station itself: `estacao` stays empty.
struct EstacaoQuarteioTest : TelaEstacaoDemo<> {
    // Opens the list, then its station with "&Pesagem", and runs `faz` while the station is up.
    void comEstacao(const std::function<void(TF_QuarteioDetalhe&)>& faz) {
        TF_Quarteio lista;
        lista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
        RespostaEstacao resposta([&](TF_QuarteioDetalhe& e) { faz(e); });
        lista.btnPesagem->click();
        EXPECT_EQ(resposta.vezes(), 1);
        EXPECT_TRUE(resposta.inesperadas().isEmpty())
            << qPrintable(resposta.inesperadas().join(u','));
    }

    // The grid's footer over the whole day, as the database sums it: 0 pieces, 1 weight.
    QString rodapeDoDia(int coluna) {
        return FormataNumero(TotaisDoDiaQuarteio(testDb).split(u'|').at(coluna).toDouble(), coluna,
                             true);
    }

    int pesagensDaOrdem() {
        return testDb
            .scalar(QStringLiteral(
                "select count(*) from vorta_pcp.quarteio q "
                "  join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
                " where q.origem = 'Q' and q.data_estorno is null and q.id_linha_producao = 1 "
                "   and l.id_tabela_pcp = 1004 and q.data_movimentacao::date = current_date"))
            .toInt();
    }
};

TEST_F(EstacaoQuarteioTest, PesagemOpensTheStationOnTheOrderAndLockedWithoutOne) {
    TF_Quarteio lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    const int pesagens = pesagensDaOrdem();
    ASSERT_GT(pesagens, 1);
    auto linhasLista = [&] { return lista.grdQuarteio()->grade()->model()->rowCount(); };
    auto pecasLista = [&] { return lista.grdQuarteio()->rodape(2); };
    const QString pecasAntes = pecasLista();

    {
        RespostaEstacao aberta([&](TF_QuarteioDetalhe& e) {
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Detalhes da Pesagem do Quarteio"));
            EXPECT_EQ(e.txtOrdemProducao()->text(), QStringLiteral("1004"));
            EXPECT_EQ(e.cbxEnderecamento()->Chave().toInt(), 101);  // the line's default address
            EXPECT_EQ(e.focusWidget(), e.edtManualID());
            for (QWidget* w : std::initializer_list<QWidget*>{e.btnAbrirPesagem, e.chkManual(),
                                                              e.cbxEnderecamento(),
                                                              e.btnUltimaEtiqueta, e.B_Sair})
                EXPECT_TRUE(w->isEnabled()) << qPrintable(w->objectName());
            EXPECT_TRUE(e.btnUltimaEtiqueta->isVisible());  // the plant prints stock labels
            // The order's weighings of today, newest first.
            QAbstractItemModel* m = e.grdPesagemQuarteio()->grade()->model();
            EXPECT_EQ(m->rowCount(), pesagens);
            EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Peso"));
            // A weighing reversed meanwhile leaves the list's totals once the station closes.
            testDb.exec(QStringLiteral(
                "update vorta_pcp.quarteio set data_estorno = localtimestamp "
                " where id_quarteio = (select max(id_quarteio) from vorta_pcp.quarteio "
                "                       where origem = 'Q' and data_estorno is null)"));
            // The printer port chosen is kept for the next opening.
            e.F_QuarteioImpressora()->cmbPortaImpressora()->setEditText(QStringLiteral("LPT2"));
        });
        lista.btnPesagem->click();
        ASSERT_EQ(aberta.vezes(), 1);
        EXPECT_TRUE(aberta.inesperadas().isEmpty());
    }
    EXPECT_GT(linhasLista(), 0);
    EXPECT_NE(pecasLista(), pecasAntes);  // searched again after the station closed

    // No running order: the list says so and the station opens only to be looked at and closed.
    testDb.exec(QStringLiteral(
        "update vorta_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp"));
    RespostaModal semOrdem;
    RespostaEstacao travada([&](TF_QuarteioDetalhe& e) {
        EXPECT_TRUE(semOrdem.visto());
        EXPECT_EQ(e.F_QuarteioImpressora()->PortaImpressora(), QStringLiteral("LPT2"));
        EXPECT_EQ(e.txtOrdemProducao()->text(), QStringLiteral("0"));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 e.btnAbrirPesagem, e.btnEstorno, e.btnUltimaEtiqueta, e.btnSegundaVia,
                 e.btnImpressora, e.chkManual(), e.cbxEnderecamento(), e.btnProduto(), e.edtTara(),
                 e.btnConfirma(), e.chkPesagemAuto()})
            EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
        EXPECT_TRUE(e.edtManualID()->isReadOnly());
        EXPECT_TRUE(e.edtProduto()->isReadOnly());
        EXPECT_TRUE(e.B_Sair->isEnabled());
        for (QWidget* w :
             std::initializer_list<QWidget*>{e.btnUltimaEtiqueta, e.btnSegundaVia, e.btnImpressora})
            EXPECT_FALSE(w->isVisible()) << qPrintable(w->objectName());
        tecla(e, Qt::Key_F1);
        tecla(e, Qt::Key_F6);
        EXPECT_EQ(e.btnAbrirPesagem->text(), QStringLiteral("F1-&Abrir Pesagem"));
        EXPECT_FALSE(e.chkManual()->isChecked());
        EXPECT_TRUE(e.edtManualID()->isReadOnly());
    });
    lista.btnPesagem->click();
    EXPECT_EQ(travada.vezes(), 1);
    EXPECT_TRUE(travada.inesperadas().isEmpty()) << qPrintable(travada.inesperadas().join(u','));
}

TEST_F(EstacaoQuarteioTest, CaptionsKeysAndABlockedAddress) {
    comEstacao([&](TF_QuarteioDetalhe& e) {
        struct Botao {
            QToolButton* botao;
            const char* texto;
            const char* dica;
        };
        for (const Botao& b : {
                 Botao{e.btnAbrirPesagem, "F1-&Abrir Pesagem",
                       "Inicia Leitura de Pesos da Balança"},
                 Botao{e.btnEstorno, "Ctrl+F2-&Estorno", "Estorna última Pesagem"},
                 Botao{e.btnUltimaEtiqueta, "Ctrl+F3-&Última Etiqueta", "Última Etiqueta"},
                 Botao{e.btnSegundaViaGarrao, "F10-2ª Via Etiq.&Garrão",
                       "Segunda Via de Etiqueta Garrão"},
                 Botao{e.btnSegundaVia, "F11-2ª &Via Etiq.Estoque", "Segunda Via Etiqueta Estoque"},
                 Botao{e.btnImpressora, "&Impressora", "Configuração de Etiqueta"},
                 Botao{e.B_Sair, "&Sair", "Fechar a tela"},
             }) {
            EXPECT_EQ(b.botao->text(), QString::fromUtf8(b.texto));
            EXPECT_EQ(b.botao->toolTip(), QString::fromUtf8(b.dica));
        }
        EXPECT_EQ(e.btnConfirma()->text(), QStringLiteral("<F5> - &Confirma"));
        EXPECT_EQ(e.chkManual()->text(), QStringLiteral("<F6>&Manual ID"));

        // F1 opens and closes the weighing: its caption and the weight panel follow.
        auto painel = [&] {
            return QStringList{e.txtPesoBruto()->text(), e.txtTara()->text(),
                               e.txtPesoLiquido()->text()};
        };
        EXPECT_EQ(painel(), QStringList(3, QStringLiteral("0.000")));
        EXPECT_FALSE(e.chkPesagemAuto()->isEnabled());
        tecla(e, Qt::Key_F1);
        EXPECT_EQ(e.btnAbrirPesagem->text(), QStringLiteral("F1-E&ncerrar Pesagem"));
        EXPECT_FALSE(e.lblPesagemDesativada()->isVisible());
        EXPECT_EQ(painel(), QStringList(3, QStringLiteral("0.000")));
        EXPECT_TRUE(e.chkPesagemAuto()->isEnabled());
        EXPECT_TRUE(e.edtTara()->isEnabled());
        tecla(e, Qt::Key_F1);
        EXPECT_EQ(e.btnAbrirPesagem->text(), QStringLiteral("F1-&Abrir Pesagem"));
        EXPECT_TRUE(e.lblPesagemDesativada()->isVisible());
        EXPECT_EQ(e.lblPesagemDesativada()->text(), QStringLiteral("Pesagem Desativada"));
        EXPECT_EQ(painel(), QStringList(3, QString()));

        // F6 toggles the manual ID, editable only while the weighing is open.
        tecla(e, Qt::Key_F6);
        EXPECT_TRUE(e.chkManual()->isChecked());
        EXPECT_TRUE(e.edtManualID()->isReadOnly());
        tecla(e, Qt::Key_F1);
        EXPECT_FALSE(e.edtManualID()->isReadOnly());
        tecla(e, Qt::Key_F6);
        EXPECT_FALSE(e.chkManual()->isChecked());
        EXPECT_TRUE(e.edtManualID()->isReadOnly());

        // Focus keys.
        const std::pair<int, QWidget*> focos[] = {
            {Qt::Key_F8, e.edtTara()},
            {Qt::Key_F3, e.edtProduto()},
            {Qt::Key_F2, e.chkManual()},
            {Qt::Key_F4, e.cbxEnderecamento()},
        };
        for (const auto& [key, alvo] : focos) {
            tecla(e, key);
            EXPECT_EQ(e.focusWidget(), alvo) << qPrintable(alvo->objectName());
        }

        // F5 clicks "Confirma" only when it is released (lamp on). A reversal dialog at work
        // makes the station ignore the click itself: only the key is under test here.
        e.estacao().EntraEmEstorno();
        int cliques = 0;
        QObject::connect(e.btnConfirma(), &QPushButton::clicked, [&] { ++cliques; });
        tecla(e, Qt::Key_F5);
        EXPECT_EQ(cliques, 0);
        e.LiberaConfirmacao(true);
        EXPECT_TRUE(e.LedConfirma()->Ligada());
        tecla(e, Qt::Key_F5);
        EXPECT_EQ(cliques, 1);
        e.LiberaConfirmacao(false);
        e.estacao().SaiDoEstorno();

        // A blocked address: its reason, and the focus stays on the combo, whichever key left.
        for (const Qt::Key saida : {Qt::Key_F3, Qt::Key_Tab}) {
            SCOPED_TRACE(saida);
            tecla(e, Qt::Key_F4);
            e.cbxEnderecamento()->DefineChave(103);
            RespostaModal bloqueado;
            tecla(e, saida);
            QCoreApplication::processEvents();  // what the key and the message left queued
            EXPECT_TRUE(bloqueado.contem(
                QStringLiteral("Endereço não pode ser utilizado porque ele está bloqueado pelo "
                               "Motivo: \"MANUTENÇÃO DO TRILHO (ROLDANAS)\" !")))
                << qPrintable(bloqueado.texto());
            EXPECT_EQ(e.focusWidget(), e.cbxEnderecamento());
        }
        e.cbxEnderecamento()->DefineChave(102);
        RespostaModal nada;
        tecla(e, Qt::Key_F3);
        EXPECT_FALSE(nada.visto());
        EXPECT_EQ(e.focusWidget(), e.edtProduto());

        // Ctrl+F3 in the product field is the last label's reprint only: no product lookup opens
        // (it would, inside the key's handling).
        RespostaModal primeira, segunda;
        tecla(e, Qt::Key_F3, Qt::ControlModifier);
        for (const RespostaModal* r : {&primeira, &segunda})
            if (r->visto()) {
                EXPECT_FALSE(r->classe().startsWith(QStringLiteral("TF_PesquisaGlobal")));
            }
    });
}

TEST_F(EstacaoQuarteioTest, ReaderAndManualLabelsProposeTheProductAndTheScaleFillsThePanel) {
    comEstacao([&](TF_QuarteioDetalhe& e) {
        tecla(e, Qt::Key_F1);
        ASSERT_EQ(e.btnAbrirPesagem->text(), QStringLiteral("F1-E&ncerrar Pesagem"));

        // A product code that is no number is an error for the error screen (here the plain
        // message box); the station goes on reading.
        {
            RespostaModal erro;
            leitor->envia("PX0000ABCD12");
            ASSERT_TRUE(EsperaAte([&] { return erro.visto(); }));
            EXPECT_TRUE(erro.contem(QStringLiteral("'0000ABCD12' is not a valid integer value")))
                << qPrintable(erro.texto());
            EXPECT_TRUE(e.edtProduto()->text().isEmpty());
        }

        // The serial reader's label reaches the ID field and the product is proposed.
        leitor->envia(kEtiquetaTraseiro.toLatin1());
        ASSERT_TRUE(EsperaAte([&] { return e.edtProduto()->text() == QStringLiteral("2001"); }))
            << qPrintable(e.edtManualID()->text());
        EXPECT_EQ(e.edtManualID()->text(), kEtiquetaTraseiro);
        EXPECT_EQ(e.txtProduto()->text(), kTraseiroMacho);
        EXPECT_EQ(e.txtTipo()->text(), QStringLiteral("Traseiro"));
        // The stockinette (0.150) and the parameters' trolley (1.200): a bone-in quarter.
        EXPECT_NEAR(e.edtTara()->Value(), 1.350, 0.0005);

        // F3 in the product field: the lookup lists the order's products this piece may become
        // ("Contendo" on the first column).
        e.edtProduto()->setFocus();
        QStringList produtos;
        QString operador;
        RespostaModal pesquisa([&](QWidget* w) {
            const auto* grade = w->findChild<QTableView*>(QStringLiteral("DBGrid1"));
            for (int r = 0; grade && r < grade->model()->rowCount(); ++r)
                produtos << grade->model()->index(r, 0).data().toString();
            if (auto* c = w->findChild<QComboBox*>(QStringLiteral("ComboBox2")))
                operador = c->currentText();
            static_cast<QDialog*>(w)->reject();
        });
        tecla(e, Qt::Key_F3);
        ASSERT_TRUE(pesquisa.visto());
        EXPECT_EQ(produtos, QStringList{QStringLiteral("2001")});
        EXPECT_EQ(operador, QStringLiteral("Contendo"));
        EXPECT_EQ(e.edtProduto()->text(), QStringLiteral("2001"));

        // The panel follows the scale; a piece under half the product's weight lights nothing.
        auto bruto = [&](const char* texto) {
            return EsperaAte([&] { return e.txtPesoBruto()->text() == QLatin1String(texto); });
        };
        balanca->envia("settle 20 100");
        ASSERT_TRUE(bruto("20.000")) << qPrintable(e.txtPesoBruto()->text());
        EXPECT_EQ(e.txtTara()->text(), QStringLiteral("-1.350"));
        EXPECT_EQ(e.txtPesoLiquido()->text(), QStringLiteral("18.650"));
        balanca->envia("settle 0 100");
        ASSERT_TRUE(bruto("0.000"));
        EXPECT_FALSE(e.LedConfirma()->Ligada());
        EXPECT_FALSE(e.btnConfirma()->isEnabled());
        // A stable heavy piece after the empty scale: ready to confirm.
        balanca->envia("settle 80.5 100");
        ASSERT_TRUE(EsperaAte([&] { return e.LedConfirma()->Ligada(); }))
            << qPrintable(e.txtPesoBruto()->text());
        EXPECT_TRUE(e.btnConfirma()->isEnabled());
        EXPECT_EQ(e.txtPesoBruto()->text(), QStringLiteral("80.500"));
        EXPECT_EQ(e.txtPesoLiquido()->text(), QStringLiteral("79.150"));

        // Manual ID: typed in lower case without its prefix and zeros, completed when left.
        tecla(e, Qt::Key_F6);
        ASSERT_TRUE(e.chkManual()->isChecked());
        ASSERT_EQ(e.focusWidget(), e.edtManualID());
        QTest::keyClicks(e.edtManualID(), QStringLiteral("4000407a1"));
        EXPECT_EQ(e.edtManualID()->text(), QStringLiteral("4000407A1"));
        tecla(e, Qt::Key_Return);
        EXPECT_EQ(e.edtManualID()->text(), QStringLiteral("R0000004000407A1"));
        EXPECT_NE(e.focusWidget(), e.edtManualID());
        // Same piece type and species: the product stays.
        EXPECT_EQ(e.edtProduto()->text(), QStringLiteral("2001"));
        EXPECT_EQ(e.txtProduto()->text(), kTraseiroMacho);
        EXPECT_EQ(e.txtTipo()->text(), QStringLiteral("Traseiro"));
        EXPECT_EQ(e.lblMensagem()->text(), QStringLiteral("Aguardando Pesagem Produto..."));

        // F5 stores the piece at the scale's net weight: the station is ready for the next one,
        // its grid shows the new weighing first and the stock label went to the port chosen.
        e.F_QuarteioImpressora()->cmbPortaImpressora()->setEditText(impressora.endereco());
        ASSERT_TRUE(e.btnConfirma()->isEnabled());
        tecla(e, Qt::Key_F5);
        EXPECT_EQ(testDb
                      .scalar(QStringLiteral(
                          "select peso from vorta_pcp.quarteio where id_registro_abate = 4000407 "
                          "and tipo_peca = 1 and banda = 1 and data_estorno is null"))
                      .toDouble(),
                  79.15);
        EXPECT_FALSE(e.LedConfirma()->Ligada());
        EXPECT_TRUE(e.edtManualID()->text().isEmpty());
        EXPECT_EQ(e.edtProduto()->text(), QStringLiteral("2001"));
        QAbstractItemModel* grade = e.grdPesagemQuarteio()->grade()->model();
        ASSERT_GT(grade->rowCount(), 0);
        EXPECT_EQ(grade->index(0, 0).data().toString(), QStringLiteral("2001"));
        EXPECT_DOUBLE_EQ(grade->index(0, 3).data(Qt::UserRole).toDouble(), 79.15);
        EXPECT_EQ(grade->index(0, 3).data().toString(), QStringLiteral("79.2"));
        EXPECT_EQ(e.grdPesagemQuarteio()->rodape(2), rodapeDoDia(0));
        EXPECT_EQ(e.grdPesagemQuarteio()->rodape(3), rodapeDoDia(1));
        ASSERT_TRUE(EsperaAte([&] { return !impressora.impressora().Recebidos().empty(); }, 10000));
    });
}

// A day longer than the grid's page: the grid shows the newest page, its footer the whole day.
TEST_F(EstacaoQuarteioTest, UmDiaMaiorQueAPaginaMostraAPaginaEOsTotaisDoDia) {
    AlongaDiaQuarteio(testDb, TGradesEstacao::kPagina + 50);
    comEstacao([&](TF_QuarteioDetalhe& e) {
        QAbstractItemModel* grade = e.grdPesagemQuarteio()->grade()->model();
        EXPECT_EQ(grade->rowCount(), TGradesEstacao::kPagina);
        EXPECT_EQ(e.grdPesagemQuarteio()->rodape(2), rodapeDoDia(0));
        EXPECT_EQ(e.grdPesagemQuarteio()->rodape(3), rodapeDoDia(1));
        // A label of the day older than the page is still the grid's: shown below it, current.
        const int maisAntigo = TGradesEstacao::kPagina + 50;
        ASSERT_TRUE(e.LocalizaLinhaGrade(TGradesEstacao::kColunaLote, -maisAntigo));
        EXPECT_EQ(grade->rowCount(), TGradesEstacao::kPagina + 1);
        EXPECT_EQ(e.ValorLinhaGrade(QStringLiteral("NUMERO_CAIXA")).toString(),
                  QStringLiteral("G%1").arg(maisAntigo));
    });
}

}  // namespace

// Once a label is read the side panel shows the side's hot weight and its pieces, the piece on
// the scale following the scale; after F5 the stored piece with the side's total and shrink.
// Heifer 4000412's side A weighs 114.6 kg hot; the demo has none of its pieces.
TEST_F(EstacaoQuarteioTest, OPainelDaBandaMostraOPesoQuenteAsPecasEAQuebra) {
    comEstacao([&](TF_QuarteioDetalhe& e) {
        const auto texto = [&](const char* nome) {
            const auto* l = e.grpBanda()->findChild<QLabel*>(QLatin1String(nome));
            return l ? l->text() : QStringLiteral("?");
        };
        ASSERT_TRUE(e.grpBanda()->isVisible());
        tecla(e, Qt::Key_F1);
        leitor->envia("R0000004000412A1");
        ASSERT_TRUE(EsperaAte([&] { return e.edtProduto()->text() == QStringLiteral("2002"); }))
            << qPrintable(e.edtManualID()->text());
        EXPECT_EQ(static_cast<QGroupBox*>(e.grpBanda())->title(),
                  QStringLiteral("Banda 4000412 A"));
        EXPECT_EQ(texto("txtBandaPesoQuente"), QStringLiteral("114.600"));
        EXPECT_EQ(texto("txtBandaTotal"), QStringLiteral("-"));

        balanca->envia("settle 55.35 100");
        ASSERT_TRUE(EsperaAte([&] { return e.LedConfirma()->Ligada(); }));
        const QString liquido = e.txtPesoLiquido()->text();
        EXPECT_EQ(texto("txtBandaTraseiro"), liquido + QStringLiteral(" \u25C0"));
        EXPECT_EQ(texto("txtBandaPonta"), QStringLiteral("-"));

        e.F_QuarteioImpressora()->cmbPortaImpressora()->setEditText(impressora.endereco());
        tecla(e, Qt::Key_F5);
        ASSERT_TRUE(EsperaAte([&] { return texto("txtBandaTraseiro") == liquido; }))
            << qPrintable(texto("txtBandaTraseiro"));
        EXPECT_EQ(texto("txtBandaTotal"), liquido);
        const double quebra = (114.6 - liquido.toDouble()) * 100 / 114.6;
        EXPECT_EQ(texto("txtBandaQuebra"), QString::number(quebra, 'f', 1) + QStringLiteral(" %"));
    });
}
