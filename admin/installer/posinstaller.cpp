#include "posinstaller.h"

#include "appbusinessregistry.h"
#include "businessconfiguration.h"
#include "businesskey.h"
#include "entityappconfig.h"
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
    if (getMode() != InstallMode::Fresh)
        return;
    setStatus(tr("POS Data"));
    // The running numbers and the cashier printer belong to modules still to
    // come; until they contribute them, the installer seeds them at their places.
    InstallSeeds::Seeds seeds = InstallSeeds::of(InstallSeeds::Pos);
    seeds.add(QStringLiteral("running numbers"), 70, [this](const InstallSeeds::Report &) { insertKeys(); });
    seeds.add(QStringLiteral("cashier printer"), 100, [this](const InstallSeeds::Report &) {
        m_printerTypeName = QStringLiteral("GENERIC-ESC-POS");
        insertCashierPrinter();
    });
    insertSeeds(seeds);
}

void PosInstaller::insertKeys()
{
    insertKey(QStringLiteral("PO"), tr("Purchase Order Key"));
    insertKey(QStringLiteral("NB"), tr("Purchases Key"));
    insertKey(QStringLiteral("NR"), tr("Credit Note Key"));
    insertKey(QStringLiteral("TPH"), tr("Payment Key"));
    insertKey(QStringLiteral("KK"), tr("Cash Flow Key"));
    insertKey(QStringLiteral("TR"), tr("Accounting Transaction Key"));
}

void PosInstaller::insertKey(const QString &keyName, const QString &description)
{
    EntityKey key;
    key.setKeyName(keyName);
    // Quoted, the key is a literal of the date pattern: "PO0316..." rather
    // than letters read as date fields.
    key.setFormat(QLatin1Char('\'') + keyName + QLatin1Char('\'') + QStringLiteral("MMyy"));
    key.setDescription(description);
    insertReported(m_keyTableBusiness, &key);
}

void PosInstaller::insertCashierPrinter()
{
    EntityAppConfig config;
    config.setKey(QStringLiteral("cashier_printer"));
    config.setIsStoredAsJSON(true);
    config.setNamedValue(QStringLiteral("auto_cutter"), QStringLiteral("No"));
    config.setNamedValue(QStringLiteral("format"), receiptTemplate());
    config.setNamedValue(QStringLiteral("notes"), tr("Thank You"));
    config.setNamedValue(QStringLiteral("no_of_copy"), QStringLiteral("1"));
    config.setNamedValue(QStringLiteral("column_paper"), QStringLiteral("40"));
    config.setNamedValue(QStringLiteral("no_of_blank_lines"), QStringLiteral("4"));
    config.setNamedValue(QStringLiteral("printer_name"), QStringLiteral("GenericDotMatrix"));
    config.setNamedValue(QStringLiteral("printer_type"), getPrinterTypeName());
    insertReported(m_configurationBusiness, &config);
}

QString PosInstaller::receiptTemplate()
{
    const QString separator(40, QLatin1Char('-'));
    const QStringList lines = {QStringLiteral("{company_name}"),
                               QStringLiteral("{company_address}"),
                               QString(),
                               QStringLiteral("No. : {trans_no} Cashier : {operator}"),
                               QStringLiteral("Table: {table}    Guest : {guest}"),
                               QStringLiteral("Member : {memberno}"),
                               separator,
                               QStringLiteral("{items}"),
                               separator,
                               QStringLiteral("Sub total : {subtotal}"),
                               QStringLiteral("Tax : {tax}"),
                               QStringLiteral("Discount : {disc_amount}"),
                               QStringLiteral("Member Cashier : {member_disc_amount}"),
                               QStringLiteral("Deposit : {deposit}"),
                               QStringLiteral("Service : {service}"),
                               QStringLiteral("Due : {due}"),
                               QStringLiteral("Charge : {charge}"),
                               separator,
                               QStringLiteral("Grand Total: {grand_total}"),
                               QStringLiteral("Amount Paid : {amount_paid}"),
                               QStringLiteral("Credit Amount : {credit_amount}"),
                               QStringLiteral("Change : {change}"),
                               separator,
                               QStringLiteral("{print_time}"),
                               QStringLiteral("{note}")};
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
