#ifndef TABLEMODELMEMBER_H
#define TABLEMODELMEMBER_H

#include "hyxentitymodel.h"

#include <QList>

class EntityMember;

// The members list: id, code, name, phone and e-mail.
class TableModelMember : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelMember(const QList<EntityMember *> &members, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
