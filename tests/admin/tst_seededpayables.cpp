/*
 * Checks that installing the payables module, registered together with the security, master data,
 * inventory and purchasing modules, leaves five payables tables, four indexes, two running-number
 * keys and nine admin grants. It checks this on a fresh database and after an update over a
 * database made to look like version 1.0. Each test row gets a database from
 * TestDatabase::createFresh in init; cleanup resets the shared AppContext and drops that database.
 * The update test installs fresh, strips the payables parts with makePreviousVersion, updates, and
 * then updates a second time.
 */
#include "appcontext.h"
#include "installerfixture.h"
#include "installmode.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "payablesmodule.h"
#include "purchasingmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

namespace {

// Counts how many of the five payables tables exist in the public schema: 5 is expected after an
// install, and 0 once makePreviousVersion has dropped them.
const QString kPayablesTables =
    QStringLiteral("select count(*) from pg_tables where schemaname = 'public' and tablename in "
                   "('credit_note', 'credit_note_detail', 'payment', 'payment_invoice', 'payment_expense')");
// Unlike the table query, the index names are matched in any schema; the tests expect all four to
// be found.
const QString kPayablesIndexes =
    QStringLiteral("select count(*) from pg_indexes where indexname in ('credit_note_no_unique', "
                   "'payment_no_unique', 'credit_note_detail_item', 'payment_invoice_acquisition')");
// Joins both keys into one text ordered by key_name, so NR always comes before TPH, for example
// "NR 'NR'MMyy 1 Credit Note Key". A key with no row drops out of the text, so one comparison
// checks the presence, format, next_id and description of both.
const QString kPayablesKeys = QStringLiteral(
    "select string_agg(key_name || ' ' || format || ' ' || next_id || ' ' || description, ', ' order by key_name) "
    "from keytable where key_name in ('NR', 'TPH')");
// Counts admin grants with grant_type 2 over every permission of the Credit Note and Payment
// modules; 9 is expected for both modules together.
const QString kAdminGrants =
    QStringLiteral("select count(*) from access a join permissions p on p.id = a.permission_id "
                   "join business b on b.id = p.business_id join user_group g on g.id = a.group_id "
                   "where b.name in ('Credit Note', 'Payment') and g.name = 'admin' and a.grant_type = 2");

// Keeps the text of each installer line that contains error or failed in any letter case. An empty
// result passes, and a non-empty one becomes the failure message.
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

// What the version before payables installed: no credit note or payment
// tables, modules or grants; its installer seeded the running numbers itself.
void makePreviousVersion(bool keysSeeded)
{
    // Detail tables are dropped before credit_note and payment. A failed QVERIFY here returns only
    // from this helper, but it still marks the test as failed.
    for (const QString &table :
         {QStringLiteral("credit_note_detail"), QStringLiteral("credit_note"), QStringLiteral("payment_expense"),
          QStringLiteral("payment_invoice"), QStringLiteral("payment")})
        QVERIFY(TestDatabase::exec(QStringLiteral("drop table %1").arg(table)));
    const QString modules = QStringLiteral("(select id from business where name in ('Credit Note', 'Payment'))");
    // Access rows go first, then permissions, then the business rows, so no remaining row refers
    // to one already removed.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from access where permission_id in "
                                              "(select id from permissions where business_id in %1)")
                                   .arg(modules)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from permissions where business_id in %1").arg(modules)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from business where name in ('Credit Note', 'Payment')")));
    // With keysSeeded, NR and TPH stay with next_id 7, as if numbers had already been drawn.
    // Without it, the keys are deleted and the update must create them again at 1.
    if (keysSeeded)
        QVERIFY(TestDatabase::exec(QStringLiteral("update keytable set next_id = 7 where key_name in ('NR', 'TPH')")));
    else
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from keytable where key_name in ('NR', 'TPH')")));
    // Setting app_version to 1.0 marks the database as older; the update test later expects 1.1.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
}

}

// The payables module's tables, running numbers and permissions: a fresh
// installation has them, and an update brings them to a database that an
// earlier version installed.
class TestSeededPayables : public QObject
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

void TestSeededPayables::initTestCase()
{
    // These registrations run once, before any test row, and they decide which modules each
    // install covers.
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerPayablesModule();
}

void TestSeededPayables::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededPayables::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    // Resetting the user, locale and memory of the shared AppContext before dropping the database
    // keeps state from one row out of the next.
    TestDatabase::dropCurrent();
}

void TestSeededPayables::freshInstallation()
{
    // A fresh install must log no error line and must leave every payables object in place, with
    // both keys starting at 1.
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);
    QVERIFY2(errorLines(lines).isEmpty(), qPrintable(errorLines(lines).join(QLatin1Char('\n'))));
    QCOMPARE(InstallerFixture::count(kPayablesTables), 5);
    QCOMPARE(InstallerFixture::count(kPayablesIndexes), 4);
    QCOMPARE(TestDatabase::scalar(kPayablesKeys).toString(),
             QStringLiteral("NR 'NR'MMyy 1 Credit Note Key, TPH 'TPH'MMyy 1 Payment Key"));
    QCOMPARE(InstallerFixture::count(kAdminGrants), 9);
}

void TestSeededPayables::updateFromPreviousVersion_data()
{
    QTest::addColumn<bool>("keysSeeded");
    QTest::addColumn<QString>("keys");

    // A seeded next_id of 7 must survive the update; deleted keys must come back at 1.
    QTest::newRow("numbers kept") << true
                                  << QStringLiteral("NR 'NR'MMyy 7 Credit Note Key, TPH 'TPH'MMyy 7 Payment Key");
    QTest::newRow("numbers missing") << false
                                     << QStringLiteral("NR 'NR'MMyy 1 Credit Note Key, TPH 'TPH'MMyy 1 Payment Key");
}

void TestSeededPayables::updateFromPreviousVersion()
{
    QFETCH(bool, keysSeeded);
    QFETCH(QString, keys);

    // The database starts fully installed and is then cut back, so the update runs on the shape
    // the earlier version left.
    InstallerFixture::install(InstallMode::Fresh);
    makePreviousVersion(keysSeeded);
    // Confirms the tables are really gone, so the later count of 5 can only come from the update.
    QCOMPARE(InstallerFixture::count(kPayablesTables), 0);

    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Update);
    QVERIFY2(errorLines(lines).isEmpty(), qPrintable(errorLines(lines).join(QLatin1Char('\n'))));
    QCOMPARE(InstallerFixture::count(kPayablesTables), 5);
    QCOMPARE(InstallerFixture::count(kPayablesIndexes), 4);
    QCOMPARE(TestDatabase::scalar(kPayablesKeys).toString(), keys);
    QCOMPARE(InstallerFixture::count(kAdminGrants), 9);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select appvalue from appconfig where appkey = 'app_version'"))
                 .toString(),
             QStringLiteral("1.1"));

    // A second update finds everything there and changes nothing.
    InstallerFixture::install(InstallMode::Update);
    // Only the key text is compared after the second update: next_id must be neither reset nor
    // advanced, and that run's log is not checked.
    QCOMPARE(TestDatabase::scalar(kPayablesKeys).toString(), keys);
}

QTEST_MAIN(TestSeededPayables)
#include "tst_seededpayables.moc"
