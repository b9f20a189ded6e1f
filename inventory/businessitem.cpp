/*
 * Business rules for items over the item, opening-stock and grouped-item mappers. Inserting stores
 * the item and a zero opening-stock row in one transaction. Removing first looks for grouped items
 * that use the item as a component and refuses while any remain; otherwise it deletes the
 * opening-stock row and then the item in the same transaction. Mapper errors are moved onto this
 * object under the operation's name, except in the inventory and service searches.
 */
#include "businessitem.h"

#include "datamappergroupeditem.h"
#include "datamapperitem.h"
#include "datamapperstokawal.h"
#include "entitygroupeditem.h"
#include "entityitem.h"
#include "entitypermission.h"
#include "entitystokawal.h"
#include "hyxpaging.h"
#include "sqltransaction.h"

#include <memory>

BusinessItem::BusinessItem(QObject *parent, DataMapperItem *itemMapper, DataMapperStokAwal *stokAwalMapper,
                           DataMapperGroupedItem *groupedItemMapper)
    : HYXBusinessLogic(parent)
    , m_itemMapper(itemMapper)
    , m_stokAwalMapper(stokAwalMapper)
    , m_groupedItemMapper(groupedItemMapper)
{
    setDataMapper(itemMapper);
    setName(QStringLiteral("Item"));
}

QList<EntityPermission *> *BusinessItem::permissions()
{
    return new QList<EntityPermission *>{new EntityPermission(INSERT_ITEM, tr("Insert item")),
                                         new EntityPermission(UPDATE_ITEM, tr("Update item")),
                                         new EntityPermission(DELETE_ITEM, tr("Delete item"))};
}

EntityItem *BusinessItem::findByCode(const QString &code)
{
    // A text left by an earlier failure must not be taken for this one's.
    m_itemMapper->clearError();
    EntityItem *item = m_itemMapper->findByCode(code);
    if (m_itemMapper->hasError())
        addError(QStringLiteral("findByCode"), m_itemMapper->takeError());
    return item;
}

QList<EntityItem *> BusinessItem::search(const QString &filter, const QString &jenisCode)
{
    HYXPaging criteria;
    criteria.addWhere(QStringLiteral("kode"), filter);
    criteria.addWhere(QStringLiteral("nama"), filter);
    criteria.addWhere(QStringLiteral("jenis"), jenisCode);
    // The item list shows what failed rather than an empty list.
    m_itemMapper->clearError();
    const QList<EntityItem *> items = m_itemMapper->search(&criteria);
    if (m_itemMapper->hasError())
        addError(QStringLiteral("search"), m_itemMapper->takeError());
    return items;
}

QList<EntityItem *> BusinessItem::searchInventory(const QString &filter, int jenisId)
{
    HYXPaging criteria;
    criteria.addWhere(QStringLiteral("kode"), filter);
    criteria.addWhere(QStringLiteral("nama"), filter);
    // The type is passed as its id's text; errors the mapper meets stay with the mapper.
    criteria.addWhere(QStringLiteral("type"), QString::number(jenisId));
    return m_itemMapper->searchInventory(&criteria);
}

QList<EntityItem *> BusinessItem::searchService(const QString &filter, int jenisId)
{
    HYXPaging criteria;
    criteria.addWhere(QStringLiteral("kode"), filter);
    criteria.addWhere(QStringLiteral("nama"), filter);
    criteria.addWhere(QStringLiteral("type"), QString::number(jenisId));
    return m_itemMapper->searchService(&criteria);
}

bool BusinessItem::insert(HYXEntity *entity)
{
    // Only an EntityItem is accepted; anything else, null included, is refused with a message.
    auto *item = qobject_cast<EntityItem *>(entity);
    if (!item) {
        addError(QStringLiteral("insert"), tr("Not an item."));
        return false;
    }
    if (insertWithOpeningStock(item))
        return true;
    // Nothing was stored: the item must not look stored either.
    item->setId(HYXEntity::NoValue);
    return false;
}

bool BusinessItem::insertWithOpeningStock(EntityItem *item)
{
    const QString tag = QStringLiteral("insert");
    // Every failure returns before commit, leaving the transaction uncommitted.
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(tag, transaction.errorText());
        return false;
    }
    if (!m_itemMapper->insert(item)) {
        addError(tag, m_itemMapper->takeError());
        return false;
    }
    EntityStokAwal opening;
    opening.setItem(item);
    // The opening row starts at quantity 0 and the item's purchase price, so an item created here
    // has its opening row from the start.
    opening.setJumlah(0);
    opening.setHarga(item->getHargaBeli());
    if (!m_stokAwalMapper->insert(&opening)) {
        addError(tag, m_stokAwalMapper->takeError());
        return false;
    }
    if (!transaction.commit()) {
        addError(tag, transaction.errorText());
        return false;
    }
    return true;
}

bool BusinessItem::remove(HYXEntity *entity)
{
    auto *item = qobject_cast<EntityItem *>(entity);
    if (!item) {
        addError(QStringLiteral("remove"), tr("Not an item."));
        return false;
    }
    const QString tag = QStringLiteral("remove");
    SqlTransaction transaction;
    // The grouped-item lookup and the orphan deletes run inside the same transaction as the item's
    // own delete.
    if (!transaction.begin()) {
        addError(tag, transaction.errorText());
        return false;
    }
    const QStringList users = groupedItemsUsing(item);
    if (!users.isEmpty()) {
        // Each grouped item that uses the item has its name on its own line of the message.
        addError(tag, tr("This item is used by: %1. Please delete it first!").arg(users.join(QLatin1Char('\n'))));
        // The orphan rows deleted on the way stay deleted.
        transaction.commit();
        return false;
    }
    // On failure the error is already recorded and the transaction is left uncommitted.
    if (!removeWithOpeningStock(item))
        return false;
    if (!transaction.commit()) {
        addError(tag, transaction.errorText());
        return false;
    }
    return true;
}

QStringList BusinessItem::groupedItemsUsing(EntityItem *item)
{
    QStringList names;
    // A failed lookup counts as no user; the item's own delete is then
    // refused by the foreign key if it is still a component.
    m_groupedItemMapper->clearError();
    // Components are those that name this item as their original item.
    const QList<EntityGroupedItem *> components = m_groupedItemMapper->findByOriginalItem(item->getId());
    m_groupedItemMapper->clearError();
    for (EntityGroupedItem *component : components) {
        // Each component is freed at the end of its iteration, whether it is named or deleted.
        std::unique_ptr<EntityGroupedItem> owned(component);
        // A component with a parent grouped item is a use to report. One without a parent is an
        // orphan and is deleted; a failed delete is recorded but does not stop the loop.
        if (EntityItem *groupedItem = component->getParent()) {
            names.append(groupedItem->getNama());
            continue;
        }
        if (!m_groupedItemMapper->remove(component))
            addError(QStringLiteral("remove"), m_groupedItemMapper->takeError());
    }
    return names;
}

bool BusinessItem::removeWithOpeningStock(EntityItem *item)
{
    // With no opening row, only the item itself is deleted; the found row is freed on return.
    std::unique_ptr<HYXEntity> opening(m_stokAwalMapper->find(item->getId()));
    // A failed row delete aborts the transaction; the item's delete could
    // only fail after it, so it is not tried.
    if (opening && !m_stokAwalMapper->remove(opening.get())) {
        addError(QStringLiteral("remove"), m_stokAwalMapper->takeError());
        return false;
    }
    // The item itself is removed by the base class's remove.
    return HYXBusinessLogic::remove(item);
}
