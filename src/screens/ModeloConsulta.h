#pragma once
// A query's rows for a grid: the columns a screen shows, each with its caption, format and
// alignment; the rows are copied when loaded, so the query may close or reopen afterwards.

#include <QAbstractTableModel>
#include <QVariant>

#include <vector>

class TQuery;
class TRegistro;

struct TColunaGrade {
    QString campo;  // the query's column, without regard to case
    QString titulo;
    int casasDecimais = -1;  // numbers: fixed decimals with thousands separators; -1 as read
    bool data = false;       // date-times shown as dd/mm/yyyy (with the time when hora)
    bool hora = false;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool negativoEntreParenteses = false;  // numbers: "(1,234.500)" for a negative value
    // Texts the statement decodes in Portuguese, shown through this translation context.
    const char* contextoTraducao = nullptr;
};

class TModeloConsulta : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModeloConsulta(std::vector<TColunaGrade> colunas, QObject* parent = nullptr);

    // Copies every row of an open query; the cursor is left where it was.
    void Carrega(const TQuery& consulta);
    // One more row at the end, its values by the loaded query's column names.
    void Acrescenta(const TRegistro& linha);
    void Limpa();

    const std::vector<TColunaGrade>& colunas() const { return colunas_; }
    QVariant valor(int linha, const QString& campo) const;   // raw value; null when absent
    QString texto(int coluna, const QVariant& valor) const;  // formatted as the column shows it

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TColunaGrade> colunas_;
    QStringList campos_;  // every column of the query, in order
    std::vector<std::vector<QVariant>> linhas_;
};
