#include "stockquantities.h"

#include "appcontext.h"
#include "entityitem.h"
#include "hyxdatamapper.h"
#include "hyxlogger.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const QString UpToDate = QStringLiteral("<= :date  ");
const QString InRange = QStringLiteral("between :startdate  and :enddate");

QString purchaseSum(const QString &dateCondition)
{
    const QString table = QStringLiteral("acquisition");
    return QStringLiteral("Select SUM(acquisition_detail.qty) as QuantityAcq from ") + table
        + QLatin1String(" inner join acquisition_detail on ") + table
        + QLatin1String(".id = acquisition_detail.acquisition_id where item_id = :item_id and purchase_date ")
        + dateCondition;
}

QString salesSum(const QString &dateCondition)
{
    const QString table = QStringLiteral("invoice");
    return QStringLiteral("Select SUM(invoice_detail.qty) as QuantityUsed from ") + table
        + QLatin1String(" inner join invoice_detail on ") + table
        + QLatin1String(".id = invoice_detail.invoice_id where item_id = :item_id and invoice_date ") + dateCondition;
}

QString returnSum(const QString &dateCondition)
{
    const QString table = QStringLiteral("credit_note");
    return QStringLiteral("Select SUM(credit_note_detail.qty_returned) as QuantityCredit from ") + table
        + QLatin1String(" inner join credit_note_detail on ") + table
        + QLatin1String(".id = credit_note_detail.credit_note_id where status <> :status_canceled and "
                        "item_id = :item_id and credit_note_date ")
        + dateCondition;
}

using Binds = QList<QPair<QString, QVariant>>;

// Its callers take a failed sum for 0; the log keeps why.
void logFailure(const QSqlQuery &query)
{
    if (HYXLogger *logger = AppContext::instance()->getLogger())
        logger->write(QStringLiteral("Stock quantity statement failed: ") + ThreadConnection::errorText(query));
}

int sum(const QString &sql, const Binds &binds)
{
    QSqlQuery query(ThreadConnection::database());
    const bool prepared = query.prepare(sql);
    for (const auto &bind : binds)
        query.bindValue(bind.first, bind.second);
    // Executing after a failed prepare would send one more failing statement.
    if (!prepared || !query.exec()) {
        logFailure(query);
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

Binds upTo(const QDate &date, int itemId)
{
    return {{QStringLiteral(":item_id"), itemId}, {QStringLiteral(":date"), HYXDataMapper::dateToString(date)}};
}

Binds between(const QDate &startDate, const QDate &endDate, int itemId)
{
    return {{QStringLiteral(":item_id"), itemId},
            {QStringLiteral(":startdate"), HYXDataMapper::dateToString(startDate)},
            {QStringLiteral(":enddate"), HYXDataMapper::dateToString(endDate)}};
}

Binds notCancelled(Binds binds)
{
    binds.append({QStringLiteral(":status_canceled"), StockQuantities::CreditNoteCancelled});
    return binds;
}

// The document lines up to the date, over the tables that exist; no rows
// when none does.
QString linesStatement(const StockQuantities::DocumentTables &tables)
{
    QStringList parts;
    if (tables.purchases) {
        parts << QStringLiteral("select d.item_id, h.purchase_date as day, d.qty as qty"
                                " from acquisition h inner join acquisition_detail d on h.id = d.acquisition_id, prm"
                                " where h.purchase_date <= prm.day");
    }
    if (tables.sales) {
        parts << QStringLiteral("select d.item_id, h.invoice_date as day, -d.qty as qty"
                                " from invoice h inner join invoice_detail d on h.id = d.invoice_id, prm"
                                " where h.invoice_date <= prm.day");
    }
    if (tables.returns) {
        parts << QStringLiteral("select d.item_id, h.credit_note_date as day, -d.qty_returned as qty"
                                " from credit_note h inner join credit_note_detail d on h.id = d.credit_note_id, prm"
                                " where h.status <> :status_canceled and h.credit_note_date <= prm.day");
    }
    if (parts.isEmpty())
        return QStringLiteral(
            "select cast(null as integer) as item_id, cast(null as date) as day, 0 as qty where false");
    return parts.join(QLatin1String(" union all "));
}

// Every line up to the date is read once, whatever the number of items, and
// summed by item; a line before its item's latest stock take is left out of
// the sum, as that stock take's quantity already holds it.
QString onHandStatement(bool someItems, const StockQuantities::DocumentTables &tables)
{
    QStringList sql;
    sql << QStringLiteral("with prm as (select cast(:date as date) as day),")
        << QStringLiteral("ids as (select unnest(cast(:ids as integer[])) as id),")
        << QStringLiteral("takes as (select distinct on (item_id) item_id, tanggal, qty from stock_take, prm"
                          " where tanggal <= prm.day order by item_id, tanggal desc, id desc),")
        << QStringLiteral("lines as (") + linesStatement(tables) + QLatin1String("),")
        << QStringLiteral("moves as (select lines.item_id, sum(lines.qty) filter"
                          " (where takes.tanggal is null or lines.day >= takes.tanggal) as qty"
                          " from lines left join takes on takes.item_id = lines.item_id group by lines.item_id)")
        // Only stock items are counted: a menu item sold moves no stock.
        << QStringLiteral("select item.id, case when item.item_type = :service then 0 else"
                          " coalesce(takes.qty, stok_awal.jumlah, 0) + coalesce(moves.qty, 0) end"
                          " from item left join takes on takes.item_id = item.id"
                          " left join stok_awal on stok_awal.item_id = item.id"
                          " left join moves on moves.item_id = item.id");
    if (someItems)
        sql << QStringLiteral(" where item.id in (select id from ids)");
    return sql.join(QLatin1Char(' '));
}

QString idArray(const QList<int> &ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (int id : ids)
        texts.append(QString::number(id));
    return QLatin1Char('{') + texts.join(QLatin1Char(',')) + QLatin1Char('}');
}

}

int StockQuantities::purchased(const QDate &date, int itemId)
{
    return sum(purchaseSum(UpToDate), upTo(date, itemId));
}

int StockQuantities::purchased(const QDate &startDate, const QDate &endDate, int itemId)
{
    return sum(purchaseSum(InRange), between(startDate, endDate, itemId));
}

int StockQuantities::sold(const QDate &date, int itemId)
{
    return sum(salesSum(UpToDate), upTo(date, itemId));
}

int StockQuantities::sold(const QDate &startDate, const QDate &endDate, int itemId)
{
    return sum(salesSum(InRange), between(startDate, endDate, itemId));
}

int StockQuantities::returned(const QDate &date, int itemId)
{
    return sum(returnSum(UpToDate), notCancelled(upTo(date, itemId)));
}

int StockQuantities::returned(const QDate &startDate, const QDate &endDate, int itemId)
{
    return sum(returnSum(InRange), notCancelled(between(startDate, endDate, itemId)));
}

bool StockQuantities::documentTables(DocumentTables *tables, QString *error)
{
    *tables = DocumentTables();
    QSqlQuery query(ThreadConnection::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "select to_regclass('acquisition') is not null and to_regclass('acquisition_detail') is not null,"
            " to_regclass('invoice') is not null and to_regclass('invoice_detail') is not null,"
            " to_regclass('credit_note') is not null and to_regclass('credit_note_detail') is not null"))
        || !query.next()) {
        *error = ThreadConnection::errorText(query);
        return false;
    }
    tables->purchases = query.value(0).toBool();
    tables->sales = query.value(1).toBool();
    tables->returns = query.value(2).toBool();
    return true;
}

bool StockQuantities::onHand(const QDate &date, const QList<int> *itemIds, const DocumentTables &tables,
                             QHash<int, int> *result, QString *error)
{
    QSqlQuery query(ThreadConnection::database());
    query.setForwardOnly(true);
    const bool prepared = query.prepare(onHandStatement(itemIds != nullptr, tables));
    query.bindValue(QStringLiteral(":date"), HYXDataMapper::dateToString(date));
    query.bindValue(QStringLiteral(":ids"), itemIds ? idArray(*itemIds) : QStringLiteral("{}"));
    query.bindValue(QStringLiteral(":service"), int(EntityItem::SERVICE));
    // Bound only where the statement names it.
    if (tables.returns)
        query.bindValue(QStringLiteral(":status_canceled"), CreditNoteCancelled);
    if (!prepared || !query.exec()) {
        *error = ThreadConnection::errorText(query);
        return false;
    }
    while (query.next())
        result->insert(query.value(0).toInt(), query.value(1).toInt());
    return true;
}

QList<int> StockQuantities::allItemIds()
{
    QList<int> ids;
    QSqlQuery query(ThreadConnection::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select id from item order by id"))) {
        logFailure(query);
        return ids;
    }
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}
