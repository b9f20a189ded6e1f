/*
 * Shared mapping for rows that carry an item_id. joinItem adds the item, the item's unit and,
 * optionally, its type to the subclass's mapping. loadProperties reads each row with its joined
 * item and makes that item the row's child. insertWithStockRows writes stock-moving lines together
 * with their stock card rows, and findByItemCode runs the mapping's select filtered by item code.
 */
#include "stockrowmapper.h"

#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "documentwrite.h"
#include "entityitem.h"
#include "threadconnection.h"

#include <QVariant>

StockRowMapper::StockRowMapper(QObject *parent, DataMapperItem *itemMapper)
    : AppDataMapper(parent)
    , m_itemMapper(itemMapper)
{
}

void StockRowMapper::joinItem(bool withType)
{
    // The item join must come first, because the type and unit joins name item.jenis and
    // item.satuan, columns of that join.
    addJoin(QStringLiteral("Item"), m_itemMapper, QStringLiteral("inner"), QStringLiteral("item_id"),
            QStringLiteral("id"));
    // Only bring the item's type and unit into the row, so the item loads whole.
    if (withType)
        addJoin(QStringLiteral("Jenis"), m_itemMapper->getJenisMapper(), QStringLiteral("inner"),
                QStringLiteral("item.jenis"), QStringLiteral("id"));
    addJoin(QStringLiteral("Satuan"), m_itemMapper->getSatuanMapper(), QStringLiteral("inner"),
            QStringLiteral("item.satuan"), QStringLiteral("id"));
}

// The row's own columns and the joined item are read from the same query record; as the row's
// QObject child, the item is freed with the row, and the Item property is set even when no item
// loaded.
HYXEntity *StockRowMapper::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    // The item read with the row is the row's; one set by a caller is not.
    auto *item = static_cast<EntityItem *>(m_itemMapper->load(query));
    if (item)
        item->setParent(entity);
    entity->setProperty("Item", QVariant::fromValue(item));
    return entity;
}

// rowsWith gets the line insert and the stock card write as two steps; the card step reads the
// entities' ids, so it has to follow insertRows, which gives them those ids.
bool StockRowMapper::insertWithStockRows(const QList<HYXEntity *> &entities, const StockCard::Lines &lines)
{
    return DocumentWrite::rowsWith(
        this, entities, [&] { return insertRows(entities); },
        [&](QString *error) {
            // Ids are collected in the order of entities, so they follow the same order as the
            // list that was inserted.
            QList<int> ids;
            ids.reserve(entities.size());
            for (const HYXEntity *entity : entities)
                ids.append(entity->getId());
            return StockCard::writeLines(lines, ids, currentUserId(), error);
        });
}

QList<HYXEntity *> StockRowMapper::findByItemCode(const QString &code, bool recordError)
{
    QList<HYXEntity *> rows;
    QSqlQuery query = newQuery();
    const QString order = QStringLiteral(" order by item.id");
    bool prepared = false;
    // Only the column is lower-cased, so the caller must pass code in lower case: 'ab1' finds an
    // item coded 'AB1', but 'AB1' finds nothing.
    if (code.isEmpty()) {
        prepared = query.prepare(selectStatement() + order);
    } else {
        prepared = query.prepare(selectStatement() + QLatin1String(" where lower(item.kode) = :kode") + order);
        query.bindValue(QStringLiteral(":kode"), code);
    }
    // Executing after a failed prepare would only replace its error.
    if (!prepared || !query.exec()) {
        if (recordError)
            setError(ThreadConnection::errorText(query));
        return rows;
    }
    while (query.next()) {
        // Rows that load to null are left out, so the list can be shorter than the statement's
        // result.
        if (HYXEntity *row = load(query))
            rows.append(row);
    }
    return rows;
}
