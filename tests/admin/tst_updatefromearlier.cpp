/*
 * Tests the installer's update mode on databases that init first installs fresh, with no error
 * lines, using the security, master-data, inventory, sales and printing modules.
 * InstallerFixture::asEarlierVersion makes such a database look like an earlier version's, and the
 * tests alter it further with SQL before running an update. The helpers read the outcome from
 * PostgreSQL's catalogs. errorLines picks the failed steps out of the progress lines. The others
 * count unique constraints, read a text column's length and look up an index by name.
 */
#include "appcontext.h"
#include "installerfixture.h"
#include "installmode.h"
#include "inventorymodule.h"
#include "kovarinstaller.h"
#include "masterdatamodule.h"
#include "printingmodule.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

using InstallerFixture::Lines;

namespace {

const QString kVersion = QStringLiteral("select appvalue from appconfig where appkey = 'app_version'");
// Every permission but the printer configurations' first, by its module and key.
const QString kOtherPermissions =
    QStringLiteral("select string_agg(p.id || ':' || b.name || ':' || p.permission_key || ':' || p.permission_name, "
                   "',' order by p.id) from permissions p join business b on b.id = p.business_id "
                   "where not (b.name = 'Printer Config' and p.permission_key = 0)");
// The one permission that kOtherPermissions leaves out, read on its own so its rename can be
// checked while every other permission must stay exactly as it was.
const QString kPrinterPermission =
    QStringLiteral("select p.permission_name from permissions p join business b on b.id = p.business_id "
                   "where b.name = 'Printer Config' and p.permission_key = 0");

QStringList errorLines(const Lines &lines)
{
    QStringList errors;
    for (const auto &line : lines) {
        // A line counts as an error when its text holds " error: " with both spaces.
        if (line.second.contains(QStringLiteral(" error: ")))
            errors.append(line.second);
    }
    return errors;
}

// The unique constraints on the column of the table.
int uniqueConstraints(const QString &table, const QString &column)
{
    // conkey[1] is the constraint's first column, so this counts unique constraints that start
    // with the column, including constraints over several columns.
    return TestDatabase::scalar(QStringLiteral("select count(*) from pg_constraint c join pg_attribute a on "
                                               "a.attrelid = c.conrelid and a.attnum = c.conkey[1] where c.contype = "
                                               "'u' and c.conrelid = '%1'::regclass and a.attname = '%2'")
                                    .arg(table, column))
        .toInt();
}

// How many characters the text column of the table keeps.
int textLength(const QString &table, const QString &column)
{
    // character_maximum_length is null for a text column without a limit, and toInt reads that as
    // 0.
    return TestDatabase::scalar(QStringLiteral("select character_maximum_length from information_schema.columns "
                                               "where table_schema = current_schema() and table_name = '%1' and "
                                               "column_name = '%2'")
                                    .arg(table, column))
        .toInt();
}

bool hasIndex(const QString &name)
{
    // pg_indexes covers every schema, so the name must match exactly one index in the whole
    // database.
    return TestDatabase::scalar(QStringLiteral("select count(*) from pg_indexes where indexname = '%1'").arg(name))
               .toInt()
        == 1;
}

}

// Updating a database that an earlier version installed, with the sales and
// printing modules in it, and updating one that is already current.
class TestUpdateFromEarlier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void earlierVersionIsBroughtUpToDate();
    void currentVersionRunsNoMigrationAgain();
    void missingTableIsCreated();
};

void TestUpdateFromEarlier::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerSalesModule();
    registerPrintingModule();
}

void TestUpdateFromEarlier::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(errorLines(InstallerFixture::install(InstallMode::Fresh)).isEmpty());
}

void TestUpdateFromEarlier::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestUpdateFromEarlier::earlierVersionIsBroughtUpToDate()
{
    // Taken from the current install, so the update must leave every other permission's id,
    // module, key and name as the fresh install made them.
    const QString others = TestDatabase::scalar(kOtherPermissions).toString();
    // The printer permission is not where a fixed id would look for it.
    QVERIFY(InstallerFixture::count(
                QStringLiteral("select count(*) from permissions p join business b on b.id = p.business_id "
                               "where p.id = 50 and b.name = 'Printer Config'"))
            == 0);
    QVERIFY(InstallerFixture::asEarlierVersion());
    // The earlier version kept a sale's guest name shorter than its order's.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table invoice alter column pemesan type varchar(50)")));
    // The earlier name, which the update is expected to change.
    QCOMPARE(TestDatabase::scalar(kPrinterPermission).toString(), QStringLiteral("Printer Configurations"));
    // needsUpdate must see the earlier database as outdated here and the updated one as current
    // below.
    QVERIFY(KovarInstaller().needsUpdate());

    const Lines lines = InstallerFixture::install(InstallMode::Update);

    QCOMPARE(errorLines(lines), QStringList());
    QCOMPARE(TestDatabase::scalar(kVersion).toString(), QStringLiteral("1.1"));
    QVERIFY(!KovarInstaller().needsUpdate());
    QCOMPARE(TestDatabase::scalar(kPrinterPermission).toString(), QStringLiteral("Manage Printer Configurations"));
    QCOMPARE(TestDatabase::scalar(kOtherPermissions).toString(), others);
    // Exactly one each after the update, neither missing nor doubled.
    QCOMPARE(uniqueConstraints(QStringLiteral("permissions"), QStringLiteral("permission_name")), 1);
    QCOMPARE(uniqueConstraints(QStringLiteral("business"), QStringLiteral("name")), 1);
    // What this version adds to a table the earlier one created.
    QVERIFY(hasIndex(QStringLiteral("komisi_agen_detail_invoice_unique")));
    // A sale keeps as long a guest name as its order.
    QCOMPARE(textLength(QStringLiteral("invoice"), QStringLiteral("pemesan")),
             textLength(QStringLiteral("makan_ditempat"), QStringLiteral("pemesan")));
    // The length both columns now share, pinned to 100.
    QCOMPARE(textLength(QStringLiteral("invoice"), QStringLiteral("pemesan")), 100);
}

void TestUpdateFromEarlier::currentVersionRunsNoMigrationAgain()
{
    const QString permissions = TestDatabase::scalar(kOtherPermissions).toString();
    // Two updates on a database that is already current; each must run without error lines and
    // leave the version and permissions as they were.
    for (int run = 0; run < 2; ++run) {
        const Lines lines = InstallerFixture::install(InstallMode::Update);
        QCOMPARE(errorLines(lines), QStringList());
    }
    QCOMPARE(TestDatabase::scalar(kVersion).toString(), QStringLiteral("1.1"));
    QCOMPARE(TestDatabase::scalar(kOtherPermissions).toString(), permissions);
    for (const auto &unique : {qMakePair(QStringLiteral("permissions"), QStringLiteral("permission_name")),
                               qMakePair(QStringLiteral("business"), QStringLiteral("name")),
                               qMakePair(QStringLiteral("agent"), QStringLiteral("kode")),
                               qMakePair(QStringLiteral("supplier"), QStringLiteral("kode"))})
        QCOMPARE(uniqueConstraints(unique.first, unique.second), 1);
}

void TestUpdateFromEarlier::missingTableIsCreated()
{
    // A module the earlier version did not have: its tables come with the
    // update, as a fresh installation makes them.
    QVERIFY(InstallerFixture::asEarlierVersion());
    // Both tables go in one statement, so the update has to create them again together with their
    // unique indexes.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table komisi_agen_detail, komisi_agen")));

    const Lines lines = InstallerFixture::install(InstallMode::Update);

    QCOMPARE(errorLines(lines), QStringList());
    QVERIFY(hasIndex(QStringLiteral("komisi_agen_detail_invoice_unique")));
    QVERIFY(hasIndex(QStringLiteral("komisi_agen_no_unique")));
    QCOMPARE(TestDatabase::scalar(kVersion).toString(), QStringLiteral("1.1"));
}

QTEST_MAIN(TestUpdateFromEarlier)
#include "tst_updatefromearlier.moc"
