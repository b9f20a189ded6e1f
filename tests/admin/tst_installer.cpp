/*
 * Runs fresh installations with KovarInstaller against a throwaway database and checks the
 * progress lines, accounts, configuration rows, permissions and grants they leave, and that a
 * failing table step does not stop the run. Each test gets a database that init creates and
 * cleanup drops. cleanup also clears the default-password environment variable and the AppContext
 * user, locale and memory, so no state carries over between tests. Most tests install through
 * InstallerFixture::install, then query tables through TestDatabase or log in through the user
 * business logic taken from AppBusinessRegistry. One test drives the installer as the wizard does,
 * on a thread of its own.
 */
#include "installmode.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appinstaller.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "businesspermission.h"
#include "businessuser.h"
#include "businessuseraccess.h"
#include "datamapperkey.h"
#include "entityaccess.h"
#include "entityappconfig.h"
#include "entitykey.h"
#include "entityuser.h"
#include "entitypermission.h"
#include "hyxlogger.h"
#include "installerfixture.h"
#include "kovarinstaller.h"
#include "patientwait.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QDate>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using InstallerFixture::Lines;

namespace {

// The password seeded accounts get when no other is given and the environment variable is unset or
// empty; defaultPasswordSetting compares it with AppInstaller::defaultPassword().
const QString DefaultPassword = QStringLiteral("K!ndle42");
// Tables of this module in the order the installer reports them at 25%. expectedFreshRun builds
// its lines from this order, and failingTableStepGoesOn indexes it in step with the reported
// lines, so both its order and its eight entries must match the installer's.
const QString AppTables[] = {QStringLiteral("appconfig"), QStringLiteral("entities_history"),
                             QStringLiteral("keytable"),  QStringLiteral("user_group"),
                             QStringLiteral("business"),  QStringLiteral("permissions"),
                             QStringLiteral("access"),    QStringLiteral("users")};

// Flattens progress pairs into "percent|status" strings, so a whole run compares as one
// QStringList and a mismatch prints both lists; for example (25, "users installed") becomes
// "25|users installed".
QStringList asText(const Lines &lines)
{
    QStringList texts;
    for (const auto &line : lines)
        texts.append(QString::number(line.first) + QLatin1Char('|') + line.second);
    return texts;
}

// The full progress of an error-free fresh run: two opening lines, one "25|<table> installed" per
// AppTables entry, four seed lines at 50, then one line each at 75 and 100, which makes 2 + 8 + 4
// + 2 = 16 lines.
QStringList expectedFreshRun()
{
    QStringList lines = {QStringLiteral("0|Initializing..."), QStringLiteral("25|Creating/Updating tables...")};
    for (const QString &table : AppTables)
        lines.append(QStringLiteral("25|") + table + QStringLiteral(" installed"));
    lines << QStringLiteral("50|Inserting initial data...") << QStringLiteral("50|App Data")
          << QStringLiteral("50|POS Data") << QStringLiteral("50|Kovar Data")
          << QStringLiteral("75|Registering permissions...") << QStringLiteral("100|Done. Please restart the app");
    return lines;
}

// Returns an empty string when the file cannot be opened, so the later contains() checks on a
// missing log fail instead of reading garbage.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

}

class TestInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallOnWorkerThread();
    void seededAccounts_data();
    void seededAccounts();
    void defaultPasswordSetting_data();
    void defaultPasswordSetting();
    void seedsNoRunningNumbers();
    void seededConfiguration();
    void permissionsGrantedToAdmin();
    void failingTableStepGoesOn();

private:
    // login() on this object also sets the current user in AppContext, as seededAccounts reads
    // back right after logging in.
    BusinessUser *users() const { return AppBusinessRegistry::instance()->getUser(); }
};

void TestInstaller::initTestCase()
{
    // Runs once for the whole process; init and cleanup run around every test and do not repeat
    // it.
    registerSecurityModule();
}

void TestInstaller::init()
{
    // Every test starts on a newly created database, so seeded counts and ids start from a known
    // empty state.
    QVERIFY(TestDatabase::createFresh());
}

void TestInstaller::cleanup()
{
    // Removes the variable defaultPasswordSetting may have set; without this, the next row or test
    // would resolve a different default password.
    qunsetenv("KOVAR_DEFAULT_USER_PASSWORD");
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// The way the installer wizard starts it: a worker on a thread of its own,
// reporting to the GUI thread through queued signals.
void TestInstaller::freshInstallOnWorkerThread()
{
    const QString secret = QStringLiteral("Boss#Pass77");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logPath = dir.filePath(QStringLiteral("install.log"));
    // The log goes to a file in a temporary directory, so it can be read back after the run and
    // the directory is removed with it.
    auto logger = new HYXLogger(this, logPath);

    // Created without a parent, because moveToThread refuses objects that have one; nothing else
    // owns it, so it is deleted by hand once its thread is gone.
    auto installer = new KovarInstaller;
    installer->setLogger(logger);
    installer->setMode(InstallMode::Fresh);
    installer->setLocale(QStringLiteral("en_US"));
    installer->setAdminUsername(QStringLiteral("boss"));
    installer->setAdminPassword(secret);

    Lines lines;
    QObject receiver;
    // The receiver lives in this thread, so once the installer is moved the connection is queued
    // and the lambda runs here; lines is only touched on this thread.
    connect(installer, &HYXInstaller::onProgress, &receiver, [&lines](int perc, QString status) {
        lines.append({perc, status});
    });
    auto thread = new QThread;
    installer->moveToThread(thread);
    // process starts when the thread starts, finished ends the thread's event loop, and the thread
    // deletes itself once it has finished.
    connect(thread, &QThread::started, installer, &HYXInstaller::process);
    connect(installer, &HYXInstaller::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // QTRY_VERIFY spins this thread's event loop, which delivers the queued progress signals and
    // runs deleteLater; the pointer turns null once the thread object is destroyed.
    QPointer<QThread> running(thread);
    thread->start();
    QTRY_VERIFY_WITH_TIMEOUT(running.isNull(), PatientWait::Ms);
    delete installer;

    // The whole run must equal expectedFreshRun line for line, in order, with no extra lines.
    QCOMPARE(asText(lines), expectedFreshRun());
    // The administrator name and password handed to the installer, not the defaults, are what the
    // new account accepts.
    QVERIFY(users()->login(QStringLiteral("boss"), secret));

    delete logger;
    const QString log = readFile(logPath);
    // The log must name each of these installing steps; "user group" and "User Group" differ only
    // in case and are checked separately.
    for (const QString &name : {QStringLiteral("installing: appconfig"), QStringLiteral("installing: user group"),
                                QStringLiteral("installing: user"), QStringLiteral("installing: User Group"),
                                QStringLiteral("installing: KeyTable"), QStringLiteral("installing: Configuration")})
        QVERIFY2(log.contains(name), qPrintable(name));
    // Neither the given password nor the default one may reach the log or any progress status.
    QVERIFY(!log.contains(secret));
    QVERIFY(!log.contains(DefaultPassword));
    for (const auto &line : qAsConst(lines))
        QVERIFY(!line.second.contains(secret));
}

// "defaults" gives no account, so the installer falls back to admin with the default password;
// "given account" replaces admin with chef.
void TestInstaller::seededAccounts_data()
{
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("givenPassword");
    QTest::addColumn<QString>("adminName");
    QTest::addColumn<QString>("adminPassword");

    QTest::newRow("defaults") << QString() << QString() << QStringLiteral("admin") << DefaultPassword;
    QTest::newRow("given account") << QStringLiteral("chef") << QStringLiteral("Kr4p!u") << QStringLiteral("chef")
                                   << QStringLiteral("Kr4p!u");
}

void TestInstaller::seededAccounts()
{
    QFETCH(QString, givenName);
    QFETCH(QString, givenPassword);
    QFETCH(QString, adminName);
    QFETCH(QString, adminPassword);

    // As on the first start: no locale configured yet.
    AppContext::instance()->setLocale(QString());
    // In the "defaults" row the name and password are empty, which leaves the administrator
    // account to the installer.
    InstallerFixture::install(InstallMode::Fresh, nullptr, givenName, givenPassword);

    // Three user groups are seeded, in id order admin, operator, kasir.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(name, ',' order by id) from user_group"))
                 .toString(),
             QStringLiteral("admin,operator,kasir"));
    // Each user renders as username:first last:group. The administrator has blank first and last
    // names, so its middle field is a single space, e.g. "chef: :admin"; tavo renders as
    // "tavo:operator tavo:operator".
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(u.username || ':' || u.first_name || ' ' || "
                                                 "u.last_name || ':' || g.name, ',' order by u.id) from users u "
                                                 "join user_group g on g.id = u.user_group_id"))
                 .toString(),
             adminName + QStringLiteral(": :admin,tavo:operator tavo:operator"));
    // The currency of the locale the installation configures.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(distinct currency, ',') from users")).toString(),
             QStringLiteral("$"));

    // login sets the current user in AppContext, which the next line reads back.
    QVERIFY(users()->login(adminName, adminPassword));
    QCOMPARE(AppContext::instance()->getUser()->getUserName(), adminName);
    // The operator keeps the default password even when an administrator account was given.
    QVERIFY(users()->login(QStringLiteral("tavo"), DefaultPassword));
    // A password that differs by one trailing character must be refused.
    QVERIFY(!users()->login(adminName, adminPassword + QLatin1Char('x')));
    // Once a name is given, the default admin account must not accept the default password.
    if (!givenName.isEmpty())
        QVERIFY(!users()->login(QStringLiteral("admin"), DefaultPassword));
}

// Three rows: the variable absent, set to a value, and set but empty; the empty value falls back
// to the default just as absence does.
void TestInstaller::defaultPasswordSetting_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("unset") << false << QString() << DefaultPassword;
    QTest::newRow("set") << true << QStringLiteral("Other#1") << QStringLiteral("Other#1");
    QTest::newRow("empty") << true << QString() << DefaultPassword;
}

void TestInstaller::defaultPasswordSetting()
{
    QFETCH(bool, set);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    // The variable is set only when the row asks for it; cleanup unsets it again.
    if (set)
        qputenv("KOVAR_DEFAULT_USER_PASSWORD", value.toUtf8());
    // The password is resolved before the install, and the same value must then open both seeded
    // accounts.
    QCOMPARE(AppInstaller::defaultPassword(), expected);

    InstallerFixture::install(InstallMode::Fresh);
    QVERIFY(users()->login(QStringLiteral("admin"), expected));
    QVERIFY(users()->login(QStringLiteral("tavo"), expected));
}

void TestInstaller::seedsNoRunningNumbers()
{
    // Only the security module is registered in this binary.
    InstallerFixture::install(InstallMode::Fresh);
    // Every running number comes with its module ("PO" and "NB" with
    // purchasing, "TRD", "TRF", "TRP", "PIU" and "KAG" with sales, "NR" and
    // "TPH" with payables, "KK" and "TR" with the cash book: see
    // tst_seededmodules); none of them is registered here.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from keytable")), 0);
}

void TestInstaller::seededConfiguration()
{
    InstallerFixture::install(InstallMode::Fresh);
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();

    // The localization row exists even though this test sets no locale.
    QVERIFY(configuration->getConfig(QStringLiteral("localization")));

    const EntityAppConfig *version = configuration->getConfig(QStringLiteral("app_version"));
    QVERIFY(version);
    // The stored version equals the installer's own version and is stored as plain text, not JSON,
    // so a new installer finds nothing to update.
    QCOMPARE(version->getValue(), QStringLiteral("1.1"));
    QVERIFY(!version->getIsStoredAsJSON());
    // A second instance reads the stored version from the database; a fresh install must leave it
    // with nothing to update.
    KovarInstaller check;
    QVERIFY(!check.needsUpdate());
    // The printers are the printing module's rows (admin/tst_seededprinters).
}

void TestInstaller::permissionsGrantedToAdmin()
{
    InstallerFixture::install(InstallMode::Fresh);
    AppBusinessRegistry *registry = AppBusinessRegistry::instance();
    BusinessPermission *permissions = registry->getPermission();
    BusinessUserAccess *access = registry->getUserAccess();
    // count() returns the single integer the query yields, here the admin group's id rather than a
    // count.
    const int adminGroup = InstallerFixture::count(QStringLiteral("select id from user_group where name = 'admin'"));

    int declared = 0;
    // For each registered business logic, every permission it declares must be stored under its
    // name with the same permission name, and granted ALL to the admin group.
    const QList<HYXBusinessLogic *> businesses = registry->getAll();
    for (HYXBusinessLogic *business : businesses) {
        QVERIFY2(permissions->getBusinessByName(business->getName()), qPrintable(business->getName()));
        // permissions() hands back a list the caller frees, or null for a business without
        // permissions; the list and its entries are deleted once checked.
        QList<EntityPermission *> *list = business->permissions();
        if (!list)
            continue;
        for (const EntityPermission *wanted : qAsConst(*list)) {
            ++declared;
            EntityPermission *stored = permissions->getPermission(business->getName(), wanted->getPermissionKey());
            QVERIFY2(stored, qPrintable(wanted->getPermissionName()));
            QCOMPARE(stored->getPermissionName(), wanted->getPermissionName());
            EntityAccess *grant = access->getAccess(stored->getId(), adminGroup);
            QVERIFY2(grant, qPrintable(wanted->getPermissionName()));
            QCOMPARE(grant->getGrant(), int(EntityAccess::ALL));
        }
        qDeleteAll(*list);
        delete list;
    }
    // At least one permission must be declared, or the count checks below would pass with empty
    // tables.
    QVERIFY(declared > 0);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from business")), businesses.size());
    // One stored permission per declared permission and one access row per permission: the
    // installer grants the admin group alone.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from permissions")), declared);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from access")), declared);

    QVERIFY(users()->login(QStringLiteral("admin"), DefaultPassword));
    // hasAccess follows the current user set by the last login: the admin may delete users, the
    // operator may not.
    QVERIFY(BusinessUserAccess::hasAccess(QStringLiteral("User"), BusinessUser::DELETE_USER, nullptr));
    QVERIFY(users()->login(QStringLiteral("tavo"), DefaultPassword));
    QVERIFY(!BusinessUserAccess::hasAccess(QStringLiteral("User"), BusinessUser::DELETE_USER, nullptr));
}

void TestInstaller::failingTableStepGoesOn()
{
    // A view in the table's place: dropping it as a table fails.
    QVERIFY(TestDatabase::exec(QStringLiteral("create view keytable as select 1 as x")));

    // The view makes the keytable step fail; the run must still go through every table and every
    // seed.
    const Lines lines = InstallerFixture::install(InstallMode::Fresh);

    // statusesAt(lines, 25) gives the statuses reported at 25%; mid(1) drops the step heading,
    // leaving one line per AppTables entry in order.
    const QStringList tableLines = InstallerFixture::statusesAt(lines, 25).mid(1);
    QCOMPARE(tableLines.size(), 8);
    for (int i = 0; i < tableLines.size(); ++i) {
        if (AppTables[i] == QStringLiteral("keytable")) {
            // The failed table reports "keytable error: " followed by a non-empty reason; every
            // other table reports "installed" as usual.
            QVERIFY2(tableLines.at(i).startsWith(QStringLiteral("keytable error: ")), qPrintable(tableLines.at(i)));
            QVERIFY(tableLines.at(i).size() > QStringLiteral("keytable error: ").size());
        } else {
            QCOMPARE(tableLines.at(i), AppTables[i] + QStringLiteral(" installed"));
        }
    }
    // The seeds that follow the failed table report nothing of it.
    const QStringList seedLines = InstallerFixture::statusesAt(lines, 50);
    const QStringList steps = {QStringLiteral("Inserting initial data..."), QStringLiteral("App Data"),
                               QStringLiteral("POS Data"), QStringLiteral("Kovar Data")};
    // Any status at 50 that is not one of the four seed step names counts as a failure report.
    QStringList failures;
    for (const QString &line : seedLines) {
        if (!steps.contains(line))
            failures.append(line);
    }
    // The modules bring their running numbers, and are not registered here.
    QCOMPARE(failures, QStringList());
    // Despite the failure, the run still ends at 100 with the done message.
    QCOMPARE(lines.last(), qMakePair(100, QStringLiteral("Done. Please restart the app")));

    // The tables after keytable were installed: the admin can log in and the version row is
    // written.
    QVERIFY(users()->login(QStringLiteral("admin"), DefaultPassword));
    QCOMPARE(AppBusinessRegistry::instance()->getConfiguration()->getValue(QStringLiteral("app_version")),
             QStringLiteral("1.1"));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestInstaller)
#include "tst_installer.moc"
