/*
 * Handles the components of grouped items by passing lookups to the grouped-item mapper. Its
 * search turns a mapper error into an error on this object under "search".
 */
#include "businessgroupeditem.h"

#include "datamappergroupeditem.h"
#include "entitygroupeditem.h"
#include "hyxpaging.h"

BusinessGroupedItem::BusinessGroupedItem(QObject *parent, DataMapperGroupedItem *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Grouped Item"));
}

QString BusinessGroupedItem::permissionName(int key) const
{
    // A key outside the three permissions gives an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case INSERT_GROUPED_ITEM:
        return tr("Insert grouped item");
    case UPDATE_GROUPED_ITEM:
        return tr("Update grouped item");
    case DELETE_GROUPED_ITEM:
        return tr("Delete grouped item");
    }
    return QString();
}

EntityGroupedItem *BusinessGroupedItem::getGroupedItemByParentIdAndItemId(int itemId, int groupedItemId)
{
    return m_mapper->getGroupedItemByParentIdAndItemId(itemId, groupedItemId);
}

QList<EntityGroupedItem *> BusinessGroupedItem::search(const QString &filter, int groupedItemId)
{
    HYXPaging criteria;
    // The grouped item's id goes in as the parent criterion, and the text filter goes in
    // unchanged.
    criteria.addWhere(QStringLiteral("parent"), QString::number(groupedItemId));
    criteria.addWhere(QStringLiteral("filter"), filter);
    // The old error is cleared first, so only a failure of this search is reported.
    m_mapper->clearError();
    const QList<EntityGroupedItem *> components = m_mapper->search(&criteria);
    if (m_mapper->hasError())
        addError(QStringLiteral("search"), m_mapper->takeError());
    return components;
}
