#pragma once
// The rows of one executed statement, with its columns named the way Oracle reports them.

#include "core/Conversion.h"

#include <QString>
#include <QVariant>

#include <vector>

struct pg_result;
using PGresult = pg_result;

struct ResultColumn {
    QString name;      // as Oracle reports it: a name the server folded to lower case comes upper
    QString realName;  // as the server reports it, for going back into SQL
    FieldType type = FieldType::Unknown;
};

// The rows of one executed statement.
class ResultSet {
public:
    ResultSet() = default;
    ResultSet(PGresult* res, const QString& sql);
    ~ResultSet();
    ResultSet(ResultSet&&) noexcept;
    ResultSet& operator=(ResultSet&&) noexcept;

    int rowCount() const;
    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowsAffected() const;
    const ResultColumn& column(int i) const { return columns_.at(i); }
    int columnIndex(const QString& name) const;  // without regard to case; -1 when absent
    bool isNull(int row, int col) const;
    QVariant value(int row, int col) const;  // typed per the column; null -> null QVariant
    QString text(int row, int col) const;    // the server's text

private:
    PGresult* res_ = nullptr;
    std::vector<ResultColumn> columns_;
};
