#include "adminmodule.h"

#include "adminservices.h"
#include "appcontext.h"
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
}
