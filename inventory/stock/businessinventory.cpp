#include "businessinventory.h"

#include "datamapperitemhistory.h"
#include "datamapperstocktake.h"
#include "datamapperstokawal.h"
#include "entityitem.h"
#include "entityitemhistory.h"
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

QString BusinessInventory::permissionName(int key) const
{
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
    return callMapper(m_stockTakeMapper, QStringLiteral("clearTransactions"),
                      [&] { return m_stockTakeMapper->truncate(false); });
}

int BusinessInventory::openingStock(int itemId)
{
    // The opening-stock mapper finds a row by its item's id, not its own.
    std::unique_ptr<HYXEntity> opening(m_stokAwalMapper->find(itemId));
    m_stokAwalMapper->clearError();
    return opening ? static_cast<EntityStokAwal *>(opening.get())->getJumlah() : 0;
}

int BusinessInventory::getQtyOnHand(EntityItem *item, const QDate &date)
{
    // Only stock items are counted; a menu item sold moves no stock.
    if (!item || item->getItemType() == EntityItem::SERVICE)
        return 0;
    const int itemId = item->getId();
    std::unique_ptr<EntityStockTake> stockTake(m_stockTakeMapper->getStokTakeByDate(date, item));
    m_stockTakeMapper->clearError();
    // A document table that does not exist yet holds nothing: it is not read.
    StockQuantities::DocumentTables tables;
    QString error;
    StockQuantities::documentTables(&tables, &error);
    int base = 0;
    int purchased = 0;
    int sold = 0;
    int returned = 0;
    if (stockTake) {
        const QDate from = stockTake->getStockTakeDate();
        base = stockTake->getQty();
        purchased = tables.purchases ? StockQuantities::purchased(from, date, itemId) : 0;
        sold = tables.sales ? StockQuantities::sold(from, date, itemId) : 0;
        returned = tables.returns ? StockQuantities::returned(from, date, itemId) : 0;
    } else {
        base = openingStock(itemId);
        purchased = tables.purchases ? StockQuantities::purchased(date, itemId) : 0;
        sold = tables.sales ? StockQuantities::sold(date, itemId) : 0;
        returned = tables.returns ? StockQuantities::returned(date, itemId) : 0;
    }
    return base + purchased - sold - returned;
}

QHash<int, int> BusinessInventory::getQtyOnHand(const QList<int> &itemIds, const QDate &date)
{
    QHash<int, int> result;
    if (itemIds.isEmpty())
        return result;
    StockQuantities::DocumentTables tables;
    QString error;
    if (StockQuantities::documentTables(&tables, &error)
        && StockQuantities::onHand(date, &itemIds, tables, &result, &error))
        return result;
    return oneByOne(itemIds, date);
}

QHash<int, int> BusinessInventory::getQtyOnHandOfAll(const QDate &date)
{
    QHash<int, int> result;
    StockQuantities::DocumentTables tables;
    QString error;
    if (StockQuantities::documentTables(&tables, &error)
        && StockQuantities::onHand(date, nullptr, tables, &result, &error))
        return result;
    return oneByOne(StockQuantities::allItemIds(), date);
}

// When the one statement fails, each item's figure is still what
// getQtyOnHand gives, failing sums counting 0.
QHash<int, int> BusinessInventory::oneByOne(const QList<int> &itemIds, const QDate &date)
{
    QHash<int, int> result;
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
    EntityStockTake *stockTake = static_cast<EntityStockTake *>(m_stockTakeMapper->find(id));
    m_stockTakeMapper->clearError();
    return stockTake;
}

bool BusinessInventory::addInventoryAdjustment(EntityStockTake *stockTake)
{
    const QString tag = QStringLiteral("addInventoryAdjustment");
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(tag, transaction.errorText());
        return false;
    }
    if (!callMapper(m_stockTakeMapper, tag, [&] { return m_stockTakeMapper->insert(stockTake); }))
        return false;
    EntityItemHistory row;
    EntityItem *item = stockTake->getItem();
    row.setItem(item);
    const int adjustment = stockTake->getQtyAdj();
    if (adjustment > 0)
        row.setQtyIn(adjustment);
    if (adjustment < 0)
        row.setQtyOut(-adjustment);
    row.setUnitPrice(item ? item->getHargaBeli() : nullptr);
    row.setDate(stockTake->getStockTakeDate());
    row.setTransType(EntityItemHistory::ADJUSMENT);
    row.setIdTrans(stockTake->getId());
    // A stock take without its movement row would be missing from the stock
    // card, so it is not kept either.
    if (!callMapper(m_itemHistoryMapper, tag, [&] { return m_itemHistoryMapper->insert(&row); })) {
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
    if (!callMapper(m_stockTakeMapper, tag, [&] { return m_stockTakeMapper->remove(stockTake); }))
        return false;
    bool read = false;
    std::unique_ptr<EntityItemHistory> row(callMapper(
        m_itemHistoryMapper, tag,
        [&] { return m_itemHistoryMapper->findByTransaction(EntityItemHistory::ADJUSMENT, stockTake->getId()); },
        &read));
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

EntityItemHistory *BusinessInventory::openingRow(const KartuStokFilter &filter)
{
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
    balance += callMapper(m_itemHistoryMapper, QStringLiteral("findAllKartuStok"),
                          [&] { return m_itemHistoryMapper->balanceBefore(filter.itemId, filter.dateFrom); });
    opening->setQtyIn(balance);
    opening->setQtyRemain(balance);
    return opening;
}

QList<EntityItemHistory *> BusinessInventory::findAllKartuStok(const KartuStokFilter &filter)
{
    QList<EntityItemHistory *> rows;
    if (filter.itemId == HYXEntity::NoValue)
        return rows;
    rows = callMapper(m_itemHistoryMapper, QStringLiteral("findAllKartuStok"),
                      [&] { return m_itemHistoryMapper->findAllKartuStok(filter); });
    rows.prepend(openingRow(filter));
    int balance = rows.first()->getQtyIn();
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
