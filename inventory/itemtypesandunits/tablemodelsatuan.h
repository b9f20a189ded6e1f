#ifndef TABLEMODELSATUAN_H
#define TABLEMODELSATUAN_H

#include "propertylistmodel.h"

#include <QList>

class EntitySatuan;

// Units list: id, name and code.
class TableModelSatuan : public PropertyListModel
{
    Q_OBJECT

public:
    TableModelSatuan(const QList<EntitySatuan *> &entities, QObject *parent);
};

#endif
