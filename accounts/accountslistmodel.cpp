/*
 * Answers the views' data requests for the account lists: every valid cell is right-aligned and
 * vertically centred, and its display text comes from the subclass's displayText for that row's
 * entity.
 */
#include "accountslistmodel.h"

AccountsListModel::AccountsListModel(QObject *parent)
    : AppEntityModel(parent)
{
}

QVariant AccountsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() >= columnCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const HYXEntity *row = entityAt(index.row());
    if (!row)
        return QVariant();
    return displayText(row, index.column());
}
