#ifndef TABLEMODELINVENTORYADJ_H
#define TABLEMODELINVENTORYADJ_H

#include "appentitymodel.h"

#include <QList>

class EntityStockTake;

// The stock takes: item code and name, date, quantities before, by and after
// the adjustment, and its reason.
class TableModelInventoryAdj : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelInventoryAdj(const QList<EntityStockTake *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    static QString displayText(const EntityStockTake *row, int column);
};

#endif
