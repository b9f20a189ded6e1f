/*
 * Reads and writes modules and their permissions through the two mappers it is given; the
 * permission mapper is also this logic's own data mapper. The lookups handle errors in different
 * ways: getAllBusiness files a module-mapper error under its own name, while getPermission clears
 * that error and answers null.
 */
#include "businesspermission.h"

#include "datamapperbusiness.h"
#include "datamapperpermission.h"
#include "entitybusiness.h"
#include "entitypermission.h"
#include "hyxpaging.h"

BusinessPermission::BusinessPermission(QObject *parent, DataMapperPermission *permissionMapper,
                                       DataMapperBusiness *businessMapper)
    : HYXBusinessLogic(parent)
    , m_permissionMapper(permissionMapper)
    , m_businessMapper(businessMapper)
{
    setDataMapper(permissionMapper);
    setName(QStringLiteral("Permission"));
}

QList<EntityPermission *> *BusinessPermission::permissions()
{
    // Null, not an empty list, stands for no permissions of its own.
    return nullptr;
}

bool BusinessPermission::insertBusiness(EntityBusiness *business)
{
    return m_businessMapper->insert(business);
}

EntityBusiness *BusinessPermission::getBusinessByName(const QString &name)
{
    return callMapper(m_businessMapper, QStringLiteral("getBusinessByName"),
                      [&] { return m_businessMapper->findByName(name); });
}

QList<EntityBusiness *> BusinessPermission::getAllBusiness()
{
    // This paging is used only to sort the rows by name.
    HYXPaging paging;
    paging.addOrder(QStringLiteral("name"), QStringLiteral("asc"));
    QList<EntityBusiness *> modules;
    // The error is cleared first so that hasError reports only this read.
    m_businessMapper->clearError();
    const QList<HYXEntity *> rows = m_businessMapper->findAll(&paging);
    if (m_businessMapper->hasError())
        addError(QStringLiteral("getAllBusiness"), m_businessMapper->takeError());
    for (HYXEntity *row : rows)
        modules.append(static_cast<EntityBusiness *>(row));
    return modules;
}

QList<EntityPermission *> BusinessPermission::getPermissionByBusiness(int businessId)
{
    HYXPaging paging;
    // The operator is part of the field text, so the condition reads business_id = the given id.
    paging.addWhere(QStringLiteral("business_id ="), QString::number(businessId));
    paging.addOrder(QStringLiteral("permission_name"), QStringLiteral("asc"));
    QList<EntityPermission *> list;
    const QList<HYXEntity *> rows = callMapper(m_permissionMapper, QStringLiteral("getPermissionByBusiness"),
                                               [&] { return m_permissionMapper->findAll(&paging); });
    for (HYXEntity *row : rows)
        list.append(static_cast<EntityPermission *>(row));
    return list;
}

EntityPermission *BusinessPermission::getPermission(const QString &businessName, int key)
{
    // The module lookup's error is cleared at once, so a missing or failed module read gives null
    // with no error left behind; an error from the permission read stays on the permission mapper.
    EntityBusiness *business = m_businessMapper->findByName(businessName);
    m_businessMapper->clearError();
    if (!business)
        return nullptr;
    return m_permissionMapper->findByKey(business->getId(), key);
}
