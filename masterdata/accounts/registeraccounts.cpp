/*
 * Wires the chart of accounts into the application: the table's display word, the mapper and
 * business-logic factories, the list tab with its menu action, and a Pos seed step that files the
 * default accounts. The registry getters cast whatever is stored under "bank" and "Bank", so they
 * rely on these factories being the ones registered under those keys. The business factory fetches
 * its mapper from the mapper registry, so that mapper must already exist when the business object
 * is built.
 */
#include "masterdataparts.h"

#include "actionbindings.h"
#include "businessbank.h"
#include "datamapperbank.h"
#include "entitybank.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabbank.h"
#include "tabfactories.h"
#include "tablewords.h"

#include <QCoreApplication>

DataMapperBank *PosMapperRegistry::getBank() const
{
    return static_cast<DataMapperBank *>(get(QStringLiteral("bank")));
}

BusinessBank *PosBusinessRegistry::getBank() const
{
    return static_cast<BusinessBank *>(get(QStringLiteral("Bank")));
}

namespace {

// The fixed default accounts that the forms look up by code.
void insertAccounts(const InstallSeeds::Report &report)
{
    // Rows are inserted one at a time. A failed insert is reported and the loop carries on, so one
    // rejected row does not stop the rest.
    BusinessBank *business = PosBusinessRegistry::instance()->getBank();
    struct Row
    {
        const char *kode;
        const char *nama;
        int type;
    };
    // Names are only marked for translation here. Each is translated as its row is inserted, so
    // the stored name is in the language active during install.
    static const Row rows[] = {{"1010", QT_TRANSLATE_NOOP("AppInstaller", "Cash on Hand"), 1},
                               {"1020", QT_TRANSLATE_NOOP("AppInstaller", "Checking Account"), 1},
                               {"5000", QT_TRANSLATE_NOOP("AppInstaller", "Cost of Sales"), 9},
                               {"1200", QT_TRANSLATE_NOOP("AppInstaller", "Inventory"), 8},
                               {"2000", QT_TRANSLATE_NOOP("AppInstaller", "Accounts Payable"), 2},
                               {"1100", QT_TRANSLATE_NOOP("AppInstaller", "Account Receivable"), 3},
                               {"6650", QT_TRANSLATE_NOOP("AppInstaller", "Commissions and Fees Expense"), 5},
                               {"4050", QT_TRANSLATE_NOOP("AppInstaller", "Sales of Materials"), 4}};
    for (const Row &row : rows) {
        EntityBank account;
        account.setKode(QLatin1String(row.kode));
        account.setNama(QCoreApplication::translate("AppInstaller", row.nama));
        account.setAccountType(row.type);
        if (!business->insert(&account))
            report(business->errorString());
    }
}

}

void registerAccounts()
{
    TableWords::add(QStringLiteral("bank"), QT_TRANSLATE_NOOP("TableWords", "Chart of accounts"));
    PosMapperRegistry::addFactory(QStringLiteral("bank"), 30,
                                  [](HYXMapperRegistry *r) { return new DataMapperBank(r); });
    PosBusinessRegistry::addFactory(QStringLiteral("Bank"), 20, [](HYXBusinessRegistry *r) {
        return new BusinessBank(r, PosMapperRegistry::instance()->getBank());
    });
    TabFactories::add(QStringLiteral("TabBank"), &newTabInstance<TabBank>);
    ActionBindings::bindTab(QStringLiteral("actionBank"), QStringLiteral("TabBank"));
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("accounts"), 20, &insertAccounts);
}
