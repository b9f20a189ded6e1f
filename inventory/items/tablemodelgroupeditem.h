#ifndef TABLEMODELGROUPEDITEM_H
#define TABLEMODELGROUPEDITEM_H

#include "hyxentitymodel.h"

#include <QList>

class HYXEntity;

// The components of a grouped item: id, item code and name, quantity.
class TableModelGroupedItem : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelGroupedItem(const QList<HYXEntity *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
