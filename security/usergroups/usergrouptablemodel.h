#ifndef USERGROUPTABLEMODEL_H
#define USERGROUPTABLEMODEL_H

#include "hyxentitymodel.h"

#include <QList>

class EntityUserGroup;

// The user groups list: id, name and creation time. Without a meta-object of
// its own, its headers are translated as the base's.
class UserGroupTableModel : public HYXEntityModel
{
public:
    UserGroupTableModel(const QList<EntityUserGroup *> &groups, QObject *parent);
    explicit UserGroupTableModel(QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
