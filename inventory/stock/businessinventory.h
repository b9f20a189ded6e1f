#ifndef BUSINESSINVENTORY_H
#define BUSINESSINVENTORY_H

#include "hyxbusinesslogic.h"
#include "kartustokfilter.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

class DataMapperItemHistory;
class DataMapperStockTake;
class DataMapperStokAwal;
class EntityItem;
class EntityItemHistory;
class EntityStockTake;

// The stock side of the items ("Inventory"): stock on hand at a date,
// computed on every call and never stored; stock takes with their movement
// rows; the stock card with its opening row and running balance.
class BusinessInventory : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { INSERT_STOCKTAKE = 10, DELETE_STOCKTAKE = 11 };
    Q_ENUM(PERMISSIONS)

    BusinessInventory(QObject *parent, DataMapperStockTake *stockTakeMapper, DataMapperStokAwal *stokAwalMapper,
                      DataMapperItemHistory *itemHistoryMapper);

    bool clearTransactions() override;

    // The item's stock at the end of the date. Never fails: a failing query
    // counts as no stock take or as a sum of 0.
    int getQtyOnHand(EntityItem *item, const QDate &date);
    // The same figure for many items in one statement (after one that finds
    // out which document tables exist), by item id: for the given ids, or
    // for every item. Falls back to one item at a time when that statement
    // fails, so the figures stay the same.
    QHash<int, int> getQtyOnHand(const QList<int> &itemIds, const QDate &date);
    QHash<int, int> getQtyOnHandOfAll(const QDate &date);

    // Stock takes of the item with that code (pass it lower-cased), of every
    // item for an empty code.
    QList<EntityStockTake *> findAllStockTake(const QString &itemCode);
    EntityStockTake *findStockTake(int id);
    // Stores the stock take and its movement row together, or neither.
    bool addInventoryAdjustment(EntityStockTake *stockTake);
    // Removes the stock take and its movement row together, or neither.
    bool stockTakeRemove(EntityStockTake *stockTake);
    // The item's movements in the range, after an opening row that carries
    // the opening stock and every movement before the range, each with its
    // running balance. Empty for no item. The caller deletes the rows.
    QList<EntityItemHistory *> findAllKartuStok(const KartuStokFilter &filter);

protected:
    QString permissionName(int key) const override;

private:
    int openingStock(int itemId);
    QHash<int, int> oneByOne(const QList<int> &itemIds, const QDate &date);
    EntityItemHistory *openingRow(const KartuStokFilter &filter);

    DataMapperStockTake *m_stockTakeMapper;
    DataMapperStokAwal *m_stokAwalMapper;
    DataMapperItemHistory *m_itemHistoryMapper;
};

#endif
