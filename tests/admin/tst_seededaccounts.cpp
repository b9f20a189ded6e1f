/*
 * Checks the rows a fresh installation seeds for the Bank and Company Profile modules, and that an
 * update leaves them alone. Each test function starts from a database made in init and dropped in
 * cleanup, which also resets the user, the locale and cached entities, so every function installs
 * on its own. freshInstallation reads the rows through SQL, defaultAccountsAreFound reaches the
 * same accounts through BusinessBank's getters, and updateAddsNothing deletes one account before
 * updating to see that it is not restored.
 */
#include "installmode.h"
#include "appcontext.h"
#include "businessbank.h"
#include "businessdataperusahaan.h"
#include "entitybank.h"
#include "entitydataperusahaan.h"
#include "installerfixture.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

#include <functional>
#include <memory>

// A fresh installation seeds the company profile and the fixed default
// accounts that the forms look up by code; an update seeds nothing.
class TestSeededAccounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallation();
    void defaultAccountsAreFound();
    void updateAddsNothing();
};

void TestSeededAccounts::initTestCase()
{
    // Only the security and master-data modules are registered, once for all functions.
    registerSecurityModule();
    registerMasterdataModule();
}

void TestSeededAccounts::init()
{
    // Each test function starts from an empty database, which the installs below need.
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededAccounts::cleanup()
{
    // Resets what a function may have left in the shared AppContext before its database is
    // dropped.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSeededAccounts::freshInstallation()
{
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);

    // Each active bank row as kode=nama=account_type in id order, so both the eight accounts and
    // their insertion order are fixed; the account types are compared as the stored numbers.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(kode || '=' || nama || '=' || account_type, ',' "
                                                 "order by id) from bank where active"))
                 .toString(),
             QStringLiteral("1010=Cash on Hand=1,1020=Checking Account=1,5000=Cost of Sales=9,1200=Inventory=8,"
                            "2000=Accounts Payable=2,1100=Account Receivable=3,"
                            "6650=Commissions and Fees Expense=5,4050=Sales of Materials=4"));
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from data_perusahaan where "
                                                    "nama_perusahaan = 'VelkApp' and alamat <> '' and phone <> ''")),
             1);
    // The fresh installation adds no images.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from images")), 0);
    // Their modules are installed with every permission granted to the administrators.
    QCOMPARE(InstallerFixture::count(
                 QStringLiteral("select count(*) from access a join permissions p on p.id = a.permission_id "
                                "join business b on b.id = p.business_id where b.name in ('Bank', 'Company Profile')")),
             4);
    // None of the status lines that statusesAt picks from the install output for 50 may mention
    // bank or perusahaan; a failing line is printed.
    for (const QString &status : InstallerFixture::statusesAt(lines, 50))
        QVERIFY2(!status.contains(QStringLiteral("bank")) && !status.contains(QStringLiteral("perusahaan")),
                 qPrintable(status));
}

void TestSeededAccounts::defaultAccountsAreFound()
{
    InstallerFixture::install(InstallMode::Fresh);
    BusinessBank *business = PosBusinessRegistry::instance()->getBank();
    // One getter per seeded account, eight in all; each lambda captures the business pointer by
    // value.
    const QList<std::function<EntityBank *()>> getters = {[business]() { return business->getSalesAccount(); },
                                                          [business]() { return business->getInventoryAccount(); },
                                                          [business]() { return business->getCostOfSales(); },
                                                          [business]() { return business->getAccountsPayable(); },
                                                          [business]() { return business->getCheckingAccount(); },
                                                          [business]() { return business->getCashOnHand(); },
                                                          [business]() { return business->getAccountReceivable(); },
                                                          [business]() { return business->getCommissionExpense(); }};
    for (const auto &getter : getters) {
        // Each returned account is owned here and deleted at the end of its iteration.
        std::unique_ptr<EntityBank> account(getter());
        QVERIFY(account);
    }
    // Checked after all eight lookups, so an error recorded by any one of them fails the test.
    QVERIFY(!business->hasErrors());
    std::unique_ptr<EntityDataPerusahaan> profile(PosBusinessRegistry::instance()->getCompanyProfile()->getData());
    QVERIFY(profile);
    QCOMPARE(profile->getNamaPerusahaan(), QStringLiteral("VelkApp"));
}

void TestSeededAccounts::updateAddsNothing()
{
    InstallerFixture::install(InstallMode::Fresh);
    // Leaves seven of the eight seeded accounts; an update that seeded the accounts again would
    // bring the count back to eight.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from bank where kode = '1100'")));
    InstallerFixture::install(InstallMode::Update);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from bank")), 7);
    // The single profile row is not duplicated by the update either.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from data_perusahaan")), 1);
}

QTEST_MAIN(TestSeededAccounts)
#include "tst_seededaccounts.moc"
