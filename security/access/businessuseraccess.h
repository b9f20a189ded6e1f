#ifndef BUSINESSUSERACCESS_H
#define BUSINESSUSERACCESS_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class BusinessPermission;
class DataMapperAccess;
class EntityAccess;
class EntityUser;
class EntityUserGroup;

// Storing grants, loading the logged-in group's grants into the context, and
// the access check every screen asks before it adds, edits or deletes.
class BusinessUserAccess : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { UPDATE_USER_ACCESS = 0 };
    Q_ENUM(PERMISSIONS)

    BusinessUserAccess(QObject *parent, DataMapperAccess *mapper, BusinessPermission *permission);

    // Updates the group's row for the permission, or inserts one.
    bool setAccess(EntityUserGroup *group, EntityPermission *permission, int grant);
    EntityAccess *getAccess(int permissionId, int groupId);
    // True when the grant would give the logged-in user's own group more
    // than its stored grant (no row counts as NONE): whoever may grant
    // rights must not raise their own.
    bool raisesOwnGroup(EntityUserGroup *group, EntityPermission *permission, int grant);
    QList<EntityAccess *> getAccessByGroup(int groupId);
    void loadAccess(EntityUser *user);

    // Answers from the grants loaded at login; no database access. With an
    // OWNER grant only records the current user created pass (a null entity
    // stands for a new record).
    static bool hasAccess(const QString &businessName, int permissionKey, HYXEntity *entity);
    // hasAccess, and on refusal tells the user which permission is missing.
    static bool checkAccess(const QString &businessName, int permissionKey, HYXEntity *entity);

    BusinessPermission *getBusinessPermission() const { return m_permission; }

protected:
    QString permissionName(int key) const override;

private:
    DataMapperAccess *m_mapper;
    BusinessPermission *m_permission;
};

#endif
