#ifndef TABLEMODELITEM_H
#define TABLEMODELITEM_H

#include "appentitymodel.h"

#include <QHash>
#include <QList>

class BusinessInventory;
class HYXEntity;

// The item list: id, code, name, class, unit cost, sales price, stock on
// hand today (stock items only; a menu item's cell is empty) and unit.
class TableModelItem : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelItem(const QList<HYXEntity *> &items, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QVariant displayText(const QModelIndex &index) const;

    // Stock on hand today per item id, read in one statement per fill: one
    // query per cell made a long list slow to show and to sort.
    QHash<int, int> m_stock;
};

#endif
