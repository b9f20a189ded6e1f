/*
 * Shows order lines as an eight-column grid, read through each line's Qt properties and its item.
 * The code, name and unit come from the item, the quantity and note from the line, the unit price
 * from the item's selling price, and the amount from the line's Total. The constructor types each
 * column, the header text is translated in the model's own context, and the status column comes
 * from a virtual hook. The destructor takes the lines back out before the base model goes.
 */
#include "orderlinemodel.h"

#include "entityitem.h"
#include "entitysatuan.h"
#include "hyxentity.h"
#include "money.h"
#include "orderlinelist.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

enum Column { Code, Name, Qty, Unit, UnitPrice, Amount, Status, Description, ColumnCount };

// Kept in Column order; headerData translates the text on each call, so a change of language shows
// at once.
const char *const kHeaders[ColumnCount] = {
    QT_TRANSLATE_NOOP("OrderLineModel", "Code"),       QT_TRANSLATE_NOOP("OrderLineModel", "Name"),
    QT_TRANSLATE_NOOP("OrderLineModel", "Qty"),        QT_TRANSLATE_NOOP("OrderLineModel", "Unit"),
    QT_TRANSLATE_NOOP("OrderLineModel", "Unit Price"), QT_TRANSLATE_NOOP("OrderLineModel", "Amount"),
    QT_TRANSLATE_NOOP("OrderLineModel", "Status"),     QT_TRANSLATE_NOOP("OrderLineModel", "Description"),
};

Money *moneyOf(const QObject *object, const char *property)
{
    // Null for a null object, a missing property, or a value that is not a Money.
    return object ? qobject_cast<Money *>(object->property(property).value<QObject *>()) : nullptr;
}

}

OrderLineModel::OrderLineModel(const QList<HYXEntity *> &lines, QObject *parent)
    : AppEntityModel(parent)
{
    setEntities(lines);
    const int types[ColumnCount] = {QMetaType::QString, QMetaType::QString, QMetaType::Int,     QMetaType::QString,
                                    moneyType(),        moneyType(),        QMetaType::QString, QMetaType::QString};
    for (int column = 0; column < ColumnCount; ++column)
        addColumn(types[column], QString::fromLatin1(kHeaders[column]));
}

OrderLineModel::~OrderLineModel()
{
    takeEntities();
}

QVariant OrderLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // One context for the headers of every order-line grid.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QCoreApplication::translate("OrderLineModel", kHeaders[section]);
    return AppEntityModel::headerData(section, orientation, role);
}

QString OrderLineModel::statusText(const HYXEntity *line) const
{
    return line->property("KitchenStatus").toString();
}

QVariant OrderLineModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        // Only Qty and UnitPrice are right-aligned here; Amount takes the base model's alignment.
        if (index.column() == Qty || index.column() == UnitPrice)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    const HYXEntity *line = entityAt(index.row());
    // Any role but display, or a row with no line, gives an empty value.
    if (role != Qt::DisplayRole || !line)
        return QVariant();
    const EntityItem *item = OrderLineList::itemOf(line);
    switch (index.column()) {
    case Code:
        return item ? item->getKode() : QString();
    case Name:
        return item ? item->getNama() : QString();
    case Qty:
        return line->property("Qty").toInt();
    case Unit:
        // An item without a unit shows an empty cell.
        return item && item->getSatuan() ? item->getSatuan()->getKode() : QString();
    case UnitPrice:
        // This is the item's present price, not the line's PriceEach, so a line sold at another
        // price shows today's.
        return moneyToString(item ? item->getHargaJualLokal() : nullptr);
    case Amount:
        return moneyToString(moneyOf(line, "Total"));
    case Status:
        return statusText(line);
    case Description:
        return line->property("Description").toString();
    default:
        return QVariant();
    }
}
