#pragma once
// Statement text as written (Oracle's ":name" placeholders, a "PRG#" tag) turned into what
// PostgreSQL receives.

#include <QString>
#include <QStringList>

#include <string>

// Statement text with ":name" placeholders turned into "$n" (a name used twice is one parameter).
struct ParsedSql {
    std::string text;   // what the server receives
    QString source;     // the same text, for matching quoted column names
    QStringList names;  // parameter names in $n order, as written
    QString tag;        // "PRG#123" or empty
};
ParsedSql ParseSql(const QString& sql);
