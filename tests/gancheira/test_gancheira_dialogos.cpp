// The hook-rack station's reversal, stock-label second copy and pallet label dialogs on real
// widgets, opened from the station with their keys on the demo plant (today's hook rack of order
// 1004 on line 1); the workstation's reader is the reader simulator on a pseudo-terminal and the
// labels go to the virtual printer.

#include "gancheira/U_PesagemGancheiraDetalhe.h"
#include "gancheira/U_PesagemGancheiraDetalheEstorno.h"
#include "gancheira/U_PesagemGancheiraDetalheEtiqueta.h"
#include "gancheira/U_PesagemGancheiraDetalheEtiquetaPallet.h"
#include "labels/telas/U_PesagemGancheiraImpressora.h"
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

const QString kInexistente = QStringLiteral("Número de Etiqueta inexistente ou já expedida!");

// Types into a field and leaves it with Enter.
void digita(QWidget& janela, QLineEdit* campo, const QString& texto) {
    campo->setFocus();
    campo->clear();
    QTest::keyClicks(campo, texto);
    tecla(janela, Qt::Key_Return);
}

// F5 in the reversal dialog answered Yes; what came after the question.
QString confirmaEstorno(QWidget& dialogo) {
    std::optional<RespostaModal> depois;
    RespostaModal pergunta([&](QWidget* q) {
        depois.emplace();
        sim(q);
    });
    tecla(dialogo, Qt::Key_F5);
    EXPECT_TRUE(pergunta.visto());
    return depois && depois->visto() ? depois->texto() : QString();
}

// The application's user ("pesagem", reversal rights "T") at the hook-rack station of line 1
// (order 1004), opened on its own.
struct DialogosGancheiraTest : TelaEstacaoDemo<TF_PesagemGancheiraDetalhe> {
    QString base;  // the demo's newest hook-rack weighing, the model of the ones a test adds

    DialogosGancheiraTest() { quadrosBalanca = 10; }
    void SetUp() override {
        TelaEstacaoDemo::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(posto.TipoLeitor, QStringLiteral("S"));
        base = testDb.scalar(
            QStringLiteral("select max(id_quarteio) from vorta_pcp.quarteio where origem = 'G'"));
        ASSERT_FALSE(base.isEmpty());
        carregaContexto(1, true);
        if (HasFatalFailure()) return;
        ASSERT_EQ(contexto.id_tabela_pcp, 1004);
    }

    void abreEstacao() {
        mostraEstacao();
        if (HasFatalFailure()) return;
        estacao->F_PesagemGancheiraImpressora()->cmbPortaImpressora()->setEditText(
            impressora.endereco());
    }

    // A weighing like the demo's newest hook-rack one, with a lot of its own (box `caixa`,
    // labelled now) of `ordem`, on `linha`, of `origem`, made by `usuario`; its id. With an
    // empty `caixa` the weighing joins the lot of box `lote` instead.
    QString pesagem(const QString& caixa, int ordem, int linha, QChar origem,
                    const QString& usuario = QStringLiteral("pesagem"), const QString& lote = {}) {
        if (!caixa.isEmpty())
            testDb.exec(QStringLiteral(
                            "create temp table tl on commit drop as "
                            "  select l.* from vorta_pcp.lote_entrada l "
                            "  join vorta_pcp.quarteio q on q.id_lote_entrada = l.id_lote_entrada "
                            " where q.id_quarteio = %1; "
                            "update tl set id_lote_entrada = nextval('vorta_pcp.sq_lote_entrada'), "
                            "  numero_caixa = '%2', id_tabela_pcp = %3, id_linha_producao = %4, "
                            "  usuario_criacao = '%5', data_etiqueta = localtimestamp; "
                            "insert into vorta_pcp.lote_entrada select * from tl")
                            .arg(base, caixa)
                            .arg(ordem)
                            .arg(linha)
                            .arg(usuario));
        testDb.exec(QStringLiteral(
                        "create temp table tq on commit drop as "
                        "  select * from vorta_pcp.quarteio where id_quarteio = %1; "
                        "update tq set id_quarteio = nextval('vorta_pcp.sq_quarteio'), "
                        "  id_lote_entrada = (select id_lote_entrada from vorta_pcp.lote_entrada "
                        "                      where numero_caixa = '%2'), "
                        "  id_tabela_pcp = %3, id_linha_producao = %4, origem = '%5', "
                        "  usuario_criacao = '%6', id_registro_abate = null, "
                        "  data_movimentacao = localtimestamp; "
                        "insert into vorta_pcp.quarteio select * from tq")
                        .arg(base, caixa.isEmpty() ? lote : caixa)
                        .arg(ordem)
                        .arg(linha)
                        .arg(origem)
                        .arg(usuario));
        return testDb.scalar(QStringLiteral("select max(id_quarteio) from vorta_pcp.quarteio"));
    }
    bool estornada(const QString& id) {
        return testDb.scalar(QStringLiteral("select data_estorno is not null from "
                                            "vorta_pcp.quarteio where id_quarteio = ") +
                             id) == QStringLiteral("t");
    }
    QString pesagensEmPe() {
        return testDb.scalar(
            QStringLiteral("select count(*) from vorta_pcp.quarteio where data_estorno is null"));
    }
};

// "Última Pesagem" at the hook rack is the order and line's newest weighing, whoever made it:
// another user's is shown and reversed, and the station then waits in reversal mode.
TEST_F(DialogosGancheiraTest, CtrlF2EstornaAUltimaPesagemDeOutroUsuario) {
    const QString id =
        pesagem(QStringLiteral("G1000000001"), 1004, 1, u'G', QStringLiteral("outro"));
    abreEstacao();
    ASSERT_FALSE(estacao->estacao().Estado().Estorno);
    ASSERT_TRUE(estacao->LocalizaLinhaGrade(QStringLiteral("ID_QUARTEIO"), id.toDouble()));
    RespostaModal dialogo([&](QWidget* w) {
        const auto fecha = fechaNoFim(w);
        auto* d = qobject_cast<TF_PesagemGancheiraDetalheEstorno*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Estorno Pesagem"));
        EXPECT_EQ(d->id_linha_producao, 1);
        // A serial reader: "Leitor", where "<F8> Con&figurar" is on.
        EXPECT_TRUE(d->rdbEntradaLeitor()->isChecked());
        EXPECT_TRUE(d->btnConfigurar->isEnabled());
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), QStringLiteral("G1000000001"));
        EXPECT_EQ(d->Detalhes().usuario->text(), QStringLiteral("outro"));
        ASSERT_TRUE(d->SpeedButton2->isEnabled());
        const QString fim = confirmaEstorno(*d);
        EXPECT_TRUE(fim.contains(QStringLiteral("Estorno de Etiqueta realizado com sucesso!")))
            << qPrintable(fim);
        EXPECT_TRUE(d->confirmaEstorno());
    });
    tecla(*estacao, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_TRUE(dialogo.visto());
    EXPECT_TRUE(estornada(id));
    EXPECT_TRUE(estacao->estacao().Estado().Estorno);
    // The grid was read again without it.
    EXPECT_FALSE(estacao->LocalizaLinhaGrade(QStringLiteral("ID_QUARTEIO"), id.toDouble()));
}

// Labels by number at the hook rack: only its own origin's of its line are found; a lot of
// another order, or whose newest weighing came from shipping or reception, is refused at OK.
TEST_F(DialogosGancheiraTest, CtrlF2RecusaEtiquetasDeOutraOrigemLinhaOuOrdem) {
    pesagem(QStringLiteral("C1000000001"), 1004, 1, u'C');
    pesagem(QStringLiteral("L1000000002"), 1004, 2, u'G');
    pesagem(QStringLiteral("O1000000003"), 1001, 1, u'G');
    pesagem(QStringLiteral("E1000000004"), 1004, 1, u'G');
    pesagem({}, 1004, 1, u'E', QStringLiteral("pesagem"), QStringLiteral("E1000000004"));
    pesagem(QStringLiteral("R1000000005"), 1004, 1, u'G');
    pesagem({}, 1004, 1, u'R', QStringLiteral("pesagem"), QStringLiteral("R1000000005"));
    const QString producao = DataParaTexto(DataHoraServidor().date());
    abreEstacao();

    const QString antes = pesagensEmPe();
    for (const QString& caixa : {QStringLiteral("C1000000001"), QStringLiteral("L1000000002")}) {
        RespostaModal dialogo([&](QWidget* w) {
            const auto fecha = fechaNoFim(w);
            auto* d = qobject_cast<TF_PesagemGancheiraDetalheEstorno*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->rdbEntradaManual()->click();
            EXPECT_FALSE(d->btnConfigurar->isEnabled());
            tecla(*d, Qt::Key_F3);
            ASSERT_TRUE(d->rdbEtiqueta()->isChecked());
            RespostaModal inexistente;
            digita(*d, d->edtEtiqueta(), caixa);
            EXPECT_TRUE(inexistente.contem(kInexistente)) << qPrintable(caixa);
            EXPECT_FALSE(d->SpeedButton2->isEnabled());
            tecla(*d, Qt::Key_F4);
        });
        tecla(*estacao, Qt::Key_F2, Qt::ControlModifier);
        ASSERT_TRUE(dialogo.visto());
    }

    const struct {
        QString caixa, recusa;
    } casos[] = {
        {QStringLiteral("O1000000003"),
         QStringLiteral("Não foi possível estornar! Etiqueta não foi produzida na OP 1004, "
                        "\npertence a OP 1001 do dia ") +
             producao},
        {QStringLiteral("E1000000004"),
         QStringLiteral("Etiqueta gerada pela Expedição. Efetue o estorno pela Expedição!!")},
        {QStringLiteral("R1000000005"),
         QStringLiteral("Etiqueta gerada pela Recepção Produto. Efetue o estorno pela "
                        "Recepção!!")},
    };
    for (const auto& caso : casos) {
        RespostaModal dialogo([&](QWidget* w) {
            const auto fecha = fechaNoFim(w);
            auto* d = qobject_cast<TF_PesagemGancheiraDetalheEstorno*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->rdbEntradaManual()->click();
            tecla(*d, Qt::Key_F3);
            digita(*d, d->edtEtiqueta(), caso.caixa);
            EXPECT_EQ(d->Detalhes().numeroSerie->text(), caso.caixa);
            ASSERT_TRUE(d->SpeedButton2->isEnabled());
            const QString recusa = confirmaEstorno(*d);
            EXPECT_TRUE(recusa.contains(caso.recusa)) << qPrintable(recusa);
            // A refusal closes the dialog, reversing nothing.
            EXPECT_FALSE(d->isVisible());
            EXPECT_FALSE(d->confirmaEstorno());
        });
        tecla(*estacao, Qt::Key_F2, Qt::ControlModifier);
        ASSERT_TRUE(dialogo.visto()) << qPrintable(caso.caixa);
        EXPECT_FALSE(estacao->estacao().Estado().Estorno);
    }
    EXPECT_EQ(pesagensEmPe(), antes);
}

// Ctrl+F3 at the hook rack reprints the user's newest label of its own origin, never the user's
// quarter labels of the same line (hours old: past the limit, they would be refused).
TEST_F(DialogosGancheiraTest, CtrlF3ReimprimeAUltimaEtiquetaDaGancheira) {
    pesagem(QStringLiteral("G1000000009"), 1004, 1, u'G');
    abreEstacao();
    ASSERT_TRUE(estacao->btnUltimaEtiqueta->isEnabled());
    RespostaModal nenhuma;
    tecla(*estacao, Qt::Key_F3, Qt::ControlModifier);
    ASSERT_TRUE(EsperaAte([&] { return !impressora.impressora().Recebidos().empty(); }, 10000))
        << qPrintable(nenhuma.texto());
    EXPECT_TRUE(QString::fromUtf8(impressora.impressora().Recebidos().back().item.dados)
                    .contains(QStringLiteral("G1000000009")));
    EXPECT_FALSE(nenhuma.visto()) << qPrintable(nenhuma.texto());
}

// F11 at the hook rack prints second copies of the labels of its grid only: a quarter label is
// found but refused, and a hook-rack box number ("G" and nine digits) is no stock label.
TEST_F(DialogosGancheiraTest, F11SegundaViaSoDaGradeDaGancheira) {
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.gancheira (id_gancheira, sequencial_produto) "
        "  select 7, sequencial_produto from vorta_pcp.lote_entrada "
        "   where id_lote_entrada = (select id_lote_entrada from vorta_pcp.quarteio "
        "                             where origem = 'Q' order by id_quarteio limit 1); "
        "update vorta_pcp.lote_entrada set id_gancheira = 7 "
        " where id_lote_entrada = (select id_lote_entrada from vorta_pcp.quarteio "
        "                           where origem = 'Q' order by id_quarteio limit 1)"));
    const QString quarteio = testDb.scalar(QStringLiteral(
        "select l.numero_caixa from vorta_pcp.quarteio q "
        "  join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
        " where q.origem = 'Q' and q.data_estorno is null and l.id_gancheira is null "
        "   and q.id_linha_producao = 1 order by q.id_quarteio desc limit 1"));
    ASSERT_FALSE(quarteio.isEmpty());
    abreEstacao();
    const QString atual = estacao->ValorLinhaGrade(QStringLiteral("ETIQUETA")).toString();
    ASSERT_FALSE(atual.isEmpty());
    RespostaModal dialogo([&](QWidget* w) {
        const auto fecha = fechaNoFim(w);
        auto* d = qobject_cast<TF_PesagemGancheiraDetalheEtiqueta*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // The grid's label, looked up at once.
        EXPECT_EQ(d->Edit1()->text(), atual);
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), atual);

        // F3 in the reason field runs the reasons' search.
        {
            RespostaModal pesquisa;
            d->edtMotivo()->setFocus();
            tecla(*d, Qt::Key_F3);
            ASSERT_TRUE(pesquisa.visto());
            EXPECT_EQ(pesquisa.classe(), QStringLiteral("TF_PesquisaGlobal5"));
        }
        d->edtMotivo()->setText(QStringLiteral("1"));
        tecla(*d, Qt::Key_Tab);
        EXPECT_EQ(d->txtMotivo()->text(), QStringLiteral("ETIQUETA DANIFICADA"));
        // "0" is no reason: emptied, with no description left beside it.
        digita(*d, d->edtMotivo(), QStringLiteral("0"));
        EXPECT_TRUE(d->edtMotivo()->text().isEmpty());
        EXPECT_EQ(d->txtMotivo()->text(), QStringLiteral("-"));
        d->edtMotivo()->setText(QStringLiteral("1"));

        // The grid's label prints as a second copy.
        tecla(*d, Qt::Key_F5);
        EXPECT_TRUE(d->Edit1()->text().isEmpty());
        ASSERT_TRUE(EsperaAte([&] { return !impressora.impressora().Recebidos().empty(); }, 10000));
        EXPECT_TRUE(QString::fromUtf8(impressora.impressora().Recebidos().back().item.dados)
                        .contains(atual));

        // A quarter label of the same line: found, but not the station's.
        digita(*d, d->Edit1(), quarteio);
        EXPECT_EQ(d->Detalhes().numeroSerie->text(), quarteio);
        {
            RespostaModal fora;
            tecla(*d, Qt::Key_F5);
            EXPECT_TRUE(fora.contem(QStringLiteral(
                "Operação não Permitida! \nEssa etiqueta não foi gerada neste quarteio!")))
                << qPrintable(fora.texto());
        }
        // Hook rack 7's number: no stock label.
        {
            RespostaModal inexistente;
            digita(*d, d->Edit1(), QStringLiteral("G000000007"));
            EXPECT_TRUE(inexistente.contem(kInexistente)) << qPrintable(inexistente.texto());
            EXPECT_FALSE(d->SpeedButton2->isEnabled());
        }
        tecla(*d, Qt::Key_F4);
    });
    tecla(*estacao, Qt::Key_F11);
    ASSERT_TRUE(dialogo.visto());
    EXPECT_EQ(impressora.impressora().Recebidos().size(), 1u);
}

// F9 proposes the station's newest pallet; a number typed with its leading 'P' or 'p' is read
// without it, an unknown pallet is told, and OK prints the pallet's label and closes.
TEST_F(DialogosGancheiraTest, F9EtiquetaDoPallet) {
    const QString pallet = testDb.scalar(
        QStringLiteral("select max(id_pallet) from vorta_pcp.quarteio where origem = 'G' "
                       "   and data_estorno is null"));
    ASSERT_FALSE(pallet.isEmpty());
    const QString pecas =
        testDb.scalar(QStringLiteral("select count(*) from vorta_pcp.quarteio where origem = 'G' "
                                     "   and data_estorno is null and id_pallet = ") +
                      pallet);
    // A pallet of the smaller-cut station: not the hook rack's.
    const QString corte = testDb.scalar(
        QStringLiteral("select max(id_pallet) from vorta_pcp.quarteio where origem = 'C'"));
    ASSERT_FALSE(corte.isEmpty());
    abreEstacao();
    RespostaModal dialogo([&](QWidget* w) {
        const auto fecha = fechaNoFim(w);
        auto* d = qobject_cast<TF_PesagemGancheiraDetalheEtiquetaPallet*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Etiqueta Pallet"));
        EXPECT_EQ(d->origem, QStringLiteral("G"));
        EXPECT_TRUE(d->ComPortLeitor.Aberta());
        EXPECT_TRUE(d->rdbEntradaLeitor()->isChecked());
        EXPECT_EQ(d->edtEtiqueta()->text(), pallet);
        EXPECT_EQ(d->txtPallet()->text(), pallet);
        EXPECT_EQ(d->txtQtdeEtiqueta()->text(), pecas);
        EXPECT_EQ(d->txtUsuario()->text(), QStringLiteral("pesagem"));
        EXPECT_TRUE(d->SpeedButton2->isEnabled());
        // A pallet label read: its letter dropped, the pallet shown.
        d->edtEtiqueta()->clear();
        leitor->envia((QStringLiteral("P") + pallet).toLatin1());
        ASSERT_TRUE(EsperaAte([&] { return d->edtEtiqueta()->text() == pallet; }))
            << qPrintable(d->edtEtiqueta()->text());
        EXPECT_EQ(d->txtPallet()->text(), pallet);

        d->rdbEntradaManual()->click();
        EXPECT_FALSE(d->SpeedButton2->isEnabled());
        EXPECT_FALSE(d->btnConfigurar->isEnabled());
        for (const QString& letra : {QStringLiteral("p"), QStringLiteral("P")}) {
            digita(*d, d->edtEtiqueta(), letra + pallet);
            EXPECT_EQ(d->edtEtiqueta()->text(), pallet) << qPrintable(letra);
            EXPECT_EQ(d->txtPallet()->text(), pallet);
            EXPECT_TRUE(d->SpeedButton2->isEnabled());
        }
        for (const QString& outro : {QStringLiteral("P999999"), corte}) {
            RespostaModal inexistente;
            digita(*d, d->edtEtiqueta(), outro);
            EXPECT_TRUE(inexistente.contem(QStringLiteral("Número de Etiqueta inexistente!")))
                << qPrintable(outro);
            EXPECT_FALSE(d->SpeedButton2->isEnabled());
            EXPECT_TRUE(d->txtPallet()->text().isEmpty());
        }
        digita(*d, d->edtEtiqueta(), QStringLiteral("P") + pallet);
        RespostaModal nenhuma;
        tecla(*d, Qt::Key_F5);
        EXPECT_FALSE(d->isVisible());
        // F5 started the label job: a message of its own comes before it ends.
        ASSERT_TRUE(AguardaGeradoresEtiqueta(10000));
        EXPECT_FALSE(nenhuma.visto()) << qPrintable(nenhuma.texto());
    });
    tecla(*estacao, Qt::Key_F9);
    ASSERT_TRUE(dialogo.visto());
    ASSERT_TRUE(EsperaAte([&] { return !impressora.impressora().Recebidos().empty(); }, 10000));
    EXPECT_EQ(impressora.impressora().Recebidos().size(), 1u);
}

}  // namespace
