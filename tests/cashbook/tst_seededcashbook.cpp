/*
 * Checks that the installer sets up the cash book module against a database that init creates
 * fresh for each test and cleanup drops again. The module set up is two tables with unique
 * trans_no indexes, the "KK" and "TR" running-number keys, and the admin grants. initTestCase
 * registers the security, masterdata and cashbook modules once, before any install runs. The
 * update test builds an older-looking database: it runs a fresh install, drops both tables,
 * changes or deletes the keys and sets app_version to 1.0, then runs the installer in update mode.
 * Installer output is scanned for "error" or "failed" text in both tests.
 */
#include "appcontext.h"
#include "cashbookmodule.h"
#include "installerfixture.h"
#include "installmode.h"
#include "masterdatamodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

namespace {

// Counts only these two names in the public schema, so 2 means both tables exist.
const QString kCashbookTables =
    QStringLiteral("select count(*) from pg_tables where schemaname = 'public' and tablename in "
                   "('cash_flow', 'accounting_trans')");
// An index counts only if it has one of the two names and its definition is unique, so a plain
// index with the same name gives a lower count.
const QString kCashbookIndexes =
    QStringLiteral("select count(*) from pg_indexes where indexdef like 'CREATE UNIQUE INDEX%' and indexname in "
                   "('cash_flow_trans_no_unique', 'accounting_trans_trans_no_unique')");
// Folds both key rows into one string ordered by key name, so a single compare checks format,
// next_id and description together, e.g. "KK 'KK'MMyy 1 Cash Flow Key, TR 'TR'MMyy 1 Accounting
// Transaction Key"; a missing row simply drops out of the string.
const QString kCashbookKeys = QStringLiteral(
    "select string_agg(key_name || ' ' || format || ' ' || next_id || ' ' || description, ', ' order by key_name) "
    "from keytable where key_name in ('KK', 'TR')");
// Counts admin-group access rows with grant_type 2 on permissions of the two named businesses; the
// fresh installation expects 6.
const QString kAdminGrants =
    QStringLiteral("select count(*) from access a join permissions p on p.id = a.permission_id "
                   "join business b on b.id = p.business_id join user_group g on g.id = a.group_id "
                   "where b.name in ('Journal Transaction', 'Accounting Transaction') and g.name = 'admin' and "
                   "a.grant_type = 2");

// Only the text half of each line is matched, case-insensitively; the result also serves as the
// failure message, joined by newlines.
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

}

// The cash book module's tables, running numbers and permissions: a fresh
// installation has them, and an update brings them to a database that an
// earlier version installed (whose installer seeded "KK" and "TR" itself).
class TestSeededCashbook : public QObject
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

void TestSeededCashbook::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerCashbookModule();
}

void TestSeededCashbook::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededCashbook::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSeededCashbook::freshInstallation()
{
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);
    QVERIFY2(errorLines(lines).isEmpty(), qPrintable(errorLines(lines).join(QLatin1Char('\n'))));
    QCOMPARE(InstallerFixture::count(kCashbookTables), 2);
    QCOMPARE(InstallerFixture::count(kCashbookIndexes), 2);
    QCOMPARE(TestDatabase::scalar(kCashbookKeys).toString(),
             QStringLiteral("KK 'KK'MMyy 1 Cash Flow Key, TR 'TR'MMyy 1 Accounting Transaction Key"));
    QCOMPARE(InstallerFixture::count(kAdminGrants), 6);
}

void TestSeededCashbook::updateFromPreviousVersion_data()
{
    QTest::addColumn<bool>("keysSeeded");
    QTest::addColumn<QString>("keys");

    // Keys already present at next_id 7 must come through the update unchanged.
    QTest::newRow("numbers kept") << true
                                  << QStringLiteral("KK 'KK'MMyy 7 Cash Flow Key, TR 'TR'MMyy 7 Accounting "
                                                    "Transaction Key");
    // Deleted keys must be seeded again by the update, starting at 1.
    QTest::newRow("numbers missing") << false
                                     << QStringLiteral("KK 'KK'MMyy 1 Cash Flow Key, TR 'TR'MMyy 1 Accounting "
                                                       "Transaction Key");
}

void TestSeededCashbook::updateFromPreviousVersion()
{
    QFETCH(bool, keysSeeded);
    QFETCH(QString, keys);

    // The fresh install's output is not checked here; only the update run's lines are.
    InstallerFixture::install(InstallMode::Fresh);
    for (const char *table : {"cash_flow", "accounting_trans"})
        QVERIFY(TestDatabase::exec(QStringLiteral("drop table %1").arg(QLatin1String(table))));
    QVERIFY(TestDatabase::exec(keysSeeded
                                   ? QStringLiteral("update keytable set next_id = 7 where key_name in ('KK', 'TR')")
                                   : QStringLiteral("delete from keytable where key_name in ('KK', 'TR')")));
    // Marks the database as installed by version 1.0 before the update run.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));

    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Update);
    QVERIFY2(errorLines(lines).isEmpty(), qPrintable(errorLines(lines).join(QLatin1Char('\n'))));
    QCOMPARE(InstallerFixture::count(kCashbookTables), 2);
    QCOMPARE(InstallerFixture::count(kCashbookIndexes), 2);
    QCOMPARE(TestDatabase::scalar(kCashbookKeys).toString(), keys);
}

QTEST_MAIN(TestSeededCashbook)
#include "tst_seededcashbook.moc"
