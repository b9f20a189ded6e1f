/*
 * Fills the AdminServices hooks with lambdas that build the installer and run the setup, update,
 * backup and clear-transactions dialogs. Each hook creates its object only when it is called.
 */
#include "adminmodule.h"

#include "adminservices.h"
#include "appcontext.h"
#include "appdbupdaterwizard.h"
#include "appinstallerwizard.h"
#include "dialogbackupdb.h"
#include "dialogcleartransactions.h"
#include "kovarinstaller.h"

void registerAdminModule()
{
    AdminServices::newInstaller = [](int mode, const QString &locale) -> QObject * {
        // The caller gets a new parentless installer set to the given mode, locale and the app's
        // logger.
        auto installer = new KovarInstaller;
        installer->setMode(mode);
        installer->setLocale(locale);
        installer->setLogger(AppContext::instance()->getLogger());
        return installer;
    };
    // This hook and needsUpdate each read a temporary installer made for the call.
    AdminServices::installerVersion = [] { return KovarInstaller().getVersion(); };
    AdminServices::needsUpdate = [] { return KovarInstaller().needsUpdate(); };
    AdminServices::runInstallerWizard = [](QWidget *parent, QString *administrator) {
        AppInstallerWizard wizard(parent);
        const int result = wizard.exec();
        // administrator may be null when the caller does not want the name.
        if (administrator)
            *administrator = wizard.installedAdministrator();
        return result;
    };
    AdminServices::runUpdaterWizard = [](QWidget *parent) {
        AppDBUpdaterWizard wizard(parent);
        wizard.exec();
    };
    AdminServices::runDatabaseManagement = [](QWidget *parent, const std::function<void()> &onUpdateDBConf) {
        DialogBackupDB dialog(parent);
        // The callback is copied into the connection and called only when it is non-empty.
        QObject::connect(&dialog, &DialogBackupDB::onUpdateDBConf, &dialog, [onUpdateDBConf] {
            if (onUpdateDBConf)
                onUpdateDBConf();
        });
        dialog.exec();
    };
    AdminServices::runClearTransactions = [](QWidget *parent) {
        DialogClearTransactions dialog(parent);
        dialog.exec();
    };
}
