// The numeric edit's key filter, parsing and range check, as an operator types.

#include "core/U_Formatos.h"
#include "screens/NumEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

struct NumEditTest : ::testing::Test {
    QWidget janela;
    TNumEdit* edt = new TNumEdit(&janela);
    QLineEdit* outro = new QLineEdit(&janela);
    void SetUp() override {
        DefineSeparadores(u',', u'.');
        auto* l = new QVBoxLayout(&janela);
        l->addWidget(edt);
        l->addWidget(outro);
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        edt->setFocus();
    }
    void TearDown() override { AjustaSeparadores(); }
};

}  // namespace

TEST_F(NumEditTest, KeyFilter) {
    struct Case {
        int decimals;
        const char* text;
        int cursor;  // -1: the whole text selected
        char key;
        const char* expected;
        int expectedCursor;  // -1: not checked
    };
    const Case cases[] = {
        {0, "12", 2, ',', "12", -1},  // no decimals: no separator
        {0, "12", 2, '.', "12", -1},
        {2, "12,34", 5, '5', "12,34", -1},  // full decimals at the end: rejected
        {2, "12,34", 3, '9', "12,93", 4},   // full decimals inside: the last digit makes room
        {2, "12", 2, '.', "12,", 3},        // "." is the decimal separator
        {2, "12,34", 1, ',', "12,34", 3},   // a second separator only moves the caret
        {2, "12345", 1, ',', "1,23", 2},    // more than two digits after the caret are cut
        {2, "12,00", 2, '-', "-12,00", 3},  // the sign toggles in place
        {2, "-12,00", 3, '-', "12,00", 2},
        {2, "0,00", 1, '-', "0,00", -1},    // zero has no sign
        {2, "12,00", -1, '-', "-", -1},     // a selection is replaced
        {2, "-5,00", 0, '7', "-5,00", -1},  // before the minus only the sign
        {2, "5,00", 1, 'a', "5,00", -1},
        {2, "5,00", 0, '3', "35,00", 1},
    };
    for (const Case& c : cases) {
        edt->SetDecimals(c.decimals);
        edt->setText(QString::fromUtf8(c.text));
        if (c.cursor < 0)
            edt->selectAll();
        else
            edt->setCursorPosition(c.cursor);
        QTest::keyClick(edt, c.key);
        EXPECT_EQ(edt->text(), QString::fromUtf8(c.expected)) << c.text << " + " << c.key;
        if (c.expectedCursor >= 0) {
            EXPECT_EQ(edt->cursorPosition(), c.expectedCursor) << c.text << " + " << c.key;
        }
    }
}

TEST_F(NumEditTest, TextToValue) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"1.234,5", 1234.5}, {"-0", 0}, {"-12,5", -12.5}, {"", 0},
                          {"1,2,3", 1.23},     {"abc", 0}};
    for (const Case& c : cases) {
        edt->setText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(edt->Value(), c.value) << c.text;
    }
    edt->setObjectName(QStringLiteral("edtTara"));
    edt->setText(QStringLiteral("edtTara"));
    EXPECT_EQ(edt->Value(), 0);
    edt->SetDecimals(3);
    edt->SetValue(2.5);
    EXPECT_EQ(edt->text(), QStringLiteral("2,500"));
    EXPECT_EQ(edt->selectedText(), edt->text());  // focused: rewritten and selected
    EXPECT_EQ(FormataNumero(-1234567.891, 2, true), QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(FormataNumero(-0.001, 2, true), QStringLiteral("0,00"));  // no sign on a rounded zero
    EXPECT_EQ(FormataNumero(-0.006, 2, false), QStringLiteral("-0,01"));
}

TEST_F(NumEditTest, LeavingOutOfRangeKeepsTheFocus) {
    edt->MinValue = 1;
    edt->MaxValue = 10;
    int foraDaFaixa = 0, saidas = 0;
    QObject::connect(edt, &TNumEdit::OutOfRange, [&] { ++foraDaFaixa; });
    QObject::connect(edt, &TNumEdit::Saida, [&] { ++saidas; });
    edt->SetValue(11);
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edt; }, 2000));
    EXPECT_EQ(foraDaFaixa, 1);
    EXPECT_EQ(saidas, 0);
    EXPECT_EQ(edt->selectedText(), edt->text());
    edt->SetValue(10);  // the bound itself is valid
    outro->setFocus(Qt::TabFocusReason);
    // A refusal would take the focus back on a zero timer: one queued after it is the barrier.
    bool barreira = false;
    QTimer::singleShot(0, [&] { barreira = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return barreira; }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_EQ(saidas, 1);
}

TEST_F(NumEditTest, AClickIntoTheEditSelectsItAllAClickInsidePlacesTheCaret) {
    edt->SetValue(1234.5);
    outro->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), outro);
    // Qt gives the focus on the press, before the edit sees it: the whole text stays selected.
    const QPoint meio = edt->rect().center();
    QTest::mouseClick(edt, Qt::LeftButton, {}, meio);
    EXPECT_EQ(QApplication::focusWidget(), edt);
    EXPECT_EQ(edt->selectedText(), QStringLiteral("1234,50"));
    // Typing replaces it, as on entry by Tab.
    QTest::keyClick(edt, '7');
    EXPECT_EQ(edt->text(), QStringLiteral("7"));

    // Already in the edit, a click only places the caret.
    edt->selectAll();
    QTest::qWait(1);  // the entry's own click is over
    QTest::mouseClick(edt, Qt::LeftButton, {}, QPoint(edt->width() - 3, meio.y()));
    EXPECT_FALSE(edt->hasSelectedText());
    EXPECT_EQ(edt->cursorPosition(), edt->text().size());
}
