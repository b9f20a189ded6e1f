/*
 * Shows take-away orders in four columns (id, guest, status and the names of the ordered items),
 * each read from the order when the cell is drawn. The orders are handed to the base model as
 * generic entities and cast back for each cell.
 */
#include "tablemodelbawapulang.h"

#include "entitybawapulang.h"
#include "entityitem.h"
#include "entitymember.h"

#include <QStringList>

TableModelBawaPulang::TableModelBawaPulang(const QList<EntityBawaPulang *> &orders, QObject *parent)
    : AppEntityModel(parent)
{
    // The orders are passed to the base model as HYXEntity pointers, in the order they were given.
    setEntities(QList<HYXEntity *>(orders.cbegin(), orders.cend()));
    addColumn(QMetaType::QString, QStringLiteral(QT_TR_NOOP("Id")));
    addNameColumn(QStringLiteral(QT_TR_NOOP("Guest")));
    addColumn(QMetaType::QString, QStringLiteral(QT_TR_NOOP("Status")));
    addNameColumn(QStringLiteral(QT_TR_NOOP("Menu")));
}

QString TableModelBawaPulang::statusText(int status)
{
    switch (status) {
    case EntityBawaPulang::WAITING_FOR_MENU:
        return tr("Waiting for the menu");
    case EntityBawaPulang::SERVED:
        return tr("Served");
    case EntityBawaPulang::EMPTY:
        return tr("Empty");
    case EntityBawaPulang::PAID:
        return tr("Paid");
    case EntityBawaPulang::PARTIALY_PAID:
        return tr("Partially Paid");
    case EntityBawaPulang::DONE:
        return tr("Selesai");
    case EntityBawaPulang::UNPAID:
        return tr("Unpaid");
    default:
        return QString();
    }
}

QVariant TableModelBawaPulang::data(const QModelIndex &index, int role) const
{
    // Any column past 3 (Menu) yields nothing.
    if (!index.isValid() || index.column() < 0 || index.column() > 3)
        return QVariant();
    // Alignment comes from the base model; every role other than display is left empty.
    if (role == Qt::TextAlignmentRole)
        return AppEntityModel::data(index, role);
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto *order = qobject_cast<const EntityBawaPulang *>(entityAt(index.row()));
    if (!order)
        return QVariant();
    switch (index.column()) {
    case 0:
        return order->getId();
    case 1:
        // A member's order shows the member's name; any other order shows the guest name stored on
        // it.
        return order->getMember() ? order->getMember()->getNama() : order->getPemesan();
    case 2:
        return statusText(order->getStatus());
    default: {
        // Item names are joined in line order. A line without an item adds empty text, so lines
        // with Tea, no item and Rice show "Tea, , Rice".
        QStringList names;
        for (const EntityBawaPulangDetail *line : order->getDetails())
            names << (line->getItem() ? line->getItem()->getNama() : QString());
        return names.join(QStringLiteral(", "));
    }
    }
}
