#pragma once
// The figures of the line page: one company's lines on one day, read through the component
// named `banco`. Every statement is bounded by the day (or by the lines' open orders) and served
// by the indexes of the line page's migration; the carcass figures by the day and the line.

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// How many of the last pieces, reversals and second copies a line's section lists.
inline constexpr int kPainelUltimas = 8;

// The company's active lines with, for each, the order running now and what the day brought:
// pieces per hour and workstation, the last pieces, the open hook racks, the reversals, the
// second copies and the carcass sides' shrink and ranges. An unknown company has no lines.
QJsonObject PainelEmpresa(const QString& banco, int empresa, const QDate& dia);

// The workstations connected now (the live sessions of the suite's logins).
QJsonArray PainelEstacoes(const QString& banco);

// The server's day (its clock and time zone): the day the page shows unless one is chosen.
QDate PainelDiaServidor(const QString& banco);
