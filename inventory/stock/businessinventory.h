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

    // The stock item's stock at the end of the date, read from the stock
    // card since the item's latest stock take (DataMapperItemHistory::
    // onHand); 0 for a menu item. Never fails: a figure that cannot be read
    // counts as 0 (the log says why).
    int getQtyOnHand(EntityItem *item, const QDate &date);
    // The same figure for many items in one statement, by item id: for the
    // given ids, or for every item; menu items are left out.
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
    // The item's movements in the range, newest first, each with the
    // balance after it (the filter's page of them when it names one), and
    // below the oldest (on the last page) an opening row that carries the
    // opening stock and every movement before the range. Empty for no item.
    // The caller deletes the rows.
    QList<EntityItemHistory *> findAllKartuStok(const KartuStokFilter &filter);
    // The balance the item's stock card opens the filter's range with and
    // the one it closes it with, in one statement (0 and 0 for no item).
    bool kartuStokBalances(const KartuStokFilter &filter, int *opening, int *closing);

protected:
    QString permissionName(int key) const override;

private:
    // Files why the stock take cannot be stored under the operation: no
    // account, or its item's unit cost in another currency than the
    // restaurant's; true when it may be.
    bool adjustmentAllowed(const EntityStockTake &stockTake, const QString &operation);
    void readOnHand(const QDate &date, const QList<int> *itemIds, QHash<int, int> *result);
    EntityItemHistory *openingRow(const KartuStokFilter &filter, int balance);

    DataMapperStockTake *m_stockTakeMapper;
    DataMapperStokAwal *m_stokAwalMapper;
    DataMapperItemHistory *m_itemHistoryMapper;
};

#endif
