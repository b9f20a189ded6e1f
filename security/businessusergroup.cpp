/*
 * Business logic for user groups. It declares the three permission keys of this module and passes
 * name and filter searches to DataMapperUserGroup, moving any mapper error into its own error list
 * under a field name.
 */
#include "businessusergroup.h"

#include "datamapperusergroup.h"
#include "entitypermission.h"
#include "entityusergroup.h"

BusinessUserGroup::BusinessUserGroup(QObject *parent, DataMapperUserGroup *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("User Group"));
}

QList<EntityPermission *> *BusinessUserGroup::permissions()
{
    // Returned as a new list of new entities for the caller to keep or free.
    return new QList<EntityPermission *>{
        new EntityPermission(CREATE_USER_GROUP, QStringLiteral("Create a new user group")),
        new EntityPermission(UPDATE_USER_GROUP, QStringLiteral("Update user group")),
        new EntityPermission(DELETE_USER_GROUP, QStringLiteral("Delete user group"))};
}

EntityUserGroup *BusinessUserGroup::findByGroupName(const QString &name)
{
    EntityUserGroup *group = m_mapper->findByName(name);
    // On a mapper error, whatever the mapper gave is still returned.
    if (m_mapper->hasError())
        addError(QStringLiteral("findByGroupName"), m_mapper->takeError());
    return group;
}

QList<EntityUserGroup *> BusinessUserGroup::findAll(const QString &filter)
{
    const QList<EntityUserGroup *> groups = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("findall"), m_mapper->takeError());
    return groups;
}
