#pragma once
// Values between Qt and the server: parameters are converted by their declared type and sent as
// text the server reads the same under any DateStyle or locale; result columns are read by the
// type the server reports.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

// How a parameter's value is written for the server, and how a result column is read.
enum class FieldType { Unknown, Integer, Float, Text, DateTime, Boolean };

struct Param {
    QString name;
    FieldType type = FieldType::Unknown;
    QVariant value;  // null QVariant = SQL null
};

// The kind of a result column of the server type `oid`; anything not listed reads as text.
FieldType FieldTypeOfOid(unsigned int oid);
// The server's ISO date or time-stamp output; one with an offset is an instant, in local time.
QDateTime ParseServerTimestamp(const QString& text);
// The parameter's value converted by its declared type (BDE's AsInteger, AsFloat, ...).
QVariant ConvertedValue(const Param& param);
// Text the server reads unambiguously whatever its DateStyle or locale.
QByteArray ServerText(const QVariant& value);
