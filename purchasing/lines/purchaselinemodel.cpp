/*
 * Shows purchasing lines as table rows: code, name, quantity, unit, unit price, discount and
 * total, each read from the line's properties under the role names. When an ordered property name
 * is given, an extra column after the name shows that property, and every later column moves one
 * to the right.
 */
#include "purchaselinemodel.h"

#include "entityitem.h"
#include "entitysatuan.h"
#include "hyxentity.h"
#include "money.h"

PurchaseLineModel::PurchaseLineModel(const QList<HYXEntity *> &lines, const PurchaseLineRoles &roles, QObject *parent,
                                     const char *ordered)
    : AppEntityModel(parent)
    , m_roles(roles)
    , m_ordered(ordered)
{
    setEntities(lines);
}

QVariant PurchaseLineModel::data(const QModelIndex &index, int role) const
{
    // The columns after the name as a page without the ordered column has them.
    const int shown = index.column();
    // With ordered set, shown column 2 is the ordered figure, shown 3 maps to column 2 (the line's
    // quantity), and shown 7 maps to 6 (the total).
    const int column = m_ordered && shown > 2 ? shown - 1 : shown;
    if (!index.isValid() || column < 0 || column > 6)
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        // Quantities and money are right-aligned; the code, name and unit keep the default
        // alignment.
        if (column == 2 || column >= 4 || (m_ordered && shown == 2))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    const HYXEntity *line = entityAt(index.row());
    if (!line)
        return QVariant();
    const auto *item = qobject_cast<EntityItem *>(line->property("Item").value<QObject *>());
    const auto money = [line](const char *name) {
        return qobject_cast<Money *>(line->property(name).value<QObject *>());
    };
    switch (column) {
    case 0:
        return item ? item->getKode() : QString();
    case 1:
        return item ? item->getNama() : QString();
    case 2:
        // toInt gives 0 for a missing property.
        return QString::number(line->property(m_ordered && shown == 2 ? m_ordered : m_roles.quantity).toInt());
    case 3:
        return item && item->getSatuan() ? item->getSatuan()->getKode() : QString();
    case 4:
        return moneyToString(money(m_roles.unitPrice));
    case 5:
        return moneyToString(money("Discount"));
    default:
        return moneyToString(money(m_roles.total));
    }
}
