#ifndef TABLEMODELSATUAN_H
#define TABLEMODELSATUAN_H

#include "hyxentitymodel.h"

#include <QList>

class EntitySatuan;

// Units list: id, name and code.
class TableModelSatuan : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelSatuan(const QList<EntitySatuan *> &entities, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
