/*
 * Maps credit-note lines to the credit_note_detail table and keeps each line's stock-card row in
 * step with it. The constructor declares the columns, the join to the note and the join to the
 * item. insert, update and remove each hand a row write and a stock-card write to
 * DocumentWrite::rowWith. writeStockRow chooses between writing, rewriting and removing the stock
 * row by m_noteCancelled, which the note's mapper sets before each write. returnable reads, for a
 * set of purchase lines, how much of each can still be sent back.
 */
#include "datamappercreditnotedetail.h"

#include "datamappercreditnote.h"
#include "documentwrite.h"
#include "entitycreditnotedetail.h"
#include "entityitemhistory.h"
#include "hyxmetadatamap.h"
#include "sqltext.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QVariant>

DataMapperCreditNoteDetail::DataMapperCreditNoteDetail(QObject *parent, DataMapperItem *itemMapper,
                                                       DataMapperCreditNote *creditNoteMapper)
    : StockRowMapper(parent, itemMapper)
    , m_creditNoteMapper(creditNoteMapper)
{
    setName(QStringLiteral("credit note detail"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("credit_note_detail"));
    map->addColumn(QStringLiteral("credit_note_id"), QStringLiteral("integer not null"),
                   QStringLiteral("CreditNoteId"));
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("qty"), QStringLiteral("integer not null"), QStringLiteral("Qty"));
    map->addColumn(QStringLiteral("qty_returned"), QStringLiteral("integer not null"), QStringLiteral("QtyReturned"));
    map->addColumn(QStringLiteral("acquisition_detail_id"), QStringLiteral("integer null"),
                   QStringLiteral("AcquisitionDetailId"));
    // Each money property is stored as a currency column and an amount column. For example,
    // "price_each" gives price_each_currency, mapped to PriceEach.Currency, and price_each_amount,
    // mapped to PriceEach.Amount; loadProperties reads the same pairs back.
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    money(QStringLiteral("price_each"), QStringLiteral("PriceEach"));
    money(QStringLiteral("discount"), QStringLiteral("Discount"));
    money(QStringLiteral("total_price"), QStringLiteral("TotalPrice"));
    map->addColumn(QStringLiteral("discount_percentage"), QStringLiteral("numeric not null"),
                   QStringLiteral("DiscountPercentage"));
    // The line is joined to its note through credit_note_id = id as an inner join.
    addJoin(QStringLiteral("CreditNoteId"), creditNoteMapper, QStringLiteral("inner"), QStringLiteral("credit_note_id"),
            QStringLiteral("id"));
    joinItem(true);
}

// Stock moves by qty_returned, not by qty, which on a line taken from a purchase holds what that
// purchase received.
StockCard::Lines DataMapperCreditNoteDetail::stockLines()
{
    return {QStringLiteral("credit_note_detail"),
            QStringLiteral("credit_note_id"),
            QStringLiteral("credit_note"),
            QStringLiteral("credit_note_date"),
            QStringLiteral("no"),
            QStringLiteral("qty_returned"),
            QStringLiteral("price_each"),
            EntityItemHistory::CREDIT_NOTE,
            false};
}

// There are four cases. A cancelled note with a new line writes nothing and succeeds. A cancelled
// note with a stored line removes that line's stock row. Otherwise a stored line rewrites its row
// and a new line writes one.
bool DataMapperCreditNoteDetail::writeStockRow(HYXEntity *line, bool stored, QString *error)
{
    // A cancelled note keeps its lines but moves no stock.
    if (m_noteCancelled)
        return !stored || StockCard::removeLine(stockLines(), line->getId(), error);
    return stored ? StockCard::rewriteLine(stockLines(), line->getId(), currentUserId(), error)
                  : StockCard::writeLine(stockLines(), line->getId(), currentUserId(), error);
}

// The stock write is told the line is new (stored false), so it writes a fresh row rather than
// rewriting one.
bool DataMapperCreditNoteDetail::insert(HYXEntity *entity)
{
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::insert(entity); },
        [&](QString *error) { return writeStockRow(entity, false, error); });
}

bool DataMapperCreditNoteDetail::update(HYXEntity *entity)
{
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::update(entity); },
        [&](QString *error) { return writeStockRow(entity, true, error); });
}

// Removal drops the stock row whatever m_noteCancelled says, unlike insert and update.
bool DataMapperCreditNoteDetail::remove(HYXEntity *entity)
{
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::remove(entity); },
        [&](QString *error) { return StockCard::removeLine(stockLines(), entity->getId(), error); });
}

// After the base mapper's load, the three currency/amount pairs are read through this query's
// column aliases and set on the line.
HYXEntity *DataMapperCreditNoteDetail::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    StockRowMapper::loadProperties(query, entity);
    auto *line = static_cast<EntityCreditNoteDetail *>(entity);
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), line);
    };
    line->setPriceEach(money(QStringLiteral("price_each")));
    line->setDiscount(money(QStringLiteral("discount")));
    line->setTotalPrice(money(QStringLiteral("total_price")));
    return line;
}

// The chain stops at the first step that fails, so the indexes are only added once the table
// exists.
bool DataMapperCreditNoteDetail::createTable(int mode)
{
    // Stock reads an item's returned lines; a note reads its own lines;
    // the bound on a return reads what was returned of a purchase line.
    return createMappedTable(mode)
        && addIndex(QStringLiteral("credit_note_detail_item"), QStringLiteral("item_id, credit_note_id"))
        && addIndex(QStringLiteral("credit_note_detail_note"), QStringLiteral("credit_note_id"))
        && addIndex(QStringLiteral("credit_note_detail_purchase_line"), QStringLiteral("acquisition_detail_id"));
}

HYXEntity *DataMapperCreditNoteDetail::createEntity()
{
    return new EntityCreditNoteDetail(getEntityParent());
}

QList<EntityCreditNoteDetail *> DataMapperCreditNoteDetail::findByCreditNoteId(int creditNoteId)
{
    return typed<EntityCreditNoteDetail>(
        findWhere(QStringLiteral("credit_note_detail.credit_note_id = :id order by credit_note_detail.id"),
                  {{QStringLiteral(":id"), creditNoteId}}));
}

// left is the purchase line's qty less the qty_returned of every line of a note that is neither
// Cancelled nor exceptNoteId. Example: qty 10, a live note returned 3, a cancelled note returned
// 2, the note being edited returned 4; left is 10 - 3 = 7.
bool DataMapperCreditNoteDetail::returnable(const QList<int> &acquisitionDetailIds, int exceptNoteId,
                                            QHash<int, Returnable> *returnable)
{
    // The hash is cleared first, so an empty request, or a statement that fails, leaves no stale
    // entries.
    returnable->clear();
    // With no ids asked for, no statement runs and the call succeeds with an empty hash.
    if (acquisitionDetailIds.isEmpty())
        return true;
    // One statement text for any number of lines, prepared once per
    // connection. A statement of its own, after the locks: one that waits
    // for a lock keeps what it saw when it began.
    const bool ran = runStatement(
        QStringLiteral("select d.id, d.qty - coalesce((select sum(l.qty_returned) from credit_note_detail l inner "
                       "join credit_note n on n.id = l.credit_note_id where l.acquisition_detail_id = d.id and "
                       "n.status <> :cancelled and n.id <> :note), 0), d.acquisition_id, d.qty, d.price_each_amount, "
                       "d.discount_amount, d.price_each_currency from acquisition_detail d "
                       "where d.id = any(cast(:ids as integer[]))"),
        [&](QSqlQuery &q) {
            q.bindValue(QStringLiteral(":cancelled"), int(DataMapperCreditNote::Cancelled));
            // Passing the edited note's id keeps its own earlier lines from counting against what
            // it may return now.
            q.bindValue(QStringLiteral(":note"), exceptNoteId);
            q.bindValue(QStringLiteral(":ids"), integerArray(acquisitionDetailIds));
        },
        [returnable](QSqlQuery &query) {
            while (query.next()) {
                Returnable line;
                // Columns are read by position: 0 is the key, 1 is left, and 2 to 6 are the
                // purchase, quantity, price each, discount amount and currency.
                line.left = query.value(1).toInt();
                line.acquisitionId = query.value(2).toInt();
                line.qty = query.value(3).toInt();
                line.priceEach = query.value(4).toDouble();
                line.discount = query.value(5).toDouble();
                line.currency = query.value(6).toString();
                returnable->insert(query.value(0).toInt(), line);
            }
            return true;
        });
    if (!ran)
        return false;
    // Any id the statement did not return fails the whole call, with an error naming the first
    // missing id; the rows already read stay in the hash.
    for (int id : acquisitionDetailIds) {
        if (!returnable->contains(id)) {
            setError(tr("The purchase line %1 is not there.").arg(id));
            return false;
        }
    }
    return true;
}
