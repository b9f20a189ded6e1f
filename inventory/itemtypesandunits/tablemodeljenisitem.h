#ifndef TABLEMODELJENISITEM_H
#define TABLEMODELJENISITEM_H

#include "propertylistmodel.h"

#include <QList>

class EntityJenisItem;

// Item types list: id, code and name.
class TableModelJenisItem : public PropertyListModel
{
    Q_OBJECT

public:
    TableModelJenisItem(const QList<EntityJenisItem *> &entities, QObject *parent);
};

#endif
