#ifndef TABLEMODELMEJA_H
#define TABLEMODELMEJA_H

#include "propertylistmodel.h"

#include <QList>

class EntityMeja;

// The restaurant tables list: id, code and name.
class TableModelMeja : public PropertyListModel
{
    Q_OBJECT

public:
    TableModelMeja(const QList<EntityMeja *> &tables, QObject *parent);
};

#endif
