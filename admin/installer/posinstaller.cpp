/*
 * Adds the point-of-sale layer on top of the application installer. Each hook runs the base
 * layer's first and then this layer's mappers, permissions and seed rows.
 */
#include "posinstaller.h"

#include "appbusinessregistry.h"
#include "businesskey.h"
#include "entitykey.h"
#include "installmode.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"

#include <QLatin1Char>

PosInstaller::PosInstaller(QObject *parent)
    : AppInstaller(parent)
{
    PosMapperRegistry::instance();
    PosBusinessRegistry::instance();
    // Taken from the application registry, not the POS one, and kept for subclasses.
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
    // A mode other than Fresh or Update inserts no POS seeds, although the base layer's initial
    // data has already run.
    if (getMode() != InstallMode::Fresh)
        return;
    setStatus(tr("POS Data"));
    insertSeeds(InstallSeeds::of(InstallSeeds::Pos));
}
