#include "posinstaller.h"

#include "appbusinessregistry.h"
#include "businesskey.h"
#include "entitykey.h"
#include "installmode.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"

#include <QLatin1Char>

PosInstaller::PosInstaller(QObject *parent)
    : AppInstaller(parent)
{
    PosMapperRegistry::instance();
    PosBusinessRegistry::instance();
    m_keyTableBusiness = AppBusinessRegistry::instance()->getKeyTable();
}

void PosInstaller::addMappers()
{
    AppInstaller::addMappers();
    addLayerMappers(PosMapperRegistry::instance()->getAll(), tr("installing: "));
}

void PosInstaller::registerPermissions()
{
    AppInstaller::registerPermissions();
    registerLayer(PosBusinessRegistry::instance()->getAll(), tr("installing: "));
}

void PosInstaller::insertInitialData()
{
    AppInstaller::insertInitialData();
    if (getMode() == InstallMode::Update) {
        // What the modules added since the database was installed.
        insertSeeds(InstallSeeds::onUpdate(InstallSeeds::Pos));
        return;
    }
    if (getMode() != InstallMode::Fresh)
        return;
    setStatus(tr("POS Data"));
    // The running numbers belong to modules still to come; until they
    // contribute them, the installer seeds them at their place.
    InstallSeeds::Seeds seeds = InstallSeeds::of(InstallSeeds::Pos);
    seeds.add(QStringLiteral("running numbers"), 70, [this](const InstallSeeds::Report &) { insertKeys(); });
    insertSeeds(seeds);
}

void PosInstaller::insertKeys()
{
    insertKey(QStringLiteral("KK"), tr("Cash Flow Key"));
    insertKey(QStringLiteral("TR"), tr("Accounting Transaction Key"));
}

void PosInstaller::insertKey(const QString &keyName, const QString &description)
{
    RunningNumberSeed::ensure(keyName, description, [this](const QString &failure) { setStatus(failure); });
}
