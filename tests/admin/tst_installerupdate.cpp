/*
 * Runs KovarInstaller in update mode against a database that each test's init has just installed
 * fresh. The tests check that an update leaves an up-to-date database unchanged and restores a
 * deleted permission or module with admin grants. They also check that the stored app_version
 * rises only when the migrations succeed, and that needsUpdate follows the stored version. Each
 * test damages the database with raw SQL, runs InstallerFixture::install with InstallMode::Update,
 * and reads the result back through TestDatabase queries and the adminGrant and errorLines
 * helpers.
 */
#include "installmode.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessconfiguration.h"
#include "businesskey.h"
#include "businesspermission.h"
#include "businessuser.h"
#include "businessuseraccess.h"
#include "entityaccess.h"
#include "entitypermission.h"
#include "hyxlogger.h"
#include "installerfixture.h"
#include "kovarinstaller.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using InstallerFixture::Lines;

namespace {

// Yields no row, and so an invalid QVariant, once the app_version row is deleted.
const QString VersionQuery = QStringLiteral("select appvalue from appconfig where appkey = 'app_version'");

// Finds the admin group's grant for one permission, chosen by business name and permission key, by
// joining access, permissions, business and user_group; returns -1 when no such row exists.
int adminGrant(const QString &business, int key)
{
    const QString sql = QStringLiteral("select a.grant_type from access a join permissions p on p.id = a.permission_id "
                                       "join business b on b.id = p.business_id join user_group g on g.id = a.group_id "
                                       "where g.name = 'admin' and b.name = '%1' and p.permission_key = %2")
                            .arg(business)
                            .arg(key);
    const QVariant grant = TestDatabase::scalar(sql);
    return grant.isValid() ? grant.toInt() : -1;
}

// Collects every status containing " error: ", the form a failing step uses, such as "permissions
// error: ..."; an empty result means the run reported no failure.
QStringList errorLines(const Lines &lines)
{
    QStringList errors;
    for (const auto &line : lines) {
        if (line.second.contains(QStringLiteral(" error: ")))
            errors.append(line.second);
    }
    return errors;
}

}

class TestInstallerUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void upToDateDatabaseGainsNothing();
    void missingPermissionAddedAndGranted();
    void missingModuleInstalled();
    void storedVersion_data();
    void storedVersion();
    void needsUpdate_data();
    void needsUpdate();
};

void TestInstallerUpdate::initTestCase()
{
    registerSecurityModule();
}

void TestInstallerUpdate::init()
{
    // Every test starts from a fresh install that must itself be free of errors and reach 100, so
    // any later difference comes from the update.
    QVERIFY(TestDatabase::createFresh());
    const Lines lines = InstallerFixture::install(InstallMode::Fresh);
    QVERIFY(errorLines(lines).isEmpty());
    QCOMPARE(lines.last().first, 100);
}

void TestInstallerUpdate::cleanup()
{
    // Resets the AppContext singleton before dropping the database, so the next test starts logged
    // out with no locale and no cached data.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestInstallerUpdate::upToDateDatabaseGainsNothing()
{
    // Counts taken before the update, to compare with the counts afterwards.
    const int permissions = InstallerFixture::count(QStringLiteral("select count(*) from permissions"));
    const int grants = InstallerFixture::count(QStringLiteral("select count(*) from access"));
    const int modules = InstallerFixture::count(QStringLiteral("select count(*) from business"));
    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("update.log"));
    auto logger = new HYXLogger(this, logPath);

    const Lines lines = InstallerFixture::install(InstallMode::Update, logger);
    delete logger;

    QVERIFY(errorLines(lines).isEmpty());
    // The heading plus one line per table: the update visits all eight tables.
    QCOMPARE(InstallerFixture::statusesAt(lines, 25).size(), 1 + 8);
    // An update seeds nothing: the step names of the fresh seed stay away.
    QCOMPARE(InstallerFixture::statusesAt(lines, 50), QStringList {QStringLiteral("Inserting initial data...")});
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from permissions")), permissions);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from access")), grants);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from business")), modules);
    // Only the two seeded users remain; the update adds none.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from users")), 2);

    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The update checks each business's permissions and logs the name of each one checked.
    QVERIFY(text.contains(QStringLiteral("checking permissions of business: User Group")));
    QVERIFY(text.contains(QStringLiteral("checking permissions of business: KeyTable")));
}

void TestInstallerUpdate::missingPermissionAddedAndGranted()
{
    const int permissions = InstallerFixture::count(QStringLiteral("select count(*) from permissions"));
    const int grants = InstallerFixture::count(QStringLiteral("select count(*) from access"));
    const QString userPermission = QStringLiteral(
        "select p.id from permissions p join business b on b.id = p.business_id where b.name = 'User' and "
        "p.permission_key = %1");
    // count() returns the permission's id here, not a count.
    const int missing = InstallerFixture::count(userPermission.arg(BusinessUser::UPDATE_USER));
    const int lowered = InstallerFixture::count(userPermission.arg(BusinessUser::CREATE_USER));
    // UPDATE_USER loses its grant and then its permission row; CREATE_USER keeps its row, but its
    // grant is set to 3 by hand.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from access where permission_id = %1").arg(missing)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from permissions where id = %1").arg(missing)));
    // A grant an administrator changed by hand stays as it is.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update access set grant_type = 3 where permission_id = %1").arg(lowered)));

    const Lines lines = InstallerFixture::install(InstallMode::Update);

    QVERIFY(errorLines(lines).isEmpty());
    // Both counts return to their values before the deletion: one permission and one grant were
    // added back.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from permissions")), permissions);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from access")), grants);
    // The recreated permission is granted ALL, while the grant set by hand still reads NONE after
    // the update.
    QCOMPARE(adminGrant(QStringLiteral("User"), BusinessUser::UPDATE_USER), int(EntityAccess::ALL));
    QCOMPARE(adminGrant(QStringLiteral("User"), BusinessUser::CREATE_USER), int(EntityAccess::NONE));
    // The permission comes back as a new row with a new id.
    QVERIFY(InstallerFixture::count(userPermission.arg(BusinessUser::UPDATE_USER)) != missing);
}

void TestInstallerUpdate::missingModuleInstalled()
{
    // A subquery put inline into each statement, picking the KeyTable business's id.
    const QString module = QStringLiteral("(select id from business where name = 'KeyTable')");
    // Deletes the grants, then the permissions, then the business row, each selected through the
    // rows still left.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from access where permission_id in "
                                              "(select id from permissions where business_id = %1)")
                                   .arg(module)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from permissions where business_id = %1").arg(module)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from business where name = 'KeyTable'")));

    const Lines lines = InstallerFixture::install(InstallMode::Update);

    QVERIFY(errorLines(lines).isEmpty());
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from business where name = 'KeyTable'")), 1);
    // The update installs the business again and grants admin ALL on its permissions.
    QCOMPARE(adminGrant(QStringLiteral("KeyTable"), BusinessKey::UPDATE_KEY), int(EntityAccess::ALL));
}

void TestInstallerUpdate::storedVersion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("breakMigration");
    QTest::addColumn<QVariant>("expected");

    // Three rows: an older version is raised to 1.1, a failed migration leaves 1.0 in place, and a
    // deleted row is not recreated.
    QTest::newRow("older version raised") << QStringLiteral("1.0") << false << QVariant(QStringLiteral("1.1"));
    QTest::newRow("failed migration keeps version") << QStringLiteral("1.0") << true << QVariant(QStringLiteral("1.0"));
    QTest::newRow("missing row stays missing") << QString() << false << QVariant();
}

void TestInstallerUpdate::storedVersion()
{
    QFETCH(QString, stored);
    QFETCH(bool, breakMigration);
    QFETCH(QVariant, expected);

    // A null stored value means the version row is deleted instead of updated.
    if (stored.isNull())
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig where appkey = 'app_version'")));
    else
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update appconfig set appvalue = '%1' where appkey = 'app_version'").arg(stored)));
    if (breakMigration) {
        // The permission rename of this version collides with a name that
        // is already taken, so that migration fails.
        QVERIFY(
            TestDatabase::exec(QStringLiteral("insert into business (name, version) values ('Printer Config', 1)")));
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into permissions (permission_name, permission_key, business_id, version) "
                           "select 'Printer A', 0, id, 1 from business where name = 'Printer Config'")));
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into permissions (permission_name, permission_key, business_id, version) "
                           "select 'Manage Printer Configurations', 71, id, 1 from business where name = 'User'")));
    }

    const Lines lines = InstallerFixture::install(InstallMode::Update);

    const QVariant version = TestDatabase::scalar(VersionQuery);
    // Presence must match first: in the "missing" row, a row the update created would fail here.
    QCOMPARE(version.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(version.toString(), expected.toString());
    const QStringList errors = errorLines(lines);
    if (!breakMigration) {
        QVERIFY(errors.isEmpty());
        return;
    }
    // The broken migration shows as exactly one error, from the permissions step.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("permissions error: ")), qPrintable(errors.first()));
    const QStringList seedLines = InstallerFixture::statusesAt(lines, 50);
    // Two statuses at 50: the heading, then a line naming app_version.
    QCOMPARE(seedLines.size(), 2);
    QVERIFY2(seedLines.last().contains(QStringLiteral("app_version")), qPrintable(seedLines.last()));
    // The version stayed at 1.0, so a new installer still asks for an update.
    KovarInstaller check;
    QVERIFY(check.needsUpdate());
    // The run still ends at 100 with the done message.
    QCOMPARE(lines.last(), qMakePair(100, QStringLiteral("Done. Please restart the app")));
}

void TestInstallerUpdate::needsUpdate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");

    // Only 1.0 and a value that is not a number need an update; the current 1.1, a newer version
    // and a missing row do not.
    QTest::newRow("1.0") << QStringLiteral("1.0") << true;
    QTest::newRow("1.1") << QStringLiteral("1.1") << false;
    QTest::newRow("newer") << QStringLiteral("1.2") << false;
    QTest::newRow("missing") << QString() << false;
    QTest::newRow("not a number") << QStringLiteral("abc") << true;
}

void TestInstallerUpdate::needsUpdate()
{
    QFETCH(QString, stored);
    QFETCH(bool, expected);

    if (stored.isNull())
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig where appkey = 'app_version'")));
    else
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update appconfig set appvalue = '%1' where appkey = 'app_version'").arg(stored)));
    KovarInstaller installer;
    // getVersion is the installer's own version, the value the stored one is compared with.
    QCOMPARE(installer.getVersion(), 1.1);
    QCOMPARE(installer.needsUpdate(), expected);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestInstallerUpdate)
#include "tst_installerupdate.moc"
