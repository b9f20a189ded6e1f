#ifndef BUSINESSPERMISSION_H
#define BUSINESSPERMISSION_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperBusiness;
class DataMapperPermission;
class EntityBusiness;

// The stored modules and their permissions. Only the installers write them;
// the program reads them at login and in the access screen.
class BusinessPermission : public HYXBusinessLogic
{
    Q_OBJECT

public:
    BusinessPermission(QObject *parent, DataMapperPermission *permissionMapper, DataMapperBusiness *businessMapper);

    // This module guards nothing of its own.
    QList<EntityPermission *> *permissions() override;

    // A failure is left to the caller: nothing is filed.
    bool insertBusiness(EntityBusiness *business);
    EntityBusiness *getBusinessByName(const QString &name);
    // Every module, sorted by name.
    QList<EntityBusiness *> getAllBusiness();
    // The module's permissions, sorted by permission name.
    QList<EntityPermission *> getPermissionByBusiness(int businessId);
    // Null when the module or its key is not stored; nothing is filed.
    EntityPermission *getPermission(const QString &businessName, int key);

private:
    DataMapperPermission *m_permissionMapper;
    DataMapperBusiness *m_businessMapper;
};

#endif
