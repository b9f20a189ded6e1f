#ifndef TABLEMODELKEYTABLE_H
#define TABLEMODELKEYTABLE_H

#include "hyxentitymodel.h"

#include <QList>

class EntityKey;

// The running-number rows as the Running Numbers screen lists them.
class TableModelKeyTable : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelKeyTable(const QList<EntityKey *> &keys, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
