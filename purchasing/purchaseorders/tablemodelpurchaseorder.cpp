/*
 * Shows purchase orders as text rows in a list. The constructor hands the rows to the base model
 * and declares five columns, whose order must match the Column enum that displayText and
 * cellAlignment switch on.
 */
#include "tablemodelpurchaseorder.h"

#include "entitypurchaseorder.h"
#include "money.h"

TableModelPurchaseOrder::TableModelPurchaseOrder(const QList<EntityPurchaseOrder *> &rows, QObject *parent)
    : EntityTextListModel(parent)
{
    setRows(rows);
    // Columns are added in enum order: No, Date, ShipDate, Status, Total.
    addColumn(QMetaType::QString, QT_TR_NOOP("No"));
    addColumn(QMetaType::QDateTime, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QDateTime, QT_TR_NOOP("Ship Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
    addColumn(moneyType(), QT_TR_NOOP("Total"));
}

QString TableModelPurchaseOrder::statusText(int status)
{
    switch (status) {
    case EntityPurchaseOrder::NEW:
        return tr("New");
    case EntityPurchaseOrder::RELEASED:
        return tr("Sent to supplier");
    case EntityPurchaseOrder::RECEIVED:
        return tr("Received");
    case EntityPurchaseOrder::CHANGE_ORDER:
        return tr("Changed");
    case EntityPurchaseOrder::CANCELED:
        return tr("Cancelled");
    case EntityPurchaseOrder::CLOSED:
        return tr("Closed");
    }
    // Values outside 1 to 6 fall through to "None". That includes the 0 a new order starts with.
    return tr("None");
}

QString TableModelPurchaseOrder::displayText(const HYXEntity *entity, int column) const
{
    const auto *row = qobject_cast<const EntityPurchaseOrder *>(entity);
    // A row that is not a purchase order shows empty text in every column.
    if (!row)
        return QString();
    switch (column) {
    case No:
        return row->getNo();
    case Date:
        // Only the date part is shown; the time is dropped.
        return dateToString(row->getDate().date());
    case ShipDate:
        return dateToString(row->getShipDate().date());
    case Status:
        return statusText(row->getStatus());
    case Total:
        return moneyToString(row->getGrandTotal());
    }
    return QString();
}

Qt::Alignment TableModelPurchaseOrder::cellAlignment(int column) const
{
    // Only Total takes the base model's alignment, and every other column gets the default.
    return column == Total ? EntityTextListModel::cellAlignment(column) : Qt::Alignment();
}
