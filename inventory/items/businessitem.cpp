/*
 * Holds the business rules for items. Inserting an item also writes an opening-stock row with
 * quantity 0 and the item's unit cost, in the same transaction, after both prices pass their
 * checks. An update checks the prices in its own transaction. Removing an item refuses while a
 * grouped item uses it, then deletes its opening stock and the item. Mapper failures become errors
 * on this object through callMapper.
 */
#include "businessitem.h"

#include "datamappergroupeditem.h"
#include "datamapperitem.h"
#include "datamapperstokawal.h"
#include "entitygroupeditem.h"
#include "entityitem.h"
#include "entitystokawal.h"
#include "figurechecks.h"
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

QString BusinessItem::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case INSERT_ITEM:
        return tr("Insert item");
    case UPDATE_ITEM:
        return tr("Update item");
    case DELETE_ITEM:
        return tr("Delete item");
    }
    return QString();
}

EntityItem *BusinessItem::findByCode(const QString &code)
{
    return callMapper(m_itemMapper, QStringLiteral("findByCode"), [&] { return m_itemMapper->findByCode(code); });
}

QList<EntityItem *> BusinessItem::search(const QString &filter, const QString &jenisCode)
{
    HYXPaging criteria;
    // The same filter is given for both code and name.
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
    criteria.addWhere(QStringLiteral("type"), QString::number(jenisId));
    // Unlike search, errors from the mapper are not copied onto this object.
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
    // Anything that is not an EntityItem is refused before a transaction starts.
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

bool BusinessItem::update(HYXEntity *entity)
{
    auto *item = qobject_cast<EntityItem *>(entity);
    if (!item) {
        addError(QStringLiteral("update"), tr("Not an item."));
        return false;
    }
    const QString operation = QStringLiteral("update");
    // The prices are checked inside the transaction, and a failed check stops the update before
    // anything is written.
    return inTransaction(operation, [&] { return checkPrices(item, operation) && HYXBusinessLogic::update(item); });
}

bool BusinessItem::checkPrices(const EntityItem *item, const QString &operation)
{
    // Both checks always run, so a bad unit cost and a bad sales price give two errors, not one.
    bool ok = true;
    for (const QString &error : {FigureChecks::amountError(tr("The unit cost"), item->getHargaBeli()),
                                 FigureChecks::amountError(tr("The sales price"), item->getHargaJualLokal())}) {
        if (error.isEmpty())
            continue;
        addError(operation, error);
        ok = false;
    }
    return ok;
}

bool BusinessItem::insertWithOpeningStock(EntityItem *item)
{
    const QString tag = QStringLiteral("insert");
    // Each early return below leaves the transaction uncommitted, so neither row is committed.
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(tag, transaction.errorText());
        return false;
    }
    // Checked in the transaction that writes them: against the restaurant's
    // currency as it stays until the commit.
    if (!checkPrices(item, tag))
        return false;
    if (!callMapper(m_itemMapper, tag, [&] { return m_itemMapper->insert(item); }))
        return false;
    // The opening row lives on the stack. Example: a unit cost of 5000 gives a row with quantity 0
    // and price 5000 for the new item's id.
    EntityStokAwal opening;
    opening.setItem(item);
    opening.setJumlah(0);
    opening.setHarga(item->getHargaBeli());
    if (!callMapper(m_stokAwalMapper, tag, [&] { return m_stokAwalMapper->insert(&opening); }))
        return false;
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
    if (!transaction.begin()) {
        addError(tag, transaction.errorText());
        return false;
    }
    const QStringList users = groupedItemsUsing(item);
    // Each user's name goes on its own line in the message.
    if (!users.isEmpty()) {
        addError(tag, tr("This item is used by: %1. Please delete it first!").arg(users.join(QLatin1Char('\n'))));
        // The orphan rows deleted on the way stay deleted.
        transaction.commit();
        return false;
    }
    // The item is only deleted after its opening stock, inside the same transaction.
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
    const QList<EntityGroupedItem *> components = m_groupedItemMapper->findByOriginalItem(item->getId());
    m_groupedItemMapper->clearError();
    for (EntityGroupedItem *component : components) {
        // Each component is freed at the end of its pass; one with no grouped item is deleted as
        // an orphan row, and its error is reported under "remove".
        std::unique_ptr<EntityGroupedItem> owned(component);
        if (EntityItem *groupedItem = component->getParent()) {
            names.append(groupedItem->getNama());
            continue;
        }
        callMapper(m_groupedItemMapper, QStringLiteral("remove"),
                   [&] { return m_groupedItemMapper->remove(component); });
    }
    return names;
}

bool BusinessItem::removeWithOpeningStock(EntityItem *item)
{
    const QString tag = QStringLiteral("remove");
    // A failed read or row delete aborts the transaction; the item's delete
    // could only fail after it, so it is not tried.
    bool read = false;
    std::unique_ptr<HYXEntity> opening(callMapper(
        m_stokAwalMapper, tag, [&] { return m_stokAwalMapper->find(item->getId()); }, &read));
    if (!read)
        return false;
    // An item without an opening row goes straight to its own delete.
    if (opening && !callMapper(m_stokAwalMapper, tag, [&] { return m_stokAwalMapper->remove(opening.get()); }))
        return false;
    return HYXBusinessLogic::remove(item);
}
