// The lookup dialog on a real database with real widgets: both styles, the operators and case
// buttons, sorting by a title, typed text and its wildcards, values a column cannot take, the
// one-hit choice and keyboard use.

#include "core/U_Datamodule_Library.h"
#include "screens/Guarda.h"
#include "screens/pesquisa/C_PesquisaGlobal5.h"
#include "screens/pesquisa/U_ClausulaPesquisa.h"
#include "screens/pesquisa/U_Pesquisas.h"
#include "tests/support/RespostaModal.h"
#include "tests/support/TestDatabase.h"
#include "tools/screenshots/Screenshots_Pesquisa.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Drives the lookup dialog through its named child widgets and checks what the grid, the search
// statement and the returned value show. Most tests hand a callback to Usa, which runs it while
// Open is blocking; inside it Busca fills the panel and Coluna reads the grid, and the value of
// the chosen row comes back once the dialog closes. Field numbers given to Open count from one, so
// in this query 1 is codigo, 2 descricao and 3 fabricado, whereas grid columns count from zero.
const QString kItens = QStringLiteral("select codigo, descricao, fabricado from pesquisa_item");

// Looks a widget up by object name and type. A name that matches nothing throws with that name in
// the message, so callers can use the pointer without a null check. The dialog keeps ownership.
template <typename T>
T* W(QWidget& d, const char* nome) {
    T* w = d.findChild<T*>(QString::fromLatin1(nome));
    if (!w) throw std::runtime_error(std::string("no widget ") + nome);
    return w;
}

// The table's model is replaced or refilled by the dialog, so the tests ask for the grid and its
// model again rather than keep row data.
QTableView* Grade(QWidget& d) {
    return W<QTableView>(d, "DBGrid1");
}

// The first shown column of every row of the grid, as the operator reads it.
QStringList Coluna(QWidget& d, int coluna = 0) {
    QStringList valores;
    // The index is the model's, so a hidden column still counts: with ROWID hidden at 0, the first
    // visible column is 1. data() reads the display role, which gives dates as the formatted text.
    QAbstractItemModel* m = Grade(d)->model();
    for (int r = 0; r < m->rowCount(); ++r) valores << m->index(r, coluna).data().toString();
    return valores;
}

// A mouse click on a column title.
void ClicaTitulo(TF_PesquisaGlobal5& d, int secao) {
    QHeaderView* titulos = Grade(d)->horizontalHeader();
    // The header receives mouse events on its viewport, and the section position is already
    // corrected for scrolling. Five pixels in from the left edge at half height lands on the title
    // itself.
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(secao) + 5, titulos->height() / 2));
}

// Sorts codes by their numeric value, because as text "10" would come before "2". It takes a copy,
// so the caller's list keeps the grid's order for later comparison.
QStringList Ordenado(QStringList l) {
    std::sort(l.begin(), l.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return l;
}

// Sets the search panel as an operator would and runs the search with the button.
void Busca(TF_PesquisaGlobal5& d, const QString& coluna, int operador, const char* caso,
           const QString& texto) {
    QComboBox* colunas = W<QComboBox>(d, "ComboBox1");
    // findText gives -1 for an unknown title, which clears the selection; the assertion below then
    // fails and leaves Busca before any search runs. It leaves only Busca, so the caller's
    // callback goes on.
    colunas->setCurrentIndex(colunas->findText(coluna));
    ASSERT_EQ(colunas->currentText(), coluna);
    // The operator is a list index counted from zero, as in the enum below. The default operator
    // given to Open counts from one: Contendo is 2 here and 3 there.
    W<QComboBox>(d, "ComboBox2")->setCurrentIndex(operador);
    W<QRadioButton>(d, caso)->setChecked(true);
    // The text has to be in place before the click, since the search button is disabled while the
    // field is empty and click() does nothing on a disabled button.
    W<QLineEdit>(d, "Word_Search")->setText(texto);
    W<QToolButton>(d, "B_Localiza")->click();
}

// Errors that reach the module's error handler, instead of a message box.
struct ErrosCapturados {
    QStringList textos;
    ErrosCapturados() {
        // The handler holds a pointer to this object, so the object must stay in scope for as long
        // as searches may fail. Each error is kept as text, in order of arrival.
        InstalaTratadorErro([this](std::exception_ptr e) { textos << TextoDoErro(e); });
    }
    // Replaces the handler with an empty one, so that no later error is sent to a destroyed
    // object.
    ~ErrosCapturados() { InstalaTratadorErro({}); }
};

struct Pesquisa : ::testing::Test {
    // Members are destroyed in reverse order: the dialog goes first, then the data module with its
    // connection, then the database. Keep this order when adding members.
    TestDatabase testDb;
    TDataModule_Library dm;
    TF_PesquisaGlobal5 dlg;

    // Prepares the same ten rows before each test. Row 3 has a null date, rows 5 and 7 contain the
    // LIKE wildcards as plain data, and row 9 is dollar-quoted so that its apostrophe and SQL text
    // are stored literally.
    void SetUp() override {
        // The dialog is already constructed at this point but has run no query; the connection
        // must be attached before the first Open.
        dm.Database1.Attach(testDb.connect());
        // Rows inserted out of code order, so an unordered list and a sorted one differ.
        testDb.exec(
            QStringLiteral("create table public.pesquisa_item (codigo integer primary key, "
                           "descricao text, fabricado date);"
                           "insert into public.pesquisa_item values"
                           " (5, '50% GORDURA', '2024-05-10'),"
                           " (2, 'Picanha suína', '2024-05-01'),"
                           " (10, 'CORAÇÃO BOVINO', '2024-06-15'),"
                           " (1, 'PICANHA BOVINA', '2024-04-30'),"
                           " (7, 'CORTE_ESPECIAL', '2024-06-01'),"
                           " (3, 'CONTRA FILÉ', null),"
                           " (9, $$X'); DELETE FROM pesquisa_item; --$$, '2024-07-01'),"
                           " (4, 'D''ÁGUA FRESCA', '2024-05-31'),"
                           " (8, 'CORTE ESPECIAL X', '2024-06-02'),"
                           " (6, '500 GRAMAS', '2024-06-30')"));
    }

    // Opens the dialog; acoes runs while it is shown. A dialog still open afterwards is
    // cancelled, so a test never waits for a person.
    QVariant Usa(const QString& sql, int resultField, int defaultField, int defaultOperator,
                 pgStyle estilo, const std::function<void(TF_PesquisaGlobal5&)>& acoes,
                 const QString& ordem = {}) {
        // A zero timer fires only once an event loop runs, which here is the one inside Open, so
        // the callback finds the dialog on screen. The lambda refers to this call's arguments, so
        // Open must reach that loop before it returns; the test of queries that fail earlier calls
        // Open directly.
        QTimer::singleShot(0, &dlg, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), &dlg);
            if (dlg.isVisible()) acoes(dlg);
            // Ends the modal loop when the callback left the dialog open. Open then returns a null
            // value, so a test that expects a value must have chosen a row itself.
            if (dlg.isVisible()) dlg.reject();
        });
        return dlg.Open(sql, resultField, defaultField, defaultOperator, estilo, ordem);
    }

    // Counts through the test database rather than through the dialog, to show that typed SQL text
    // removed no rows.
    int Linhas() {
        return testDb.scalar(QStringLiteral("select count(*) from pesquisa_item")).toInt();
    }
};

// Operator positions in the list.
enum { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };

}  // namespace

TEST_F(Pesquisa, WordSearchStyleOpensPresetAndHidesRowid) {
    const QString sql =
        QStringLiteral("select ctid::text as rowid, codigo, descricao from pesquisa_item");
    // Set by the callback and checked after it. Without this, a callback that never ran would skip
    // every expectation inside it and the test could still pass.
    bool visto = false;
    const QVariant r = Usa(sql, 2, 3, 3, pgWordSearch, [&](TF_PesquisaGlobal5& d) {
        visto = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pesquisa "));
        EXPECT_TRUE(W<QFrame>(d, "Panel1")->isVisible());
        EXPECT_TRUE(W<QToolButton>(d, "B_Localiza")->isVisible());
        EXPECT_TRUE(W<QAction>(d, "Pesquisar1")->isEnabled());
        // DefaultField 3 counts ROWID; ROWID then leaves the list.
        QComboBox* colunas = W<QComboBox>(d, "ComboBox1");
        QStringList nomes;
        for (int i = 0; i < colunas->count(); ++i) nomes << colunas->itemText(i);
        // PostgreSQL reports unquoted names in lower case, and the list shows them in capitals. An
        // alias that has its own capitals keeps its spelling, as the test of quoted names shows.
        EXPECT_EQ(nomes, (QStringList{u"CODIGO"_s, u"DESCRICAO"_s}));
        EXPECT_EQ(colunas->currentText(), QStringLiteral("DESCRICAO"));
        QComboBox* operadores = W<QComboBox>(d, "ComboBox2");
        QStringList ops;
        for (int i = 0; i < operadores->count(); ++i) ops << operadores->itemText(i);
        EXPECT_EQ(ops, (QStringList{u"Iniciado"_s, u"Finalizado"_s, u"Contendo"_s, u"="_s, u"<"_s,
                                    u"<="_s, u">"_s, u">="_s, u"<>"_s}));
        // The default operator 3 counts from one, so it selects the item at index 2.
        EXPECT_EQ(operadores->currentText(), QStringLiteral("Contendo"));
        EXPECT_TRUE(W<QRadioButton>(d, "RadioMaiuscula")->isChecked());
        // The grid lists every row with ROWID hidden and bold titles.
        QTableView* grade = Grade(d);
        // Hiding does not remove the column from the model: ROWID stays at 0 and codigo at 1,
        // which is why the title DESCRICAO is read from section 2.
        EXPECT_TRUE(grade->isColumnHidden(0));
        EXPECT_FALSE(grade->isColumnHidden(1));
        EXPECT_EQ(grade->model()->rowCount(), 10);
        EXPECT_EQ(grade->model()->headerData(2, Qt::Horizontal).toString(),
                  QStringLiteral("DESCRICAO"));
        EXPECT_TRUE(grade->horizontalHeader()->font().bold());
        // Nothing typed yet: the button waits for text.
        EXPECT_FALSE(W<QToolButton>(d, "B_Localiza")->isEnabled());
        // This is the focus within the dialog, which holds even when its window is not the active
        // one; QApplication::focusWidget() would need an active window.
        EXPECT_EQ(d.focusWidget(), W<QLineEdit>(d, "Word_Search"));
        W<QLineEdit>(d, "Word_Search")->setText(QStringLiteral("x"));
        EXPECT_TRUE(W<QToolButton>(d, "B_Localiza")->isEnabled());
        W<QToolButton>(d, "B_Cancela")->click();
    });
    EXPECT_TRUE(visto);
    EXPECT_TRUE(r.isNull());
    // Closing the dialog also closes its query, whether the operator cancelled or chose a row.
    EXPECT_FALSE(dlg.Query.isOpen());
}

TEST_F(Pesquisa, SingleStyleListsOrderedAndChoosesWithTheKeyboard) {
    // The order column may be named as Oracle reports it.
    const QVariant r = Usa(
        kItens, 2, 1, 1, pgSingle,
        [](TF_PesquisaGlobal5& d) {
            EXPECT_FALSE(W<QFrame>(d, "Panel1")->isVisible());
            EXPECT_FALSE(W<QToolButton>(d, "B_Localiza")->isVisible());
            EXPECT_FALSE(W<QAction>(d, "Pesquisar1")->isEnabled());
            // In byte order "%" comes before "0", so "50% GORDURA" is listed ahead of "500
            // GRAMAS".
            EXPECT_EQ(Coluna(d, 1).first(), QStringLiteral("50% GORDURA"));
            EXPECT_EQ(Coluna(d, 1)[1], QStringLiteral("500 GRAMAS"));
            EXPECT_EQ(Grade(d)->horizontalHeader()->sortIndicatorSection(), 1);
            QTableView* grade = Grade(d);
            EXPECT_EQ(d.focusWidget(), grade);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            // The grid starts on its first row, so one Down reaches "500 GRAMAS" and Return
            // chooses it. The result is field 2, the description, not the code.
            QTest::keyClick(grade, Qt::Key_Down);
            QTest::keyClick(grade, Qt::Key_Return);
        },
        QStringLiteral("DESCRICAO"));
    EXPECT_EQ(r, QVariant(QStringLiteral("500 GRAMAS")));
    EXPECT_FALSE(dlg.Query.isOpen());

    // Esc cancels.
    const QVariant cancelado = Usa(kItens, 1, 1, 1, pgSingle, [](TF_PesquisaGlobal5& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(Grade(d), Qt::Key_Escape);
        // Checked inside the callback, before Usa's own reject() could close the dialog and hide
        // an Escape that did nothing.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(cancelado.isNull());
}

TEST_F(Pesquisa, OperatorsAndCaseButtons) {
    struct Caso {
        const char* coluna;
        int operador;
        const char* caso;
        QString texto;
        QStringList codigos;
    };
    const char* M = "RadioMaiuscula";
    const char* m = "RadioMinuscula";
    const char* I = "RadioIdentico";
    // Each entry gives a search and the codes it must find, in numeric order to match Ordenado.
    // CODIGO below 3 shows the effect of the case buttons: as text "10" sorts before "3" and is
    // found, as a number it is not. DESCRICAO above "CORTE_ESPECIAL" leaves out row 8, because its
    // space sorts before the underscore. FABRICADO from 30/06/2024 finds 01/07/2024, which a
    // comparison of the shown text would miss.
    const std::vector<Caso> casos = {
        {"DESCRICAO", Contendo, M, u"picanha"_s, {u"1"_s, u"2"_s}},
        {"DESCRICAO", Contendo, M, u"  picanha  "_s, {u"1"_s, u"2"_s}},  // trimmed
        {"DESCRICAO", Contendo, m, u"PICANHA"_s, {u"1"_s, u"2"_s}},
        {"DESCRICAO", Contendo, I, u"Picanha"_s, {u"2"_s}},  // one hit: chosen at once
        {"DESCRICAO", Contendo, I, u"picanha"_s, {}},
        {"DESCRICAO", Contendo, M, u"coração"_s, {u"10"_s}},  // accented letters fold alike
        {"DESCRICAO", Iniciado, M, u"corte"_s, {u"7"_s, u"8"_s}},
        {"DESCRICAO", Iniciado, M, u"especial"_s, {}},
        {"DESCRICAO", Finalizado, M, u"gramas"_s, {u"6"_s}},
        {"DESCRICAO", Finalizado, M, u"corte"_s, {}},
        {"DESCRICAO", Igual, M, u"contra filé"_s, {u"3"_s}},
        {"DESCRICAO", Igual, I, u"contra filé"_s, {}},
        {"DESCRICAO",
         Diferente,
         M,
         u"picanha bovina"_s,
         {u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}},
        {"DESCRICAO", Maior, M, u"CORTE_ESPECIAL"_s, {u"1"_s, u"2"_s, u"4"_s, u"9"_s}},
        // Numbers: compared as text through Upper/Lower, as numbers when identical.
        {"CODIGO", Menor, M, u"3"_s, {u"1"_s, u"2"_s, u"10"_s}},
        {"CODIGO", Menor, I, u"3"_s, {u"1"_s, u"2"_s}},
        {"CODIGO", MenorIgual, I, u"2"_s, {u"1"_s, u"2"_s}},
        {"CODIGO", Maior, I, u"9"_s, {u"10"_s}},
        {"CODIGO", MaiorIgual, I, u"9"_s, {u"9"_s, u"10"_s}},
        {"CODIGO",
         Diferente,
         I,
         u"1"_s,
         {u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}},
        {"CODIGO", Iniciado, M, u"1"_s, {u"1"_s, u"10"_s}},
        {"CODIGO", Contendo, I, u"0"_s, {u"10"_s}},
        // Dates: searched as the grid shows them.
        {"FABRICADO", Contendo, M, u"/05/2024"_s, {u"2"_s, u"4"_s, u"5"_s}},
        {"FABRICADO", Finalizado, M, u"06/2024"_s, {u"6"_s, u"7"_s, u"8"_s, u"10"_s}},
        {"FABRICADO", Igual, I, u"01/05/2024"_s, {u"2"_s}},
        {"FABRICADO", MaiorIgual, I, u"30/06/2024"_s, {u"6"_s, u"9"_s}},
    };
    for (const Caso& c : casos) {
        // The case button and the text are filled in by one arg() call, in a single pass, so a
        // percent sign followed by a digit in the text would not be taken for another placeholder.
        SCOPED_TRACE(QStringLiteral("%1 op %2 %3 '%4'")
                         .arg(QString::fromLatin1(c.coluna))
                         .arg(c.operador)
                         .arg(QString::fromLatin1(c.caso), c.texto)
                         .toStdString());
        QStringList achados;
        bool aberto = true;
        // The presets given here do not matter, because Busca sets the column, operator and case
        // button for every entry. Result field 1 makes the returned value a code, comparable with
        // the grid's first column.
        const QVariant r = Usa(kItens, 1, 1, 1, pgWordSearch, [&](TF_PesquisaGlobal5& d) {
            Busca(d, QString::fromLatin1(c.coluna), c.operador, c.caso, c.texto);
            // Read straight after the click, since a single hit closes the dialog during it. In
            // that case the code comes from the returned value, otherwise from the grid.
            aberto = d.isVisible();
            if (aberto) achados = Coluna(d);
        });
        if (!aberto) achados << r.toString();
        EXPECT_EQ(Ordenado(achados), c.codigos);
        // A single hit closes the dialog; none or several leave it open.
        EXPECT_EQ(aberto, c.codigos.size() != 1);
    }
}

TEST_F(Pesquisa, DisplayedDatesAndSearchMatch) {
    Usa(kItens, 1, 3, 3, pgWordSearch, [](TF_PesquisaGlobal5& d) {
        const QStringList datas = Coluna(d, 2);
        // No order was requested and the first row inserted is code 5, dated 2024-05-10, so this
        // value also shows that the day comes before the month.
        EXPECT_EQ(datas.first(), QStringLiteral("10/05/2024"));
        EXPECT_TRUE(datas.contains(QString()));  // null shows nothing
    });
}

TEST_F(Pesquisa, TypedTextIsOnlyABoundValueAndItsWildcardsWork) {
    struct Caso {
        QString texto;
        QStringList codigos;
    };
    // All entries search DESCRICAO with Contendo, ignoring case. For "e_e", row 7 matches with its
    // underscore, row 8 with the space in "CORTE ESPECIAL", and row 9 with "ELE" inside "DELETE".
    const std::vector<Caso> casos = {
        {u"d'á"_s, {u"4"_s}},                                // apostrophe
        {u"50%"_s, {u"5"_s, u"6"_s}},                        // "%" is LIKE's wildcard, as typed
        {u"e_e"_s, {u"7"_s, u"8"_s, u"9"_s}},                // and so is "_"
        {u"cor%esp"_s, {u"7"_s, u"8"_s}},                    // inside the text too
        {u"'); DELETE FROM pesquisa_item; --"_s, {u"9"_s}},  // SQL text
        {u"\\"_s, {}},                                       // a backslash is a plain character
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        QString sql;
        QStringList achados;
        bool aberto = true;
        const QVariant r = Usa(kItens, 1, 2, 3, pgWordSearch, [&](TF_PesquisaGlobal5& d) {
            W<QLineEdit>(d, "Word_Search")->setText(c.texto);
            W<QToolButton>(d, "B_Localiza")->click();
            // The statement is taken right after the search, while the callback still runs, and
            // must hold the parameter's name and not the typed text.
            sql = d.Query.sql();
            aberto = d.isVisible();
            if (aberto) achados = Coluna(d);
        });
        if (!aberto) achados << r.toString();
        EXPECT_EQ(Ordenado(achados), c.codigos);
        EXPECT_FALSE(sql.contains(c.texto)) << sql.toStdString();
        EXPECT_TRUE(sql.contains(u':' + kParametroPesquisa));
    }
    EXPECT_EQ(Linhas(), 10);
}

TEST_F(Pesquisa, QuotedColumnNamesSearchAndSort) {
    // A name with a double quote and one with capitals, as callers alias their columns.
    const QString sql = QStringLiteral(
        "select codigo as \"Cód\"\"igo\", descricao as \"Descrição\" from pesquisa_item");
    // In the SQL the doubled quote stands for one quote inside the name, so the title reads
    // Cód"igo. The dialog has to quote the name again when it builds its own WHERE and ORDER BY.
    const QVariant r = Usa(sql, 1, 2, 1, pgWordSearch, [](TF_PesquisaGlobal5& d) {
        QHeaderView* titulos = Grade(d)->horizontalHeader();
        EXPECT_EQ(titulos->model()->headerData(0, Qt::Horizontal).toString(),
                  QStringLiteral("Cód\"igo"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        ClicaTitulo(d, 0);
        // Unsorted, the list would begin 5, 2, 10, so these three codes prove that the click
        // sorted it, and by number.
        EXPECT_EQ(Coluna(d).mid(0, 3), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        Busca(d, QStringLiteral("Cód\"igo"), Igual, "RadioIdentico", QStringLiteral("8"));
    });
    EXPECT_EQ(r, QVariant(8));
}

TEST_F(Pesquisa, TitleClickSortsAndKeepsTheSearch) {
    Usa(kItens, 1, 2, 3, pgWordSearch, [](TF_PesquisaGlobal5& d) {
        Busca(d, QStringLiteral("DESCRICAO"), Contendo, "RadioMaiuscula", QStringLiteral("o"));
        const QStringList filtrados = Coluna(d);
        ASSERT_EQ(Ordenado(filtrados),
                  (QStringList{u"1"_s, u"3"_s, u"5"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}));
        // Makes sure the rows do not already come in code order; otherwise the later check of
        // sorting by code would prove nothing.
        ASSERT_NE(filtrados, Ordenado(filtrados));
        QHeaderView* titulos = Grade(d)->horizontalHeader();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        ClicaTitulo(d, 1);
        const QStringList porDescricao = Coluna(d, 1);
        QStringList esperado = porDescricao;
        std::sort(esperado.begin(), esperado.end(), [](const QString& a, const QString& b) {
            return a.toUtf8() < b.toUtf8();  // the C.UTF-8 collation of the test cluster
        });
        EXPECT_EQ(porDescricao, esperado);
        // The same codes as before the click, in whatever order: sorting must neither drop the
        // search nor bring back the other rows.
        EXPECT_EQ(Ordenado(Coluna(d)), Ordenado(filtrados));
        EXPECT_EQ(titulos->sortIndicatorSection(), 1);
        EXPECT_EQ(titulos->sortIndicatorOrder(), Qt::AscendingOrder);
        ClicaTitulo(d, 0);
        EXPECT_EQ(Coluna(d), Ordenado(filtrados));
        EXPECT_EQ(titulos->sortIndicatorSection(), 0);
        // The search stays in force, and a new search keeps the order.
        Busca(d, QStringLiteral("DESCRICAO"), Contendo, "RadioMaiuscula", QStringLiteral("corte"));
        // Compared without Ordenado, because here the order itself is under test.
        EXPECT_EQ(Coluna(d), (QStringList{u"7"_s, u"8"_s}));
        EXPECT_TRUE(d.Query.sql().endsWith(QStringLiteral("ORDER BY \"codigo\"")));
        // The new search replaces the condition of the previous one instead of adding a second.
        EXPECT_EQ(d.Query.sql().count(QStringLiteral("\nWHERE ")), 1);
    });
}

TEST_F(Pesquisa, KeyboardSearchMoveAndChoose) {
    // Type, Enter searches and moves to the grid, Down, Enter chooses.
    const QVariant r = Usa(
        kItens, 2, 2, 3, pgWordSearch,
        [](TF_PesquisaGlobal5& d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QLineEdit* texto = W<QLineEdit>(d, "Word_Search");
            ASSERT_EQ(QApplication::focusWidget(), texto);
            QTest::keyClicks(texto, QStringLiteral("picanha"));
            QTest::keyClick(texto, Qt::Key_Return);
            EXPECT_EQ(Coluna(d).size(), 2);
            EXPECT_EQ(QApplication::focusWidget(), Grade(d));
            // Ordered by codigo, the two hits are row 1 and row 2, so Down moves to "Picanha
            // suína".
            QTest::keyClick(Grade(d), Qt::Key_Down);
            QTest::keyClick(Grade(d), Qt::Key_Enter);
        },
        QStringLiteral("codigo"));
    EXPECT_EQ(r, QVariant(QStringLiteral("Picanha suína")));

    const QVariant primeira = Usa(
        kItens, 2, 2, 3, pgWordSearch,
        [](TF_PesquisaGlobal5& d) {
            // The text stays from the last use, selected; F3 searches where the focus is.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QLineEdit* texto = W<QLineEdit>(d, "Word_Search");
            EXPECT_EQ(texto->selectedText(), QStringLiteral("picanha"));
            QTest::keyClick(texto, Qt::Key_F3);
            EXPECT_EQ(Coluna(d).size(), 2);
            // Unlike Enter, F3 leaves the focus in the text field after searching.
            EXPECT_EQ(QApplication::focusWidget(), texto);
            // Alt+O is the OK button: the first row.
            QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
            // The shortcut closes the dialog a moment later. If the callback returned at once, Usa
            // could cancel the dialog first and the result would be null.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
        },
        QStringLiteral("codigo"));
    EXPECT_EQ(primeira, QVariant(QStringLiteral("PICANHA BOVINA")));
}

TEST_F(Pesquisa, CaseChoiceMnemonicsAndStateBetweenUses) {
    Usa(kItens, 1, 1, 1, pgWordSearch, [](TF_PesquisaGlobal5& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_I, Qt::AltModifier);
        // A mnemonic presses the button the way a click looks, a moment later.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return W<QRadioButton>(d, "RadioIdentico")->isChecked(); }, 2000));
    });
    // Another query: its own columns and presets, the case choice kept.
    Usa(QStringLiteral("select descricao as nome, codigo from pesquisa_item"), 1, 2, 9,
        pgWordSearch, [](TF_PesquisaGlobal5& d) {
            QComboBox* colunas = W<QComboBox>(d, "ComboBox1");
            // The list is rebuilt for each query: two columns, not these two added to the three of
            // the previous one.
            EXPECT_EQ(colunas->count(), 2);
            EXPECT_EQ(colunas->currentText(), QStringLiteral("CODIGO"));
            // Default operator 9 is the last entry of the list, at index 8.
            EXPECT_EQ(W<QComboBox>(d, "ComboBox2")->currentText(), QStringLiteral("<>"));
            EXPECT_TRUE(W<QRadioButton>(d, "RadioIdentico")->isChecked());
        });
}

TEST_F(Pesquisa, DoubleClickChoosesTheRow) {
    const QVariant r = Usa(kItens, 1, 1, 1, pgSingle, [](TF_PesquisaGlobal5& d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTableView* grade = Grade(d);
        // Third row of the unsorted list, which is code 10. The click falls on the description,
        // yet the result is field 1 of that row.
        const QRect celula = grade->visualRect(grade->model()->index(2, 1));
        // A widget's double click as Qt delivers it: press, release, double click, release.
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseRelease(grade->viewport(), Qt::LeftButton, {}, celula.center());
    });
    EXPECT_EQ(r, QVariant(10));
}

TEST_F(Pesquisa, EmptyResultStaysOpenAndOkGivesNothing) {
    const QVariant r = Usa(kItens, 1, 2, 3, pgWordSearch, [](TF_PesquisaGlobal5& d) {
        Busca(d, QStringLiteral("DESCRICAO"), Contendo, "RadioMaiuscula",
              QStringLiteral("nada disso"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Grade(d)->model()->rowCount(), 0);
        // With no row to choose, OK closes the dialog and yields a null value, the same as a
        // cancel.
        W<QToolButton>(d, "B_OK")->click();
    });
    EXPECT_TRUE(r.isNull());
}

TEST_F(Pesquisa, RejectedQueryFailsBeforeShowing) {
    // Open is called directly because it throws before its event loop starts, so a callback queued
    // by Usa would not have run.
    EXPECT_THROW(dlg.Open(QStringLiteral("select * from nao_existe"), 1, 1, 1, pgWordSearch),
                 DatabaseError);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Query.isOpen());
    // The query has three columns, so result field 4 is out of range. This too is refused before
    // the dialog is shown.
    EXPECT_THROW(dlg.Open(kItens, 4, 1, 1, pgSingle), std::out_of_range);
    EXPECT_FALSE(dlg.isVisible());
    // The dialog still works afterwards.
    EXPECT_EQ(Usa(kItens, 1, 1, 1, pgSingle, [](TF_PesquisaGlobal5& d) { d.B_OKClick(); }),
              QVariant(5));
}

TEST_F(Pesquisa, AValueTheColumnCannotTakeIsToldShortlyAndKeepsTheList) {
    // Identical comparisons read the value as the column's type, as the server converts it.
    struct Caso {
        const char* coluna;
        int operador;
        QString texto;
    };
    const std::vector<Caso> casos = {
        {"CODIGO", Igual, u"abc"_s},
        {"CODIGO", Maior, u"99999999999"_s},  // beyond an integer
        {"FABRICADO", Igual, u"31/02/2024"_s},
        {"FABRICADO", Menor, u"ontem"_s},
    };
    // Stays in force over the first loop and the keyboard search. A value the column cannot take
    // must be answered by the message alone and never arrive here.
    ErrosCapturados erros;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        Usa(kItens, 1, 1, 4, pgWordSearch, [&](TF_PesquisaGlobal5& d) {
            // A valid search first, so that the list holds just rows 7 and 8 and any change made
            // by the refused search would show.
            Busca(d, QStringLiteral("DESCRICAO"), Contendo, "RadioMaiuscula",
                  QStringLiteral("corte"));
            ASSERT_EQ(Coluna(d).size(), 2);
            const QString antes = d.Query.sql();
            // Must exist before the search, since the message comes up during the click and the
            // click returns only after it is answered.
            RespostaModal aviso;  // the message over the dialog
            Busca(d, QString::fromLatin1(c.coluna), c.operador, "RadioIdentico", c.texto);
            EXPECT_EQ(aviso.classe(), QStringLiteral("TF_MensagemPadrao"));
            EXPECT_TRUE(aviso.contem(QStringLiteral("Valor inválido para a coluna %1: \"%2\".")
                                         .arg(QString::fromLatin1(c.coluna), c.texto)))
                << aviso.texto().toStdString();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(Ordenado(Coluna(d)), (QStringList{u"7"_s, u"8"_s}));
            // The refused search leaves the previous statement in place and its query open, so the
            // operator can go on with the list already found.
            EXPECT_EQ(d.Query.sql(), antes);
            EXPECT_TRUE(d.Query.isOpen());
        });
    }
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join(u'\n').toStdString();

    // By the keyboard the search text keeps the focus, selected, to be typed again.
    Usa(kItens, 1, 1, 4, pgWordSearch, [&](TF_PesquisaGlobal5& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QLineEdit* texto = W<QLineEdit>(d, "Word_Search");
        W<QRadioButton>(d, "RadioIdentico")->setChecked(true);
        // Default field 1 and operator 4 mean CODIGO with "=", so "abc" is again a value the
        // column cannot take.
        texto->setText(QStringLiteral("abc"));
        RespostaModal aviso;
        QTest::keyClick(texto, Qt::Key_Return);
        EXPECT_TRUE(aviso.visto());
        EXPECT_EQ(d.focusWidget(), texto);  // where the focus is when the dialog is active
        EXPECT_EQ(texto->selectedText(), QStringLiteral("abc"));
    });
    EXPECT_EQ(Linhas(), 10);
}

TEST_F(Pesquisa, AnyOtherFailingSearchReachesTheErrorScreen) {
    ErrosCapturados erros;
    Usa(kItens, 1, 2, 3, pgWordSearch, [&](TF_PesquisaGlobal5& d) {
        // Renaming the table while the dialog is open makes the next search fail on the server for
        // a reason unrelated to the typed value. The name is restored right after the search.
        testDb.exec(QStringLiteral("alter table pesquisa_item rename to pesquisa_item_fora"));
        Busca(d, QStringLiteral("DESCRICAO"), Contendo, "RadioMaiuscula", QStringLiteral("corte"));
        testDb.exec(QStringLiteral("alter table pesquisa_item_fora rename to pesquisa_item"));
        EXPECT_TRUE(d.isVisible());
    });
    // Exactly one error must have arrived. This is an assertion because front() below needs a
    // non-empty list.
    ASSERT_EQ(erros.textos.size(), 1);
    EXPECT_TRUE(erros.textos.front().contains(QStringLiteral("pesquisa_item")))
        << erros.textos.front().toStdString();
}

TEST(Pesquisas, ModuleWideInstances) {
    // Starts from a released state, whatever ran earlier in the same process.
    LiberaPesquisas();
    TF_PesquisaGlobal5& a = PesquisaGlobal5();
    EXPECT_EQ(&a, F_PesquisaGlobal5);
    EXPECT_EQ(&PesquisaGlobal5(), &a);
    // One call to PesquisaGlobal5() is enough to create the other instances as well.
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(F_PesquisaGlobal->objectName(), QStringLiteral("TF_PesquisaGlobal"));
    EXPECT_NE(static_cast<QObject*>(F_PesquisaGlobal2),
              static_cast<QObject*>(F_PesquisaGlobal5Report));
    // A QPointer turns null when its object is destroyed, so it shows that the release deletes the
    // dialog and does not merely clear the global pointer. The reference a must not be used after
    // that release.
    QPointer<QObject> vivo = F_PesquisaGlobal5Report;
    LiberaPesquisas();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
    EXPECT_TRUE(vivo.isNull());
}

TEST_F(Pesquisa, ScreenshotsRenderBothStyles) {
    // The folder and the images in it are removed when the test ends.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    RenderizaPesquisa(pasta.path());
    for (const char* nome : {"pesquisa_palavra.png", "pesquisa_lista.png"}) {
        // A missing or unreadable file gives a null image, so the next check covers both that the
        // picture was written and that it can be decoded.
        const QImage imagem(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_FALSE(imagem.isNull()) << nome;
        EXPECT_GE(imagem.width(), 600);
        EXPECT_GE(imagem.height(), 300);
    }
}
