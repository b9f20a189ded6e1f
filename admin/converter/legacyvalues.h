#ifndef LEGACYVALUES_H
#define LEGACYVALUES_H

#include <QDate>
#include <QDateTime>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <limits>

// How the converter reads the legacy columns.
namespace LegacyValues {

// A text column as it is; a database null stays a null text.
inline QString text(const QSqlRecord &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

// A code: trimmed at both ends and cut to the 20 characters codes hold.
inline QString code(const QSqlRecord &row, const char *column)
{
    return text(row, column).trimmed().left(20);
}

// 0 for a null or a text that is no number. NaN and the infinities come
// as they are, for the figure checks to refuse: never as 0.
inline double number(const QSqlRecord &row, const char *column)
{
    const QVariant value = row.value(QLatin1String(column));
    bool ok = false;
    const double read = value.toDouble(&ok);
    if (ok)
        return read;
    // The driver gives a numeric column's infinities as text.
    QString text = value.toString().trimmed();
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    if (text.compare(QLatin1String("Infinity"), Qt::CaseInsensitive) == 0)
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return 0;
}

inline int integer(const QSqlRecord &row, const char *column)
{
    bool ok = false;
    const int value = row.value(QLatin1String(column)).toInt(&ok);
    return ok ? value : 0;
}

inline QDate date(const QSqlRecord &row, const char *column)
{
    return row.value(QLatin1String(column)).toDateTime().date();
}

inline QString orDash(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("-") : value;
}

}

#endif
