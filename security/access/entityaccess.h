#ifndef ENTITYACCESS_H
#define ENTITYACCESS_H

#include "entitypermission.h"
#include "entityusergroup.h"
#include "hyxentity.h"

// One grant: what the members of a group may do under one permission.
class EntityAccess : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(EntityUserGroup *Group READ getGroup WRITE setGroup)
    Q_PROPERTY(EntityPermission *Permission READ getPermission WRITE setPermission)
    Q_PROPERTY(int Grant READ getGrant WRITE setGrant)

public:
    // Stored as integers; any other stored value refuses like NONE.
    enum GRANT { OWNER = 1, ALL = 2, NONE = 3 };
    Q_ENUM(GRANT)

    Q_INVOKABLE explicit EntityAccess(QObject *parent = nullptr);

    EntityUserGroup *getGroup() const { return m_group; }
    void setGroup(EntityUserGroup *group) { m_group = group; }
    EntityPermission *getPermission() const { return m_permission; }
    void setPermission(EntityPermission *permission) { m_permission = permission; }
    int getGrant() const { return m_grant; }
    void setGrant(int grant) { m_grant = grant; }

private:
    EntityUserGroup *m_group = nullptr;
    EntityPermission *m_permission = nullptr;
    // Until someone says otherwise a grant allows nothing.
    int m_grant = NONE;
};

#endif
