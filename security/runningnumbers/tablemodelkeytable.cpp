/*
 * Shows running-number rows in six columns: name, next number, increment, zero count, format and
 * description. The constructor sets the column headings in that order, and data maps column
 * indexes onto EntityKey getters in the same order.
 */
#include "tablemodelkeytable.h"

#include "entitykey.h"

TableModelKeyTable::TableModelKeyTable(const QList<EntityKey *> &keys, QObject *parent)
    : HYXEntityModel(parent)
{
    // The list only changes its element type; the model works on the same EntityKey objects the
    // caller passed.
    setEntities(QList<HYXEntity *>(keys.begin(), keys.end()));
    addColumn(10, QT_TR_NOOP("Name"));
    addColumn(2, QT_TR_NOOP("Next No"));
    addColumn(2, QT_TR_NOOP("Increment By"));
    addColumn(2, QT_TR_NOOP("Number of Zero"));
    addColumn(10, QT_TR_NOOP("Format"));
    addNameColumn(QT_TR_NOOP("Description"));
}

QVariant TableModelKeyTable::data(const QModelIndex &index, int role) const
{
    // Only display text is given; every other role gets an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    // Casting back is valid because the constructor took only EntityKey rows.
    auto key = static_cast<EntityKey *>(entityAt(index.row()));
    if (!key)
        return QVariant();
    switch (index.column()) {
    case 0:
        return key->getKeyName();
    case 1:
        // Numbers become strings here, so the view shows them as plain text.
        return QString::number(key->getNextId());
    case 2:
        return QString::number(key->getIncrementBy());
    case 3:
        return QString::number(key->getNoZero());
    case 4:
        return key->getFormat();
    case 5:
        return key->getDescription();
    default:
        return QVariant();
    }
}
