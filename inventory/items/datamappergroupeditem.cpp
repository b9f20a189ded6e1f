/*
 * Maps the grouped_item table. Each row ties a grouped item (parent_id) to a component item
 * (original_item_id) with a quantity, and is read together with its component through an inner
 * join on the item mapper. loadProperties lets the item mapper build the Original from the same
 * result row and makes it a child of the component, so deleting the component deletes it. The
 * finders add a where-clause to selectStatement and record failures through setError, returning
 * null or an empty list. findByOriginalItem and search then attach a Parent item fetched with a
 * separate lookup.
 */
#include "datamappergroupeditem.h"

#include "datamapperitem.h"
#include "entitygroupeditem.h"
#include "entityitem.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"
#include "threadconnection.h"

DataMapperGroupedItem::DataMapperGroupedItem(QObject *parent, DataMapperItem *itemMapper)
    : AppDataMapper(parent)
    , m_itemMapper(itemMapper)
{
    setName(QStringLiteral("grouped item"));
    setMetaDataMap(new HYXMetaDataMap(this));
    // initMapping reads the map set on the line above, so the map must be set first.
    initMapping();
}

void DataMapperGroupedItem::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("grouped_item"));
    map->addColumn(QStringLiteral("parent_id"), QStringLiteral("integer not null"), QStringLiteral("Parent.Id"));
    map->addColumn(QStringLiteral("original_item_id"), QStringLiteral("integer not null"),
                   QStringLiteral("Original.Id"));
    map->addColumn(QStringLiteral("jumlah"), QStringLiteral("integer not null"), QStringLiteral("Jumlah"));
    // An inner join, so a row whose component item no longer exists is returned by none of the
    // selects here.
    addJoin(QStringLiteral("Original"), m_itemMapper, QStringLiteral("inner"), QStringLiteral("original_item_id"),
            QStringLiteral("id"));
}

bool DataMapperGroupedItem::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperGroupedItem::createEntity()
{
    return new EntityGroupedItem(getEntityParent());
}

HYXEntity *DataMapperGroupedItem::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base call fills the component's own columns first. The item mapper then reads the joined
    // item columns from the same row.
    HYXDataMapper::loadProperties(query, entity);
    auto *component = static_cast<EntityGroupedItem *>(entity);
    auto *original = static_cast<EntityItem *>(m_itemMapper->load(query));
    // load can give null, so only a real Original is parented. A null is still set, so the
    // component never keeps an earlier Original.
    if (original)
        original->QObject::setParent(component);
    component->setOriginal(original);
    return component;
}

EntityGroupedItem *DataMapperGroupedItem::getGroupedItemByParentIdAndItemId(int itemId, int groupedItemId)
{
    QSqlQuery query = newQuery();
    const bool prepared =
        query.prepare(selectStatement() + QLatin1String(" where parent_id = :parent and original_item_id = :itemid"));
    query.bindValue(QStringLiteral(":parent"), groupedItemId);
    query.bindValue(QStringLiteral(":itemid"), itemId);
    if (!prepared || !query.exec()) {
        setError(ThreadConnection::errorText(query));
        return nullptr;
    }
    // No row means the item is not a component of that grouped item. This null is not an error, so
    // nothing is recorded for it.
    if (!query.next())
        return nullptr;
    // Only the first matching row is loaded.
    return static_cast<EntityGroupedItem *>(load(query));
}

QList<EntityGroupedItem *> DataMapperGroupedItem::findByOriginalItem(int itemId)
{
    QList<EntityGroupedItem *> components;
    // Not forward-only: each row runs one more statement for its Parent.
    QSqlQuery query = newQuery();
    const bool prepared = query.prepare(selectStatement() + QLatin1String(" where original_item_id = :itemId"));
    query.bindValue(QStringLiteral(":itemId"), itemId);
    if (!prepared || !query.exec()) {
        setError(ThreadConnection::errorText(query));
        return components;
    }
    while (query.next()) {
        auto *component = static_cast<EntityGroupedItem *>(load(query));
        if (!component)
            continue;
        // The Parent id is read from the raw column through its alias in the select, because the
        // loaded component does not carry a Parent yet.
        const int parentId = value(query, columnAlias(QStringLiteral("parent_id"))).toInt();
        auto *parentItem = static_cast<EntityItem *>(m_itemMapper->find(parentId));
        // Each component owns its own copy of its Parent, so freeing the returned components frees
        // those copies too. A grouped item that is gone gives null here.
        if (parentItem)
            parentItem->QObject::setParent(component);
        component->setParent(parentItem);
        components.append(component);
    }
    return components;
}

QList<EntityGroupedItem *> DataMapperGroupedItem::search(HYXPaging *criteria)
{
    // A null criteria gives an empty filter and parent. The parent then binds as 0 through toInt.
    const QString filter = criteria ? criteria->valueOf(QStringLiteral("filter")) : QString();
    const QString parent = criteria ? criteria->valueOf(QStringLiteral("parent")) : QString();
    const QString pattern = containsPattern(filter);
    QList<EntityGroupedItem *> components;
    QSqlQuery query = newQuery();
    const bool prepared =
        query.prepare(selectStatement()
                      + QLatin1String(" where parent_id = :parent and (lower(item.kode) like :kode OR "
                                      "lower(item.nama) like :nama)"));
    // An id; an empty or malformed value matches no grouped item.
    query.bindValue(QStringLiteral(":parent"), parent.toInt());
    query.bindValue(QStringLiteral(":kode"), pattern);
    query.bindValue(QStringLiteral(":nama"), pattern);
    if (!prepared || !query.exec()) {
        setError(ThreadConnection::errorText(query));
        return components;
    }
    // One grouped item object for all rows; it stays with the entity parent,
    // since no single row owns it.
    auto *parentItem = static_cast<EntityItem *>(m_itemMapper->find(parent.toInt()));
    while (query.next()) {
        auto *component = static_cast<EntityGroupedItem *>(load(query));
        // A row that fails to load is skipped, and the loop does not end.
        if (!component)
            continue;
        component->setParent(parentItem);
        components.append(component);
    }
    return components;
}
