#pragma once
// A read-only table model over the rows of an open TQuery, for a QTableView. Titles are fixed by
// the caller (the names the query first reported), so they stay put while the statement changes.

#include "Query.h"

#include <QAbstractTableModel>
#include <QStringList>

class TModeloConsulta : public QAbstractTableModel {
    Q_OBJECT
public:
    TModeloConsulta(const TQuery& query, QObject* parent);

    void DefineTitulos(const QStringList& titulos);

    // Runs a change of the query (close, reopen) inside a model reset, so the view never reads
    // rows that are gone, also when the change fails.
    template <typename F>
    void Recarrega(F&& mudanca) {
        beginResetModel();
        try {
            mudanca();
        } catch (...) {
            endResetModel();
            throw;
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TQuery& query_;
    QStringList titulos_;
};

// A value as the grids show it: dates as dd/mm/yyyy (with the time when it is not midnight),
// numbers and text as the server wrote them, null as nothing.
QString TextoExibido(const ResultSet& linhas, int linha, int coluna);
