/*
 * Reads each column straight from the EntityGroupedItem row and its Original item, answering only
 * display text and alignment.
 */
#include "tablemodelgroupeditem.h"

#include "entitygroupeditem.h"

TableModelGroupedItem::TableModelGroupedItem(const QList<HYXEntity *> &rows, QObject *parent)
    : HYXEntityModel(parent)
{
    setEntities(rows);
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Qty"));
}

QVariant TableModelGroupedItem::data(const QModelIndex &index, int role) const
{
    // Only columns 0 to 3 exist, matching the four added in the constructor.
    if (!index.isValid() || index.column() < 0 || index.column() > 3)
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        // The quantity column is right aligned; the other columns keep the base alignment.
        if (index.column() == 3)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return HYXEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto row = qobject_cast<const EntityGroupedItem *>(entityAt(index.row()));
    // A row that is not an EntityGroupedItem shows nothing.
    if (!row)
        return QVariant();
    const EntityItem *original = row->getOriginal();
    switch (index.column()) {
    case 0:
        return QString::number(row->getId());
    case 1:
        // Original is a QPointer, so a deleted item shows an empty code and name.
        return original ? original->getKode() : QString();
    case 2:
        return original ? original->getNama() : QString();
    default:
        return row->getJumlah();
    }
}
