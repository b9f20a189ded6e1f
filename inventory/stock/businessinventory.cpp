/*
 * Handles the stock side of items. It computes stock on hand through the item-history mapper, and
 * it stores or removes each stock take together with its stock-card movement row. It also builds
 * the stock card with running balances and a closing opening row. Mapper failures are filed with
 * addError under a per-operation tag, except stock-on-hand reads, which only write to the log. The
 * write paths begin a transaction or document write first, and every failure after that returns
 * before the commit.
 */
#include "businessinventory.h"

#include "datamapperitemhistory.h"
#include "datamapperstocktake.h"
#include "datamapperstokawal.h"
#include "documentwrite.h"
#include "entityitem.h"
#include "entityitemhistory.h"
#include "entitystocktake.h"
#include "entitystokawal.h"
#include "figurechecks.h"
#include "hyxpaging.h"
#include "sqltransaction.h"
#include "stockcard.h"

#include <QStringList>

#include <memory>

// The three mappers are kept as given and are dereferenced later without a null check, so none may
// be null.
BusinessInventory::BusinessInventory(QObject *parent, DataMapperStockTake *stockTakeMapper,
                                     DataMapperStokAwal *stokAwalMapper, DataMapperItemHistory *itemHistoryMapper)
    : HYXBusinessLogic(parent)
    , m_stockTakeMapper(stockTakeMapper)
    , m_stokAwalMapper(stokAwalMapper)
    , m_itemHistoryMapper(itemHistoryMapper)
{
    setName(QStringLiteral("Inventory"));
}

QString BusinessInventory::permissionName(int key) const
{
    // Only the two PERMISSIONS keys get a translated label; any other key falls through to the
    // empty string below.
    switch (static_cast<PERMISSIONS>(key)) {
    case INSERT_STOCKTAKE:
        return tr("Insert Inventory Adjustment");
    case DELETE_STOCKTAKE:
        return tr("Delete Inventory Adjustment");
    }
    return QString();
}

bool BusinessInventory::clearTransactions()
{
    // The stock takes go with their stock-card rows, or neither goes.
    const QString tag = QStringLiteral("clearTransactions");
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(tag, transaction.errorText());
        return false;
    }
    QString error;
    // Only stock-card rows of the ADJUSMENT type are cleared; movements written by other documents
    // stay. The stock-take table is emptied next, inside the same transaction.
    if (!StockCard::clear(EntityItemHistory::ADJUSMENT, &error)) {
        addError(tag, error);
        return false;
    }
    if (!callMapper(m_stockTakeMapper, tag, [&] { return m_stockTakeMapper->truncate(false); }))
        return false;
    if (!transaction.commit()) {
        addError(tag, transaction.errorText());
        return false;
    }
    return true;
}

int BusinessInventory::getQtyOnHand(EntityItem *item, const QDate &date)
{
    // Only stock items are counted; a menu item sold moves no stock.
    if (!item || item->getItemType() == EntityItem::SERVICE)
        return 0;
    // value() yields 0 when the item has no entry in the hash, which also covers a read that
    // failed and left the hash empty.
    return getQtyOnHand(QList<int> {item->getId()}, date).value(item->getId());
}

QHash<int, int> BusinessInventory::getQtyOnHand(const QList<int> &itemIds, const QDate &date)
{
    QHash<int, int> result;
    // An empty list returns at once without running a statement; a non-null list pointer is what
    // restricts onHand to those ids.
    if (itemIds.isEmpty())
        return result;
    readOnHand(date, &itemIds, &result);
    return result;
}

QHash<int, int> BusinessInventory::getQtyOnHandOfAll(const QDate &date)
{
    QHash<int, int> result;
    // A null id list makes onHand read every stock item.
    readOnHand(date, nullptr, &result);
    return result;
}

void BusinessInventory::readOnHand(const QDate &date, const QList<int> *itemIds, QHash<int, int> *result)
{
    // A figure nobody can read counts as no stock; the log keeps why.
    m_itemHistoryMapper->clearError();
    // The error is cleared first so that takeError returns only this call's text.
    if (!m_itemHistoryMapper->onHand(date, itemIds, result))
        AppDataMapper::writeLog(QStringLiteral("Stock on hand could not be read: ") + m_itemHistoryMapper->takeError());
}

QList<EntityStockTake *> BusinessInventory::findAllStockTake(const QString &itemCode)
{
    m_stockTakeMapper->clearError();
    const QList<EntityStockTake *> rows = m_stockTakeMapper->findAllByItemCode(itemCode);
    // The rows are returned even when an error was filed, so a failed query gives the caller an
    // empty list plus an error.
    if (m_stockTakeMapper->hasError())
        addError(QStringLiteral("findAllStockTake"), m_stockTakeMapper->takeError());
    return rows;
}

EntityStockTake *BusinessInventory::findStockTake(int id)
{
    EntityStockTake *stockTake = static_cast<EntityStockTake *>(m_stockTakeMapper->find(id));
    // The mapper error is dropped and not filed, so a failed read looks the same to the caller as
    // an id that was not found: null.
    m_stockTakeMapper->clearError();
    return stockTake;
}

bool BusinessInventory::addInventoryAdjustment(EntityStockTake *stockTake)
{
    const QString tag = QStringLiteral("addInventoryAdjustment");
    // A document of its own: however its save ends, the stock take is
    // stored once or not at all, and its id put back when not.
    DocumentWrite write(m_stockTakeMapper);
    if (!write.begin()) {
        addError(tag, m_stockTakeMapper->takeError());
        return false;
    }
    // Checked in the transaction that writes it: against the restaurant's
    // currency as it stays until the commit.
    if (!adjustmentAllowed(*stockTake, tag))
        return false;
    if (!callMapper(m_stockTakeMapper, tag,
                    [&] { return write.row(stockTake, [&] { return m_stockTakeMapper->insert(stockTake); }); }))
        return false;
    EntityItemHistory row;
    EntityItem *item = stockTake->getItem();
    row.setItem(item);
    // Example: a QtyAdj of -3 sets only qtyOut to 3, and +5 sets only qtyIn to 5. A zero
    // adjustment sets neither, so the movement row moves nothing.
    const int adjustment = stockTake->getQtyAdj();
    if (adjustment > 0)
        row.setQtyIn(adjustment);
    if (adjustment < 0)
        row.setQtyOut(-adjustment);
    // An item-less stock take gives the movement row a null unit price.
    row.setUnitPrice(item ? item->getHargaBeli() : nullptr);
    row.setDate(stockTake->getStockTakeDate());
    row.setTransType(EntityItemHistory::ADJUSMENT);
    // This is the id the insert above just assigned, so the row must be built after that insert.
    // The (ADJUSMENT, id) pair is what stockTakeRemove later finds the row by.
    row.setIdTrans(stockTake->getId());
    // A stock take without its movement row would be missing from the stock
    // card, so it is not kept either.
    if (!callMapper(m_itemHistoryMapper, tag, [&] { return m_itemHistoryMapper->insert(&row); }))
        return false;
    if (!write.commit(QString())) {
        addError(tag, m_stockTakeMapper->takeError());
        return false;
    }
    return true;
}

bool BusinessInventory::adjustmentAllowed(const EntityStockTake &stockTake, const QString &operation)
{
    QStringList refused;
    if (stockTake.getSourceAcctCode().isEmpty())
        refused << tr("Choose the account the stock take is booked against.");
    // The stock card keeps the item's unit cost with the movement.
    if (const EntityItem *item = stockTake.getItem())
        refused << FigureChecks::currencyError(tr("The unit cost of %1").arg(item->getKode()), item->getHargaBeli());
    // An empty string from currencyError means no problem; removing those leaves only real
    // messages. Each remaining message is filed under the caller's operation tag, and the result
    // is true only when none remain.
    refused.removeAll(QString());
    for (const QString &message : qAsConst(refused))
        addError(operation, message);
    return refused.isEmpty();
}

bool BusinessInventory::stockTakeRemove(EntityStockTake *stockTake)
{
    const QString tag = QStringLiteral("stockTakeRemove");
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(tag, transaction.errorText());
        return false;
    }
    // The stock take is removed first; its id is still read from the entity afterwards to find the
    // matching movement row.
    if (!callMapper(m_stockTakeMapper, tag, [&] { return m_stockTakeMapper->remove(stockTake); }))
        return false;
    bool read = false;
    std::unique_ptr<EntityItemHistory> row(callMapper(
        m_itemHistoryMapper, tag,
        [&] { return m_itemHistoryMapper->findByTransaction(EntityItemHistory::ADJUSMENT, stockTake->getId()); },
        &read));
    // A failed lookup returns before the commit. A lookup that succeeds but finds nothing falls
    // through with a null row.
    if (!read)
        return false;
    // A stock take stored without its row leaves nothing more to remove.
    if (row && !callMapper(m_itemHistoryMapper, tag, [&] { return m_itemHistoryMapper->remove(row.get()); }))
        return false;
    if (!transaction.commit()) {
        addError(tag, transaction.errorText());
        return false;
    }
    return true;
}

EntityItemHistory *BusinessInventory::openingRow(const KartuStokFilter &filter, int balance)
{
    // The row is created with this object as its QObject parent.
    auto *opening = new EntityItemHistory(this);
    opening->setTransType(EntityItemHistory::BEGINING_BALANCE);
    std::unique_ptr<HYXEntity> found(m_stokAwalMapper->find(filter.itemId));
    m_stokAwalMapper->clearError();
    if (found)
        opening->setDate(static_cast<EntityStokAwal *>(found.get())->getDateTime().date());
    opening->setQtyIn(balance);
    opening->setQtyRemain(balance);
    return opening;
}

QList<EntityItemHistory *> BusinessInventory::findAllKartuStok(const KartuStokFilter &filter)
{
    QList<EntityItemHistory *> rows;
    // Without an item there is no query and no opening row.
    if (filter.itemId == HYXEntity::NoValue)
        return rows;
    const QString tag = QStringLiteral("findAllKartuStok");
    bool read = false;
    rows = callMapper(
        m_itemHistoryMapper, tag, [&] { return m_itemHistoryMapper->findAllKartuStok(filter); }, &read);
    // When the read fails, the rows come back without balances and without an opening row.
    if (!read)
        return rows;
    // Newest first: each row's balance is the one after the row above it
    // less what that row moved.
    if (!rows.isEmpty()) {
        const EntityItemHistory *newest = rows.first();
        // The newest row's balance is read in one statement. Example: 10 after the newest row,
        // which moved +3, so the row below it shows 7, and so on down the page.
        int balance = callMapper(m_itemHistoryMapper, tag, [&] {
            return m_itemHistoryMapper->balanceThrough(filter.itemId, newest->getDate(), newest->getId());
        });
        for (EntityItemHistory *row : qAsConst(rows)) {
            row->setQtyRemain(balance);
            balance -= row->getQtyIn() - row->getQtyOut();
        }
    }
    // Below the oldest movement, on the last page, the row the range opens
    // with: the opening stock and every movement before the first day.
    if (!filter.page || filter.page->atEnd()) {
        int balance = 0;
        if (!rows.isEmpty()) {
            // Undoing the oldest row's own movement gives the balance before it. Example: remain
            // 12 after a row of 5 in and 0 out gives an opening balance of 7.
            balance = rows.last()->getQtyRemain() - (rows.last()->getQtyIn() - rows.last()->getQtyOut());
        } else {
            int closing = 0;
            // An empty range asks SQL for the opening balance directly; the closing figure is read
            // but not used.
            callMapper(m_itemHistoryMapper, tag, [&] {
                return m_itemHistoryMapper->rangeBalances(filter.itemId, filter.dateFrom, filter.dateTo, &balance,
                                                          &closing);
            });
        }
        rows.append(openingRow(filter, balance));
    }
    return rows;
}

bool BusinessInventory::kartuStokBalances(const KartuStokFilter &filter, int *opening, int *closing)
{
    *opening = 0;
    *closing = 0;
    if (filter.itemId == HYXEntity::NoValue)
        return true;
    return callMapper(m_itemHistoryMapper, QStringLiteral("kartuStokBalances"), [&] {
        return m_itemHistoryMapper->rangeBalances(filter.itemId, filter.dateFrom, filter.dateTo, opening, closing);
    });
}
