#include "dashboardsales.h"

#include "appcontext.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

const QString kDailySales = QStringLiteral("getDailySales");
const QString kSoldItems = QStringLiteral("getSoldItems");

// Sums come back as numeric; the summary keeps whole amounts (fractions
// dropped), held inside the range of its int fields.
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

void bindRange(QSqlQuery &query, const QDate &start, const QDate &end)
{
    query.bindValue(QStringLiteral(":startdate"), start);
    query.bindValue(QStringLiteral(":afterend"), end.addDays(1));
}

}

DashboardSales::DashboardSales(QObject *parent)
    : DashboardDataProvider(parent)
{
    setName(QStringLiteral("Sales"));
}

QList<EntitySalesSummaryInfo *> DashboardSales::getDailySales(const QDate &start, const QDate &end, int userId)
{
    QList<EntitySalesSummaryInfo *> rows;
    if (!tablesExist({QStringLiteral("invoice")}, kDailySales))
        return rows;

    QString sql = QStringLiteral("select cast(invoice.invoice_date as date) as sales_date, count(*) as notrans,"
                                 " sum(invoice.grandtotal_amount) as totaltrans,"
                                 " sum(invoice.amount_paid_amount - greatest(invoice.amount_paid_amount - "
                                 "invoice.grandtotal_amount, 0)) as totalcash,"
                                 " sum(invoice.other_payment_amount) as totalcredit"
                                 " from invoice");
    sql += QLatin1String(kDateRange);
    if (userId != -1)
        sql += QLatin1String(" and invoice.createdby = :userid");
    sql += QLatin1String(" group by cast(invoice.invoice_date as date) order by 1");

    QSqlQuery query(ThreadConnection::database());
    if (!query.prepare(sql)) {
        addError(kDailySales, ThreadConnection::errorText(query));
        return rows;
    }
    bindRange(query, start, end);
    if (userId != -1)
        query.bindValue(QStringLiteral(":userid"), userId);
    if (!query.exec()) {
        addError(kDailySales, ThreadConnection::errorText(query));
        return rows;
    }
    QObject *parent = AppContext::instance()->getEntityParent();
    while (query.next()) {
        auto row = new EntitySalesSummaryInfo(parent);
        row->setDate(query.value(0).toDate());
        row->setNoTrans(wholeNumber(query.value(1)));
        row->setTotalTrans(wholeNumber(query.value(2)));
        row->setTotalCash(wholeNumber(query.value(3)));
        row->setTotalCredit(wholeNumber(query.value(4)));
        rows.append(row);
    }
    return rows;
}

QList<EntitySoldItem *> DashboardSales::getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                                     const QString &orderBy, const QString &direction)
{
    QList<EntitySoldItem *> rows;
    // Both go into the statement's text, so only known words pass.
    static const QStringList orderColumns = {QStringLiteral("kode"), QStringLiteral("nama"),
                                             QStringLiteral("item_type"), QStringLiteral("total_qty"),
                                             QStringLiteral("total_price")};
    const QString dir = direction.toLower();
    if (!orderColumns.contains(orderBy) || (dir != QLatin1String("asc") && dir != QLatin1String("desc"))) {
        addError(kSoldItems, tr("Invalid sort order: %1 %2").arg(orderBy, direction));
        return rows;
    }
    if (!tablesExist({QStringLiteral("invoice"), QStringLiteral("invoice_detail"), QStringLiteral("item"),
                      QStringLiteral("jenis_item")},
                     kSoldItems))
        return rows;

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
        + QLatin1Char(' ') + dir + QLatin1String(", item.kode");

    QSqlQuery query(ThreadConnection::database());
    if (!query.prepare(sql)) {
        addError(kSoldItems, ThreadConnection::errorText(query));
        return rows;
    }
    bindRange(query, start, end);
    if (!itemType.isEmpty())
        query.bindValue(QStringLiteral(":itemType"), itemType);
    if (!query.exec()) {
        addError(kSoldItems, ThreadConnection::errorText(query));
        return rows;
    }
    QObject *parent = AppContext::instance()->getEntityParent();
    while (query.next()) {
        auto row = new EntitySoldItem(parent);
        row->setKode(query.value(0).toString());
        row->setNama(query.value(1).toString());
        row->setItemType(query.value(2).toString());
        row->setTotalQty(wholeNumber(query.value(3)));
        row->setTotalPrice(wholeNumber(query.value(4)));
        rows.append(row);
    }
    return rows;
}

bool DashboardSales::tablesExist(const QStringList &tables, const QString &operation)
{
    QSqlQuery query(ThreadConnection::database());
    const bool prepared = query.prepare(QStringLiteral("select to_regclass(:name) is not null"));
    for (const QString &table : tables) {
        query.bindValue(QStringLiteral(":name"), table);
        if (!prepared || !query.exec()) {
            addError(operation, ThreadConnection::errorText(query));
            return false;
        }
        if (!query.next() || !query.value(0).toBool())
            return false;
    }
    return true;
}
