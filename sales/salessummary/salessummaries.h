#ifndef SALESSUMMARIES_H
#define SALESSUMMARIES_H

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

class EntitySalesSummaryInfo;
class EntitySoldItem;

// The sales summaries over the sales invoice tables, run on the calling
// thread's connection, for the sales summary mapper (and through it the
// dashboard).
// Every value is bound; the sort order of the sold items is one of a fixed
// list. Both ends of a date range are whole days: an invoice stamped at
// 23:59 of the end date counts, whether the invoice date column holds dates
// or times. The rows are children of the context's entity parent; a
// failing statement leaves its text in *error and gives no rows.
class SalesSummaries
{
    Q_DECLARE_TR_FUNCTIONS(SalesSummaries)

public:
    enum Period { Daily, Monthly };

    // One row per day (or per month, dated its first day) of the range that
    // has invoices, oldest first: their count, the sum of grand totals, the
    // sum paid (each capped at its grand total: change given back is not
    // counted) and the sum of other payments. userId -1 counts every
    // user's invoices, any other only those the user created.
    static QList<EntitySalesSummaryInfo *> sales(Period period, const QDate &start, const QDate &end, int userId,
                                                 QString *error);

    // Whether the sold items can be ordered so: a column of the summary
    // ("kode", "nama", "item_type", "total_qty", "total_price") and "asc"
    // or "desc" in any case.
    static bool validSoldItemsOrder(const QString &orderBy, const QString &direction);
    // One row per item on the invoice lines of the range (of the item type
    // code, unless it is empty), in the order asked for, then by code. An
    // order not valid is refused with its text in *error.
    static QList<EntitySoldItem *> soldItems(const QDate &start, const QDate &end, const QString &itemType,
                                             const QString &orderBy, const QString &direction, QString *error);
};

#endif
