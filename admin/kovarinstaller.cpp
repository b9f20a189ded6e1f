/*
 * Extends PosInstaller with this program's mappers, permissions and starting data. Each override
 * first runs the base step and then its own. addMappers and registerPermissions add the layer from
 * the Kovar registries. insertInitialData seeds a fresh installation with a version row, invoice
 * keys, two tables, an agent and a kitchen printer, or raises the stored version on an update.
 */
#include "kovarinstaller.h"

#include "businessagent.h"
#include "businessconfiguration.h"
#include "businessmeja.h"
#include "entityagent.h"
#include "entityappconfig.h"
#include "entitymeja.h"
#include "installmode.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "posbusinessregistry.h"

namespace {

const QString VersionKey = QStringLiteral("app_version");

}

KovarInstaller::KovarInstaller(QObject *parent)
    : PosInstaller(parent)
{
    // versionText later turns this number into the text stored under app_version.
    setVersion(1.1);
    // Calling instance() here makes sure both registries exist when the installer is built, before
    // it moves to its worker thread.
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
    // Other modes add nothing beyond the base step.
    if (getMode() == InstallMode::Fresh)
        insertFreshData();
    else if (getMode() == InstallMode::Update)
        raiseStoredVersion();
}

void KovarInstaller::insertFreshData()
{
    setStatus(tr("Kovar Data"));
    insertVersionRow();
    insertKey(QStringLiteral("TRD"), tr("Dine Invoice Key"));
    insertKey(QStringLiteral("TRF"), tr("Fast Food Invoice Key"));
    insertKey(QStringLiteral("TRP"), tr("Take Away Food Invoice Key"));
    insertKey(QStringLiteral("PIU"), tr("Credit Key"));
    insertKey(QStringLiteral("KAG"), tr("Agent Commission Key"));
    insertTable(QStringLiteral("m1"), tr("Table 1"));
    insertTable(QStringLiteral("m2"), tr("Table 2"));
    insertAgent();
    insertKitchenPrinter();
}

void KovarInstaller::insertVersionRow()
{
    EntityAppConfig row;
    row.setKey(VersionKey);
    row.setValue(versionText());
    insertReported(m_configurationBusiness, &row);
}

void KovarInstaller::insertTable(const QString &kode, const QString &nama)
{
    // Without the master-data module there are no restaurant tables to seed.
    BusinessMeja *business = KovarBusinessRegistry::instance()->getTable();
    if (!business)
        return;
    EntityMeja table;
    table.setKode(kode);
    table.setNama(nama);
    insertReported(business, &table);
}

void KovarInstaller::insertAgent()
{
    // Without the master-data module there is no agent to seed.
    BusinessAgent *business = PosBusinessRegistry::instance()->getAgent();
    if (!business)
        return;
    EntityAgent agent;
    agent.setKode(QStringLiteral("agent1"));
    agent.setNama(QStringLiteral("Made Wirawan"));
    agent.setTelp(QStringLiteral("0361 555 0121"));
    agent.setAlamat(QStringLiteral("Ubud"));
    agent.setEmail(QStringLiteral("agent1@example.com"));
    insertReported(business, &agent);
}

void KovarInstaller::insertKitchenPrinter()
{
    EntityAppConfig config;
    config.setKey(QStringLiteral("kitchen_printer_1"));
    // The named values below are stored together as one JSON record under the kitchen_printer_1
    // key.
    config.setIsStoredAsJSON(true);
    config.setNamedValue(QStringLiteral("kitchen_name"), tr("Kitchen 1"));
    config.setNamedValue(QStringLiteral("auto_cutter"), QStringLiteral("No"));
    config.setNamedValue(QStringLiteral("notes"), tr("Thanks"));
    config.setNamedValue(QStringLiteral("no_of_copy"), QStringLiteral("1"));
    config.setNamedValue(QStringLiteral("column_paper"), QStringLiteral("40"));
    config.setNamedValue(QStringLiteral("no_of_blank_lines"), QStringLiteral("4"));
    config.setNamedValue(QStringLiteral("printer_name"), QStringLiteral("GenericDotMatrix"));
    config.setNamedValue(QStringLiteral("printer_type"), getPrinterTypeName());
    config.setNamedValue(QStringLiteral("auto_print"), QStringLiteral("Yes"));
    insertReported(m_configurationBusiness, &config);
}

void KovarInstaller::raiseStoredVersion()
{
    // A database whose tables were not all brought up to date must keep
    // asking for the update.
    if (hasTableErrors()) {
        setStatus(tr("%1 stays at its stored value: some tables could not be updated").arg(VersionKey));
        return;
    }
    // An update of a database without the version row changes nothing, and it reports only the
    // errors the business recorded.
    EntityAppConfig *row = m_configurationBusiness->getConfig(VersionKey);
    if (!row) {
        if (m_configurationBusiness->hasErrors())
            reportErrors(m_configurationBusiness);
        return;
    }
    // Only the value changes, and a failed update is reported while the run goes on.
    row->setValue(versionText());
    if (!m_configurationBusiness->update(row))
        reportErrors(m_configurationBusiness);
}

QString KovarInstaller::versionText() const
{
    // For example, version 1.1 becomes "1.1".
    return QString::number(getVersion());
}
