/*
 * Serves a query's rows to a grid without keeping a copy: each call reads the query again, so it
 * may only be closed or reopened inside Recarrega. The column count follows the titles and not the
 * result, so no column shows until DefineTitulos has run. Cell text goes through TextoExibido.
 */
#include "U_ModeloConsulta.h"

#include "U_Formatos.h"

TModeloConsulta::TModeloConsulta(const TQuery& query, QObject* parent)
    : QAbstractTableModel(parent), query_(query) {}

void TModeloConsulta::DefineTitulos(const QStringList& titulos) {
    beginResetModel();
    titulos_ = titulos;
    endResetModel();
}

int TModeloConsulta::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() || !query_.isOpen() ? 0 : query_.recordCount();
}

int TModeloConsulta::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titulos_.size());
}

QVariant TModeloConsulta::data(const QModelIndex& index, int role) const {
    const ResultSet& linhas = query_.rows();
    // The titles can outnumber the result's columns, so the column is checked here as well.
    if (!index.isValid() || !query_.isOpen() || index.row() >= linhas.rowCount() ||
        index.column() >= linhas.columnCount())
        return {};
    const FieldType tipo = linhas.column(index.column()).type;
    switch (role) {
        case Qt::DisplayRole:
            return TextoExibido(linhas, index.row(), index.column());
        case Qt::TextAlignmentRole:
            if (tipo == FieldType::Integer || tipo == FieldType::Float)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant TModeloConsulta::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) return {};
    // value() gives an empty string for a section past the last title.
    return titulos_.value(section);
}

QString TextoExibido(const ResultSet& linhas, int linha, int coluna) {
    if (linhas.isNull(linha, coluna)) return {};
    if (linhas.column(coluna).type != FieldType::DateTime) return linhas.text(linha, coluna);
    const QDateTime valor = linhas.value(linha, coluna).toDateTime();
    // Midnight is read as "no time": 05/03/2024 00:00:00 shows as 05/03/2024.
    return valor.time() == QTime(0, 0) ? DataParaTexto(valor.date()) : DataHoraParaTexto(valor);
}
