#ifndef BUSINESSITEM_H
#define BUSINESSITEM_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperGroupedItem;
class DataMapperItem;
class DataMapperStokAwal;
class EntityItem;

// The items: a new item is stored together with its opening-stock row, an
// item that a grouped item uses cannot be deleted, and the lookups search
// stock items and menu items apart.
class BusinessItem : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { INSERT_ITEM = 0, UPDATE_ITEM = 1, DELETE_ITEM = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessItem(QObject *parent, DataMapperItem *itemMapper, DataMapperStokAwal *stokAwalMapper,
                 DataMapperGroupedItem *groupedItemMapper);

    EntityItem *findByCode(const QString &code);
    // Items whose code or name contains the filter in any letter case, of
    // the item type with that code (every type for an empty code).
    QList<EntityItem *> search(const QString &filter, const QString &jenisCode);
    // Stock items, or menu and service items, likewise; an item-type id of
    // -1 means every type. No error is filed.
    QList<EntityItem *> searchInventory(const QString &filter, int jenisId);
    QList<EntityItem *> searchService(const QString &filter, int jenisId);

    // Stores the item and its opening-stock row (quantity 0 at the purchase
    // price) together, or neither.
    bool insert(HYXEntity *entity) override;
    // The prices are checked as the form checks them, whoever calls.
    bool update(HYXEntity *entity) override;
    // Refused while a grouped item uses the item. The item goes together
    // with its opening-stock row, or neither goes.
    bool remove(HYXEntity *entity) override;

protected:
    QString permissionName(int key) const override;

private:
    // The unit cost and the sales price: amounts of the restaurant's
    // currency from 0 to the largest amount; the refusals filed under the
    // operation.
    bool checkPrices(const EntityItem *item, const QString &operation);
    bool insertWithOpeningStock(EntityItem *item);
    // Deletes orphan component rows; returns the names of the grouped items
    // that still use the item.
    QStringList groupedItemsUsing(EntityItem *item);
    bool removeWithOpeningStock(EntityItem *item);

    DataMapperItem *m_itemMapper;
    DataMapperStokAwal *m_stokAwalMapper;
    DataMapperGroupedItem *m_groupedItemMapper;
};

#endif
