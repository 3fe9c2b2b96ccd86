/*
 * Owns one libpq result and turns its text cells into Qt values. The constructor reads column
 * names and types once, and value() converts each cell by that type. Ownership moves with the
 * object; a default-constructed or moved-from set holds null and reports zero rows.
 */
#include "core/ResultSet.h"

#include <libpq-fe.h>

#include <QByteArray>

#include <cstdlib>
#include <utility>

ResultSet::ResultSet(PGresult* res, const QString& sql) : res_(res) {
    const int n = PQnfields(res);
    columns_.reserve(n);
    for (int i = 0; i < n; ++i) {
        ResultColumn col;
        col.realName = QString::fromUtf8(PQfname(res, i));
        col.type = FieldTypeOfOid(PQftype(res, i));
        // Oracle reports unquoted names in upper case; PostgreSQL folds them to lower case.
        const bool folded =
            col.realName == col.realName.toLower() && !sql.contains(u'"' + col.realName + u'"');
        // For select id, "total" the first column becomes ID, while total appears quoted in the
        // text and keeps its case.
        col.name = folded ? col.realName.toUpper() : col.realName;
        columns_.push_back(std::move(col));
    }
}

ResultSet::~ResultSet() {
    if (res_) PQclear(res_);
}

ResultSet::ResultSet(ResultSet&& o) noexcept
    : res_(std::exchange(o.res_, nullptr)), columns_(std::move(o.columns_)) {}

ResultSet& ResultSet::operator=(ResultSet&& o) noexcept {
    // Without this check a self-move would clear the result and then keep the freed pointer.
    if (this != &o) {
        if (res_) PQclear(res_);
        res_ = std::exchange(o.res_, nullptr);
        columns_ = std::move(o.columns_);
    }
    return *this;
}

int ResultSet::rowCount() const {
    return res_ ? PQntuples(res_) : 0;
}

int ResultSet::rowsAffected() const {
    const char* n = res_ ? PQcmdTuples(res_) : "";
    // An UPDATE of 3 rows yields "3"; a command without a count yields empty text, hence 0.
    return *n ? atoi(n) : 0;
}

int ResultSet::columnIndex(const QString& name) const {
    for (int i = 0; i < columnCount(); ++i)
        if (columns_[i].realName.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool ResultSet::isNull(int row, int col) const {
    return PQgetisnull(res_, row, col);
}

QString ResultSet::text(int row, int col) const {
    return QString::fromUtf8(PQgetvalue(res_, row, col), PQgetlength(res_, row, col));
}

QVariant ResultSet::value(int row, int col) const {
    // libpq returns empty text for a null, which would otherwise convert to 0 or false.
    if (isNull(row, col)) return {};
    const char* raw = PQgetvalue(res_, row, col);
    switch (columns_[col].type) {
        case FieldType::Integer:
            return QByteArray(raw).toLongLong();
        case FieldType::Float:
            return QByteArray(raw).toDouble();
        case FieldType::DateTime:
            return ParseServerTimestamp(QString::fromLatin1(raw));
        case FieldType::Boolean:
            return raw[0] == 't';
        default:
            return text(row, col);
    }
}
