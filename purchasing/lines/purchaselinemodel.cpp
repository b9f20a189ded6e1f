#include "purchaselinemodel.h"

#include "entityitem.h"
#include "entitysatuan.h"
#include "hyxentity.h"
#include "money.h"

PurchaseLineModel::PurchaseLineModel(const QList<HYXEntity *> &lines, const PurchaseLineRoles &roles, QObject *parent)
    : AppEntityModel(parent)
    , m_roles(roles)
{
    setEntities(lines);
}

QVariant PurchaseLineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() > 6)
        return QVariant();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (column == 2 || column >= 4)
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
        return QString::number(line->property(m_roles.quantity).toInt());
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
