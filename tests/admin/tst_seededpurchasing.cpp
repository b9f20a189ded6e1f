/*
 * Checks that installing the purchasing module, registered with the security, master data and
 * inventory modules, leaves four purchasing tables, four indexes, the PO and NB running-number
 * keys and twelve admin grants. It checks this on a fresh database and after an update over a
 * database made to look like version 1.0. Each test row gets its own database from init, and
 * cleanup resets the shared AppContext before dropping it. The update test installs fresh, removes
 * the purchasing parts with makePreviousVersion, updates, and then updates once more to show the
 * keys hold.
 */
#include "appcontext.h"
#include "installerfixture.h"
#include "installmode.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "purchasingmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

namespace {

// Counts the four purchasing tables in the public schema: 4 after an install, 0 after
// makePreviousVersion.
const QString kPurchaseTables =
    QStringLiteral("select count(*) from pg_tables where schemaname = 'public' and tablename in "
                   "('purchase_order', 'purchase_order_detail', 'acquisition', 'acquisition_detail')");
// Index names are matched in any schema; all four must be found after either kind of install.
const QString kPurchaseIndexes =
    QStringLiteral("select count(*) from pg_indexes where indexname in ('acquisition_no_unique', "
                   "'purchase_order_no_unique', 'acquisition_detail_item', 'acquisition_purchase_date')");
// Orders by key_name, so NB precedes PO, and each key reads as name, format, next_id and
// description. A deleted key simply drops out of the joined text.
const QString kPurchaseKeys = QStringLiteral(
    "select string_agg(key_name || ' ' || format || ' ' || next_id || ' ' || description, ', ' order by key_name) "
    "from keytable where key_name in ('PO', 'NB')");
// Counts admin grants with grant_type 2 on the Purchases and Purchase Order permissions; 12 is
// expected across both modules.
const QString kAdminGrants =
    QStringLiteral("select count(*) from access a join permissions p on p.id = a.permission_id "
                   "join business b on b.id = p.business_id join user_group g on g.id = a.group_id "
                   "where b.name in ('Purchases', 'Purchase Order') and g.name = 'admin' and a.grant_type = 2");

// Keeps every installer line whose text contains error or failed, ignoring case. An empty list
// passes, and otherwise the lines become the failure message.
QStringList errorLines(const InstallerFixture::Lines &lines)
{
    QStringList errors;
    for (const auto &line : lines) {
        if (line.second.contains(QStringLiteral("error"), Qt::CaseInsensitive)
            || line.second.contains(QStringLiteral("failed"), Qt::CaseInsensitive))
            errors.append(line.second);
    }
    return errors;
}

// What the version before purchasing installed: no purchasing tables,
// modules or grants; its installer seeded the running numbers itself.
void makePreviousVersion(bool keysSeeded)
{
    // Detail tables are dropped ahead of acquisition and purchase_order. A failed QVERIFY returns
    // from this helper while marking the test as failed.
    for (const QString &table : {QStringLiteral("acquisition_detail"), QStringLiteral("acquisition"),
                                 QStringLiteral("purchase_order_detail"), QStringLiteral("purchase_order")})
        QVERIFY(TestDatabase::exec(QStringLiteral("drop table %1").arg(table)));
    const QString modules = QStringLiteral("(select id from business where name in ('Purchases', 'Purchase Order'))");
    // Grants are removed before permissions, and permissions before their business rows, so
    // nothing is left referring to a removed row.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from access where permission_id in "
                                              "(select id from permissions where business_id in %1)")
                                   .arg(modules)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from permissions where business_id in %1").arg(modules)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from business where name in ('Purchases', 'Purchase Order')")));
    // keysSeeded keeps PO and NB with next_id 7, standing for numbers already drawn. Otherwise the
    // keys are deleted and the update has to add them at 1.
    if (keysSeeded)
        QVERIFY(TestDatabase::exec(QStringLiteral("update keytable set next_id = 7 where key_name in ('PO', 'NB')")));
    else
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from keytable where key_name in ('PO', 'NB')")));
    // app_version 1.0 marks the database as the earlier version; the update must raise it to 1.1.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
}

}

// The purchasing module's tables, running numbers and permissions: a fresh
// installation has them, and an update brings them to a database that an
// earlier version installed.
class TestSeededPurchasing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallation();
    void updateFromPreviousVersion_data();
    void updateFromPreviousVersion();
};

void TestSeededPurchasing::initTestCase()
{
    // The registered modules decide what each install covers; they are registered once, before the
    // first row.
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
}

void TestSeededPurchasing::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededPurchasing::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    // The shared AppContext is reset before the database is dropped, so no user, locale or cached
    // data reaches the next row.
    TestDatabase::dropCurrent();
}

void TestSeededPurchasing::freshInstallation()
{
    // A fresh install must log no error line, and both keys must start at next_id 1.
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);
    QVERIFY2(errorLines(lines).isEmpty(), qPrintable(errorLines(lines).join(QLatin1Char('\n'))));
    QCOMPARE(InstallerFixture::count(kPurchaseTables), 4);
    QCOMPARE(InstallerFixture::count(kPurchaseIndexes), 4);
    QCOMPARE(TestDatabase::scalar(kPurchaseKeys).toString(),
             QStringLiteral("NB 'NB'MMyy 1 Purchases Key, PO 'PO'MMyy 1 Purchase Order Key"));
    QCOMPARE(InstallerFixture::count(kAdminGrants), 12);
}

void TestSeededPurchasing::updateFromPreviousVersion_data()
{
    QTest::addColumn<bool>("keysSeeded");
    QTest::addColumn<QString>("keys");

    // next_id 7 must survive the update unchanged, while deleted keys must return at 1.
    QTest::newRow("numbers kept") << true
                                  << QStringLiteral("NB 'NB'MMyy 7 Purchases Key, PO 'PO'MMyy 7 Purchase Order Key");
    QTest::newRow("numbers missing") << false
                                     << QStringLiteral("NB 'NB'MMyy 1 Purchases Key, PO 'PO'MMyy 1 Purchase Order Key");
}

void TestSeededPurchasing::updateFromPreviousVersion()
{
    QFETCH(bool, keysSeeded);
    QFETCH(QString, keys);

    // Starting from a full install and then removing parts gives the update a database like the
    // earlier version's.
    InstallerFixture::install(InstallMode::Fresh);
    makePreviousVersion(keysSeeded);
    // Proves the tables are gone, so the count of 4 after the update comes from the update itself.
    QCOMPARE(InstallerFixture::count(kPurchaseTables), 0);

    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Update);
    QVERIFY2(errorLines(lines).isEmpty(), qPrintable(errorLines(lines).join(QLatin1Char('\n'))));
    QCOMPARE(InstallerFixture::count(kPurchaseTables), 4);
    QCOMPARE(InstallerFixture::count(kPurchaseIndexes), 4);
    QCOMPARE(TestDatabase::scalar(kPurchaseKeys).toString(), keys);
    QCOMPARE(InstallerFixture::count(kAdminGrants), 12);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select appvalue from appconfig where appkey = 'app_version'"))
                 .toString(),
             QStringLiteral("1.1"));

    // A second update finds everything there and changes nothing.
    InstallerFixture::install(InstallMode::Update);
    // After the second update only the key text is compared again, to show that next_id was
    // neither reset nor advanced.
    QCOMPARE(TestDatabase::scalar(kPurchaseKeys).toString(), keys);
}

QTEST_MAIN(TestSeededPurchasing)
#include "tst_seededpurchasing.moc"
