/*
 * Runs a caller's query in a modal list and returns one column of the chosen row. Open finds the
 * columns first, builds the grid model from them, runs the query and waits in exec. Searching and
 * sorting both edit a copy of the statement's lines and pass it to Reabre, which goes back to the
 * previous statement if the new one fails. linhas_, valor_ and colunaOrdem_ describe the query now
 * in the grid, and are changed only after a run has succeeded. Column positions everywhere refer
 * to colunas_, with ROWID counted although it is hidden.
 */
#include "screens/pesquisa/C_PesquisaGlobal5.h"

#include "screens/Guarda.h"
#include "screens/ModeloConsulta.h"
#include "screens/U_Mensagens.h"
#include "screens/pesquisa/U_ClausulaPesquisa.h"
#include "ui_C_PesquisaGlobal5.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QShowEvent>

#include <algorithm>
#include <stdexcept>

namespace {

// The hourglass while the database works; restored on every way out.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, one restore for each set. A copy would restore twice,
    // so copying is barred.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

// SQLSTATE class "data exception": a value the statement's types cannot take.
const QString kClasseValorInvalido = QStringLiteral("22");

// The column names the module's lookup statements give, for the translations.
constexpr const char* kContextoColunas = "Pesquisa";
// Nothing reads this array: it marks the names for the translation tool. Open looks them up by the
// column name at run time, so the context here must equal kContextoColunas.
[[maybe_unused]] const char* const kColunasConhecidas[] = {
    QT_TRANSLATE_NOOP("Pesquisa", "Código"),
    QT_TRANSLATE_NOOP("Pesquisa", "Descrição"),
    QT_TRANSLATE_NOOP("Pesquisa", "Ordem Produção"),
    QT_TRANSLATE_NOOP("Pesquisa", "Data Programação"),
    QT_TRANSLATE_NOOP("Pesquisa", "Número Câmara"),
    QT_TRANSLATE_NOOP("Pesquisa", "Data"),
};

bool EhRowid(const QString& nome) {
    return nome.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0;
}

// Only the columns are wanted: the server plans the query without running it.
QString DescreveColunas(const QString& sql) {
    // The line breaks keep a trailing "--" comment in the caller's statement from swallowing the
    // closing parenthesis.
    return QStringLiteral("SELECT * FROM (\n%1\n) pesquisa WHERE false").arg(sql);
}

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_PesquisaGlobal5>()) {
    ui->setupUi(this);
    // An empty model from the start, replaced by the real one in each Open.
    TrocaModelo({});
    QFont titulo = ui->DBGrid1->horizontalHeader()->font();
    titulo.setBold(true);
    ui->DBGrid1->horizontalHeader()->setFont(titulo);
    ui->DBGrid1->horizontalHeader()->setSectionsClickable(true);
    ui->DBGrid1->horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 shows no arrow until a query has an order.
    ui->DBGrid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Compact rows: a lookup shows as many as fit.
    ui->DBGrid1->verticalHeader()->setDefaultSectionSize(ui->DBGrid1->fontMetrics().height() + 8);

    // The keypad's Enter does what Enter does.
    ui->OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    ui->Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});

    // PopupMenu1 on the form and the grid; PopupMenu2 on the search text.
    auto* separador = new QAction(this);
    separador->setSeparator(true);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(ui->DBGrid1)})
        w->addActions({ui->Pesquisar1, separador, ui->OK1, ui->Cancela1});
    setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->Word_Search->addAction(ui->Localizar1);
    ui->Word_Search->setContextMenuPolicy(Qt::ActionsContextMenu);

    Conecta(ui->B_OK, &QToolButton::clicked, this, &TF_PesquisaGlobal5::B_OKClick);
    Conecta(ui->B_Cancela, &QToolButton::clicked, this, &TF_PesquisaGlobal5::B_CancelaClick);
    Conecta(ui->B_Localiza, &QToolButton::clicked, this, &TF_PesquisaGlobal5::B_LocalizaClick);
    Conecta(ui->Pesquisar1, &QAction::triggered, this, &TF_PesquisaGlobal5::B_LocalizaClick);
    Conecta(ui->OK1, &QAction::triggered, this, &TF_PesquisaGlobal5::B_OKClick);
    Conecta(ui->Cancela1, &QAction::triggered, this, &TF_PesquisaGlobal5::B_CancelaClick);
    Conecta(ui->Localizar1, &QAction::triggered, this, &TF_PesquisaGlobal5::Localizar1Click);
    Conecta(ui->Word_Search, &QLineEdit::textChanged, this, &TF_PesquisaGlobal5::Word_SearchChange);
    Conecta(ui->DBGrid1, &QTableView::doubleClicked, this, &TF_PesquisaGlobal5::DBGrid1DblClick);
    Conecta(ui->DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TF_PesquisaGlobal5::DBGrid1TitleClick);

    // textChanged has not fired yet, so the button's first state is set by hand.
    Word_SearchChange();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

// ResultField, DefaultField and DefaultOperator count from 1. An invalid QVariant comes back both
// when the user cancels and when the list is accepted with no rows. Database errors and a bad
// ResultField leave as exceptions before the dialog is shown.
QVariant TF_PesquisaGlobal5::Open(const QString& sql, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField) {
    // Whatever happens, the query is closed and the list emptied while the dialog is not shown.
    struct Fecha {
        // Runs after the return value has been built, so the chosen cell is read before the list
        // is emptied.
        TF_PesquisaGlobal5* d;
        ~Fecha() {
            d->Query.close();
            d->modelo_->Limpa();
        }
    } fecha{this};

    // The columns first: the grid's titles and the search list keep these names, and a name
    // given for the ordering is matched to the real one.
    Query.setSql(DescreveColunas(sql));
    Query.open();
    colunas_.clear();
    for (int i = 0; i < Query.rows().columnCount(); ++i) colunas_.push_back(Query.rows().column(i));
    // With three columns, 1 to 3 pass and 0 or 4 throw. This also guarantees at least one column
    // for the code that follows.
    if (ResultField < 1 || ResultField > static_cast<int>(colunas_.size()))
        throw std::out_of_range(
            tr("A pesquisa não tem a coluna %1 para devolver.").arg(ResultField).toStdString());
    // Takes over the column's exact spelling, because the search for the sort arrow further down
    // compares with case. A name that matches no column is passed on as given and gets no arrow.
    QString ordem = OrderField.trimmed();
    for (const ResultColumn& c : colunas_)
        if (!ordem.isEmpty() && c.realName.compare(ordem, Qt::CaseInsensitive) == 0)
            ordem = c.realName;

    std::vector<TColunaGrade> grade;
    for (const ResultColumn& c : colunas_) {
        TColunaGrade coluna;
        coluna.campo = c.name;
        // The statements name their columns in Portuguese: shown in the language in force.
        coluna.titulo = QCoreApplication::translate(kContextoColunas, c.name.toUtf8().constData());
        coluna.data = c.type == FieldType::DateTime;
        if (c.type == FieldType::Integer || c.type == FieldType::Float)
            coluna.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
        grade.push_back(coluna);
    }
    // Must come before Executa, which loads its rows into modelo_ and hides columns by their
    // position in colunas_.
    TrocaModelo(std::move(grade));

    // Executa and not Reabre: this is a new statement, and a failure must leave Open, not bring
    // back the query of an earlier call.
    Executa(MontaConsulta(sql, ordem), QString());
    colunaOrdem_ = -1;
    for (int i = 0; i < static_cast<int>(colunas_.size()); ++i)
        if (colunas_[i].realName == ordem) colunaOrdem_ = i;
    ui->DBGrid1->horizontalHeader()->setSortIndicator(colunaOrdem_, Qt::AscendingOrder);
    ui->DBGrid1->resizeColumnsToContents();
    PreparaEstilo(Style, DefaultField, DefaultOperator);

    if (exec() != QDialog::Accepted) return {};
    const int linha = LinhaAtual();
    // Read by field name from the model, so a hidden ROWID can be the returned column too.
    return linha < 0 ? QVariant() : modelo_->valor(linha, colunas_[ResultField - 1].name);
}

// The view deletes neither its old model nor its old selection model in setModel, so both are
// freed here. The selection model has to be fetched before the change, and the deletes come after
// it so that the view never points to a freed model.
void TF_PesquisaGlobal5::TrocaModelo(std::vector<TColunaGrade> colunas) {
    TModeloConsulta* anterior = modelo_;
    QItemSelectionModel* selecaoAnterior = ui->DBGrid1->selectionModel();
    modelo_ = new TModeloConsulta(std::move(colunas), this);
    ui->DBGrid1->setModel(modelo_);
    delete selecaoAnterior;
    delete anterior;
}

// Shows the search controls only for pgWordSearch. It needs colunas_ filled, as the field list is
// made from it.
void TF_PesquisaGlobal5::PreparaEstilo(pgStyle estilo, int defaultField, int defaultOperator) {
    estilo_ = estilo;
    const bool palavra = estilo == pgWordSearch;
    ui->B_Localiza->setVisible(palavra);
    ui->Panel1->setVisible(palavra);
    ui->Pesquisar1->setEnabled(palavra);
    if (!palavra) return;

    ui->ComboBox1->clear();
    for (int i = 0; i < static_cast<int>(colunas_.size()); ++i)
        ui->ComboBox1->addItem(colunas_[i].name, i);
    // Counted among all the query's columns, before ROWID leaves the list.
    ui->ComboBox1->setCurrentIndex(std::clamp(defaultField - 1, 0, ui->ComboBox1->count() - 1));
    // Backwards, so a removal does not shift items still to be checked. Each item keeps its
    // colunas_ position as data: with ROWID, Código and Nome, Código becomes item 0 but still
    // carries 1.
    for (int i = ui->ComboBox1->count() - 1; i >= 0; --i)
        if (EhRowid(ui->ComboBox1->itemText(i))) ui->ComboBox1->removeItem(i);
    ui->ComboBox2->setCurrentIndex(std::clamp(defaultOperator - 1, 0, kQuantidadeOperadores - 1));
    Word_SearchChange();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising; those
    // must not move the focus.
    if (!event->spontaneous()) Guarda([this] { FormShow(); });
}

void TF_PesquisaGlobal5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

// The search text stays from one use to the next; selecting it lets the first key typed replace
// it.
void TF_PesquisaGlobal5::FormShow() {
    if (estilo_ == pgWordSearch) {
        ui->Word_Search->setFocus();
        ui->Word_Search->selectAll();
    } else {
        ui->DBGrid1->setFocus();
    }
}

// Only closes the dialog; Open picks up the current row once exec returns.
void TF_PesquisaGlobal5::B_OKClick() {
    accept();
}

void TF_PesquisaGlobal5::B_CancelaClick() {
    reject();
}

void TF_PesquisaGlobal5::DBGrid1DblClick() {
    B_OKClick();
}

void TF_PesquisaGlobal5::Word_SearchChange() {
    ui->B_Localiza->setEnabled(!ui->Word_Search->text().isEmpty());
}

// Enter in the search text. A refused value puts the user back in the text to correct it;
// otherwise the focus goes to the rows found, unless a single match has already closed the dialog.
void TF_PesquisaGlobal5::Localizar1Click() {
    if (!Localiza()) {
        ui->Word_Search->setFocus();
        ui->Word_Search->selectAll();
    } else if (isVisible()) {
        ui->DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    Localiza();
}

// Searches the chosen column and returns false only when the server refused the typed value. With
// no column to search it returns true, so the caller does not treat that as a wrong value.
bool TF_PesquisaGlobal5::Localiza() {
    // The item's data, not its position in the list, since the removal of ROWID may have made the
    // two differ.
    const int coluna = ui->ComboBox1->currentData().toInt();
    if (ui->ComboBox1->currentIndex() < 0 || coluna >= static_cast<int>(colunas_.size()))
        return true;
    CursorEspera espera;
    const CasoPesquisa caso = ui->RadioMinuscula->isChecked()  ? CasoPesquisa::Minusculas
                              : ui->RadioIdentico->isChecked() ? CasoPesquisa::Identico
                                                               : CasoPesquisa::Maiusculas;
    // The list's order has to follow the values of OperadorPesquisa, because the position is cast
    // directly. With nothing selected the index is -1 and the first operator is used.
    const auto operador = static_cast<OperadorPesquisa>(std::max(0, ui->ComboBox2->currentIndex()));
    const CondicaoPesquisa condicao =
        Predicado(colunas_[coluna], caso, operador, ui->Word_Search->text());
    // Works on a copy: linhas_ must keep describing the rows on display until the new statement
    // has run.
    QStringList linhas = linhas_;
    TrocaCondicao(linhas, condicao.condicao);
    try {
        Reabre(linhas, condicao.valor);
    } catch (const DatabaseError& e) {
        // The server could not read the typed text as the column's type (a number, a date).
        if (!e.sqlState().startsWith(kClasseValorInvalido)) throw;
        ExibeMensagemPadrao(tr("Valor inválido para a coluna %1: \"%2\".")
                                .arg(colunas_[coluna].name, ui->Word_Search->text().trimmed()),
                            15, true);
        return false;
    }
    // A single match is taken as the answer: Executa has made its row the current one, and the
    // dialog closes as with OK.
    if (Query.recordCount() == 1) B_OKClick();
    return true;
}

// Orders by the clicked column and keeps the search in force by passing valor_ along. The arrow is
// set to ascending each time, so a second click on the same title does not turn it round.
void TF_PesquisaGlobal5::DBGrid1TitleClick(int coluna) {
    if (!Query.isOpen() || coluna < 0 || coluna >= static_cast<int>(colunas_.size())) return;
    CursorEspera espera;
    QStringList linhas = linhas_;
    TrocaOrdem(linhas, colunas_[coluna].realName);
    // The header has flipped its indicator already; it shows the order actually in force.
    struct Indicador {
        // Its destructor runs after colunaOrdem_ has been updated, or with the old value if Reabre
        // throws, so the arrow is right in both cases.
        TF_PesquisaGlobal5* d;
        ~Indicador() {
            d->ui->DBGrid1->horizontalHeader()->setSortIndicator(d->colunaOrdem_,
                                                                 Qt::AscendingOrder);
        }
    } indicador{this};
    Reabre(linhas, valor_);
    colunaOrdem_ = coluna;
}

// Runs a changed statement and, if that fails, the previous one again, so that the grid, the open
// query and linhas_ stay in step. The caller still gets the failure.
void TF_PesquisaGlobal5::Reabre(const QStringList& linhas, const QString& valor) {
    const QStringList anteriores = linhas_;
    const QString valorAnterior = valor_;
    try {
        Executa(linhas, valor);
    } catch (...) {
        try {
            Executa(anteriores, valorAnterior);
        } catch (...) {
            // The first failure is the one to report.
        }
        // The inner handler has ended by now, so this throws the first error again, not one from
        // the second run.
        throw;
    }
}

// The value is bound as text whatever the column's type, which is why the server may refuse it
// when it is read as a number or a date.
void TF_PesquisaGlobal5::Executa(const QStringList& linhas, const QString& valor) {
    Query.setSql(linhas.join(u'\n'));
    Query.bind(kParametroPesquisa, FieldType::Text, valor);
    Query.open();
    modelo_->Carrega(Query);
    // Only after the open and the load have succeeded; Reabre relies on these two still holding
    // the last good statement when something above throws.
    linhas_ = linhas;
    valor_ = valor;
    for (int i = 0; i < static_cast<int>(colunas_.size()); ++i)
        ui->DBGrid1->setColumnHidden(i, EhRowid(colunas_[i].name));
    // Stay on the first row, in the first column shown.
    int coluna = 0;
    while (coluna < modelo_->columnCount() && ui->DBGrid1->isColumnHidden(coluna)) ++coluna;
    ui->DBGrid1->setCurrentIndex(modelo_->index(0, coluna));
    ui->DBGrid1->scrollToTop();
}

// -1 means an empty list. With rows but no current cell, the first row counts as the chosen one.
int TF_PesquisaGlobal5::LinhaAtual() const {
    if (modelo_->rowCount() == 0) return -1;
    const QModelIndex atual = ui->DBGrid1->currentIndex();
    return atual.isValid() ? atual.row() : 0;
}
