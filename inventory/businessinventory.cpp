/*
 * Stock figures and adjustments for items, built from stock takes, opening balances and the item
 * history table. Quantity on hand starts from the latest stock take up to the date, or else from
 * the opening stock, then adds purchases and subtracts sales and returns. The batch forms ask
 * StockQuantities for many items at once and fall back to one item at a time. An adjustment writes
 * its stock take and a matching history row in one transaction, and removal deletes both. The
 * stock card prepends an opening row and fills in the running balance.
 */
#include "businessinventory.h"

#include "datamapperitemhistory.h"
#include "datamapperstocktake.h"
#include "datamapperstokawal.h"
#include "entityitem.h"
#include "entityitemhistory.h"
#include "entitypermission.h"
#include "entitystocktake.h"
#include "entitystokawal.h"
#include "sqltransaction.h"
#include "stockquantities.h"


#include <memory>

BusinessInventory::BusinessInventory(QObject *parent, DataMapperStockTake *stockTakeMapper,
                                     DataMapperStokAwal *stokAwalMapper, DataMapperItemHistory *itemHistoryMapper)
    : HYXBusinessLogic(parent)
    , m_stockTakeMapper(stockTakeMapper)
    , m_stokAwalMapper(stokAwalMapper)
    , m_itemHistoryMapper(itemHistoryMapper)
{
    setName(QStringLiteral("Inventory"));
}

QList<EntityPermission *> *BusinessInventory::permissions()
{
    return new QList<EntityPermission *>{
        new EntityPermission(INSERT_STOCKTAKE, tr("Insert Inventory Adjustment")),
        new EntityPermission(DELETE_STOCKTAKE, tr("Delete Inventory Adjustment"))};
}

bool BusinessInventory::clearTransactions()
{
    if (m_stockTakeMapper->truncate(false))
        return true;
    addError(QStringLiteral("clearTransactions"), m_stockTakeMapper->takeError());
    return false;
}

int BusinessInventory::openingStock(int itemId)
{
    // A missing opening row counts as 0; the lookup error is cleared so it is not reported later.
    std::unique_ptr<HYXEntity> opening(m_stokAwalMapper->find(itemId));
    m_stokAwalMapper->clearError();
    return opening ? static_cast<EntityStokAwal *>(opening.get())->getJumlah() : 0;
}

int BusinessInventory::getQtyOnHand(EntityItem *item, const QDate &date)
{
    if (!item)
        return 0;
    const int itemId = item->getId();
    // The stock take returned is owned here and freed on return; a failed lookup is treated like
    // no stock take.
    std::unique_ptr<EntityStockTake> stockTake(m_stockTakeMapper->getStokTakeByDate(date, item));
    m_stockTakeMapper->clearError();
    int base = 0;
    int purchased = 0;
    int sold = 0;
    int returned = 0;
    // Example: a stock take of 10, then 5 bought, 3 sold and 1 returned up to the date, gives 10 +
    // 5 - 3 - 1 = 11.
    if (stockTake) {
        const QDate from = stockTake->getStockTakeDate();
        base = stockTake->getQty();
        purchased = StockQuantities::purchased(from, date, itemId);
        sold = StockQuantities::sold(from, date, itemId);
        returned = StockQuantities::returned(from, date, itemId);
    } else {
        base = openingStock(itemId);
        purchased = StockQuantities::purchased(date, itemId);
        sold = StockQuantities::sold(date, itemId);
        returned = StockQuantities::returned(date, itemId);
    }
    return base + purchased - sold - returned;
}

QHash<int, int> BusinessInventory::getQtyOnHand(const QList<int> &itemIds, const QDate &date)
{
    QHash<int, int> result;
    // An empty list answers without running any statement.
    if (itemIds.isEmpty())
        return result;
    QString error;
    if (StockQuantities::onHand(date, &itemIds, &result, &error))
        return result;
    return oneByOne(itemIds, date);
}

QHash<int, int> BusinessInventory::getQtyOnHandOfAll(const QDate &date)
{
    QHash<int, int> result;
    QString error;
    // A null item list asks for every item at once.
    if (StockQuantities::onHand(date, nullptr, &result, &error))
        return result;
    return oneByOne(StockQuantities::allItemIds(), date);
}

// When the one statement fails (a document table still missing, say), each
// item's figure is still what getQtyOnHand gives, failing sums counting 0.
QHash<int, int> BusinessInventory::oneByOne(const QList<int> &itemIds, const QDate &date)
{
    QHash<int, int> result;
    // One item object is reused, with only its id set for each call.
    EntityItem item;
    for (int id : itemIds) {
        item.setId(id);
        result.insert(id, getQtyOnHand(&item, date));
    }
    return result;
}

QList<EntityStockTake *> BusinessInventory::findAllStockTake(const QString &itemCode)
{
    m_stockTakeMapper->clearError();
    const QList<EntityStockTake *> rows = m_stockTakeMapper->findAllByItemCode(itemCode);
    if (m_stockTakeMapper->hasError())
        addError(QStringLiteral("findAllStockTake"), m_stockTakeMapper->takeError());
    return rows;
}

EntityStockTake *BusinessInventory::findStockTake(int id)
{
    // Returns null when nothing matches; a lookup error is dropped rather than recorded.
    EntityStockTake *stockTake = static_cast<EntityStockTake *>(m_stockTakeMapper->find(id));
    m_stockTakeMapper->clearError();
    return stockTake;
}

bool BusinessInventory::addInventoryAdjustment(EntityStockTake *stockTake)
{
    const QString tag = QStringLiteral("addInventoryAdjustment");
    // The stock take and its history row commit together or not at all; every failure returns
    // before commit.
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(tag, transaction.errorText());
        return false;
    }
    if (!m_stockTakeMapper->insert(stockTake)) {
        addError(tag, m_stockTakeMapper->takeError());
        return false;
    }
    EntityItemHistory row;
    EntityItem *item = stockTake->getItem();
    row.setItem(item);
    const int adjustment = stockTake->getQtyAdj();
    // A positive adjustment is stock in, and a negative one is stock out with its sign flipped: -4
    // gives qtyOut 4. Zero sets neither.
    if (adjustment > 0)
        row.setQtyIn(adjustment);
    if (adjustment < 0)
        row.setQtyOut(-adjustment);
    // The movement is valued at the item's purchase price, with no price when the stock take has
    // no item.
    row.setUnitPrice(item ? item->getHargaBeli() : nullptr);
    row.setDate(stockTake->getStockTakeDate());
    row.setTransType(EntityItemHistory::ADJUSMENT);
    // The history row points back to the stock take through the adjustment type and the stock
    // take's id.
    row.setIdTrans(stockTake->getId());
    // A stock take without its movement row would be missing from the stock
    // card, so it is not kept either.
    if (!m_itemHistoryMapper->insert(&row)) {
        addError(tag, m_itemHistoryMapper->takeError());
        stockTake->setId(HYXEntity::NoValue);
        return false;
    }
    if (!transaction.commit()) {
        addError(tag, transaction.errorText());
        stockTake->setId(HYXEntity::NoValue);
        return false;
    }
    return true;
}

bool BusinessInventory::stockTakeRemove(EntityStockTake *stockTake)
{
    const QString tag = QStringLiteral("stockTakeRemove");
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(tag, transaction.errorText());
        return false;
    }
    // The history row is looked up after the stock take's removal, by the adjustment type and the
    // stock take's id.
    if (!m_stockTakeMapper->remove(stockTake)) {
        addError(tag, m_stockTakeMapper->takeError());
        return false;
    }
    // Cleared first so that hasError tells a failed lookup apart from a null result meaning no
    // row.
    m_itemHistoryMapper->clearError();
    std::unique_ptr<EntityItemHistory> row(
        m_itemHistoryMapper->findByTransaction(EntityItemHistory::ADJUSMENT, stockTake->getId()));
    if (m_itemHistoryMapper->hasError()) {
        addError(tag, m_itemHistoryMapper->takeError());
        return false;
    }
    // A stock take stored without its row leaves nothing more to remove.
    if (row && !m_itemHistoryMapper->remove(row.get())) {
        addError(tag, m_itemHistoryMapper->takeError());
        return false;
    }
    if (!transaction.commit()) {
        addError(tag, transaction.errorText());
        return false;
    }
    return true;
}

EntityItemHistory *BusinessInventory::openingRow(const KartuStokFilter &filter)
{
    // The opening row is a child of this business object, which frees it unless the caller deletes
    // it first.
    auto *opening = new EntityItemHistory(this);
    opening->setTransType(EntityItemHistory::BEGINING_BALANCE);
    std::unique_ptr<HYXEntity> found(m_stokAwalMapper->find(filter.itemId));
    m_stokAwalMapper->clearError();
    int balance = 0;
    if (found) {
        auto *stokAwal = static_cast<EntityStokAwal *>(found.get());
        balance = stokAwal->getJumlah();
        opening->setDate(stokAwal->getDateTime().date());
    }
    // What moved before the range is part of the balance the range starts from.
    balance += m_itemHistoryMapper->balanceBefore(filter.itemId, filter.dateFrom);
    if (m_itemHistoryMapper->hasError())
        addError(QStringLiteral("findAllKartuStok"), m_itemHistoryMapper->takeError());
    // Example: opening stock of 20 and a net 5 moved before the range give an opening row of 25 in
    // and 25 remaining.
    opening->setQtyIn(balance);
    opening->setQtyRemain(balance);
    return opening;
}

QList<EntityItemHistory *> BusinessInventory::findAllKartuStok(const KartuStokFilter &filter)
{
    QList<EntityItemHistory *> rows;
    // With no item selected the card is empty, without even the opening row.
    if (filter.itemId == HYXEntity::NoValue)
        return rows;
    m_itemHistoryMapper->clearError();
    rows = m_itemHistoryMapper->findAllKartuStok(filter);
    if (m_itemHistoryMapper->hasError())
        addError(QStringLiteral("findAllKartuStok"), m_itemHistoryMapper->takeError());
    // Even when the history lookup fails, the card still starts with its opening row.
    rows.prepend(openingRow(filter));
    int balance = rows.first()->getQtyIn();
    // Rows after the opening one carry the running balance: from 25, a row of 5 in leaves 30, then
    // 8 out leaves 22.
    for (int i = 1; i < rows.size(); ++i) {
        EntityItemHistory *row = rows.at(i);
        if (row->getQtyIn() > 0)
            balance += row->getQtyIn();
        if (row->getQtyOut() > 0)
            balance -= row->getQtyOut();
        row->setQtyRemain(balance);
    }
    return rows;
}
