#include "appinstaller.h"

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "businesspermission.h"
#include "businessuser.h"
#include "businessuseraccess.h"
#include "businessusergroup.h"
#include "entityaccess.h"
#include "entityappconfig.h"
#include "entitybusiness.h"
#include "entitypermission.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "hyxdatamapper.h"
#include "installmode.h"

#include <QMetaEnum>
#include <QMetaObject>

namespace {

// The grant step of an update finds the administrators by this name.
const QString AdminGroupName = QStringLiteral("admin");

// Releases a permission list that a business object handed over.
void releasePermissions(QList<EntityPermission *> *list)
{
    if (!list)
        return;
    qDeleteAll(*list);
    delete list;
}

}

AppInstaller::AppInstaller(QObject *parent)
    : HYXInstaller(parent)
{
    AppMapperRegistry::instance();
    AppBusinessRegistry *businesses = AppBusinessRegistry::instance();
    m_userGroupBusiness = businesses->getUserGroup();
    m_userBusiness = businesses->getUser();
    m_permissionBusiness = businesses->getPermission();
    m_userAccessBusiness = businesses->getUserAccess();
    m_configurationBusiness = businesses->getConfiguration();
}

AppInstaller::~AppInstaller() = default;

QString AppInstaller::defaultPassword()
{
    const QString configured = qEnvironmentVariable("KOVAR_DEFAULT_USER_PASSWORD");
    return configured.isEmpty() ? QStringLiteral("K!ndle42") : configured;
}

bool AppInstaller::needsUpdate()
{
    const EntityAppConfig *row = m_configurationBusiness->getConfig(QStringLiteral("app_version"));
    if (!row)
        return false;
    // A text that is not a number counts as 0, so it asks for the update.
    const double stored = row->getValue().trimmed().toDouble();
    return stored < getVersion();
}

double AppInstaller::installedVersion()
{
    const std::unique_ptr<EntityAppConfig> row(m_configurationBusiness->getConfig(QStringLiteral("app_version")));
    m_configurationBusiness->clearErrors();
    // Without a readable version every migration runs, as for the oldest
    // database.
    return row ? row->getValue().trimmed().toDouble() : 0.0;
}

void AppInstaller::addMappers()
{
    HYXInstaller::addMappers();
    addLayerMappers(AppMapperRegistry::instance()->getAll(), tr("installing: "));
}

void AppInstaller::addLayerMappers(const QList<HYXDataMapper *> &mappers, const QString &logPrefix)
{
    for (HYXDataMapper *mapper : mappers) {
        writeLog(logPrefix + mapper->getName());
        addMapper(mapper);
    }
}

void AppInstaller::insertInitialData()
{
    HYXInstaller::insertInitialData();
    if (getMode() != InstallMode::Fresh)
        return;
    setStatus(tr("App Data"));
    insertGroups();
    insertUsers();
    // The locale chosen for the installation, so that the seeded prices and
    // the amounts entered later are of its currency.
    if (!m_configurationBusiness->insertInitialData(m_locale))
        reportErrors(m_configurationBusiness);
}

void AppInstaller::insertGroups()
{
    m_adminGroup = std::make_unique<EntityUserGroup>();
    m_operatorGroup = std::make_unique<EntityUserGroup>();
    m_cashierGroup = std::make_unique<EntityUserGroup>();
    m_adminGroup->setGroupName(AdminGroupName);
    m_operatorGroup->setGroupName(QStringLiteral("operator"));
    m_cashierGroup->setGroupName(QStringLiteral("kasir"));
    for (EntityUserGroup *group : {m_adminGroup.get(), m_operatorGroup.get(), m_cashierGroup.get()})
        insertReported(m_userGroupBusiness, group);
}

void AppInstaller::insertUsers()
{
    // Before the first start nothing has configured a locale, and a user
    // without a currency is refused; take the locale this seed configures.
    AppContext *context = AppContext::instance();
    if (context->getLocale().isEmpty())
        context->setLocale(BusinessConfiguration::getDefaultLocale());

    // The administrator gave a login, not names: none are made up for it, so
    // that the welcome names it by its login until names are entered. Empty,
    // not null: the columns take no null.
    EntityUser admin;
    admin.setFirstName(QStringLiteral(""));
    admin.setLastName(QStringLiteral(""));
    admin.setUserName(m_adminUsername.isEmpty() ? QStringLiteral("admin") : m_adminUsername);
    admin.setPassword(m_adminPassword.isEmpty() ? defaultPassword() : m_adminPassword);
    admin.setGroup(m_adminGroup.get());
    if (!m_userBusiness->insert(&admin))
        reportErrors(m_userBusiness);

    EntityUser operatorUser;
    operatorUser.setFirstName(QStringLiteral("operator"));
    operatorUser.setLastName(QStringLiteral("tavo"));
    operatorUser.setUserName(QStringLiteral("tavo"));
    operatorUser.setPassword(defaultPassword());
    operatorUser.setGroup(m_operatorGroup.get());
    if (!m_userBusiness->insert(&operatorUser))
        reportErrors(m_userBusiness);
}

void AppInstaller::insertSeeds(const InstallSeeds::Seeds &seeds)
{
    const InstallSeeds::Report report = [this](const QString &failure) { setStatus(failure); };
    for (const InstallSeeds::Seeds::Entry &seed : seeds.inOrder())
        seed.make(report);
}

bool AppInstaller::insertReported(HYXBusinessLogic *business, HYXEntity *entity)
{
    if (business->insert(entity))
        return true;
    reportErrors(business);
    return false;
}

void AppInstaller::reportErrors(HYXBusinessLogic *business)
{
    setStatus(business->errorString());
}

void AppInstaller::registerPermissions()
{
    HYXInstaller::registerPermissions();
    registerLayer(AppBusinessRegistry::instance()->getAll(), tr("installing: "));
}

void AppInstaller::registerLayer(const QList<HYXBusinessLogic *> &businesses, const QString &logPrefix)
{
    for (HYXBusinessLogic *business : businesses) {
        if (getMode() == InstallMode::Fresh) {
            writeLog(logPrefix + business->getName());
            installBusiness(business);
            grantAll(business);
        } else if (getMode() == InstallMode::Update) {
            updatePermissions(business);
        }
    }
}

void AppInstaller::installBusiness(HYXBusinessLogic *business)
{
    EntityBusiness module;
    module.setName(business->getName());
    // An existing row makes this fail; the permissions are still attempted
    // and the database decides.
    m_permissionBusiness->insertBusiness(&module);
    QList<EntityPermission *> *permissions = business->permissions();
    if (!permissions)
        return;
    for (EntityPermission *permission : qAsConst(*permissions)) {
        permission->setBusiness(&module);
        insertReported(m_permissionBusiness, permission);
    }
    releasePermissions(permissions);
}

void AppInstaller::grantAll(HYXBusinessLogic *business)
{
    grantAllTo(business, m_adminGroup.get(), false);
}

void AppInstaller::grantAllTo(HYXBusinessLogic *business, EntityUserGroup *group, bool reportFailures)
{
    if (!group)
        return;
    const QMetaObject *meta = business->metaObject();
    const int index = meta->indexOfEnumerator("PERMISSIONS");
    if (index < 0)
        return;
    const QMetaEnum keys = meta->enumerator(index);
    for (int i = 0; i < keys.keyCount(); ++i) {
        EntityPermission *permission = m_permissionBusiness->getPermission(business->getName(), keys.value(i));
        if (!permission)
            continue;
        if (!m_userAccessBusiness->setAccess(group, permission, EntityAccess::ALL) && reportFailures)
            reportErrors(m_userAccessBusiness);
    }
    // Unreported failures must not surface in a later, unrelated status line.
    if (!reportFailures)
        m_userAccessBusiness->clearErrors();
}

void AppInstaller::updatePermissions(HYXBusinessLogic *business)
{
    EntityUserGroup *admin = m_userGroupBusiness->findByGroupName(AdminGroupName);
    if (m_userGroupBusiness->hasErrors())
        reportErrors(m_userGroupBusiness);
    EntityBusiness *module = m_permissionBusiness->getBusinessByName(business->getName());
    if (m_permissionBusiness->hasErrors()) {
        reportErrors(m_permissionBusiness);
        return;
    }
    if (!module) {
        // A module that a newer version brings: install it as a fresh
        // installation would.
        writeLog(tr("installing: ") + business->getName());
        installBusiness(business);
        grantAllTo(business, admin, true);
        return;
    }
    writeLog(tr("checking permissions of business: ") + module->getName());
    QList<EntityPermission *> *permissions = business->permissions();
    if (!permissions)
        return;
    for (EntityPermission *permission : qAsConst(*permissions)) {
        if (m_permissionBusiness->getPermission(module->getName(), permission->getPermissionKey()))
            continue;
        permission->setBusiness(module);
        if (!insertReported(m_permissionBusiness, permission))
            continue;
        if (admin && !m_userAccessBusiness->setAccess(admin, permission, EntityAccess::ALL))
            reportErrors(m_userAccessBusiness);
    }
    releasePermissions(permissions);
}
