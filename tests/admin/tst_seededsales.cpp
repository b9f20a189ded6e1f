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

const QString kSalesPermissions =
    QStringLiteral("select string_agg(p.permission_key || '=' || p.permission_name, ',' order by p.permission_key) "
                   "from permissions p join business b on b.id = p.business_id where b.name = 'Sales'");
const QString kAdminGrants =
    QStringLiteral("select count(*) from access a join permissions p on p.id = a.permission_id "
                   "join business b on b.id = p.business_id join user_group g on g.id = a.group_id "
                   "where b.name = 'Sales' and g.name = 'admin' and a.grant_type = 2");

}

// The sales module's permissions are installed with the module, every one
// granted to the administrators; an update brings back what is missing.
class TestSeededSales : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallation();
    void updateAddsMissingPermissions();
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
    TestDatabase::dropCurrent();
}

void TestSeededSales::freshInstallation()
{
    InstallerFixture::install(InstallMode::Fresh);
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
}

void TestSeededSales::updateAddsMissingPermissions()
{
    InstallerFixture::install(InstallMode::Fresh);
    QVERIFY(TestDatabase::exec(
        QStringLiteral("delete from access where permission_id in (select p.id from permissions p join business b on "
                       "b.id = p.business_id where b.name = 'Sales' and p.permission_key >= 9)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from permissions where permission_key >= 9 and business_id = "
                                              "(select id from business where name = 'Sales')")));
    QCOMPARE(InstallerFixture::count(kAdminGrants), 9);
    InstallerFixture::install(InstallMode::Update);
    QCOMPARE(InstallerFixture::count(kAdminGrants), 12);
    QVERIFY(TestDatabase::scalar(kSalesPermissions)
                .toString()
                .endsWith(QStringLiteral("11=Delete Agent Commission Payment")));
}

QTEST_MAIN(TestSeededSales)
#include "tst_seededsales.moc"
