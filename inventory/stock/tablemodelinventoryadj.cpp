/*
 * Table model of stock takes. The rows are handed to the base model as plain entities and seven
 * columns are declared. data turns each display cell into text read from the stock take and its
 * item. The three quantity columns are right-aligned, other columns keep the base alignment, and
 * every other role is empty.
 */
#include "tablemodelinventoryadj.h"

#include "appcontext.h"
#include "applanguage.h"
#include "entitystocktake.h"

TableModelInventoryAdj::TableModelInventoryAdj(const QList<EntityStockTake *> &rows, QObject *parent)
    : AppEntityModel(parent)
{
    QList<HYXEntity *> entities;
    entities.reserve(rows.size());
    for (EntityStockTake *row : rows)
        entities.append(row);
    setEntities(entities);
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Old Qty"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Adjust Qty by"));
    addColumn(QMetaType::Int, QT_TR_NOOP("New Qty"));
    addNameColumn(QT_TR_NOOP("Reason to Adjust"));
}

QVariant TableModelInventoryAdj::data(const QModelIndex &index, int role) const
{
    // Columns 0 to 6 match the seven the constructor adds; any other column gets an empty value.
    if (!index.isValid() || index.column() < 0 || index.column() > 6)
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        if (index.column() >= 3 && index.column() <= 5)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // Columns outside 3 to 5 keep the base model's alignment.
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto row = qobject_cast<const EntityStockTake *>(entityAt(index.row()));
    if (!row)
        return QVariant();
    return displayText(row, index.column());
}

QString TableModelInventoryAdj::displayText(const EntityStockTake *row, int column)
{
    // A stock take without an item shows empty code and name cells.
    const EntityItem *item = row->getItem();
    switch (column) {
    case 0:
        return item ? item->getKode() : QString();
    case 1:
        return item ? item->getNama() : QString();
    case 2:
        return AppLanguage::dateText(row->getStockTakeDate(), AppContext::instance()->getDateFormat());
    case 3:
        return QString::number(row->getQtyBefore());
    case 4:
        return QString::number(row->getQtyAdj());
    case 5:
        return QString::number(row->getQty());
    // This is column 6, the reason; data has already turned away columns above 6.
    default:
        return row->getReason();
    }
}
