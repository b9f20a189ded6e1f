/*
 * Table model over stock-take rows for the inventory adjustment list, in seven columns: item code,
 * item name, date, quantity before, adjustment, new quantity and reason. The constructor hands the
 * rows to the base model as plain entities and registers the columns. data() serves display text
 * and right-aligns the three quantity columns.
 */
#include "tablemodelinventoryadj.h"

#include "appcontext.h"
#include "entitystocktake.h"

TableModelInventoryAdj::TableModelInventoryAdj(const QList<EntityStockTake *> &rows, QObject *parent)
    : AppEntityModel(parent)
{
    QList<HYXEntity *> entities;
    entities.reserve(rows.size());
    for (EntityStockTake *row : rows)
        entities.append(row);
    setEntities(entities);
    addColumn(QMetaType::QString, tr("Code"));
    addColumn(QMetaType::QString, tr("Name"));
    addColumn(QMetaType::QDate, tr("Date"));
    addColumn(QMetaType::Int, tr("Old Qty"));
    addColumn(QMetaType::Int, tr("Adjust Qty by"));
    addColumn(QMetaType::Int, tr("New Qty"));
    addColumn(QMetaType::QString, tr("Reason to Adjust"));
}

QVariant TableModelInventoryAdj::data(const QModelIndex &index, int role) const
{
    // Columns 0 to 6 are the seven added in the constructor; any other column gives an empty
    // value.
    if (!index.isValid() || index.column() < 0 || index.column() > 6)
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        if (index.column() >= 3 && index.column() <= 5)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // A row that is not a stock take gives an empty cell.
    const auto row = qobject_cast<const EntityStockTake *>(entityAt(index.row()));
    if (!row)
        return QVariant();
    return displayText(row, index.column());
}

QString TableModelInventoryAdj::displayText(const EntityStockTake *row, int column)
{
    // Without an item, code and name stay blank while the other columns still show.
    const EntityItem *item = row->getItem();
    switch (column) {
    case 0:
        return item ? item->getKode() : QString();
    case 1:
        return item ? item->getNama() : QString();
    case 2:
        return row->getStockTakeDate().toString(AppContext::instance()->getDateFormat());
    case 3:
        return QString::number(row->getQtyBefore());
    case 4:
        return QString::number(row->getQtyAdj());
    case 5:
        return QString::number(row->getQty());
    default:
        // Column 6, the reason, is the default case, since data() already rejects columns above 6.
        return row->getReason();
    }
}
