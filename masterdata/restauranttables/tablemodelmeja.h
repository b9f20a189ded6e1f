#ifndef TABLEMODELMEJA_H
#define TABLEMODELMEJA_H

#include "hyxentitymodel.h"

#include <QList>

class EntityMeja;

// The restaurant tables list: id, code and name.
class TableModelMeja : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelMeja(const QList<EntityMeja *> &tables, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
