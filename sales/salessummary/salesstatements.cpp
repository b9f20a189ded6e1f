/*
 * Builds the SQL text of the sales summaries: a per-day or per-month invoice summary and a
 * per-item sold summary, both over the same date range. Callers bind :startdate and :afterend,
 * plus :userid or :itemType when asked for. The order words of the item summary are put into the
 * text, so they must pass validSoldItemsOrder first.
 */
#include "salesstatements.h"

#include <QStringList>

namespace SalesStatements {

// Starts with "where", so every condition appended after it joins with "and".
static const char kSalesRange[] = " where invoice.invoice_date >= :startdate and invoice.invoice_date < :afterend";

QString salesSummary(Period period, bool oneUser)
{
    // date_trunc moves each date to the first day of its month. The cast drops the time, so
    // invoices of the same day or month group together.
    const QString day = period == Monthly ? QStringLiteral("cast(date_trunc('month', invoice.invoice_date) as date)")
                                          : QStringLiteral("cast(invoice.invoice_date as date)");
    // The cash term subtracts the change given back. Paid 120 on a grand total of 100 gives 120 -
    // greatest(20, 0) = 100; paid 80 gives 80 - 0 = 80.
    QString sql = QStringLiteral("select ") + day
        + QLatin1String(" as sales_date, count(*) as notrans,"
                        " sum(invoice.grandtotal_amount) as totaltrans,"
                        " sum(invoice.amount_paid_amount - greatest(invoice.amount_paid_amount - "
                        "invoice.grandtotal_amount, 0)) as totalcash,"
                        " sum(invoice.other_payment_amount) as totalcredit"
                        " from invoice");
    sql += QLatin1String(kSalesRange);
    if (oneUser)
        sql += QLatin1String(" and invoice.createdby = :userid");
    // Both refer to the first select column, the day or month.
    sql += QLatin1String(" group by 1 order by 1");
    return sql;
}

bool validSoldItemsOrder(const QString &orderBy, const QString &direction)
{
    static const QStringList orderColumns = {QStringLiteral("kode"), QStringLiteral("nama"),
                                             QStringLiteral("item_type"), QStringLiteral("total_qty"),
                                             QStringLiteral("total_price")};
    const QString dir = direction.toLower();
    // Column names must match exactly; only the direction is lowered first.
    return orderColumns.contains(orderBy) && (dir == QLatin1String("asc") || dir == QLatin1String("desc"));
}

QString soldItems(bool oneType, const QString &orderBy, const QString &direction)
{
    QString sql =
        QStringLiteral("select item.kode, item.nama, jenis_item.kode as item_type,"
                       " sum(invoice_detail.qty) as total_qty, sum(invoice_detail.total_amount) as total_price"
                       " from invoice"
                       " inner join invoice_detail on invoice.id = invoice_detail.invoice_id"
                       " inner join item on item.id = invoice_detail.item_id"
                       " inner join jenis_item on jenis_item.id = item.jenis");
    sql += QLatin1String(kSalesRange);
    if (oneType)
        sql += QLatin1String(" and jenis_item.kode = :itemType");
    // Grouping by item.id keeps two items with the same code and name apart. item.kode as the last
    // key gives ties a fixed order.
    sql += QLatin1String(" group by item.id, item.kode, item.nama, jenis_item.kode order by ") + orderBy
        + QLatin1Char(' ') + direction.toLower() + QLatin1String(", item.kode");
    return sql;
}

}
