/*
 * Reads one legacy row's figures through LegacyValues, passes each to a FigureChecks check and
 * keeps every non-empty message in m_problems. Each reader returns its value even after filing a
 * problem, so callers read all columns first and then ask refused() once; refusal() joins the
 * problems with the table and row name.
 */
#include "legacyfigures.h"

#include "figurechecks.h"
#include "legacyvalues.h"

#include <cmath>

// Only a reference to the row is kept, so the record must outlive this object.
LegacyFigures::LegacyFigures(const QSqlRecord &row, const QString &table, const QString &rowName)
    : m_row(row)
    , m_table(table)
    , m_rowName(rowName)
{
}

void LegacyFigures::file(const QString &problem)
{
    if (!problem.isEmpty())
        m_problems.append(problem);
}

double LegacyFigures::percentage(const char *column)
{
    const double value = LegacyValues::number(m_row, column);
    file(FigureChecks::percentageError(QLatin1String(column), value));
    return value;
}

double LegacyFigures::amount(const char *column)
{
    const double value = LegacyValues::number(m_row, column);
    // Named as the legacy row holds it, not as the nearest double prints.
    const QString read = m_row.value(QLatin1String(column)).toString().trimmed();
    // A null column reads as 0 and leaves read empty, so it is named "0.00"; otherwise the
    // column's own trimmed text is shown.
    const QString given = std::isfinite(value) && !read.isEmpty() ? read : QString::number(value, 'f', 2);
    const QString error = FigureChecks::amountError(QLatin1String(column), value, given);
    file(error);
    // An amount finer than the currency's smallest unit would be stored
    // rounded to another.
    if (error.isEmpty())
        file(FigureChecks::stepError(QLatin1String(column), value, given));
    return value;
}

int LegacyFigures::quantity(const char *column)
{
    // Read as a number: a fraction is refused, not cut to a whole one.
    const double value = LegacyValues::number(m_row, column);
    file(FigureChecks::quantityError(QLatin1String(column), value));
    // The filed problem, not the returned 0, is what tells the caller a fraction was read.
    return FigureChecks::isQuantity(value) ? int(value) : 0;
}

void LegacyFigures::require(bool ok, const QString &problem)
{
    if (!ok)
        file(problem);
}

QString LegacyFigures::refusal(const QString &consequence) const
{
    return refusalOf(m_table, m_rowName, m_problems, consequence);
}

QString LegacyFigures::refusalOf(const QString &table, const QString &rowName, const QStringList &problems,
                                 const QString &consequence)
{
    const QString then = consequence.isEmpty() ? tr("The row is not converted.") : consequence;
    // For example: tblbeli "B01": <problems joined by spaces> The row is not converted.
    return QStringLiteral("%1 \"%2\": %3 %4").arg(table, rowName, problems.join(QLatin1Char(' ')), then);
}

double LegacyFigures::price(const char *column)
{
    // Checked before reading, since LegacyValues::number would turn a null into 0.
    if (!m_row.value(QLatin1String(column)).isNull())
        return amount(column);
    file(tr("%1 is empty: the price is not known.").arg(QLatin1String(column)));
    return 0;
}
