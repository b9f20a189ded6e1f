/*
 * Reads items and item types for the report plug-in: one item by code, every item ordered by code,
 * and every item type ordered by code. Results are children of the mapper, so they live until the
 * mapper is destroyed or the caller reparents them. Failures are shown to the user and give null
 * or an empty list.
 */
#include "datamapperitem.h"

#include <QSqlQuery>
#include <QVariant>

namespace reportpack {

DataMapperItem::DataMapperItem(QObject *parent)
    : SimpleMapper(parent)
{
}

EntityItemWithoutPrice *DataMapperItem::findByCode(const QString &code)
{
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("select item.id, item.kode, item.nama  from item  where item.kode = :code "));
    query.bindValue(QStringLiteral(":code"), code);
    if (!query.exec()) {
        showError(query);
        return nullptr;
    }
    if (!query.next())
        return nullptr;
    // Goes through createEntity, which also reads the id this query selects.
    return static_cast<EntityItemWithoutPrice *>(createEntity(query));
}

QList<EntityItemWithoutPrice *> DataMapperItem::findAll()
{
    QList<EntityItemWithoutPrice *> items;
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("select item.kode, item.nama  from item  order by item.kode"));
    if (!query.exec()) {
        showError(query);
        return items;
    }
    while (query.next()) {
        // Built here rather than by createEntity because this query selects no id, so each item
        // keeps its default id of 0.
        auto *item = new EntityItemWithoutPrice(this);
        item->setKode(query.value(QStringLiteral("kode")).toString());
        item->setNama(query.value(QStringLiteral("nama")).toString());
        items.append(item);
    }
    return items;
}

QList<EntityItemType *> DataMapperItem::findItemTypes()
{
    QList<EntityItemType *> types;
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("select kode,nama from jenis_item order by kode"));
    if (!query.exec()) {
        showError(query);
        return types;
    }
    while (query.next()) {
        auto *type = new EntityItemType(this);
        type->setKode(query.value(QStringLiteral("kode")).toString());
        type->setNama(query.value(QStringLiteral("nama")).toString());
        types.append(type);
    }
    return types;
}

QObject *DataMapperItem::createEntity(QSqlQuery &query)
{
    auto *item = new EntityItemWithoutPrice(this);
    item->setKode(query.value(QStringLiteral("kode")).toString());
    item->setNama(query.value(QStringLiteral("nama")).toString());
    // Needs an id column in the row, as findByCode's query gives.
    item->setId(query.value(QStringLiteral("id")).toInt());
    return item;
}

}
