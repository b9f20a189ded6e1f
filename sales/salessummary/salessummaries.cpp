#include "salessummaries.h"

#include "appcontext.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

// Counts come back as bigint and quantities as numeric sums; held inside
// the range of the int fields. Amounts keep their cents.
int wholeNumber(const QVariant &value)
{
    const double number = std::trunc(value.toDouble());
    if (number >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (number <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

// The range condition on the invoice date: the day after the end is
// excluded, so every moment of the end date itself is in.
const char kDateRange[] = " where invoice.invoice_date >= :startdate and invoice.invoice_date < :afterend";

// Prepares, binds the range and whatever bind adds, and runs the
// statement; false with the reason in *error.
template<typename Bind>
bool run(QSqlQuery &query, const QString &sql, const QDate &start, const QDate &end, Bind bind, QString *error)
{
    if (query.prepare(sql)) {
        query.bindValue(QStringLiteral(":startdate"), start);
        query.bindValue(QStringLiteral(":afterend"), end.addDays(1));
        bind();
        if (query.exec())
            return true;
    }
    if (error)
        *error = ThreadConnection::errorText(query);
    return false;
}

}

QList<EntitySalesSummaryInfo *> SalesSummaries::sales(Period period, const QDate &start, const QDate &end, int userId,
                                                      QString *error)
{
    const QString day = period == Monthly ? QStringLiteral("cast(date_trunc('month', invoice.invoice_date) as date)")
                                          : QStringLiteral("cast(invoice.invoice_date as date)");
    QString sql = QStringLiteral("select ") + day
        + QLatin1String(" as sales_date, count(*) as notrans,"
                        " sum(invoice.grandtotal_amount) as totaltrans,"
                        " sum(invoice.amount_paid_amount - greatest(invoice.amount_paid_amount - "
                        "invoice.grandtotal_amount, 0)) as totalcash,"
                        " sum(invoice.other_payment_amount) as totalcredit"
                        " from invoice");
    sql += QLatin1String(kDateRange);
    if (userId != -1)
        sql += QLatin1String(" and invoice.createdby = :userid");
    sql += QLatin1String(" group by 1 order by 1");

    QList<EntitySalesSummaryInfo *> rows;
    QSqlQuery query(ThreadConnection::database());
    const auto bindUser = [&] {
        if (userId != -1)
            query.bindValue(QStringLiteral(":userid"), userId);
    };
    if (!run(query, sql, start, end, bindUser, error))
        return rows;
    QObject *parent = AppContext::instance()->getEntityParent();
    while (query.next()) {
        auto row = new EntitySalesSummaryInfo(parent);
        row->setDate(query.value(0).toDate());
        row->setNoTrans(wholeNumber(query.value(1)));
        row->setTotalTrans(query.value(2).toDouble());
        row->setTotalCash(query.value(3).toDouble());
        row->setTotalCredit(query.value(4).toDouble());
        rows.append(row);
    }
    return rows;
}

bool SalesSummaries::validSoldItemsOrder(const QString &orderBy, const QString &direction)
{
    static const QStringList orderColumns = {QStringLiteral("kode"), QStringLiteral("nama"),
                                             QStringLiteral("item_type"), QStringLiteral("total_qty"),
                                             QStringLiteral("total_price")};
    const QString dir = direction.toLower();
    return orderColumns.contains(orderBy) && (dir == QLatin1String("asc") || dir == QLatin1String("desc"));
}

QList<EntitySoldItem *> SalesSummaries::soldItems(const QDate &start, const QDate &end, const QString &itemType,
                                                  const QString &orderBy, const QString &direction, QString *error)
{
    QList<EntitySoldItem *> rows;
    // Both go into the statement's text, so only known words pass.
    if (!validSoldItemsOrder(orderBy, direction)) {
        if (error)
            *error = tr("Invalid sort order: %1 %2").arg(orderBy, direction);
        return rows;
    }
    QString sql =
        QStringLiteral("select item.kode, item.nama, jenis_item.kode as item_type,"
                       " sum(invoice_detail.qty) as total_qty, sum(invoice_detail.total_amount) as total_price"
                       " from invoice"
                       " inner join invoice_detail on invoice.id = invoice_detail.invoice_id"
                       " inner join item on item.id = invoice_detail.item_id"
                       " inner join jenis_item on jenis_item.id = item.jenis");
    sql += QLatin1String(kDateRange);
    if (!itemType.isEmpty())
        sql += QLatin1String(" and jenis_item.kode = :itemType");
    sql += QLatin1String(" group by item.id, item.kode, item.nama, jenis_item.kode order by ") + orderBy
        + QLatin1Char(' ') + direction.toLower() + QLatin1String(", item.kode");

    QSqlQuery query(ThreadConnection::database());
    const auto bindType = [&] {
        if (!itemType.isEmpty())
            query.bindValue(QStringLiteral(":itemType"), itemType);
    };
    if (!run(query, sql, start, end, bindType, error))
        return rows;
    QObject *parent = AppContext::instance()->getEntityParent();
    while (query.next()) {
        auto row = new EntitySoldItem(parent);
        row->setKode(query.value(0).toString());
        row->setNama(query.value(1).toString());
        row->setItemType(query.value(2).toString());
        row->setTotalQty(wholeNumber(query.value(3)));
        row->setTotalPrice(query.value(4).toDouble());
        rows.append(row);
    }
    return rows;
}
