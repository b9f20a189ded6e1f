/*
 * Declares the user-group business object, the permission keys that screens pass to access checks,
 * and its two finders.
 */
#ifndef BUSINESSUSERGROUP_H
#define BUSINESSUSERGROUP_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperUserGroup;
class EntityUserGroup;

class BusinessUserGroup : public HYXBusinessLogic
{
    Q_OBJECT

public:
    // These integer values are what checkAccess and permissionName receive, so existing values
    // must not be renumbered.
    enum PERMISSIONS { CREATE_USER_GROUP = 0, UPDATE_USER_GROUP = 1, DELETE_USER_GROUP = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessUserGroup(QObject *parent, DataMapperUserGroup *mapper);

    // Null, with nothing filed, when no group has the name.
    EntityUserGroup *findByGroupName(const QString &name);
    // Returns every group whose name contains the filter, in name order; an empty filter lists
    // them all.
    QList<EntityUserGroup *> findAll(const QString &filter);

protected:
    QString permissionName(int key) const override;

private:
    // The same mapper passed to setDataMapper, kept with its own type.
    DataMapperUserGroup *m_mapper;
};

#endif
