#ifndef TABLEMODELAGENT_H
#define TABLEMODELAGENT_H

#include "propertylistmodel.h"

#include <QList>

class EntityAgent;

// The agents list: id, code, name, phone and e-mail.
class TableModelAgent : public PropertyListModel
{
    Q_OBJECT

public:
    TableModelAgent(const QList<EntityAgent *> &agents, QObject *parent);
};

#endif
