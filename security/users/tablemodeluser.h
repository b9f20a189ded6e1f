#ifndef TABLEMODELUSER_H
#define TABLEMODELUSER_H

#include "hyxentitymodel.h"

#include <QList>

class EntityUser;

// The users list: id, names, group and creation time.
class TableModelUser : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelUser(const QList<EntityUser *> &users, QObject *parent);
    explicit TableModelUser(QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
