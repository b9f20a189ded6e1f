/*
 * Shows dine-in orders as six display-only text columns: the table code and name, the guest, the
 * translated status, the table moved from, and the comma-joined item names. The rows are whatever
 * entities the caller passes in. A row that is not a dine-in order shows blank cells.
 */
#include "tablemodelmakanditempat.h"

#include "entityitem.h"
#include "entitymakanditempat.h"
#include "entitymeja.h"

#include <QStringList>

TableModelMakanDitempat::TableModelMakanDitempat(const QList<HYXEntity *> &rows, QObject *parent)
    : HYXEntityModel(parent)
{
    setEntities(rows);
    // Columns are added in the order data() numbers them, 0 for the table code through 5 for the
    // menu, so a new column needs a matching case there.
    addColumn(QMetaType::QString, QT_TR_NOOP("Table Code"));
    addNameColumn(QT_TR_NOOP("Table Name"));
    addNameColumn(QT_TR_NOOP("Guest"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
    addNameColumn(QT_TR_NOOP("From Table"));
    addNameColumn(QT_TR_NOOP("Menu"));
}

QString TableModelMakanDitempat::statusText(int status)
{
    switch (status) {
    case EntityMakanDitempat::WAITING_FOR_MENU:
        return tr("Waiting for the menu");
    case EntityMakanDitempat::SERVED:
        return tr("Served");
    case EntityMakanDitempat::EMPTY:
        return tr("Empty");
    case EntityMakanDitempat::PAID:
        return tr("Fully Paid");
    case EntityMakanDitempat::PARTIALY_PAID:
        return tr("Partially Paid");
    case EntityMakanDitempat::DONE:
        return tr("Done");
    case EntityMakanDitempat::UNPAID:
        return tr("Unpaid");
    // An unknown status gives an empty cell rather than a number.
    default:
        return QString();
    }
}

QVariant TableModelMakanDitempat::data(const QModelIndex &index, int role) const
{
    // Only the display role is answered; every other role returns an invalid QVariant, so the view
    // uses its defaults.
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto *order = qobject_cast<const EntityMakanDitempat *>(entityAt(index.row()));
    if (!order)
        return QVariant();
    // An order may have no table; its code and name cells are then empty.
    const EntityMeja *meja = order->getMeja();
    switch (index.column()) {
    case 0:
        return meja ? meja->getKode() : QString();
    case 1:
        return meja ? meja->getNama() : QString();
    case 2:
        return order->getPemesan();
    case 3:
        return statusText(order->getStatus());
    case 4:
        return order->getPindahMeja();
    case 5: {
        QStringList names;
        for (const EntityMakanDitempatDetail *line : order->getDetails())
            names << (line->getItem() ? line->getItem()->getNama() : QString());
        return names.join(QLatin1String(", "));
    }
    default:
        return QVariant();
    }
}
