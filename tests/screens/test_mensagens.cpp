// The message dialogs as an operator answers them with the keyboard.

#include "screens/Painel.h"
#include "screens/U_ImpressaoEtiquetasMensagem.h"
#include "screens/U_Mensagem.h"
#include "screens/U_MensagemPadrao.h"
#include "screens/U_Mensagens.h"
#include "tests/support/RespostaModal.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// Builds an answer that sends one key to the control holding the focus in the dialog, or to the
// dialog itself if none has it. The key is captured by value because the answer runs after this
// function has returned.
RespostaModal::Acao tecla(int key) {
    return [key](QWidget* w) {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, static_cast<Qt::Key>(key));
    };
}
}  // namespace

TEST(ExibeMensagemPadrao, ShowsTheTrimmedTextAtItsSizeAndEnterAnswers) {
    int tamanho = 0;
    bool soOk = false;
    // The dialog is inspected from inside the answer, because ExibeMensagemPadrao returns only
    // after it closes and gives the test no access to it.
    RespostaModal resposta([&](QWidget* w) {
        auto* dlg = qobject_cast<TF_MensagemPadrao*>(w);
        ASSERT_NE(dlg, nullptr);
        tamanho = dlg->lblMsg()->font().pointSize();
        soOk =
            dlg->btnOk()->isVisible() && !dlg->btnSim()->isVisible() && !dlg->btnNao()->isVisible();
        EXPECT_TRUE(dlg->DisparaSomErro);
        QTest::keyClick(w, Qt::Key_Return);
    });
    // The outer spaces and line breaks go and the inner \r becomes \n, leaving "Produto não
    // encontrado!\nVerifique."; 24 is the point size, and true sets DisparaSomErro.
    ExibeMensagemPadrao(QStringLiteral("   \n Produto não encontrado!\rVerifique.\n  "), 24, true);
    ASSERT_TRUE(resposta.visto());
    EXPECT_TRUE(resposta.contem(QStringLiteral("Produto não encontrado!\nVerifique.")));
    EXPECT_EQ(resposta.titulo(), QStringLiteral("Mensagem"));
    EXPECT_EQ(tamanho, 24);
    EXPECT_TRUE(soOk);
}

TEST(TF_Mensagem, F5AnswersOkWhicheverButtonsShowAndEscDoesNothing) {
    struct Case {
        bool pergunta;
        int key;
        int resultado;
    };
    // The rows differ only in which buttons are shown; F5 must give Accepted for a question and
    // for a notice alike.
    const Case cases[] = {
        {true, Qt::Key_F5, QDialog::Accepted},
        {false, Qt::Key_F5, QDialog::Accepted},
    };
    for (const Case& c : cases) {
        TF_Mensagem dlg;
        dlg.Panel1()->setCaption(QStringLiteral("Confirma a pesagem?"));
        c.pergunta ? dlg.MostraBotoesPergunta() : dlg.MostraBotoesAviso();
        // Esc is sent first: if it closed the dialog, the visibility check would fail. F5 then
        // ends the exec() below, which otherwise would not return.
        RespostaModal esc([&](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Escape);
            EXPECT_TRUE(w->isVisible());  // Esc left it open
            // The text was set on Panel1, so the lines panel and the numbered label, which belong
            // to other ways of showing a message, must stay hidden.
            EXPECT_FALSE(dlg.pnlMsgLinhas()->isVisible());
            EXPECT_FALSE(dlg.Label(1)->isVisible());
            QTest::keyClick(w, static_cast<Qt::Key>(c.key));
        });
        EXPECT_EQ(dlg.exec(), c.resultado);
    }
    // "&Não" is Cancel.
    TF_Mensagem dlg;
    dlg.Panel1()->setCaption(QStringLiteral("Imprimir?"));
    dlg.MostraBotoesPergunta();
    RespostaModal nao([&](QWidget*) { dlg.SpeedButton3()->click(); });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

TEST(ExibeMensagens, LinesModeAndTheStationNotices) {
    // Each answer is set up before the call it serves, as these functions return only once their
    // dialog is closed.
    RespostaModal linhas(tecla(Qt::Key_F5));
    ExibeMensagemLinhas(QStringLiteral("Linha 1\nLinha 2"), 18);
    EXPECT_TRUE(linhas.contem(QStringLiteral("Linha 1\nLinha 2")));

    QWidget dono;
    RespostaModal alerta(tecla(Qt::Key_F5));
    ExibeAlerta(&dono, QStringLiteral("Balança desconectada"), 20);
    EXPECT_TRUE(alerta.contem(QStringLiteral("Balança desconectada")));
    // The dialog must not remain a child of its owner, or a long-lived station screen would gather
    // one more with every notice.
    EXPECT_TRUE(dono.findChildren<TF_Mensagem*>().isEmpty());  // released

    RespostaModal sim([](QWidget* w) { qobject_cast<TF_Mensagem*>(w)->SpeedButton2()->click(); });
    // SpeedButton2 gives true and SpeedButton3 false, so the caller gets a plain bool and never
    // handles the dialog's result code.
    EXPECT_TRUE(PerguntaSimNao(&dono, QStringLiteral("Estornar?"), 20));
    RespostaModal naoResp(
        [](QWidget* w) { qobject_cast<TF_Mensagem*>(w)->SpeedButton3()->click(); });
    EXPECT_FALSE(PerguntaSimNao(&dono, QStringLiteral("Estornar?"), 20));
}

TEST(TF_ImpressaoEtiquetasMensagem, AnswersAndTheSharedReference) {
    struct Case {
        std::function<void(TF_ImpressaoEtiquetasMensagem&)> responde;
        int resultado;
    };
    // SpeedButton3 and Esc give the same 7, so leaving the question with Esc counts as that
    // button's answer.
    const Case cases[] = {
        {[](TF_ImpressaoEtiquetasMensagem& d) { d.SpeedButton2()->click(); }, 6},
        {[](TF_ImpressaoEtiquetasMensagem& d) { d.SpeedButton3()->click(); }, 7},
        {[](TF_ImpressaoEtiquetasMensagem& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 7},
        {[](TF_ImpressaoEtiquetasMensagem& d) { d.SpeedButton1()->click(); }, 1},
    };
    for (const Case& c : cases) {
        auto* dono = new QWidget;
        // The dialog is kept in a shared reference and owned by dono, which is on the heap so that
        // the test can choose when it dies.
        F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(dono);
        F_ImpressaoEtiquetasMensagem->Label1()->setText(QStringLiteral("Reimprimir a etiqueta?"));
        RespostaModal r([&](QWidget*) { c.responde(*F_ImpressaoEtiquetasMensagem); });
        F_ImpressaoEtiquetasMensagem->exec();
        // The answer is read from resultado, not from what exec() returns, and before the owner is
        // deleted, since the dialog goes with it.
        EXPECT_EQ(F_ImpressaoEtiquetasMensagem->resultado, c.resultado);
        delete dono;  // the owner goes, and with it the reference
        EXPECT_TRUE(F_ImpressaoEtiquetasMensagem.isNull());
    }
}
