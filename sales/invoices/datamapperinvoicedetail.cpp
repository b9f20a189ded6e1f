/*
 * Maps the lines of sales to table invoice_detail and keeps each line's stock-card row in step
 * with it. Each single-row write goes through DocumentWrite::rowWith, which pairs the base
 * mapper's insert, update or remove with the matching StockCard call. insertMany hands the whole
 * batch to insertWithStockRows. All of these use the one stockLines description. Reads go through
 * findWhere with the invoice and item joins, and loadProperties adds the three money values.
 */
#include "datamapperinvoicedetail.h"

#include "datamapperinvoice.h"
#include "documentwrite.h"
#include "entityinvoicedetail.h"
#include "entityitemhistory.h"
#include "hyxmetadatamap.h"
#include "sqltext.h"

// Every column is not null. Each money value is a currency column and an amount column, mapped to
// a property path such as PriceEach.Currency.
DataMapperInvoiceDetail::DataMapperInvoiceDetail(QObject *parent, DataMapperItem *itemMapper,
                                                 DataMapperInvoice *invoiceMapper)
    : StockRowMapper(parent, itemMapper)
{
    setName(QStringLiteral("invoice detail"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("invoice_detail"));
    map->addColumn(QStringLiteral("invoice_id"), QStringLiteral("integer not null"), QStringLiteral("InvoiceId"));
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("qty"), QStringLiteral("integer not null"), QStringLiteral("Qty"));
    map->addColumn(QStringLiteral("price_each_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("PriceEach.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("price_each_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("PriceEach.Amount"));
    map->addColumn(QStringLiteral("discount_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Discount.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("discount_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("Discount.Amount"));
    map->addColumn(QStringLiteral("total_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Total.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("total_amount"), QStringLiteral("numeric not null"), QStringLiteral("Total.Amount"));
    // The join is inner, so a line whose invoice_id matches no invoice id is not read.
    addJoin(QStringLiteral("InvoiceId"), invoiceMapper, QStringLiteral("inner"), QStringLiteral("invoice_id"),
            QStringLiteral("id"));
    joinItem(true);
}

// The same description serves insert, insertMany, update and remove, so a line's stock-card row is
// always found through the same tables and columns.
StockCard::Lines DataMapperInvoiceDetail::stockLines()
{
    return {QStringLiteral("invoice_detail"), QStringLiteral("invoice_id"), QStringLiteral("invoice"),
            QStringLiteral("invoice_date"),   QStringLiteral("no"),         QStringLiteral("qty"),
            QStringLiteral("price_each"),     EntityItemHistory::SALE,      false};
}

// The stock-card row is written for the line's id, which exists only once the row is inserted;
// rowWith reports a failure of either step with its text.
bool DataMapperInvoiceDetail::insert(HYXEntity *entity)
{
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::insert(entity); },
        [&](QString *error) { return StockCard::writeLine(stockLines(), entity->getId(), currentUserId(), error); });
}

bool DataMapperInvoiceDetail::insertMany(const QList<HYXEntity *> &entities)
{
    return insertWithStockRows(entities, stockLines());
}

// The line's stock-card row is rewritten, so a changed quantity or price reaches it; the current
// user is recorded as for insert.
bool DataMapperInvoiceDetail::update(HYXEntity *entity)
{
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::update(entity); },
        [&](QString *error) { return StockCard::rewriteLine(stockLines(), entity->getId(), currentUserId(), error); });
}

// Unlike insert and update, removing the stock-card row passes no user.
bool DataMapperInvoiceDetail::remove(HYXEntity *entity)
{
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::remove(entity); },
        [&](QString *error) { return StockCard::removeLine(stockLines(), entity->getId(), error); });
}

// The base reads the plain columns and the item. The money values are read here by their column
// aliases, each made a child of the line.
HYXEntity *DataMapperInvoiceDetail::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    StockRowMapper::loadProperties(query, entity);
    auto *line = static_cast<EntityInvoiceDetail *>(entity);
    line->setPriceEach(readMoney(query, columnAlias(QStringLiteral("price_each_currency")),
                                 columnAlias(QStringLiteral("price_each_amount")), line));
    line->setDiscount(readMoney(query, columnAlias(QStringLiteral("discount_currency")),
                                columnAlias(QStringLiteral("discount_amount")), line));
    line->setTotal(readMoney(query, columnAlias(QStringLiteral("total_currency")),
                             columnAlias(QStringLiteral("total_amount")), line));
    return line;
}

// The indexes are added only after the table is created, because && stops at the first failure.
bool DataMapperInvoiceDetail::createTable(int mode)
{
    // Stock on hand and the sales figures read an item's lines by their
    // invoice's date; an invoice reads its own lines.
    return createMappedTable(mode)
        && addIndex(QStringLiteral("invoice_detail_item"), QStringLiteral("item_id, invoice_id"))
        && addIndex(QStringLiteral("invoice_detail_invoice"), QStringLiteral("invoice_id"));
}

HYXEntity *DataMapperInvoiceDetail::createEntity()
{
    return new EntityInvoiceDetail(getEntityParent());
}

QList<EntityInvoiceDetail *> DataMapperInvoiceDetail::findByInvoiceId(int invoiceId)
{
    return typed<EntityInvoiceDetail>(
        findWhere(QStringLiteral("invoice_detail.invoice_id = :id order by invoice_detail.id"),
                  {{QStringLiteral(":id"), invoiceId}}));
}

// An empty list returns at once, without a query. Otherwise all the ids go as one parameter cast
// to integer[] and matched with any(), so the statement text is the same for any count. For
// example, ids {4, 9} bind as one array and bring every line of both invoices, ordered by line id
// across them.
QList<EntityInvoiceDetail *> DataMapperInvoiceDetail::findByInvoiceIds(const QList<int> &invoiceIds)
{
    if (invoiceIds.isEmpty())
        return {};
    return typed<EntityInvoiceDetail>(
        findWhere(QStringLiteral("invoice_detail.invoice_id = any(cast(:ids as integer[])) order by invoice_detail.id"),
                  {{QStringLiteral(":ids"), integerArray(invoiceIds)}}));
}
