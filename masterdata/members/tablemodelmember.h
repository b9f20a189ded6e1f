#ifndef TABLEMODELMEMBER_H
#define TABLEMODELMEMBER_H

#include "propertylistmodel.h"

#include <QList>

class EntityMember;

// The members list: id, code, name, phone and e-mail.
class TableModelMember : public PropertyListModel
{
    Q_OBJECT

public:
    TableModelMember(const QList<EntityMember *> &members, QObject *parent);
};

#endif
