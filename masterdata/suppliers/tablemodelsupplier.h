#ifndef TABLEMODELSUPPLIER_H
#define TABLEMODELSUPPLIER_H

#include "hyxentitymodel.h"

#include <QList>

class EntitySupplier;

// The suppliers list: id, code, name, phone and e-mail.
class TableModelSupplier : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelSupplier(const QList<EntitySupplier *> &suppliers, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
