#ifndef TABLEMODELSUPPLIER_H
#define TABLEMODELSUPPLIER_H

#include "propertylistmodel.h"

#include <QList>

class EntitySupplier;

// The suppliers list: id, code, name, phone and e-mail.
class TableModelSupplier : public PropertyListModel
{
    Q_OBJECT

public:
    TableModelSupplier(const QList<EntitySupplier *> &suppliers, QObject *parent);
};

#endif
