#ifndef APPINSTALLER_H
#define APPINSTALLER_H

#include "hyxinstaller.h"
#include "installseeds.h"

#include <QList>
#include <QString>

#include <memory>

class BusinessConfiguration;
class BusinessPermission;
class BusinessUser;
class BusinessUserAccess;
class BusinessUserGroup;
class EntityUserGroup;
class HYXBusinessLogic;
class HYXDataMapper;
class HYXEntity;

// The application layer of the installation: configuration, history, running
// numbers, users, groups, modules and grants. Also holds the permission
// operations every layer uses for its own modules, and the check whether a
// database needs the update.
class AppInstaller : public HYXInstaller
{
    Q_OBJECT

public:
    // Creates the registries it draws from, so that the run on a worker
    // thread finds them built.
    explicit AppInstaller(QObject *parent = nullptr);
    ~AppInstaller() override;

    QString getLocale() const { return m_locale; }
    void setLocale(const QString &locale) { m_locale = locale; }
    // Empty values mean "admin" and the default password.
    void setAdminUsername(const QString &username) { m_adminUsername = username; }
    void setAdminPassword(const QString &password) { m_adminPassword = password; }

    // Whether the stored "app_version" is older than this program's version.
    bool needsUpdate();

    // The seeded users' password when none is given: the environment
    // variable KOVAR_DEFAULT_USER_PASSWORD, or "K!ndle42" when it is unset
    // or empty.
    static QString defaultPassword();

    void installBusiness(HYXBusinessLogic *business);
    void grantAll(HYXBusinessLogic *business);
    void updatePermissions(HYXBusinessLogic *business);

protected:
    void addMappers() override;
    void insertInitialData() override;
    void registerPermissions() override;
    // The stored "app_version".
    double installedVersion() override;

    // Logs and adds each mapper of one layer, in its order.
    void addLayerMappers(const QList<HYXDataMapper *> &mappers, const QString &logPrefix);
    // Installs (fresh installation) or completes (update) the modules of one layer.
    void registerLayer(const QList<HYXBusinessLogic *> &businesses, const QString &logPrefix);
    // Runs the seeds of one layer, lowest place first; a failed insert becomes
    // one status line.
    void insertSeeds(const InstallSeeds::Seeds &seeds);
    // Inserts through the business object; a failure becomes one status line.
    bool insertReported(HYXBusinessLogic *business, HYXEntity *entity);
    void reportErrors(HYXBusinessLogic *business);

    BusinessUserGroup *m_userGroupBusiness = nullptr;
    BusinessUser *m_userBusiness = nullptr;
    BusinessPermission *m_permissionBusiness = nullptr;
    BusinessUserAccess *m_userAccessBusiness = nullptr;
    BusinessConfiguration *m_configurationBusiness = nullptr;

private:
    void insertGroups();
    void insertUsers();
    // Grants ALL of every permission the business declares to the group;
    // values without a stored permission are skipped.
    void grantAllTo(HYXBusinessLogic *business, EntityUserGroup *group, bool reportFailures);

    std::unique_ptr<EntityUserGroup> m_adminGroup;
    std::unique_ptr<EntityUserGroup> m_operatorGroup;
    std::unique_ptr<EntityUserGroup> m_cashierGroup;
    QString m_locale;
    QString m_adminUsername;
    QString m_adminPassword;
};

#endif
