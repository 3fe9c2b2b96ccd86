#pragma once
// The module's lookup dialog: lists a caller's query, narrows it by a typed search on one column,
// sorts it by a column title and hands back one column of the chosen row.

#include "core/Query.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace Ui {
class TF_PesquisaGlobal5;
}
class TModeloConsulta;
struct TColunaGrade;

// pgSingle: the list only. pgWordSearch: the list with the search panel.
enum pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobal5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the rows of sql (any SELECT) modally and returns column ResultField (1-based) of the
    // chosen row, or a null QVariant when the operator cancels. DefaultField (1-based, among all
    // the query's columns) and DefaultOperator (1-based) preset the search; OrderField, when not
    // empty, orders the rows. A query the database rejects throws before anything is shown.
    QVariant Open(const QString& sql, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField = {});

    // Handlers, each connected in the constructor through the guard.
    void FormShow();
    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void Localizar1Click();
    void Word_SearchChange();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int coluna);

    // The query listed; its text is the wrapped statement as it stands.
    TQuery Query;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PreparaEstilo(pgStyle estilo, int defaultField, int defaultOperator);
    // The search of B_Localiza; false when the typed value was refused with a message.
    bool Localiza();
    // Runs the statement lines with the value bound; when that fails the previous statement is
    // run again, so the list stays as it was, and the error goes on.
    void Reabre(const QStringList& linhas, const QString& valor);
    void Executa(const QStringList& linhas, const QString& valor);
    int LinhaAtual() const;
    void TrocaModelo(std::vector<TColunaGrade> colunas);

    std::unique_ptr<Ui::TF_PesquisaGlobal5> ui;
    TModeloConsulta* modelo_ = nullptr;  // the grid's rows, loaded from Query
    pgStyle estilo_ = pgWordSearch;
    QStringList linhas_;
    QString valor_;
    int colunaOrdem_ = -1;               // the column of the ORDER BY line, -1 without one
    std::vector<ResultColumn> colunas_;  // as the caller's query reports them
};
