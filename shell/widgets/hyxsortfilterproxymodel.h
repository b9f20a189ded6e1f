#ifndef HYXSORTFILTERPROXYMODEL_H
#define HYXSORTFILTERPROXYMODEL_H

#include <QDateTime>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>

class QLocale;
class HYXEntityModel;

// Sorts an entity table model by the type each column declares: numbers as
// numbers, date-times by the value the model gives for SortValueRole (or,
// without one, parsed back from their text with the fixed pattern
// "d-M-yyyy h:m:s"), money by amount, elapsed times by length, the rest as
// locale-aware text. It never filters.
class HYXSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit HYXSortFilterProxyModel(QObject *parent = nullptr);

    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void setSourceModel(QAbstractItemModel *model) override;

protected:
    // The declared type of a column of the source entity model, or
    // QVariant::String when the source declares none.
    int columnType(int column) const;

    // The text read with the format (when asked, with the month and day names
    // of the language shown first, then with the configured locale's),
    // remembered per text: a sort compares each cell many times, and parsing
    // would dominate it.
    QDateTime parsedDateTime(const QString &text, const QString &format, bool shownNames = false) const;

    // The date-time of a cell, read once per row and sort: the model's value
    // when it gives one, else its text read with the format. The model
    // writes the text anew on every call, and a sort asks each row many times.
    QDateTime rowDateTime(const QModelIndex &index, const QString &format, bool shownNames = false) const;

    static bool dateTimeLessThan(const QDateTime &left, const QDateTime &right);
    static bool textLessThan(const QVariant &left, const QVariant &right);
    // A money cell's text read by amount in the configured locale (or in the
    // "<currency> <amount>" form); texts without an amount sort first.
    static bool moneyLessThan(const QVariant &left, const QVariant &right);
    // Elapsed-time texts such as "5 minutes" or "yesterday" (or "hh:mm:ss")
    // by their length; texts of another shape sort first.
    static bool elapsedLessThan(const QVariant &left, const QVariant &right);
    // The configured locale, built once per name.
    static QLocale configuredLocale();

private:
    void forgetRowKeys() { m_rowDates.clear(); }

    mutable QHash<int, QDateTime> m_rowDates;
    mutable QHash<QString, QDateTime> m_parsedDates;
    mutable QString m_parsedFormat;
    mutable QString m_parsedLocale;
};

#endif
