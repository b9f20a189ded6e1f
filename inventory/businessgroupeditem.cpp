/*
 * Business rules for grouped-item components over one mapper: it registers the mapper, names the
 * module and offers insert, update and delete permissions. Lookups go straight to the mapper.
 * search builds paging criteria from the parent's id and the typed filter, and moves any mapper
 * error onto this object under "search".
 */
#include "businessgroupeditem.h"

#include "datamappergroupeditem.h"
#include "entitygroupeditem.h"
#include "entitypermission.h"
#include "hyxpaging.h"

BusinessGroupedItem::BusinessGroupedItem(QObject *parent, DataMapperGroupedItem *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Grouped Item"));
}

QList<EntityPermission *> *BusinessGroupedItem::permissions()
{
    return new QList<EntityPermission *>{
        new EntityPermission(INSERT_GROUPED_ITEM, tr("Insert grouped item")),
        new EntityPermission(UPDATE_GROUPED_ITEM, tr("Update grouped item")),
        new EntityPermission(DELETE_GROUPED_ITEM, tr("Delete grouped item"))};
}

EntityGroupedItem *BusinessGroupedItem::getGroupedItemByParentIdAndItemId(int itemId, int groupedItemId)
{
    return m_mapper->getGroupedItemByParentIdAndItemId(itemId, groupedItemId);
}

QList<EntityGroupedItem *> BusinessGroupedItem::search(const QString &filter, int groupedItemId)
{
    HYXPaging criteria;
    criteria.addWhere(QStringLiteral("parent"), QString::number(groupedItemId));
    criteria.addWhere(QStringLiteral("filter"), filter);
    // Clearing first means hasError below reflects only this search.
    m_mapper->clearError();
    const QList<EntityGroupedItem *> components = m_mapper->search(&criteria);
    if (m_mapper->hasError())
        addError(QStringLiteral("search"), m_mapper->takeError());
    return components;
}
