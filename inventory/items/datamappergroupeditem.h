#ifndef DATAMAPPERGROUPEDITEM_H
#define DATAMAPPERGROUPEDITEM_H

#include "appdatamapper.h"

#include <QList>

class DataMapperItem;
class EntityGroupedItem;
class HYXPaging;

// Table grouped_item: the components of grouped items, each read with its
// Original item (without that item's type and unit).
class DataMapperGroupedItem : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperGroupedItem(QObject *parent, DataMapperItem *itemMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // The row that puts item itemId into grouped item groupedItemId, or null.
    EntityGroupedItem *getGroupedItemByParentIdAndItemId(int itemId, int groupedItemId);
    // Every row that uses the item as a component, each with its own Parent
    // (null when that grouped item is gone).
    QList<EntityGroupedItem *> findByOriginalItem(int itemId);
    // Named values "parent" (a grouped item's id) and "filter" (compared as
    // given with the lower-cased code and name of the component's item). The
    // rows share one Parent object.
    QList<EntityGroupedItem *> search(HYXPaging *criteria);

private:
    void initMapping();

    DataMapperItem *m_itemMapper;
};

#endif
