#ifndef TABLEMODELAGENT_H
#define TABLEMODELAGENT_H

#include "hyxentitymodel.h"

#include <QList>

class EntityAgent;

// The agents list: id, code, name, phone and e-mail.
class TableModelAgent : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelAgent(const QList<EntityAgent *> &agents, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
