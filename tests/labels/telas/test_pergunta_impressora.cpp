// The question the module asks when a label's printer is not ready: its texts and buttons, and
// the job following the operator's answer while the main thread keeps serving.

#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/telas/U_PerguntaImpressora.h"
#include "tests/labels/telas/FixtureTelasEtiqueta.h"
#include "tests/support/RespostaModal.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Runs label jobs against a virtual printer that is not ready and answers the real question dialog
// by clicking a button or closing it. The fixture installs the dialog and a message collector as
// the module's hooks; Imprime starts a job and waits for it, and the question is answered during
// that wait. The RespostaModal that answers must therefore exist before Imprime is called.
// TearDown waits for the generators while the hooks are still in place, and removes the hooks
// before the base fixture goes down.
class PerguntaImpressora : public FixtureTelasEtiqueta {
protected:
    void SetUp() override {
        FixtureTelasEtiqueta::SetUp();
        // The query returns the box number as column n, which replaces <<N>> in the layout, so box
        // CX-1 gives the label ^XACX-1^XZ.
        testDb.exec(QStringLiteral(
            "insert into vorta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, "
            "layout_etiqueta) values (9002, 'Caixa', 1, 1, 'select :NUMERO_CAIXA::text as n', "
            "'^XA<<N>>^XZ')"));
        InstalaPerguntaImpressoraEtiqueta(&PerguntaImpressoraEtiqueta);
        // The handler captures this fixture, which is why TearDown has to replace it.
        InstalaExibeMensagemEtiqueta(
            [this](const QString& texto, int, bool) { mensagens << texto; });
    }
    void TearDown() override {
        EXPECT_TRUE(AguardaGeradoresEtiqueta(20000, true));
        InstalaPerguntaImpressoraEtiqueta({});
        InstalaExibeMensagemEtiqueta({});
        FixtureTelasEtiqueta::TearDown();
    }

    // A stored weighing's label; `resposta` answers the question it opens.
    void Imprime(const QString& caixa, const RespostaModal& resposta) {
        TEtiqueta job;
        job.imprimeTesteira = true;
        job.qtdEtiquetas = 1;
        job.idLayoutImpressao = 9002;
        job.portaImpressora = portaImpressora;
        job.numeroCaixa = caixa;
        job.avisaNaoImpressa = true;
        TGeraEtiquetaTesteira::CriarEtq(job, false);
        EXPECT_TRUE(AguardaGeradoresEtiqueta(20000));
        EXPECT_TRUE(resposta.visto());
    }

    QStringList mensagens;
};

// ASSERT_TRUE returns from the function on failure, which needs a void return type. A missing or
// hidden button is reported by name and not clicked.
void clica(QWidget* janela, const char* botao) {
    auto* b = janela->findChild<QPushButton*>(QLatin1String(botao));
    ASSERT_TRUE(b && b->isVisible()) << botao;
    b->click();
}

}  // namespace

TEST_F(PerguntaImpressora, TheOperatorRetriesOrGivesUpFromTheQuestion) {
    // An empty acao stands for closing the window, which the loop turns into reject().
    struct Caso {
        const char* nome;
        TEstadoVirtual estado;
        QString texto;
        RespostaModal::Acao acao;
        bool impressa;
    };
    const Caso casos[] = {
        {"retry once the head is closed", TEstadoVirtual::CabecaAberta,
         u"está com a cabeça de impressão aberta."_s,
         [this](QWidget* w) {
             // The printer is made ready before the click, because the answer sends the job back
             // to ask for the state; in the other order it could still find the head open and ask
             // again.
             impressora->DefineEstado(TEstadoVirtual::Pronta);
             clica(w, "btnSim");
         },
         true},
        {"give up", TEstadoVirtual::Pausada, u"está pausada."_s,
         [](QWidget* w) { clica(w, "btnNao"); }, false},
        {"close the window", TEstadoVirtual::SemPapel, u"está sem papel."_s, {}, false},
    };
    int caixa = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        impressora->DefineEstado(c.estado);
        mensagens.clear();
        const QString numero = u"CX-%1"_s.arg(++caixa);
        // Labels add up over the cases, so the count before the job marks where this case's own
        // label starts.
        const qsizetype antes = Recebidos().size();
        bool inteira = false;
        RespostaModal resposta([&](QWidget* w) {
            // Every line of the text shows, at the size the question is shown.
            const auto* texto = w->findChild<QLabel*>(u"lblMsg"_s);
            // heightForWidth() is the height the wrapped text needs at the label's present width;
            // a smaller height would cut lines off.
            inteira = texto && texto->height() >= texto->heightForWidth(texto->width());
            if (c.acao)
                c.acao(w);
            else
                qobject_cast<QDialog*>(w)->reject();
        });
        Imprime(numero, resposta);
        EXPECT_EQ(resposta.classe(), u"TF_MensagemPadrao"_s);
        EXPECT_TRUE(resposta.contem(u"A impressora "_s + portaImpressora + u' ' + c.texto))
            << resposta.texto().toStdString();
        EXPECT_TRUE(resposta.contem(u"&Tentar novamente"_s));
        EXPECT_TRUE(resposta.contem(u"&Desistir"_s));
        EXPECT_TRUE(inteira) << "the text was cut";
        if (c.impressa) {
            // The bytes can arrive after the generator has finished, so the test waits for one
            // item more than before.
            ASSERT_TRUE(impressora->impressora().AguardaItens(antes + 1, 5000));
            EXPECT_EQ(Recebidos().mid(antes), QList<QByteArray>{"^XA" + numero.toUtf8() + "^XZ"});
            EXPECT_TRUE(mensagens.isEmpty());
        } else {
            // Giving up and closing the window must give the same single message: an unanswered
            // question counts as a refusal.
            EXPECT_EQ(mensagens,
                      QStringList{u"A pesagem está gravada, mas a etiqueta "_s + numero +
                                  u" não foi impressa!\rImprima a 2ª via da etiqueta."_s});
        }
    }
    // What was given up on was never sent, so it does not come out later either.
    impressora->DefineEstado(TEstadoVirtual::Pronta);
    EXPECT_EQ(Recebidos().size(), 1);
}
