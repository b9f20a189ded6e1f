#ifndef TABLEMODELBANK_H
#define TABLEMODELBANK_H

#include "hyxentitymodel.h"

#include <QList>

class EntityBank;

// The accounts list: id, code, name and type.
class TableModelBank : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelBank(const QList<EntityBank *> &accounts, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
