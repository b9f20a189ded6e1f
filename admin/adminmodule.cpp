#include "adminmodule.h"

#include "adminservices.h"
#include "appcontext.h"
#include "appdbupdaterwizard.h"
#include "appinstallerwizard.h"
#include "kovarinstaller.h"

void registerAdminModule()
{
    AdminServices::newInstaller = [](int mode, const QString &locale) -> QObject * {
        auto installer = new KovarInstaller;
        installer->setMode(mode);
        installer->setLocale(locale);
        installer->setLogger(AppContext::instance()->getLogger());
        return installer;
    };
    AdminServices::installerVersion = [] { return KovarInstaller().getVersion(); };
    AdminServices::needsUpdate = [] { return KovarInstaller().needsUpdate(); };
    AdminServices::runInstallerWizard = [](QWidget *parent) {
        AppInstallerWizard wizard(parent);
        return wizard.exec();
    };
    AdminServices::runUpdaterWizard = [](QWidget *parent) {
        AppDBUpdaterWizard wizard(parent);
        wizard.exec();
    };
}
