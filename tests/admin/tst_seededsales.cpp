/*
 * Checks the data seeded for the Sales module: twelve permissions keyed 0 to 11, all twelve
 * granted to admin with grant_type 2, five sales tables and five running-number keys. Two update
 * tests start from a fresh install, remove or change part of that data, and show that an update
 * restores what was removed while keeping numbers already drawn. Only the security, master data,
 * inventory and sales modules are registered, and each row gets its own database through init and
 * cleanup.
 */
#include "appcontext.h"
#include "installerfixture.h"
#include "installmode.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

namespace {

// Joins every Sales permission as key=name in permission_key order, so one comparison checks each
// key and its name together.
const QString kSalesPermissions =
    QStringLiteral("select string_agg(p.permission_key || '=' || p.permission_name, ',' order by p.permission_key) "
                   "from permissions p join business b on b.id = p.business_id where b.name = 'Sales'");
// Admin grants of type 2 on Sales permissions: 12 when all are granted, and 9 once keys 9 to 11
// are removed.
const QString kAdminGrants =
    QStringLiteral("select count(*) from access a join permissions p on p.id = a.permission_id "
                   "join business b on b.id = p.business_id join user_group g on g.id = a.group_id "
                   "where b.name = 'Sales' and g.name = 'admin' and a.grant_type = 2");
const QString kSalesKeys = QStringLiteral(
    "select string_agg(key_name || ' ' || format || ' ' || next_id || ' ' || description, ', ' order by key_name) "
    "from keytable where key_name in ('TRD', 'TRF', 'TRP', 'PIU', 'KAG')");

// Builds the expected key text for one next_id, which is 1 after seeding or 7 when kept. The keys
// are listed as KAG, PIU, TRD, TRF, TRP to match the query's order by key_name.
QString salesKeys(int nextId)
{
    return QStringLiteral("KAG 'KAG'MMyy %1 Agent Commission Key, PIU 'PIU'MMyy %1 Credit Key, "
                          "TRD 'TRD'MMyy %1 Dine Invoice Key, TRF 'TRF'MMyy %1 Fast Food Invoice Key, "
                          "TRP 'TRP'MMyy %1 Take Away Food Invoice Key")
        .arg(nextId);
}

}

// The sales module's permissions and running numbers are installed with the
// module, every permission granted to the administrators; an update brings
// back what is missing.
class TestSeededSales : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallation();
    void updateAddsMissingPermissions();
    void updateAddsMissingRunningNumbers_data();
    void updateAddsMissingRunningNumbers();
};

void TestSeededSales::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerSalesModule();
}

void TestSeededSales::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededSales::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    // AppContext is reset before the drop, so state from one row does not reach the next.
    TestDatabase::dropCurrent();
}

void TestSeededSales::freshInstallation()
{
    InstallerFixture::install(InstallMode::Fresh);
    // A count of 1 rules out a second Sales row that the permissions could be spread across.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from business where name = 'Sales'")), 1);
    QCOMPARE(TestDatabase::scalar(kSalesPermissions).toString(),
             QStringLiteral("0=Add New Order,1=Edit an Order,2=Delete an Order,3=Save an Invoice,"
                            "4=Set Kitchen Status,5=Pay for an Accounts Receivable,6=Update an Accounts Receivable,"
                            "7=Pay for Agent Commission,8=Update Agent Commission Payment,9=Delete a Sales Order,"
                            "10=Delete Accounts Receivable,11=Delete Agent Commission Payment"));
    QCOMPARE(InstallerFixture::count(kAdminGrants), 12);
    // The sales tables are there, below the restaurant tables they refer to.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from pg_tables where tablename in "
                                                    "('invoice', 'invoice_detail', 'makan_ditempat', "
                                                    "'makan_ditempat_detail', 'invoice_makan_ditempat')")),
             5);
    // Every key starts at next_id 1 on a fresh install.
    QCOMPARE(TestDatabase::scalar(kSalesKeys).toString(), salesKeys(1));
}

void TestSeededSales::updateAddsMissingPermissions()
{
    InstallerFixture::install(InstallMode::Fresh);
    // Grants are deleted before their permissions. Removing keys 9, 10 and 11 drops the admin
    // grants from 12 to 9, which the next check confirms.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("delete from access where permission_id in (select p.id from permissions p join business b on "
                       "b.id = p.business_id where b.name = 'Sales' and p.permission_key >= 9)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from permissions where permission_key >= 9 and business_id = "
                                              "(select id from business where name = 'Sales')")));
    QCOMPARE(InstallerFixture::count(kAdminGrants), 9);
    InstallerFixture::install(InstallMode::Update);
    // The update must restore all three permissions together with their admin grants.
    QCOMPARE(InstallerFixture::count(kAdminGrants), 12);
    // Key 11 must be last again, so the restored rows carry their names as well as raising the
    // count.
    QVERIFY(TestDatabase::scalar(kSalesPermissions)
                .toString()
                .endsWith(QStringLiteral("11=Delete Agent Commission Payment")));
}

void TestSeededSales::updateAddsMissingRunningNumbers_data()
{
    QTest::addColumn<bool>("keysSeeded");
    QTest::addColumn<int>("nextId");

    // The version before seeded them from the installer: they stay as drawn.
    QTest::newRow("numbers kept") << true << 7;
    QTest::newRow("numbers missing") << false << 1;
}

void TestSeededSales::updateAddsMissingRunningNumbers()
{
    QFETCH(bool, keysSeeded);
    QFETCH(int, nextId);

    InstallerFixture::install(InstallMode::Fresh);
    // keysSeeded sets next_id to 7 to stand for numbers already drawn; otherwise the keys are
    // deleted so that the update must create them at 1.
    const QString keys = QStringLiteral("key_name in ('TRD', 'TRF', 'TRP', 'PIU', 'KAG')");
    if (keysSeeded)
        QVERIFY(TestDatabase::exec(QStringLiteral("update keytable set next_id = 7 where ") + keys));
    else
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from keytable where ") + keys));
    // app_version 1.0 marks the database as older; the update raises it to 1.1.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));

    InstallerFixture::install(InstallMode::Update);
    // salesKeys(7) expects the drawn numbers to be kept, and salesKeys(1) expects the deleted keys
    // to be recreated from the start.
    QCOMPARE(TestDatabase::scalar(kSalesKeys).toString(), salesKeys(nextId));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select appvalue from appconfig where appkey = 'app_version'"))
                 .toString(),
             QStringLiteral("1.1"));
}

QTEST_MAIN(TestSeededSales)
#include "tst_seededsales.moc"
