#ifndef BUSINESSGROUPEDITEM_H
#define BUSINESSGROUPEDITEM_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperGroupedItem;
class EntityGroupedItem;

// The components of grouped items, for the item form's components page.
class BusinessGroupedItem : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { INSERT_GROUPED_ITEM = 0, UPDATE_GROUPED_ITEM = 1, DELETE_GROUPED_ITEM = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessGroupedItem(QObject *parent, DataMapperGroupedItem *mapper);

    // The row that puts item itemId into grouped item groupedItemId, or null.
    EntityGroupedItem *getGroupedItemByParentIdAndItemId(int itemId, int groupedItemId);
    // Components of the grouped item whose item code or name contains the
    // filter; the filter must already be lower-case. No error is filed.
    QList<EntityGroupedItem *> search(const QString &filter, int groupedItemId);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperGroupedItem *m_mapper;
};

#endif
