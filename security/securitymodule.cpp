/*
 * Plugs the users-and-security module into the application's registries. It defines the typed
 * getters of both registries. It adds mapper factories and business factories, each with an order
 * number, and each factory pulls its dependencies from the registry by key. registerSecurityModule
 * runs the three registration steps once, in order: mappers, business objects, then screens.
 */
#include "securitymodule.h"

#include "appbusinessregistry.h"
#include "appmapperregistry.h"
#include "businesspermission.h"
#include "businessuser.h"
#include "businessuseraccess.h"
#include "businessusergroup.h"
#include "datamapperaccess.h"
#include "datamapperbusiness.h"
#include "datamapperpermission.h"
#include "datamapperuser.h"
#include "datamapperusergroup.h"
#include "securityscreens.h"
#include "tablewords.h"

// Each getter casts whatever is filed under its key. The key must match the one given to
// addFactory below, letter for letter.
DataMapperUserGroup *AppMapperRegistry::getUserGroup() const
{
    return static_cast<DataMapperUserGroup *>(get(QStringLiteral("user group")));
}

DataMapperBusiness *AppMapperRegistry::getBusiness() const
{
    return static_cast<DataMapperBusiness *>(get(QStringLiteral("business")));
}

DataMapperPermission *AppMapperRegistry::getPermission() const
{
    return static_cast<DataMapperPermission *>(get(QStringLiteral("permission")));
}

DataMapperAccess *AppMapperRegistry::getAccess() const
{
    return static_cast<DataMapperAccess *>(get(QStringLiteral("access")));
}

DataMapperUser *AppMapperRegistry::getUser() const
{
    return static_cast<DataMapperUser *>(get(QStringLiteral("user")));
}

// Business keys are capitalised ("User Group") while mapper keys are lower case ("user group"), so
// the two key sets are not interchangeable.
BusinessPermission *AppBusinessRegistry::getPermission() const
{
    return static_cast<BusinessPermission *>(get(QStringLiteral("Permission")));
}

BusinessUserAccess *AppBusinessRegistry::getUserAccess() const
{
    return static_cast<BusinessUserAccess *>(get(QStringLiteral("User Access")));
}

BusinessUser *AppBusinessRegistry::getUser() const
{
    return static_cast<BusinessUser *>(get(QStringLiteral("User")));
}

BusinessUserGroup *AppBusinessRegistry::getUserGroup() const
{
    return static_cast<BusinessUserGroup *>(get(QStringLiteral("User Group")));
}

namespace {

void addMapperFactories()
{
    // The registry builds in its fixed order, so every mapper handed on here
    // already exists.
    TableWords::add(QStringLiteral("user_group"), QT_TRANSLATE_NOOP("TableWords", "User groups"));
    // Order 40 puts user groups ahead of access (70) and user (80), which both fetch this mapper.
    AppMapperRegistry::addFactory(QStringLiteral("user group"), 40,
                                  [](HYXMapperRegistry *r) { return new DataMapperUserGroup(r); });
    TableWords::add(QStringLiteral("business"), QT_TRANSLATE_NOOP("TableWords", "Permissions"));
    AppMapperRegistry::addFactory(QStringLiteral("business"), 50,
                                  [](HYXMapperRegistry *r) { return new DataMapperBusiness(r); });
    // Three tables share the same "Permissions" caption.
    TableWords::add(QStringLiteral("permissions"), QT_TRANSLATE_NOOP("TableWords", "Permissions"));
    AppMapperRegistry::addFactory(QStringLiteral("permission"), 60, [](HYXMapperRegistry *r) {
        // Asks only for "business", whose order number of 50 is below this one's 60.
        return new DataMapperPermission(r, static_cast<DataMapperBusiness *>(r->get(QStringLiteral("business"))));
    });
    TableWords::add(QStringLiteral("access"), QT_TRANSLATE_NOOP("TableWords", "Permissions"));
    AppMapperRegistry::addFactory(QStringLiteral("access"), 70, [](HYXMapperRegistry *r) {
        // Both dependencies, permission (60) and user group (40), carry lower order numbers than
        // access (70).
        return new DataMapperAccess(r, static_cast<DataMapperPermission *>(r->get(QStringLiteral("permission"))),
                                    static_cast<DataMapperUserGroup *>(r->get(QStringLiteral("user group"))));
    });
    TableWords::add(QStringLiteral("users"), QT_TRANSLATE_NOOP("TableWords", "Users"));
    AppMapperRegistry::addFactory(QStringLiteral("user"), 80, [](HYXMapperRegistry *r) {
        return new DataMapperUser(r, static_cast<DataMapperUserGroup *>(r->get(QStringLiteral("user group"))));
    });
}

void addBusinessFactories()
{
    AppBusinessRegistry::addFactory(QStringLiteral("Permission"), 20, [](HYXBusinessRegistry *r) {
        AppMapperRegistry *mappers = AppMapperRegistry::instance();
        // Takes its mappers from the mapper registry instance, not from r, so mapper registration
        // must come first.
        return new BusinessPermission(r, mappers->getPermission(), mappers->getBusiness());
    });
    AppBusinessRegistry::addFactory(QStringLiteral("User Access"), 30, [](HYXBusinessRegistry *r) {
        return new BusinessUserAccess(r, AppMapperRegistry::instance()->getAccess(),
                                      static_cast<BusinessPermission *>(r->get(QStringLiteral("Permission"))));
    });
    AppBusinessRegistry::addFactory(QStringLiteral("User"), 40, [](HYXBusinessRegistry *r) {
        return new BusinessUser(r, AppMapperRegistry::instance()->getUser(),
                                static_cast<BusinessUserAccess *>(r->get(QStringLiteral("User Access"))));
    });
    AppBusinessRegistry::addFactory(QStringLiteral("User Group"), 60, [](HYXBusinessRegistry *r) {
        // Has no business-object dependency, only its own mapper.
        return new BusinessUserGroup(r, AppMapperRegistry::instance()->getUserGroup());
    });
}

}

void registerSecurityModule()
{
    // The static flag makes a second call return at once, so factories and screens are not added
    // twice.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    addMapperFactories();
    addBusinessFactories();
    registerSecurityScreens();
}
