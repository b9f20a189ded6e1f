/*
 * Two constructors: a parented one for the meta-object system, and a parentless one built from key
 * and name.
 */
#include "entitypermission.h"

EntityPermission::EntityPermission(QObject *parent)
    : HYXEntity(parent)
{
}

EntityPermission::EntityPermission(int key, const QString &name)
    : HYXEntity(nullptr)
    , m_permissionName(name)
    , m_permissionKey(key)
{
}
