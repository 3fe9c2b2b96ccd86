#pragma once
// A query on a named database component: statement text, named typed parameters, and the rows
// of its last run. Short-lived queries are made for one call; screens keep theirs open.

#include "core/Database.h"

#include <QDateTime>
#include <QHash>

#include <memory>
#include <vector>

// One column of the current row.
class TField {
public:
    TField(const ResultSet* rows, int row, int col) : rows_(rows), row_(row), col_(col) {}
    bool isNull() const;
    QVariant value() const;
    QString asString() const;  // empty when null
    double asFloat() const;    // 0 when null
    qlonglong asInteger() const;
    QDateTime asDateTime() const;
    const ResultColumn& column() const { return rows_->column(col_); }

private:
    const ResultSet* rows_;
    int row_;
    int col_;
};

class TQuery {
public:
    explicit TQuery(QString databaseName = kDataBase, QString sql = {});
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    void setSql(const QString& sql);  // closes the query; keeps parameter values by name
    const QString& sql() const { return sql_; }
    const QString& databaseName() const { return databaseName_; }

    // Binds a parameter (creating it on first use); returns the query for chaining.
    TQuery& bind(const QString& name, FieldType type, const QVariant& value);
    TQuery& bindNull(const QString& name, FieldType type) { return bind(name, type, QVariant()); }
    const std::vector<Param>& params() const { return params_; }
    const ParsedSql& parsed() const { return parsed_; }

    void open();  // runs and keeps the rows; the cursor is on the first row
    int exec();   // runs a statement that returns no rows; the number of rows it touched
    void close();
    bool isOpen() const { return open_; }

    bool isEmpty() const { return rows_.rowCount() == 0; }
    int recordCount() const { return rows_.rowCount(); }
    bool eof() const { return row_ >= rows_.rowCount(); }
    void first() { row_ = 0; }
    void next() { ++row_; }
    void seek(int row) { row_ = row; }
    int row() const { return row_; }

    // The named column of the current row, without regard to case; a missing column throws.
    TField field(const QString& name) const;
    TField field(int index) const;
    bool hasField(const QString& name) const { return rows_.columnIndex(name) >= 0; }
    const ResultSet& rows() const { return rows_; }

private:
    ResultSet run();

    QString databaseName_;
    QString sql_;
    ParsedSql parsed_;
    std::vector<Param> params_;
    ResultSet rows_;
    TDatabase* openOn_ = nullptr;
    int row_ = 0;
    bool open_ = false;
};

// Reads of several queries sent together in one round trip, ahead of the steps that open them:
// each query opened later with the same text and values takes its answer (TDatabase::Antecipa).
// The answers no step took go when it ends; one begun inside another (on the same thread) leaves
// them to the outer one, whose steps may still ask for them.
class TAntecipacao {
public:
    explicit TAntecipacao(QString databaseName = kDataBase);
    ~TAntecipacao();
    TAntecipacao(const TAntecipacao&) = delete;
    TAntecipacao& operator=(const TAntecipacao&) = delete;
    // Null entries are skipped: a step with nothing to read.
    void envia(const std::vector<const TQuery*>& consultas);
    void envia(const std::vector<std::unique_ptr<TQuery>>& consultas);

private:
    QString databaseName_;
};

// A copy of one row, kept after its query is gone: values by column name without regard to case.
class TRegistro {
public:
    TRegistro() = default;
    // The query's current row; empty when the query is closed or past its last row.
    static TRegistro LinhaAtual(const TQuery& consulta);
    bool vazio() const { return valores_.isEmpty(); }
    // Null when the column is missing or the row is empty.
    QVariant valor(const QString& coluna) const { return valores_.value(coluna.toUpper()); }
    void define(const QString& coluna, const QVariant& valor) {
        valores_.insert(coluna.toUpper(), valor);
    }

private:
    QHash<QString, QVariant> valores_;
};
