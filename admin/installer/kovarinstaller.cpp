/*
 * Extends the point-of-sale installer with the restaurant layer. Each hook first runs the base
 * layer's and then adds this layer's mappers, permissions or seed rows. A fresh run writes the
 * app_version row among its seeds. An update adds the seeds that are new since installation and
 * then overwrites that row with the program's version, unless a table of the run failed.
 */
#include "kovarinstaller.h"

#include "businessconfiguration.h"
#include "entityappconfig.h"
#include "installmode.h"
#include "installseeds.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"

namespace {

const QString VersionKey = QStringLiteral("app_version");

}

KovarInstaller::KovarInstaller(QObject *parent)
    : PosInstaller(parent)
{
    // versionText turns this into the stored app_version text, e.g. 1.1 becomes "1.1".
    setVersion(1.1);
    // Both registries are touched here so they exist before addMappers and registerPermissions ask
    // them for their lists.
    KovarMapperRegistry::instance();
    KovarBusinessRegistry::instance();
}

void KovarInstaller::addMappers()
{
    PosInstaller::addMappers();
    addLayerMappers(KovarMapperRegistry::instance()->getAll(), tr("installing: "));
}

void KovarInstaller::registerPermissions()
{
    PosInstaller::registerPermissions();
    registerLayer(KovarBusinessRegistry::instance()->getAll(), tr("installing: "));
}

void KovarInstaller::insertInitialData()
{
    PosInstaller::insertInitialData();
    if (getMode() == InstallMode::Fresh)
        insertFreshData();
    else if (getMode() == InstallMode::Update) {
        // What the modules added since the database was installed.
        insertSeeds(InstallSeeds::onUpdate(InstallSeeds::Kovar));
        raiseStoredVersion();
    }
}

void KovarInstaller::insertFreshData()
{
    setStatus(tr("Kovar Data"));
    // The version row is the installer's own; the rest the modules add.
    InstallSeeds::Seeds seeds = InstallSeeds::of(InstallSeeds::Kovar);
    // The version row joins the module seeds as one more entry named "version"; its callback
    // ignores the report it gets.
    seeds.add(QStringLiteral("version"), 10, [this](const InstallSeeds::Report &) { insertVersionRow(); });
    insertSeeds(seeds);
}

void KovarInstaller::insertVersionRow()
{
    EntityAppConfig row;
    row.setKey(VersionKey);
    row.setValue(versionText());
    insertReported(m_configurationBusiness, &row);
}

void KovarInstaller::raiseStoredVersion()
{
    // A database whose tables were not all brought up to date must keep
    // asking for the update.
    if (hasTableErrors()) {
        setStatus(tr("%1 stays at its stored value: some tables could not be updated").arg(VersionKey));
        return;
    }
    EntityAppConfig *row = m_configurationBusiness->getConfig(VersionKey);
    // A missing row with no business error leaves the database unchanged and reports nothing.
    if (!row) {
        if (m_configurationBusiness->hasErrors())
            reportErrors(m_configurationBusiness);
        return;
    }
    row->setValue(versionText());
    if (!m_configurationBusiness->update(row))
        reportErrors(m_configurationBusiness);
}

QString KovarInstaller::versionText() const
{
    return QString::number(getVersion());
}
