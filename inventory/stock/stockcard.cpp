#include "stockcard.h"

#include "entityitem.h"
#include "hyxentity.h"
#include "sqltext.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// A document writes one row per line: each statement is prepared once per
// connection and reused, one round trip a line instead of three.
bool run(const QString &sql, const std::function<void(QSqlQuery &)> &bind, QString *error)
{
    return ThreadConnection::runRows(sql, bind, nullptr, error);
}

// The columns a writer fills, in the order the writers give them.
const char kRowColumns[] = "trans_date, item_id, qty_in, qty_out, qty_remain, unit_price_currency, unit_price_amount,"
                           " tran_type, tran_id, no, createdBy, createdTime, version";

// What the row of a document line d stores, from the line, its header h and
// its item: date, item, quantity in and out, price and number.
QString rowValues(const StockCard::Lines &lines)
{
    const QString qty = QStringLiteral("d.") + lines.qtyColumn;
    return QStringLiteral("h.") + lines.dateColumn + QLatin1String(" as trans_date, d.item_id, ")
        + (lines.stockIn ? qty : QStringLiteral("0")) + QLatin1String(" as qty_in, ")
        + (lines.stockIn ? QStringLiteral("0") : qty) + QLatin1String(" as qty_out, d.") + lines.priceColumn
        + QLatin1String("_currency as currency, d.") + lines.priceColumn + QLatin1String("_amount as amount, h.")
        + lines.numberColumn + QLatin1String(" as no");
}

// The document's lines d joined to their header h and their item.
QString linesJoined(const StockCard::Lines &lines)
{
    return lines.lineTable + QLatin1String(" d inner join ") + lines.headerTable + QLatin1String(" h on h.id = d.")
        + lines.headerColumn + QLatin1String(" inner join item on item.id = d.item_id");
}

// The rows of the stock items' lines the condition picks (d is the line, h
// its header), in the order of the lines, written by the user given.
QString insertRows(const StockCard::Lines &lines, const QString &user, const QString &condition)
{
    return QStringLiteral("insert into item_history (") + QLatin1String(kRowColumns)
        + QLatin1String(") select line.trans_date, line.item_id, line.qty_in, line.qty_out, 0, line.currency, "
                        "line.amount, :type, line.id, line.no, line.writer, now(), 1 from (select d.id, ")
        + user + QLatin1String(" as writer, ") + rowValues(lines) + QLatin1String(" from ") + linesJoined(lines)
        + QLatin1String(" where item.item_type = :stock and ") + condition + QLatin1String(") line order by line.id");
}

}

bool StockCard::writeLine(const Lines &lines, int lineId, int userId, QString *error)
{
    return writeLines(lines, {lineId}, userId, error);
}

bool StockCard::writeLines(const Lines &lines, const QList<int> &lineIds, int userId, QString *error)
{
    if (lineIds.isEmpty())
        return true;
    // The ids as one array: the same statement for any number of lines.
    const QString sql = insertRows(lines, QStringLiteral("cast(:user as integer)"),
                                   QStringLiteral("d.id = any(cast(:lines as integer[]))"));
    return run(
        sql,
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":type"), lines.transType);
            query.bindValue(QStringLiteral(":user"),
                            userId == HYXEntity::NoValue ? QVariant(QVariant::Int) : QVariant(userId));
            query.bindValue(QStringLiteral(":lines"), integerArray(lineIds));
            query.bindValue(QStringLiteral(":stock"), int(EntityItem::INVENTORY));
        },
        error);
}

bool StockCard::writeMissing(const Lines &lines, QString *error)
{
    // Each row is the document's writer's, as if written with it.
    const QString sql = insertRows(lines, QStringLiteral("h.createdBy"),
                                   QStringLiteral("not exists (select 1 from item_history x where x.tran_type = "
                                                  ":type and x.tran_id = d.id)"));
    QSqlQuery query(ThreadConnection::database());
    query.prepare(sql);
    query.bindValue(QStringLiteral(":type"), lines.transType);
    query.bindValue(QStringLiteral(":stock"), int(EntityItem::INVENTORY));
    if (query.exec())
        return true;
    *error = ThreadConnection::errorText(query);
    return false;
}

bool StockCard::removeLine(const Lines &lines, int lineId, QString *error)
{
    return run(
        QStringLiteral("delete from item_history where tran_type = :type and tran_id = :line"),
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":type"), lines.transType);
            query.bindValue(QStringLiteral(":line"), lineId);
        },
        error);
}

bool StockCard::clear(const Lines &lines, QString *error)
{
    return clear(lines.transType, error);
}

bool StockCard::clear(int transType, QString *error)
{
    return run(
        QStringLiteral("delete from item_history where tran_type = :type"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":type"), transType); }, error);
}

bool StockCard::rewriteLine(const Lines &lines, int lineId, int userId, QString *error)
{
    // The row is updated where it stands, so that it keeps its id and with
    // it its place among the rows of its day; it is written when the line
    // had none and removed when the line's item no longer keeps stock.
    const QString sql =
        QStringLiteral("with prm as (select cast(:type as integer) as type, cast(:line as integer) as line,"
                       " cast(:user as integer) as usr, cast(:stock as integer) as stock), line as (select ")
        + rowValues(lines) + QLatin1String(" from prm cross join ") + linesJoined(lines)
        + QLatin1String(" where d.id = prm.line and item.item_type = prm.stock),"
                        " kept as (update item_history set trans_date = line.trans_date, item_id = line.item_id,"
                        " qty_in = line.qty_in, qty_out = line.qty_out, unit_price_currency = line.currency,"
                        " unit_price_amount = line.amount, no = line.no, updatedBy = prm.usr, updatedTime = now(),"
                        " version = coalesce(item_history.version, 0) + 1 from prm cross join line where"
                        " item_history.tran_type = prm.type and item_history.tran_id = prm.line returning"
                        " item_history.id),"
                        " gone as (delete from item_history using prm where item_history.tran_type = prm.type and"
                        " item_history.tran_id = prm.line and not exists (select 1 from line))"
                        " insert into item_history (")
        + QLatin1String(kRowColumns)
        + QLatin1String(") select line.trans_date, line.item_id, line.qty_in, line.qty_out, 0, line.currency,"
                        " line.amount, prm.type, prm.line, line.no, prm.usr, now(), 1 from prm cross join line"
                        " where not exists (select 1 from kept)");
    return run(
        sql,
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":type"), lines.transType);
            query.bindValue(QStringLiteral(":line"), lineId);
            query.bindValue(QStringLiteral(":user"),
                            userId == HYXEntity::NoValue ? QVariant(QVariant::Int) : QVariant(userId));
            query.bindValue(QStringLiteral(":stock"), int(EntityItem::INVENTORY));
        },
        error);
}

bool StockCard::redate(const Lines &lines, int headerId, QString *error)
{
    const QString sql = QStringLiteral("update item_history set trans_date = h.") + lines.dateColumn
        + QLatin1String(", no = h.") + lines.numberColumn + QLatin1String(" from ") + lines.lineTable
        + QLatin1String(" d inner join ") + lines.headerTable + QLatin1String(" h on h.id = d.") + lines.headerColumn
        + QLatin1String(" where item_history.tran_type = :type and item_history.tran_id = d.id and h.id = :header");
    return run(
        sql,
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":type"), lines.transType);
            query.bindValue(QStringLiteral(":header"), headerId);
        },
        error);
}

DataMapperKey::Place StockCard::numberPlace(const Lines &lines, int headerId)
{
    // The update sees the table as it was before the statement: the
    // header's new values come from what its update returns.
    DataMapperKey::Place place;
    place.table = lines.headerTable;
    place.column = lines.numberColumn;
    place.id = headerId;
    place.returned = QStringList {lines.dateColumn, lines.numberColumn};
    place.along = QStringLiteral("update item_history set trans_date = numbered.") + lines.dateColumn
        + QLatin1String(", no = numbered.") + lines.numberColumn + QLatin1String(" from ") + lines.lineTable
        + QLatin1String(" d inner join numbered on numbered.id = d.") + lines.headerColumn
        + QLatin1String(" where item_history.tran_type = :stocktype and item_history.tran_id = d.id");
    place.alongValues.insert(QStringLiteral(":stocktype"), lines.transType);
    return place;
}
