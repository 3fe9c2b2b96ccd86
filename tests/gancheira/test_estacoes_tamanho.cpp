// The stations' screens on the panel PCs' common screens: each station opened on a 1024x768, a
// 1366x768 and a 1920x1080 screen (the offscreen platform's, side by side) shows every control
// an operator needs whole, inside a window that lies inside its screen, and a wide screen shows
// the weights larger.

#include "gancheira/U_PesagemGancheiraDetalhe.h"
#include "gancheira/U_PesagemGancheiraDetalheCorteMenor.h"
#include "gancheira/U_PesagemGancheiraMontagemPallet.h"
#include "quarteio/U_QuarteioDetalhe.h"
#include "screens/ComboLookup.h"
#include "screens/GradeRodape.h"
#include "screens/Lampada.h"
#include "screens/NumEdit.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TelaEstacaoDemo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

struct Estacao {
    const char* nome;
    // The line the list hands the station (none for the pallet assembly), and whether it is a
    // hook-rack line.
    int linha;
    bool gancheira;
    // The station asks for its printer as it opens.
    bool perguntaImpressora;
    std::function<std::unique_ptr<TF_Single_Form5>(TContextoEstacao&)> cria;
    // What an operator needs in sight on it.
    std::function<std::vector<QWidget*>(TF_Single_Form5&)> campos;
};

// The weighing stations' shared part: the weights, the product, the address, the
// confirmation and its lamp, the status line.
std::vector<QWidget*> camposPesagem(TF_EstacaoDetalhe& e) {
    return {e.txtPesoBruto(), e.txtTara(),     e.txtPesoLiquido(),
            e.edtProduto(),   e.txtProduto(),  e.cbxEnderecamento(),
            e.btnConfirma(),  e.LedConfirma(), e.lblMensagem()};
}

template <class Tela>
std::unique_ptr<TF_Single_Form5> cria(TContextoEstacao& contexto) {
    return std::make_unique<Tela>(contexto);
}

const Estacao kEstacoes[] = {
    {"Quarteio", 1, false, false, cria<TF_QuarteioDetalhe>,
     [](TF_Single_Form5& t) {
         auto& e = static_cast<TF_QuarteioDetalhe&>(t);
         auto campos = camposPesagem(e);
         campos.insert(campos.end(), {e.edtManualID(), e.txtOrdemProducao(), e.grdPesagemQuarteio(),
                                      e.grpBanda()});
         return campos;
     }},
    {"Gancheira", 1, true, false, cria<TF_PesagemGancheiraDetalhe>,
     [](TF_Single_Form5& t) {
         auto& e = static_cast<TF_PesagemGancheiraDetalhe&>(t);
         auto campos = camposPesagem(e);
         // The hook rack's pallet and piece counter, its key, and the day's pallets with their
         // totals.
         campos.insert(campos.end(),
                       {e.edtManualID(), e.txtOrdemProducao(), e.lblPallet(), e.lblContador(),
                        e.btnGancheira(), e.grdPesagemQuarteioPallet(), e.grpBanda()});
         return campos;
     }},
    {"CorteMenor", 2, true, true, cria<TF_PesagemGancheiraDetalheCorteMenor>,
     [](TF_Single_Form5& t) {
         auto& e = static_cast<TF_PesagemGancheiraDetalheCorteMenor&>(t);
         // Its order field in place of the label field and the order shown.
         // Its order field in place of the label field and the order shown.
         auto campos = camposPesagem(e);
         campos.insert(campos.end(), {e.edtOrdemProducao(), e.chkGancheira()});
         return campos;
     }},
    {"MontagemPallet", 0, false, false,
     [](TContextoEstacao&) -> std::unique_ptr<TF_Single_Form5> {
         return std::make_unique<TF_PesagemGancheiraMontagemPallet>();
     },
     [](TF_Single_Form5& t) -> std::vector<QWidget*> {
         auto& e = static_cast<TF_PesagemGancheiraMontagemPallet&>(t);
         // The pallet and box fields, the boxes with their totals (the chamber and address
         // show once a pallet is read).
         return {e.edtPallet(), e.EdtCodBar(), e.grdEndPallet(), e.b_confirma()};
     }},
};

// The window is held by the fixture's `estacao`, closed with "Sair" between sizes.
struct EstacoesTamanhoTest : TelaEstacaoDemo<TF_Single_Form5>,
                             ::testing::WithParamInterface<Estacao> {};

QScreen* telaDe(QSize tamanho) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().size() == tamanho) return s;
    return nullptr;
}

// Shown, not empty, and not cut by any of its parents up to the window.
void inteiro(QWidget* w, QWidget* janela, const QString& onde) {
    ASSERT_NE(w, nullptr) << qPrintable(onde);
    const QString nome = onde + u' ' + w->objectName();
    EXPECT_TRUE(w->isVisible()) << qPrintable(nome);
    QRect r = w->rect();
    EXPECT_FALSE(r.isEmpty()) << qPrintable(nome);
    for (QWidget* p = w; p != janela && p->parentWidget(); p = p->parentWidget()) {
        r.moveTopLeft(p->mapToParent(r.topLeft()));
        EXPECT_TRUE(p->parentWidget()->rect().contains(r))
            << qPrintable(nome) << " cut by " << qPrintable(p->parentWidget()->objectName());
    }
    // A label's text fits its label (a squeezed layout cuts the figures first).
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
            << qPrintable(nome) << ": " << qPrintable(l->text());
    }
}

}  // namespace

TEST_P(EstacoesTamanhoTest, CabeNoPainelECresceNoMonitor) {
    const Estacao& caso = GetParam();
    if (caso.linha) {
        carregaContexto(caso.linha, caso.gancheira);
        if (HasFatalFailure()) return;
    }
    std::map<int, int> pesos;  // the weight figures' pixel size by screen width
    for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        const QString onde = QStringLiteral("%1 %2x%3")
                                 .arg(QLatin1String(caso.nome))
                                 .arg(tamanho.width())
                                 .arg(tamanho.height());
        QScreen* tela = telaDe(tamanho);
        ASSERT_NE(tela, nullptr) << "no offscreen screen of " << qPrintable(onde);

        std::optional<RespostaModal> escolha;
        if (caso.perguntaImpressora)
            escolha.emplace([this](QWidget* w) {
                auto* porta = w->findChild<QComboBox*>(QStringLiteral("cmbPortaImpressora"));
                ASSERT_NE(porta, nullptr) << w->metaObject()->className();
                porta->setEditText(impressora.endereco());
                static_cast<QDialog*>(w)->accept();
            });
        estacao = caso.cria(contexto);
        // Where a window manager puts it on that screen; the station then takes its room.
        estacao->setScreen(tela);
        estacao->move(tela->availableGeometry().topLeft());
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        if (escolha) {
            ASSERT_TRUE(EsperaAte([&] { return escolha->visto(); }));
        }
        auto* pesagem = dynamic_cast<TF_EstacaoDetalhe*>(estacao.get());
        // The status line with the text it shows while waiting for a piece.
        if (pesagem) pesagem->DefineMensagem(QStringLiteral("Aguardando Pesagem Produto..."));
        // The side panel with a whole side in it, where the station has one.
        const bool banda = pesagem && !pesagem->grpBanda()->isHidden();
        if (banda)
            pesagem->MostraBanda({.carcaca = QStringLiteral("4000407 A"),
                                  .pesoQuente = 141.9,
                                  .pecas = {65.35, 19.5, 54.0}});
        QApplication::processEvents();

        EXPECT_EQ(estacao->screen(), tela) << qPrintable(onde);
        EXPECT_TRUE(tela->availableGeometry().contains(estacao->frameGeometry()))
            << qPrintable(onde) << ": the window at " << estacao->frameGeometry().x() << ','
            << estacao->frameGeometry().y() << ' ' << estacao->frameGeometry().width() << 'x'
            << estacao->frameGeometry().height();
        for (QWidget* w : caso.campos(*estacao)) inteiro(w, estacao.get(), onde);
        if (banda)
            for (QLabel* l : pesagem->grpBanda()->findChildren<QLabel*>())
                inteiro(l, estacao.get(), onde);
        if (pesagem) pesos[tamanho.width()] = pesagem->txtPesoBruto()->fontInfo().pixelSize();

        estacao->B_Sair->click();
        estacao.reset();
    }
    if (!pesos.empty()) {
        EXPECT_GT(pesos[1920], pesos[1024]) << caso.nome;
    }
}

INSTANTIATE_TEST_SUITE_P(Estacoes, EstacoesTamanhoTest, ::testing::ValuesIn(kEstacoes),
                         [](const ::testing::TestParamInfo<Estacao>& caso) {
                             return std::string(caso.param.nome);
                         });
