/*
 * Answers each cell's display text through displayText and its alignment through cellAlignment;
 * every other role gets no value.
 */
#include "entitytextlistmodel.h"

EntityTextListModel::EntityTextListModel(QObject *parent)
    : AppEntityModel(parent)
{
}

QVariant EntityTextListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() >= columnCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment alignment = cellAlignment(index.column());
        // An override that returns no alignment falls back to AppEntityModel's answer for the
        // role.
        return alignment ? QVariant(int(alignment)) : AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    const HYXEntity *row = entityAt(index.row());
    // A row whose entity is gone shows nothing, so displayText never sees null.
    if (!row)
        return QVariant();
    return displayText(row, index.column());
}

Qt::Alignment EntityTextListModel::cellAlignment(int) const
{
    return Qt::AlignRight | Qt::AlignVCenter;
}
