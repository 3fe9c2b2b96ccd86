/*
 * Translates values between Qt types and the server's text form. For results, a column's type oid
 * selects a FieldType, and date output is parsed into a QDateTime. For parameters, ConvertedValue
 * casts to the declared type, while ServerText chooses its format from the type the variant
 * actually holds. Nothing is kept between calls except one compiled pattern.
 */
#include "core/Conversion.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The server types read as other than text (pg_type.oid).
enum : unsigned int {
    kBool = 16,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestamptz = 1184,
    kNumeric = 1700
};

}  // namespace

// For example, 1700 (numeric) gives Float, while 1043 (varchar) has no case and falls to Text.
FieldType FieldTypeOfOid(unsigned int oid) {
    switch (oid) {
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid:
            return FieldType::Integer;
        case kFloat4:
        case kFloat8:
        case kNumeric:
            return FieldType::Float;
        case kDate:
        case kTimestamp:
        case kTimestamptz:
            return FieldType::DateTime;
        case kBool:
            return FieldType::Boolean;
        default:
            return FieldType::Text;
    }
}

// The server's ISO output: "2026-12-15", "2026-12-15 05:30:00.123456", optionally "+00" or
// "-03:30" at the end. A time with an offset is an instant and comes back in local time.
QDateTime ParseServerTimestamp(const QString& s) {
    // Groups 1-3 are the date, 4-7 the time and fraction, 8-11 the offset's sign, hours, minutes
    // and seconds. Other text, such as "infinity", does not match and yields a null QDateTime.
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4,})-(\d\d)-(\d\d)(?:[ T](\d\d):(\d\d):(\d\d)(?:\.(\d+))?)?)"
                       R"((?:([+-])(\d\d)(?::?(\d\d))?(?::(\d\d))?)?$)"));
    const auto m = re.match(s);
    if (!m.hasMatch()) return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Padding before the cut keeps the scale: "5" becomes "500", 500 ms; "123456" is cut to 123
    // ms, not rounded.
    const int ms =
        m.captured(7).isEmpty() ? 0 : (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    // For a bare date these groups are empty and toInt gives 0, so the time is midnight.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (m.captured(8).isEmpty()) return QDateTime(date, time);
    int offset =
        m.captured(9).toInt() * 3600 + m.captured(10).toInt() * 60 + m.captured(11).toInt();
    // Negated after the sum so the sign covers the minutes too: "-03:30" is -(10800 + 1800) =
    // -12600 seconds.
    if (m.captured(8) == QLatin1String("-")) offset = -offset;
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
}

QVariant ConvertedValue(const Param& p) {
    // Checked before the casts, which would turn a null into 0, false or empty text instead of SQL
    // null.
    if (p.value.isNull()) return {};
    switch (p.type) {
        case FieldType::Integer:
            return p.value.toLongLong();
        case FieldType::Float:
            return p.value.toDouble();
        case FieldType::DateTime:
            return p.value.toDateTime();
        case FieldType::Boolean:
            return p.value.toBool();
        case FieldType::Text:
            return p.value.toString();
        case FieldType::Unknown:
            break;
    }
    // An undeclared type passes unchanged, so its own variant type decides the text in ServerText.
    return p.value;
}

QByteArray ServerText(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // Shortest digits that read back as the same double, with a point as decimal separator
            // in any locale.
            return QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        case QMetaType::QDateTime:
            // Writes the clock time as held, to the millisecond and without an offset.
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
        case QMetaType::Bool:
            return v.toBool() ? "true" : "false";
        case QMetaType::QByteArray:
            return v.toByteArray();
        default:
            return v.toString().toUtf8();
    }
}
