#pragma once
// Statement text as written (Oracle's ":name" placeholders, a "PRG#" tag) turned into what
// PostgreSQL receives.

#include <QString>
#include <QStringList>

#include <string>

// A statement that begins or ends the transaction (BEGIN, START TRANSACTION, COMMIT, END,
// ROLLBACK, ABORT, with their options), or sets, releases or goes back to a savepoint (SAVEPOINT,
// RELEASE, ROLLBACK TO), decided once when the text is parsed.
enum class ControleTransacao { Nenhum, Inicia, Confirma, Desfaz, Savepoint };

// Statement text with ":name" placeholders turned into "$n" (a name used twice is one parameter).
struct ParsedSql {
    std::string text;   // what the server receives
    QString source;     // the same text, for matching quoted column names
    QStringList names;  // parameter names in $n order, as written
    QString tag;        // "PRG#123" or empty
    ControleTransacao controle = ControleTransacao::Nenhum;  // only without parameters
    // Reads only: a SELECT, or a WITH, naming no INSERT, UPDATE, DELETE, MERGE or row lock (FOR
    // SHARE) outside literals and comments. Only these may be sent ahead of the step that reads
    // them (TDatabase::Antecipa); any other statement drops the answers sent ahead.
    bool leitura = false;
};
ParsedSql ParseSql(const QString& sql);
