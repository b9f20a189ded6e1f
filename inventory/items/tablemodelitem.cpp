/*
 * Shows items in eight columns and reads on-hand stock for the stock items once, as of today, when
 * the model is built. data answers only display and alignment, and displayText maps each column to
 * an item field, the type label or the stock read.
 */
#include "tablemodelitem.h"

#include "businessinventory.h"
#include "entityitem.h"
#include "hyxentity.h"
#include "posbusinessregistry.h"

#include <QDate>

TableModelItem::TableModelItem(const QList<HYXEntity *> &items, QObject *parent)
    : AppEntityModel(parent)
{
    setEntities(items);
    // Stock is read for the stock items alone, from the stock card.
    QList<int> ids;
    ids.reserve(items.size());
    for (const HYXEntity *entity : items) {
        const auto *item = qobject_cast<const EntityItem *>(entity);
        // Service items and rows that are not an EntityItem are left out of the stock query.
        if (item && item->getItemType() == EntityItem::INVENTORY)
            ids.append(item->getId());
    }
    // No query is made when no stock item is listed.
    if (!ids.isEmpty())
        m_stock = PosBusinessRegistry::instance()->getInventory()->getQtyOnHand(ids, QDate::currentDate());
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Class"));
    addColumn(moneyType(), QT_TR_NOOP("Unit Cost"));
    addColumn(moneyType(), QT_TR_NOOP("Sales Price"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Stock"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
}

QVariant TableModelItem::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() > 7)
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        // Columns 4 to 7, the prices, stock and unit, are right aligned.
        if (index.column() >= 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    return displayText(index);
}

QVariant TableModelItem::displayText(const QModelIndex &index) const
{
    const auto item = qobject_cast<const EntityItem *>(entityAt(index.row()));
    if (!item)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(item->getId());
    case 1:
        return item->getKode();
    case 2:
        return item->getNama();
    case 3:
        // Type 1 shows INV and type 2 SRV; any other value, such as the default 0, shows as its
        // number.
        if (item->getItemType() == EntityItem::INVENTORY)
            return tr("INV");
        if (item->getItemType() == EntityItem::SERVICE)
            return tr("SRV");
        return QString::number(item->getItemType());
    case 4:
        return moneyToString(item->getHargaBeli());
    case 5:
        return moneyToString(item->getHargaJualLokal());
    case 6:
        // Menu items keep no stock.
        if (item->getItemType() != EntityItem::INVENTORY)
            return QString();
        // An id the stock read left out shows the default value the map gives for a missing key.
        return QString::number(m_stock.value(item->getId()));
    default:
        // An item with no unit, or whose unit has been deleted, shows an empty unit.
        return item->getSatuan() ? item->getSatuan()->getKode() : QString();
    }
}
