#ifndef TABLEMODELUSERACCESS_H
#define TABLEMODELUSERACCESS_H

#include "hyxentitymodel.h"

#include <QHash>
#include <QList>

class BusinessUserAccess;
class EntityPermission;

// The permissions of one module with one group's grant beside each. No
// meta-object of its own: its texts belong to the HYXEntityModel context.
class TableModelUserAccess : public HYXEntityModel
{
public:
    TableModelUserAccess(const QList<EntityPermission *> &permissions, QObject *parent = nullptr);

    // Reads the group's grants once; painting reads only what this kept.
    void setGroupId(int groupId);
    int getGroupId() const { return m_groupId; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString grantText(int permissionId) const;

    BusinessUserAccess *m_access = nullptr;
    int m_groupId = 0;
    QHash<int, int> m_grants; // permission id -> grant type
};

#endif
