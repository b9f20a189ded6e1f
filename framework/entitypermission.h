/*
 * Declares a permission as a business pointer, a name and an integer key, each a Q_PROPERTY with
 * inline accessors.
 */
#ifndef ENTITYPERMISSION_H
#define ENTITYPERMISSION_H

#include "entitybusiness.h"
#include "hyxentity.h"

// One guarded operation of one module, numbered by the module's PERMISSIONS
// enum. Every business object lists its permissions with these.
class EntityPermission : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(EntityBusiness *Business READ getBusiness WRITE setBusiness)
    Q_PROPERTY(QString PermissionName READ getPermissionName WRITE setPermissionName)
    Q_PROPERTY(int PermissionKey READ getPermissionKey WRITE setPermissionKey)

public:
    Q_INVOKABLE explicit EntityPermission(QObject *parent = nullptr);
    // Not Q_INVOKABLE and takes no parent, so the caller decides its lifetime. Its business stays
    // null.
    EntityPermission(int key, const QString &name);

    EntityBusiness *getBusiness() const { return m_business; }
    void setBusiness(EntityBusiness *business) { m_business = business; }
    QString getPermissionName() const { return m_permissionName; }
    void setPermissionName(const QString &name) { m_permissionName = name; }
    int getPermissionKey() const { return m_permissionKey; }
    void setPermissionKey(int key) { m_permissionKey = key; }

private:
    // Null until setBusiness is called; only the pointer is kept.
    EntityBusiness *m_business = nullptr;
    QString m_permissionName;
    // Without the key constructor or setPermissionKey, the key reads HYXEntity::NoValue.
    int m_permissionKey = HYXEntity::NoValue;
};

#endif
