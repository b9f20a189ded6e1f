/*
 * Sets up the database that the printed reports read, and stores printer configurations through
 * the business configuration object, as the program itself does. createTables builds the stored
 * tables through a database template and then logs the cashier in. storeCashier and storeKitchen
 * fill a row with the defaults they share in storeRow and insert it. setConfigValue reads an
 * existing row back, changes one named value and updates it.
 */
#include "printingfixture.h"

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "businessdataperusahaan.h"
#include "datamapperappconfig.h"
#include "datamapperdataperusahaan.h"
#include "datamapperimages.h"
#include "datamapperprintertype.h"
#include "entityconfigcashierprinter.h"
#include "entityconfigkitchenprinter.h"
#include "entitydataperusahaan.h"
#include "posmapperregistry.h"
#include "printingmodule.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <memory>

namespace PrintingFixture {

namespace {

BusinessConfiguration *configuration()
{
    // The configuration is fetched from the registry on each call, so every store goes through the
    // one the registry holds at that moment.
    return AppBusinessRegistry::instance()->getConfiguration();
}

bool storeRow(EntityConfigPrinter *row, const QString &key, const QString &printerName, const QString &width,
              const QString &printerType)
{
    // These are the fields both kinds of printer row share; copies, blank lines and cutter are
    // fixed so that a report prints one plain copy.
    row->setKey(key);
    row->setPrinterName(printerName);
    row->setPrinterType(printerType);
    row->setColumnPaper(width);
    row->setNoOfCopy(QStringLiteral("1"));
    row->setNoOfBlankLines(QStringLiteral("0"));
    row->setAutoCutter(QStringLiteral("No"));
    // The result is true only when the configuration stored the row.
    return configuration()->insert(row);
}

}

void registerModules()
{
    SalesFixture::registerModules();
    registerPrintingModule();
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
}

namespace {

// The tables and rows of createTables, without its log-in.
bool createStoredTables()
{
    PosMapperRegistry *pos = PosMapperRegistry::instance();
    // A failed createTables becomes group -1, so the single check below covers both failures.
    const int group = SecurityFixture::createTables() ? SecurityFixture::group(QStringLiteral("Cashiers")) : -1;
    if (group < 0 || SecurityFixture::user(QStringLiteral("kasir"), QStringLiteral("rahasia"), group) < 0)
        return false;
    // Each table is created at version 1, and the first failure stops the chain.
    if (!SalesFixture::createTables() || !AppMapperRegistry::instance()->getAppConfig()->createTable(1)
        || !pos->getPrinterType()->createTable(1) || !pos->getImages()->createTable(1)
        || !pos->getDataPerusahaan()->createTable(1))
        return false;
    // These two printer types are the ones named by the printerType values that storeCashier and
    // storeKitchen pass.
    if (!TestDatabase::exec(
            QStringLiteral("insert into printer_type (printer_type, cash_drawer_cmd, cut_papper_cmd, version) values "
                           "('ESC/POS', '27#112#0#25#250', '29#V#66#0', 1), ('Star', '7', '27#100#3', 1)")))
        return false;
    // This is the company profile that the reports print.
    EntityDataPerusahaan company;
    company.setNamaPerusahaan(QStringLiteral("Warung Kovar"));
    company.setAlamat(QStringLiteral("Jl. Mawar 1"));
    company.setTelp(QStringLiteral("0361-555"));
    return pos->getDataPerusahaan()->insert(&company);
}

}

bool createTables()
{
    // createStoredTables is handed to TestDatabase::fromTemplate as the builder; the log-in runs
    // afterwards and only when the tables succeeded.
    return TestDatabase::fromTemplate(QStringLiteral("printing"), createStoredTables)
        && SecurityFixture::logIn(QStringLiteral("kasir"), QStringLiteral("rahasia"));
}

bool storeCashier(const QString &printerName)
{
    EntityConfigCashierPrinter row;
    row.setNotes(QStringLiteral("Thank you"));
    // The cashier row gets width 40 and type ESC/POS, unlike the kitchen rows.
    return storeRow(&row, EntityConfigCashierPrinter::Key, printerName, QStringLiteral("40"),
                    QStringLiteral("ESC/POS"));
}

bool storeKitchen(const QString &keySuffix, const QString &printerName, const QString &kodeJenisItem,
                  const QString &autoPrint)
{
    EntityConfigKitchenPrinter row;
    // The suffix is both the kitchen name and, after KeyPrefix, the key, so each kitchen gets its
    // own row; for example, the suffix "Bar" stores under KeyPrefix + "Bar".
    row.setKitchenName(keySuffix);
    row.setKodeJenisItem(kodeJenisItem);
    row.setAutoPrint(autoPrint);
    return storeRow(&row, EntityConfigKitchenPrinter::KeyPrefix + keySuffix, printerName, QStringLiteral("32"),
                    QStringLiteral("Star"));
}

bool setConfigValue(const QString &key, const QString &name, const QString &value)
{
    // The unique_ptr takes ownership of the row getConfig returns and frees it when the function
    // returns; a key with no row gives false.
    const std::unique_ptr<EntityAppConfig> row(configuration()->getConfig(key));
    if (!row)
        return false;
    row->setNamedValue(name, value);
    // Only the named value changes; the rest of the row is written back as it was read.
    return configuration()->update(row.get());
}

}
