#ifndef TABLEMODELEMPLOYEE_H
#define TABLEMODELEMPLOYEE_H

#include "hyxentitymodel.h"

#include <QList>

class EntityEmployee;

// The employees list: id, code, name, phone and e-mail. No meta-object of its
// own, so its headers are translated in the context of the base model.
class TableModelEmployee : public HYXEntityModel
{
public:
    TableModelEmployee(const QList<EntityEmployee *> &employees, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
