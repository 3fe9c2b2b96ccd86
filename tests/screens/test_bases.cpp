// Screen bases under the offscreen platform: Esc and Enter conventions, the dialog base's
// buttons, and locking a whole screen.

#include "screens/C_Consult_Form5.h"
#include "screens/C_Filter5.h"
#include "screens/C_Form5.h"
#include "screens/ComboLookup.h"
#include "screens/HabilitaControles.h"
#include "screens/NumEdit.h"
#include "tests/support/RespostaModal.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A working screen with an edit, a memo, a grid, a second edit and a default push button (as a
// station's confirm button), in tab order.
struct Tela : TF_Single_Form5 {
    // Qt chains keyboard focus in the order widgets are constructed, so the order of these
    // initialisers is what makes Enter in edtA land on memo. Reordering the members changes the
    // tab order the tests rely on.
    QLineEdit* edtA = new QLineEdit(Conteudo());
    QPlainTextEdit* memo = new QPlainTextEdit(Conteudo());
    QTableView* grade = new QTableView(Conteudo());
    QLineEdit* edtB = new QLineEdit(Conteudo());
    QPushButton* botao = new QPushButton(QStringLiteral("Confirma"), Conteudo());
    // Three columns let the grid test start at column 1, reach the last column, 2, with one Enter
    // and wrap to 0 with the next.
    QStandardItemModel modelo{2, 3};
    int cliques = 0;
    Tela() {
        auto* l = new QVBoxLayout(Conteudo());
        for (QWidget* w : std::initializer_list<QWidget*>{edtA, memo, grade, edtB, botao})
            l->addWidget(w);
        grade->setModel(&modelo);
        // A dialog clicks its default button on Enter, so a count still at 0 shows that the grid
        // kept the key to itself.
        botao->setDefault(true);
        QObject::connect(botao, &QPushButton::clicked, [this] { ++cliques; });
    }
};

// QApplication::focusWidget() is null while no window of the application is active, so the focus
// checks need this wait. A failed ASSERT here returns from the helper only; the calling test goes
// on.
void mostra(QWidget* w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

}  // namespace

TEST(TF_Single_Form5, EnterMovesOnExceptInMemoAndGridAndEscCloses) {
    Tela tela;
    mostra(&tela);
    EXPECT_EQ(tela.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(tela.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));

    tela.edtA->setFocus();
    QTest::keyClick(tela.edtA, Qt::Key_Return);
    // Enter in a single-line edit acts as Tab: focus goes to the next widget in the chain.
    EXPECT_EQ(QApplication::focusWidget(), tela.memo);

    QTest::keyClicks(tela.memo, QStringLiteral("linha1"));
    QTest::keyClick(tela.memo, Qt::Key_Return);
    QTest::keyClicks(tela.memo, QStringLiteral("linha2"));
    // Had Enter moved the focus, the line break would be missing; in this base the memo keeps the
    // key as text.
    EXPECT_EQ(tela.memo->toPlainText(), QStringLiteral("linha1\nlinha2"));
    EXPECT_EQ(QApplication::focusWidget(), tela.memo);

    // In a grid the column moves right and wraps from the last to the first.
    tela.grade->setFocus();
    // Starting at row 1, column 1, the two keys give (1,2) and then (1,0): the wrap stays in the
    // same row and does not go down to the next.
    tela.grade->setCurrentIndex(tela.modelo.index(1, 1));
    QTest::keyClick(tela.grade, Qt::Key_Return);
    EXPECT_EQ(tela.grade->currentIndex(), tela.modelo.index(1, 2));
    // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them separately,
    // so one of each is sent.
    QTest::keyClick(tela.grade, Qt::Key_Enter);
    EXPECT_EQ(tela.grade->currentIndex(), tela.modelo.index(1, 0));
    EXPECT_EQ(QApplication::focusWidget(), tela.grade);
    EXPECT_EQ(tela.cliques, 0);  // Enter in a grid clicks no button
    EXPECT_TRUE(tela.isVisible());

    // The key goes to the focused grid and not to the window, so closing depends on Esc getting
    // from a child control to the screen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(tela.isVisible());
}

TEST(TFilter5, OkCommitsThePendingEditAndEnterMovesOnEvenFromAMemo) {
    TFilter5 dlg;
    auto* memo = new QPlainTextEdit(dlg.Conteudo());
    auto* edt = new TNumEdit(dlg.Conteudo());
    // The grid has its own place in the tab order after edt, but it is tested first, so the memo
    // and edit steps that follow end with the focus in edt, where the OK step needs it.
    auto* grade = new QTableView(dlg.Conteudo());
    auto* botao = new QPushButton(QStringLiteral("Imprimir"), dlg.Conteudo());
    QStandardItemModel modelo(1, 2);
    grade->setModel(&modelo);
    auto* l = new QVBoxLayout(dlg.Conteudo());
    for (QWidget* w : std::initializer_list<QWidget*>{memo, edt, grade, botao}) l->addWidget(w);
    int saidas = 0, cliques = 0;
    QObject::connect(edt, &TNumEdit::Saida, [&] { ++saidas; });
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    mostra(&dlg);
    // Enter in the grid moves its column and nothing else: the dialog stays, no button clicked.
    grade->setFocus();
    grade->setCurrentIndex(modelo.index(0, 0));
    QTest::keyClick(grade, Qt::Key_Return);
    // From column 0 of two, one Enter reaches column 1 of the same row.
    EXPECT_EQ(grade->currentIndex(), modelo.index(0, 1));
    EXPECT_EQ(cliques, 0);
    EXPECT_TRUE(dlg.isVisible());

    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edt);
    // An empty memo proves that Enter was taken before the memo could insert a line break, unlike
    // in the single-form base, where the memo keeps it.
    EXPECT_TRUE(memo->toPlainText().isEmpty());

    // click() does not move the focus as a mouse press may, so edt still has it when OK runs. The
    // single Saida counted below therefore comes from ending the dialog, not from the focus going
    // to the button.
    dlg.SpeedButton2->click();
    EXPECT_EQ(saidas, 1);  // the edit's exit ran before the dialog ended
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // A second dialog is needed because the first has already ended with Accepted.
    TFilter5 outro;
    mostra(&outro);
    outro.SpeedButton1->click();
    EXPECT_EQ(outro.result(), QDialog::Rejected);
    // text() returns the caption with its ampersand, so these checks also pin the shortcut
    // letters, O and C.
    EXPECT_EQ(outro.SpeedButton2->text(), QStringLiteral("&OK"));
    EXPECT_EQ(outro.SpeedButton1->text(), QStringLiteral("&Cancela"));
}

TEST(TF_Consult_Form5, ListScreenToolbar) {
    TF_Consult_Form5 tela;
    // The screen is never shown here: the title and hints must already be in place when the
    // constructor returns.
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(tela.B_Sair->toolTip(), QStringLiteral("Fechar a janela"));
    const std::pair<QToolButton*, const char*> botoes[] = {
        {tela.B_Localiza, "Localiza um registro"},
        {tela.b_detalhe, "Exibir detalhes do item selecionado"},
        {tela.b_imprime, "Imprimir os dados da consulta"},
        {tela.b_grafico, "Exibir o gráfico da consulta"}};
    // The hints carry accents in narrow literals, hence the explicit UTF-8 conversion before
    // comparing.
    for (const auto& [botao, dica] : botoes) EXPECT_EQ(botao->toolTip(), QString::fromUtf8(dica));
}

TEST(HabilitaControles, LocksNestedControlsKeepsPlainEditsReadableAndLabelsAlone) {
    QWidget tela;
    auto* edt = new QLineEdit(&tela);
    auto* painel = new QWidget(&tela);
    // The controls sit at different depths, tela > painel > interno and painel > grupo, so locking
    // just the direct children of tela would miss most of them.
    auto* interno = new QWidget(painel);
    auto* chk = new QCheckBox(interno);
    auto* num = new TNumEdit(interno);
    auto* grupo = new QGroupBox(painel);
    auto* radio = new QRadioButton(grupo);
    auto* rotulo = new QLabel(QStringLiteral("Produto"), interno);
    auto* memo = new QPlainTextEdit(&tela);

    HabilitaControles(&tela, false);
    EXPECT_TRUE(edt->isEnabled());
    // A read-only edit that stays enabled can still take the focus and have its text selected and
    // copied. TNumEdit, below, is disabled instead.
    EXPECT_TRUE(edt->isReadOnly());
    EXPECT_FALSE(chk->isEnabled());
    EXPECT_FALSE(num->isEnabled());
    EXPECT_FALSE(radio->isEnabled());
    EXPECT_FALSE(memo->isEnabled());
    // In Qt a child of a disabled widget reports itself disabled. An enabled label inside interno
    // therefore shows that neither interno nor painel was switched off as a whole, and that chk
    // and num were locked one by one.
    EXPECT_TRUE(rotulo->isEnabled());
    EXPECT_TRUE(painel->isEnabled());

    // Unlocking must undo both kinds of lock: the read-only flag on the plain edit and the
    // disabled state on the others.
    HabilitaControles(&tela, true);
    EXPECT_FALSE(edt->isReadOnly());
    EXPECT_TRUE(chk->isEnabled());
    EXPECT_TRUE(num->isEnabled());
    EXPECT_TRUE(radio->isEnabled());
    EXPECT_TRUE(memo->isEnabled());
}

TEST(TComboLookup, CloseUpSeesTheRowChosenInTheList) {
    // Qt hides the list before it applies the chosen row: the screen's search on close-up must
    // still run on the row just chosen, not on the one shown before.
    QWidget janela;
    auto* combo = new TComboLookup(&janela);
    // Rows 0, 1 and 2 carry the keys 10, 11 and 12, so the key seen at close-up tells which row
    // was current: 12 for the row chosen, 10 for the one shown before.
    for (int i = 0; i < 3; ++i) combo->addItem(QStringLiteral("Linha %1").arg(i), 10 + i);
    combo->setCurrentIndex(0);
    QVariantList vistas;
    // Chave() is read inside the handler, at the moment of the signal; reading it after the popup
    // closed would hide a signal that came too early.
    QObject::connect(combo, &TComboLookup::CloseUp, combo, [&] { vistas << combo->Chave(); });
    mostra(&janela);

    combo->showPopup();
    QAbstractItemView* lista = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->isVisible(); }));
    // Moving the list's current index only highlights the row; the Return that follows chooses it
    // and closes the list.
    lista->setCurrentIndex(lista->model()->index(2, 0));
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !vistas.isEmpty(); }));
    // Close-up is posted: a second one, posted with it, is delivered before a call posted now.
    bool entregues = false;
    // Qt delivers events posted to one object in posting order when their priority is equal, so
    // this marker, posted to the same combo, arrives after any close-up already waiting there.
    QMetaObject::invokeMethod(
        combo, [&] { entregues = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return entregues; }));
    // The size is asserted before front() is read, because front() on an empty list is undefined.
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas.front().toInt(), 12);
    EXPECT_EQ(combo->Chave().toInt(), 12);
}

TEST(TComboLookup, UmaEntradaLongaApareceInteiraNaListaENaDica) {
    QWidget janela;
    auto* combo = new TComboLookup(&janela);
    // The combo is held at 120 pixels so that the long entry cannot fit in it; the popup has to
    // grow beyond the combo's own width to show it.
    combo->setFixedWidth(120);
    const QString longa = QStringLiteral("CÂMARA 01 - TRILHO 03 - SAÍDA DA DESOSSA PARA EXPEDIÇÃO");
    combo->addItem(QStringLiteral("CÂMARA 01"), 1);
    combo->addItem(longa, 2);
    mostra(&janela);
    combo->setCurrentIndex(1);
    // The hint follows the current row and holds its whole text, which the narrow combo cuts.
    EXPECT_EQ(combo->toolTip(), longa);
    combo->showPopup();
    QAbstractItemView* lista = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->isVisible(); }));
    // The viewport leaves out the frame and any scroll bar, so it is the width really left for the
    // text, measured in the list's own font.
    EXPECT_GE(lista->viewport()->width(), lista->fontMetrics().horizontalAdvance(longa));
    combo->hidePopup();
}
