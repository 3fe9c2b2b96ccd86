#include "screens/ModeloConsulta.h"

#include <QCoreApplication>

#include "core/Query.h"
#include "core/U_Formatos.h"

TModeloConsulta::TModeloConsulta(std::vector<TColunaGrade> colunas, QObject* parent)
    : QAbstractTableModel(parent), colunas_(std::move(colunas)) {}

void TModeloConsulta::Carrega(const TQuery& consulta) {
    beginResetModel();
    const ResultSet& rs = consulta.rows();
    campos_.clear();
    for (int c = 0; c < rs.columnCount(); ++c) campos_ << rs.column(c).name;
    linhas_.clear();
    linhas_.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        std::vector<QVariant> linha;
        linha.reserve(rs.columnCount());
        for (int c = 0; c < rs.columnCount(); ++c) linha.push_back(rs.value(r, c));
        linhas_.push_back(std::move(linha));
    }
    endResetModel();
}

void TModeloConsulta::Acrescenta(const TRegistro& linha) {
    const int r = static_cast<int>(linhas_.size());
    beginInsertRows({}, r, r);
    std::vector<QVariant> valores;
    valores.reserve(campos_.size());
    for (const QString& campo : campos_) valores.push_back(linha.valor(campo));
    linhas_.push_back(std::move(valores));
    endInsertRows();
}

void TModeloConsulta::Limpa() {
    beginResetModel();
    linhas_.clear();
    endResetModel();
}

QVariant TModeloConsulta::valor(int linha, const QString& campo) const {
    if (linha < 0 || linha >= static_cast<int>(linhas_.size())) return {};
    for (qsizetype c = 0; c < campos_.size(); ++c)
        if (campos_[c].compare(campo, Qt::CaseInsensitive) == 0) return linhas_[linha][c];
    return {};
}

QString TModeloConsulta::texto(int coluna, const QVariant& v) const {
    if (v.isNull()) return {};
    const TColunaGrade& def = colunas_.at(coluna);
    if (def.data)
        return def.hora ? DataHoraParaTexto(v.toDateTime()) : DataParaTexto(v.toDateTime().date());
    if (def.casasDecimais >= 0) {
        const double numero = v.toDouble();
        if (def.negativoEntreParenteses && numero < 0)
            return u'(' + FormataNumero(-numero, def.casasDecimais, true) + u')';
        return FormataNumero(numero, def.casasDecimais, true);
    }
    if (def.contextoTraducao)
        return QCoreApplication::translate(def.contextoTraducao, v.toString().toUtf8().constData());
    return v.toString();
}

int TModeloConsulta::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int TModeloConsulta::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

QVariant TModeloConsulta::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TColunaGrade& def = colunas_.at(index.column());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(def.alinhamento);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return texto(index.column(), valor(index.row(), def.campo));
    if (role == Qt::UserRole) return valor(index.row(), def.campo);
    return {};
}

QVariant TModeloConsulta::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return colunas_[section].titulo;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(colunas_[section].alinhamento);
    return {};
}
