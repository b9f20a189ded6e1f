/*
 * Business object for user groups. It names its three permission keys and runs its finders through
 * callMapper, so mapper errors go through the common business-logic path.
 */
#include "businessusergroup.h"

#include "datamapperusergroup.h"
#include "entityusergroup.h"

BusinessUserGroup::BusinessUserGroup(QObject *parent, DataMapperUserGroup *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    // The base class gets the mapper too, while m_mapper keeps the typed pointer for findByName
    // and search.
    setDataMapper(mapper);
    setName(QStringLiteral("User Group"));
}

QString BusinessUserGroup::permissionName(int key) const
{
    // Any key outside the enum falls through to an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case CREATE_USER_GROUP:
        return QStringLiteral("Create a new user group");
    case UPDATE_USER_GROUP:
        return QStringLiteral("Update user group");
    case DELETE_USER_GROUP:
        return QStringLiteral("Delete user group");
    }
    return QString();
}

EntityUserGroup *BusinessUserGroup::findByGroupName(const QString &name)
{
    // The string labels the call for callMapper; the lookup itself ignores case, as the mapper's
    // findByName does.
    return callMapper(m_mapper, QStringLiteral("findByGroupName"), [&] { return m_mapper->findByName(name); });
}

QList<EntityUserGroup *> BusinessUserGroup::findAll(const QString &filter)
{
    // The filter is handed on as given; TabUserGroup lower-cases it before calling.
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(filter); });
}
