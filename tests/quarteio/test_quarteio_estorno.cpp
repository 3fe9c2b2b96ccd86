// The quarter station's reversal and stock-label second copy dialogs on real widgets, opened
// from the station with their keys on the demo plant; the workstation's reader is the reader
// simulator on a pseudo-terminal and the labels go to the virtual printer.

#include "labels/telas/U_QuarteioImpressora.h"
#include "quarteio/U_QuarteioDetalhe.h"
#include "screens/Lampada.h"
#include "screens/U_VisualizacaoEtiqueta.h"
#include "screens/estacao/U_QuarteioDetalheEstorno.h"
#include "screens/estacao/U_QuarteioDetalheEtiqueta.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TeclasDialogo.h"
#include "tests/support/TelaEstacaoDemo.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

// The application's user ("pesagem", reversal rights "T") at the quarter station of line 1,
// opened on its own.
struct EstornoQuarteioTest : TelaEstacaoDemo<TF_QuarteioDetalhe> {
    EstornoQuarteioTest() { quadrosBalanca = 10; }
    void SetUp() override {
        TelaEstacaoDemo::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(posto.TipoLeitor, QStringLiteral("S"));
        carregaContexto(1);
        if (HasFatalFailure()) return;
        mostraEstacao();
        if (HasFatalFailure()) return;
        estacao->F_QuarteioImpressora()->cmbPortaImpressora()->setEditText(impressora.endereco());
    }

    bool leitorDaEstacaoAberto() {
        return estacao->estacao().dispositivos().ComPortLeitor.Aberta();
    }
    // The user's last weighing the dialog offers: "box|id".
    QStringList ultimaPesagem() {
        return testDb
            .scalar(QStringLiteral(
                "select concat_ws('|', l.numero_caixa, q.id_quarteio) from vorta_pcp.quarteio q "
                "  left join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
                " where q.id_quarteio = (select max(id_quarteio) from vorta_pcp.quarteio "
                "   where usuario_criacao = 'pesagem' and data_estorno is null "
                "     and origem not in ('D', 'G'))"))
            .split(u'|');
    }
    // A box's second-copy flag and the copies registered for its lot: "flag|count".
    QString segundasVias(const QString& caixa) {
        return testDb.scalar(
            QStringLiteral("select concat_ws('|', coalesce(l.segunda_via, 0), "
                           "  (select count(*) from vorta_pcp.segunda_via s "
                           "    where s.id_lote_entrada = l.id_lote_entrada)) "
                           "  from vorta_pcp.lote_entrada l where l.numero_caixa = '") +
            caixa + u'\'');
    }
    bool estornada(const QString& id) {
        return testDb.scalar(QStringLiteral("select data_estorno is not null from "
                                            "vorta_pcp.quarteio where id_quarteio = ") +
                             id) == QStringLiteral("t");
    }
};

TEST_F(EstornoQuarteioTest, CtrlF2EstornaPeloLeitorEPeloNumero) {
    // The user's deboning weighings of line 2 are gone: the last weighing is a quarter of today,
    // its label an hour old (past the plant's 30 seconds).
    testDb.exec(
        QStringLiteral("update vorta_pcp.quarteio set data_estorno = localtimestamp, "
                       "usuario_estorno = 'pesagem' where origem = 'C'"));
    const QStringList ultima = ultimaPesagem();
    ASSERT_EQ(ultima.size(), 2);
    testDb.exec(QStringLiteral("update vorta_pcp.lote_entrada set data_etiqueta = localtimestamp "
                               "- interval '1 hour' where numero_caixa = '%1'")
                    .arg(ultima[0]));
    ASSERT_TRUE(leitorDaEstacaoAberto());
    std::optional<RespostaModal> aviso, sucesso;
    RespostaModal leitorMode([&](QWidget* w) {
        const auto fecha = fechaNoFim(w);
        auto* d = qobject_cast<TF_QuarteioDetalheEstorno*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Estorno Pesagem"));
        EXPECT_EQ(d->SpeedButton2->text(), QStringLiteral("<F5> &OK"));
        EXPECT_EQ(d->SpeedButton1->text(), QStringLiteral("<F4> &Cancel"));
        EXPECT_EQ(d->btnConfigurar->text(), QStringLiteral("<F8> Con&figurar"));
        // The station's reader gives way to the dialog's own port.
        EXPECT_FALSE(leitorDaEstacaoAberto());
        EXPECT_TRUE(d->ComPortLeitor.Aberta());
        // A serial reader: "Leitor", only the last weighing on offer.
        EXPECT_TRUE(d->rdbEntradaLeitor()->isChecked());
        EXPECT_TRUE(d->rdbUltimaPesagem()->isChecked());
        EXPECT_FALSE(d->rdbEtiqueta()->isEnabled());
        EXPECT_TRUE(d->edtEtiqueta()->isReadOnly());
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), ultima[0]);
        EXPECT_EQ(d->Detalhes().usuario->text(), QStringLiteral("pesagem"));
        EXPECT_TRUE(d->SpeedButton2->isEnabled());
        // F3 offers nothing else, and a code read only fills the field.
        tecla(*d, Qt::Key_F3);
        EXPECT_TRUE(d->rdbUltimaPesagem()->isChecked());
        leitor->envia("00000001001");
        ASSERT_TRUE(
            EsperaAte([&] { return d->edtEtiqueta()->text() == QStringLiteral("00000001001"); }));
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), ultima[0]);

        // F5: the question, then the time limit's box; the dialog stays.
        RespostaModal pergunta([&](QWidget* q) {
            aviso.emplace();
            sim(q);
        });
        tecla(*d, Qt::Key_F5);
        ASSERT_TRUE(pergunta.visto());
        EXPECT_TRUE(pergunta.contem(QStringLiteral("Confirma o estorno da Última Pesagem?")));
        ASSERT_TRUE(aviso && aviso->visto());
        EXPECT_EQ(aviso->titulo(), QStringLiteral("Atenção"));
        EXPECT_TRUE(aviso->contem(QStringLiteral("ultrapassou o limite de 30 segundos")))
            << qPrintable(aviso->texto());
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(estacao->estacao().Estado().Estorno);

        // The label just produced: reversed, and the dialog closes.
        testDb.exec(QStringLiteral("update vorta_pcp.lote_entrada set data_etiqueta = "
                                   "localtimestamp where numero_caixa = '%1'")
                        .arg(ultima[0]));
        RespostaModal outra([&](QWidget* q) {
            sucesso.emplace();
            sim(q);
        });
        tecla(*d, Qt::Key_F5);
        ASSERT_TRUE(sucesso && sucesso->visto());
        EXPECT_TRUE(sucesso->contem(QStringLiteral("Estorno de Etiqueta realizado com sucesso!")));
    });
    tecla(*estacao, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_TRUE(leitorMode.visto());
    EXPECT_TRUE(estornada(ultima[1]));
    EXPECT_TRUE(leitorDaEstacaoAberto());

    // Manual entry: F3 and a label typed by number; an unknown number first.
    const QStringList outra = ultimaPesagem();
    ASSERT_NE(outra[1], ultima[1]);
    RespostaModal manual([&](QWidget* w) {
        const auto fecha = fechaNoFim(w);
        auto* d = qobject_cast<TF_QuarteioDetalheEstorno*>(w);
        ASSERT_TRUE(d);
        d->rdbEntradaManual()->click();
        EXPECT_TRUE(d->rdbEtiqueta()->isEnabled());
        tecla(*d, Qt::Key_F3);
        ASSERT_TRUE(d->rdbEtiqueta()->isChecked());
        ASSERT_EQ(d->focusWidget(), d->edtEtiqueta());
        EXPECT_FALSE(d->edtEtiqueta()->isReadOnly());
        EXPECT_FALSE(d->SpeedButton2->isEnabled());
        {
            RespostaModal inexistente;
            QTest::keyClicks(d->edtEtiqueta(), QStringLiteral("99999999001"));
            tecla(*d, Qt::Key_Return);
            ASSERT_TRUE(inexistente.visto());
            EXPECT_TRUE(inexistente.contem(
                QStringLiteral("Número de Etiqueta inexistente ou já expedida!")));
            EXPECT_FALSE(d->SpeedButton2->isEnabled());
        }
        d->edtEtiqueta()->setFocus();
        d->edtEtiqueta()->setText(outra[0]);
        tecla(*d, Qt::Key_Return);
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), outra[0]);
        ASSERT_TRUE(d->SpeedButton2->isEnabled());
        std::optional<RespostaModal> fim;
        RespostaModal pergunta([&](QWidget* q) {
            fim.emplace();
            sim(q);
        });
        tecla(*d, Qt::Key_F5);
        EXPECT_TRUE(pergunta.contem(QStringLiteral("Confirma o estorno da Etiqueta Informada?")));
        ASSERT_TRUE(fim && fim->visto());
        EXPECT_TRUE(fim->contem(QStringLiteral("Estorno de Etiqueta realizado com sucesso!")));
    });
    tecla(*estacao, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_TRUE(manual.visto());
    EXPECT_TRUE(estornada(outra[1]));

    // F4 leaves without reversing.
    const QStringList terceira = ultimaPesagem();
    RespostaModal cancela([&](QWidget* w) { tecla(*w, Qt::Key_F4); });
    tecla(*estacao, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_TRUE(cancela.visto());
    EXPECT_FALSE(estornada(terceira[1]));
}

TEST_F(EstornoQuarteioTest, F11SegundaViaDaEtiquetaDaGrade) {
    const QString atual = estacao->ValorLinhaGrade(QStringLiteral("NUMERO_CAIXA")).toString();
    ASSERT_FALSE(atual.isEmpty());
    const QString outroDia = testDb.scalar(QStringLiteral(
        "select numero_caixa from vorta_pcp.lote_entrada where data_producao < current_date "
        "and id_gancheira is null order by id_lote_entrada limit 1"));
    RespostaModal dialogo([&](QWidget* w) {
        const auto fecha = fechaNoFim(w);
        auto* d = qobject_cast<TF_QuarteioDetalheEtiqueta*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Informe o Número da Etiqueta...."));
        EXPECT_FALSE(leitorDaEstacaoAberto());
        // Manual at first, its port closed; the grid's label looked up at once.
        EXPECT_TRUE(d->AdrockRadioButton2()->isChecked());
        EXPECT_EQ(d->ComLed3()->Cor(), QColor(220, 0, 0));
        EXPECT_EQ(d->Edit1()->text(), atual);
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), atual);
        EXPECT_EQ(d->txtMotivo()->text(), QStringLiteral("-"));
        ASSERT_TRUE(d->SpeedButton2->isEnabled());
        // The copy's label is drawn whole, neither printed nor marked as a second copy.
        EXPECT_FALSE(d->VisualizacaoEtiqueta()->imagem().isNull());
        EXPECT_TRUE(d->VisualizacaoEtiqueta()->legenda()->isHidden());
        EXPECT_TRUE(impressora.impressora().Recebidos().empty());
        EXPECT_EQ(segundasVias(atual), QStringLiteral("0|0"));

        // Without a reason: told, and the label stays.
        {
            RespostaModal semMotivo;
            tecla(*d, Qt::Key_F5);
            EXPECT_TRUE(semMotivo.contem(QStringLiteral("Motivo Impressão 2ª Via não informado!")))
                << qPrintable(semMotivo.texto());
            EXPECT_EQ(d->Edit1()->text(), atual);
        }
        d->edtMotivo()->setFocus();
        QTest::keyClicks(d->edtMotivo(), QStringLiteral("1"));
        tecla(*d, Qt::Key_Tab);
        EXPECT_EQ(d->txtMotivo()->text(), QStringLiteral("ETIQUETA DANIFICADA"));
        // Printed; the dialog waits for the next label.
        tecla(*d, Qt::Key_F5);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->Edit1()->text().isEmpty());
        EXPECT_FALSE(d->SpeedButton2->isEnabled());
        EXPECT_TRUE(d->Detalhes().numeroSerie->text().isEmpty());
        EXPECT_TRUE(d->VisualizacaoEtiqueta()->imagem().isNull());
        ASSERT_TRUE(EsperaAte([&] { return !impressora.impressora().Recebidos().empty(); }, 10000));
        EXPECT_TRUE(QString::fromUtf8(impressora.impressora().Recebidos().back().item.dados)
                        .contains(atual));
        EXPECT_EQ(segundasVias(atual), QStringLiteral("1|1"));

        // Another day's label is found but is not one of the station's.
        d->Edit1()->setFocus();
        QTest::keyClicks(d->Edit1(), outroDia);
        tecla(*d, Qt::Key_Return);
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), outroDia);
        {
            RespostaModal fora;
            tecla(*d, Qt::Key_F5);
            EXPECT_TRUE(fora.contem(QStringLiteral(
                "Operação não Permitida! \nEssa etiqueta não foi gerada neste quarteio!")))
                << qPrintable(fora.texto());
        }

        // "Leitor": the dialog's own port opens and its lamp turns green; a stock label's
        // barcode is cut to its box number.
        d->AdrockRadioButton1()->click();
        EXPECT_TRUE(d->ComPort3.Aberta());
        EXPECT_EQ(d->ComLed3()->Cor(), QColor(0, 200, 0));
        EXPECT_TRUE(d->Edit1()->isReadOnly());
        leitor->envia(atual.toLatin1());
        ASSERT_TRUE(EsperaAte([&] { return d->Edit1()->text() == atual; }));
        EXPECT_TRUE(d->SpeedButton2->isEnabled());

        tecla(*d, Qt::Key_F4);
        EXPECT_TRUE(d->cancelou);
    });
    tecla(*estacao, Qt::Key_F11);
    ASSERT_TRUE(dialogo.visto());
    EXPECT_TRUE(leitorDaEstacaoAberto());
    EXPECT_EQ(impressora.impressora().Recebidos().size(), 1u);
}

// F10 asks for another user's approval before the shank label second copy.
TEST_F(EstornoQuarteioTest, F10PedeAAprovacao) {
    RespostaModal login;
    tecla(*estacao, Qt::Key_F10);
    ASSERT_TRUE(login.visto());
    EXPECT_EQ(login.classe(), QStringLiteral("TF_VerificaSenha"));
    EXPECT_EQ(login.titulo(), QStringLiteral("Login"));
}

// A keyboard reader types a stock label's whole barcode into the label field: it is cut to its box
// number; a number whose length the barcode table does not know is emptied and reported.
TEST_F(EstornoQuarteioTest, F11ComLeitorDeTecladoCortaOCodigo) {
    const QString atual = estacao->ValorLinhaGrade(QStringLiteral("NUMERO_CAIXA")).toString();
    ASSERT_EQ(atual.size(), 11);
    testDb.exec(QStringLiteral(
        "update vorta_pcp.parametro_balanca set tipo_leitor = 'L';"
        "insert into vorta_pcp.parametro_codigo_barras values (2, 14, 'PREFIXO + CAIXA');"
        "insert into vorta_pcp.item_parametro_codigo_barras values "
        "  (10, 2, 'NUMERO_CAIXA', 4, 8), (11, 2, 'CODIGO_FABRICA', 12, 3)"));
    RespostaModal dialogo([&](QWidget* w) {
        const auto fecha = fechaNoFim(w);
        auto* d = qobject_cast<TF_QuarteioDetalheEtiqueta*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), atual);
        d->Edit1()->setFocus();
        d->Edit1()->setText(QStringLiteral("ABC") + atual);
        tecla(*d, Qt::Key_Return);
        EXPECT_EQ(d->Edit1()->text(), atual);
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), atual);
        EXPECT_TRUE(d->SpeedButton2->isEnabled());

        d->Edit1()->setFocus();
        d->Edit1()->setText(QStringLiteral("12345"));
        {
            RespostaModal inexistente;
            tecla(*d, Qt::Key_Return);
            EXPECT_TRUE(inexistente.contem(
                QStringLiteral("Número de Etiqueta inexistente ou já expedida!")))
                << qPrintable(inexistente.texto());
        }
        EXPECT_TRUE(d->Edit1()->text().isEmpty());
        EXPECT_FALSE(d->SpeedButton2->isEnabled());
        tecla(*d, Qt::Key_F4);
    });
    tecla(*estacao, Qt::Key_F11);
    ASSERT_TRUE(dialogo.visto());
}

}  // namespace
