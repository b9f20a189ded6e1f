/*
 * Seeds the printer rows of a fresh installation. Printer types are inserted through
 * BusinessPrinterType. The cashier and kitchen configurations are application configuration rows
 * inserted through BusinessConfiguration, one under a fixed key and one under a key prefix. Each
 * failed insert goes to the report callback, and seeding carries on. Both configurations name
 * defaultPrinterType, which is why the printer type seed is registered ahead of them.
 */
#include "printerseeds.h"

#include "appbusinessregistry.h"
#include "businessconfiguration.h"
#include "businessprintertype.h"
#include "entityconfigcashierprinter.h"
#include "entityconfigkitchenprinter.h"
#include "entityprintertype.h"
#include "posbusinessregistry.h"
#include "printervalues.h"

#include <QCoreApplication>
#include <QLatin1Char>
#include <QStringList>

namespace PrinterSeeds {

namespace {

// What every seeded printer starts with: one copy on 40 columns, four blank
// lines to tear off, no cutter, the generic type.
void setCommonValues(EntityConfigPrinter *config)
{
    config->setAutoCutter(PrinterValues::No);
    config->setNoOfCopy(QStringLiteral("1"));
    config->setColumnPaper(QStringLiteral("40"));
    config->setNoOfBlankLines(QStringLiteral("4"));
    // This is only a queue name; PrinterFields::show adds it to the printer list when the print
    // server does not offer it.
    config->setPrinterName(QStringLiteral("GenericDotMatrix"));
    // This must be one of the names that insertPrinterTypes inserts, or the printer forms find no
    // type to select.
    config->setPrinterType(defaultPrinterType());
}

void insertConfig(EntityAppConfig *config, const InstallSeeds::Report &report)
{
    BusinessConfiguration *business = AppBusinessRegistry::instance()->getConfiguration();
    // On failure the business object's error text is reported, and the caller's remaining seeds
    // still run.
    if (!business->insert(config))
        report(business->errorString());
}

}

QString defaultPrinterType()
{
    // This matches the last row of insertPrinterTypes, and the two must change together.
    return QStringLiteral("GENERIC-ESC-POS");
}

void insertPrinterTypes(const InstallSeeds::Report &report)
{
    BusinessPrinterType *business = PosBusinessRegistry::instance()->getPrinterType();
    // ESC/POS: ESC p opens the cash drawer; ESC m and GS V B cut the paper.
    static const char *const rows[][3] = {{"EPSON-TM-T88III", "27#112#0#25#250", "27#109"},
                                          {"EPSON-TM-U220", "27#112#0#25#250", "27#112#0#75#25"},
                                          {"GENERIC-ESC-POS", "27#112#0#60#120", "29#V#66#0"}};
    // Each row holds the type name, the cash drawer command and the cut command, and each row gets
    // a fresh entity.
    for (const auto &row : rows) {
        EntityPrinterType type;
        type.setPrinterType(QLatin1String(row[0]));
        type.setCashDrawerCmd(QLatin1String(row[1]));
        type.setCutPapperCmd(QLatin1String(row[2]));
        // A failed row, such as a name that already exists in the UNIQUE column, is reported and
        // the next row is still tried.
        if (!business->insert(&type))
            report(business->errorString());
    }
}

void insertCashierPrinter(const InstallSeeds::Report &report)
{
    EntityConfigCashierPrinter config;
    // The cashier printer has one fixed key, so there is a single cashier configuration.
    config.setKey(EntityConfigCashierPrinter::Key);
    setCommonValues(&config);
    // The template's separators are 40 characters wide, the same as the 40 columns set above.
    config.setFormat(receiptTemplate());
    // The text is translated when seeding runs, so the row stores it in the installer's language
    // at that moment.
    config.setNotes(QCoreApplication::translate("AppInstaller", "Thank You"));
    insertConfig(&config, report);
}

void insertKitchenPrinter(const InstallSeeds::Report &report)
{
    // No item-type codes: the kitchen receives every item type.
    EntityConfigKitchenPrinter config;
    // A kitchen key is the prefix plus a suffix; this first kitchen uses "1".
    config.setKey(EntityConfigKitchenPrinter::KeyPrefix + QLatin1Char('1'));
    setCommonValues(&config);
    config.setKitchenName(QCoreApplication::translate("AppInstaller", "Kitchen 1"));
    config.setNotes(QCoreApplication::translate("AppInstaller", "Thanks"));
    config.setAutoPrint(PrinterValues::Yes);
    insertConfig(&config, report);
}

QString receiptTemplate()
{
    // Forty dashes, the seeded paper width.
    const QString separator(40, QLatin1Char('-'));
    // The braced words are placeholders, and the empty string gives a blank line after the
    // address.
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

}
