#ifndef LEGACYFIGURES_H
#define LEGACYFIGURES_H

#include <QCoreApplication>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The figures of one legacy row, read and checked with the checks the
// program's forms and business objects use (FigureChecks): a row with a
// figure they refuse is refused whole, with a message that names the legacy
// table, the row, the column and its value. Nothing is cut, clamped or
// stored as 0 in its place.
class LegacyFigures
{
    Q_DECLARE_TR_FUNCTIONS(LegacyFigures)

public:
    // rowName tells the row apart within its table (its code or number).
    LegacyFigures(const QSqlRecord &row, const QString &table, const QString &rowName);

    // Each reads the column as a number and files what is wrong with it; an
    // amount also when it is finer than the restaurant's currency counts.
    double percentage(const char *column);
    double amount(const char *column);
    int quantity(const char *column);
    // Files the problem unless ok.
    void require(bool ok, const QString &problem);
    // Files the problem unless it is empty (a check that passed).
    void file(const QString &problem);
    // An amount that must be there: a price left empty is not known, and
    // is refused rather than taken as 0.
    double price(const char *column);

    bool refused() const { return !m_problems.isEmpty(); }
    // "<table> <row>: <problems> <consequence>"; the consequence defaults
    // to the row not being converted.
    QString refusal(const QString &consequence = QString()) const;
    // The same for problems found elsewhere (the store's refusals).
    static QString refusalOf(const QString &table, const QString &rowName, const QStringList &problems,
                             const QString &consequence = QString());

private:
    const QSqlRecord &m_row;
    QString m_table;
    QString m_rowName;
    QStringList m_problems;
};

#endif
