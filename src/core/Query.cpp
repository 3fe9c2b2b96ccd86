/*
 * Runs parsed statements on a database component looked up by name and reads the rows through a
 * cursor. open() keeps the result and registers the query with the component, whose callback
 * empties it; exec() keeps only the count. A TField points into the query's own rows, so it must
 * be read before the next close(), open() or setSql(). TAntecipacao hands the text and parameters
 * of several queries to the component before they are opened.
 */
#include "core/Query.h"

#include <QCoreApplication>

bool TField::isNull() const {
    return rows_->isNull(row_, col_);
}

QVariant TField::value() const {
    return rows_->value(row_, col_);
}

QString TField::asString() const {
    return isNull() ? QString() : rows_->text(row_, col_);
}

double TField::asFloat() const {
    return isNull() ? 0.0 : value().toDouble();
}

qlonglong TField::asInteger() const {
    if (isNull()) return 0;
    // The cast matters because toLongLong() on a double rounds: 2.7 gives 2 here, not 3.
    const QVariant v = value();
    // A numeric column holding a whole number reads as an integer; fractions are truncated.
    return v.typeId() == QMetaType::Double ? static_cast<qlonglong>(v.toDouble()) : v.toLongLong();
}

QDateTime TField::asDateTime() const {
    return isNull() ? QDateTime() : value().toDateTime();
}

TQuery::TQuery(QString databaseName, QString sql) : databaseName_(std::move(databaseName)) {
    if (!sql.isEmpty()) setSql(sql);
}

TQuery::~TQuery() {
    close();
}

void TQuery::setSql(const QString& sql) {
    close();
    sql_ = sql;
    parsed_ = ParseSql(sql);
}

// Names match without regard to case: binding "ID" after "Id" replaces the type and value in place
// and keeps the first spelling.
TQuery& TQuery::bind(const QString& name, FieldType type, const QVariant& value) {
    for (Param& p : params_) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            p.type = type;
            p.value = value;
            return *this;
        }
    }
    params_.push_back({name, type, value});
    return *this;
}

ResultSet TQuery::run() {
    return DatabaseByName(databaseName_).Execute(parsed_, params_);
}

void TQuery::open() {
    // Closing first drops the old registration, and leaves the query closed and empty if run()
    // throws.
    close();
    rows_ = run();
    row_ = 0;
    open_ = true;
    // Re-attaching the component closes whatever is open on it.
    openOn_ = FindDatabase(databaseName_);
    if (openOn_)
        openOn_->RegisterDataSet(this, [this] {
            rows_ = ResultSet();
            open_ = false;
            // With this cleared, a later close() no longer calls the component to unregister.
            openOn_ = nullptr;
        });
}

int TQuery::exec() {
    close();
    return run().rowsAffected();
}

void TQuery::close() {
    if (openOn_) openOn_->UnregisterDataSet(this);
    openOn_ = nullptr;
    rows_ = ResultSet();
    row_ = 0;
    open_ = false;
}

TField TQuery::field(const QString& name) const {
    const int col = rows_.columnIndex(name);
    // A closed query has no columns left, so a lookup by name reports the missing column before
    // the missing row.
    if (col < 0)
        throw DatabaseError(
            QCoreApplication::translate("TQuery", "Campo %1 não encontrado.").arg(name), {},
            parsed_.tag);
    return field(col);
}

TField TQuery::field(int index) const {
    if (!open_ || eof())
        throw DatabaseError(
            QCoreApplication::translate("TQuery", "A consulta não tem registro corrente."), {},
            parsed_.tag);
    return TField(&rows_, row_, index);
}

TRegistro TRegistro::LinhaAtual(const TQuery& consulta) {
    TRegistro r;
    if (!consulta.isOpen() || consulta.eof()) return r;
    const ResultSet& linhas = consulta.rows();
    // Of two columns whose names differ only by case, the later value stays, whereas field(name)
    // finds the first.
    for (int c = 0; c < linhas.columnCount(); ++c)
        r.define(linhas.column(c).name, consulta.field(c).value());
    return r;
}

namespace {
thread_local int antecipacoesAbertas = 0;
}

TAntecipacao::TAntecipacao(QString databaseName) : databaseName_(std::move(databaseName)) {
    ++antecipacoesAbertas;
}

TAntecipacao::~TAntecipacao() {
    // With two open on this thread, the inner one takes the count from 2 to 1 and returns; the
    // outer reaches 0 and discards.
    if (--antecipacoesAbertas > 0) return;
    if (TDatabase* db = FindDatabase(databaseName_)) db->DescartaAntecipadas();
}

void TAntecipacao::envia(const std::vector<std::unique_ptr<TQuery>>& consultas) {
    std::vector<const TQuery*> lote;
    lote.reserve(consultas.size());
    for (const auto& q : consultas) lote.push_back(q.get());
    envia(lote);
}

void TAntecipacao::envia(const std::vector<const TQuery*>& consultas) {
    TDatabase* db = FindDatabase(databaseName_);
    // An unknown name is no error here; opening the query reports it through DatabaseByName.
    if (!db) return;
    std::vector<TDatabase::Consulta> lote;
    lote.reserve(consultas.size());
    for (const TQuery* q : consultas)
        if (q) lote.push_back({&q->parsed(), &q->params()});
    db->Antecipa(lote);
}
