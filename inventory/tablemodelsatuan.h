#ifndef TABLEMODELSATUAN_H
#define TABLEMODELSATUAN_H

#include "hyxentitymodel.h"

#include <QList>

class EntitySatuan;

// Units list: id, name and code. It does not delete its rows; its owner
// calls clear() before deleting it.
class TableModelSatuan : public HYXEntityModel
{
    Q_OBJECT

public:
    // parent is not adopted: the owner deletes the model itself.
    TableModelSatuan(const QList<EntitySatuan *> &entities, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
