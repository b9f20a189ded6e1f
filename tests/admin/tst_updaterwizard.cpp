/*
 * Tests the database update wizard under Qt Test, with each test starting from a fresh install
 * whose stored version is pinned at 1.0 and the wizard already shown. One test cancels on the
 * first page and checks that the stored version is untouched. The data-driven test presses Next,
 * times the start delay and checks the lock, then polls the status text until it ends with the
 * done line. It then checks the log, the stored version and that Finish closes the dialog. cleanup
 * destroys the wizard before it resets the app context and drops the database.
 */
#include "installmode.h"
#include "appcontext.h"
#include "appdbupdaterwizard.h"
#include "formdriver.h"
#include "installerfixture.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace {

// The status text ends with this line whether or not a migration failed, so the test polls for it
// in both rows.
const QString DoneLine = QStringLiteral("[100%] Done. Please restart the app");
// Read before and after the wizard runs, and compared with the 1.0 that init stores.
const QString VersionQuery = QStringLiteral("select appvalue from appconfig where appkey = 'app_version'");

}

class TestUpdaterWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cancelChangesNothing();
    void updateReportsLines_data();
    void updateReportsLines();

private:
    std::unique_ptr<AppDBUpdaterWizard> m_wizard;
};

void TestUpdaterWizard::initTestCase()
{
    registerSecurityModule();
}

void TestUpdaterWizard::init()
{
    QVERIFY(TestDatabase::createFresh());
    InstallerFixture::install(InstallMode::Fresh);
    // Pinning the version at 1.0 leaves the update a version to raise, so every test starts one
    // version behind.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
    m_wizard = std::make_unique<AppDBUpdaterWizard>();
    m_wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get(), PatientWait::Ms));
}

void TestUpdaterWizard::cleanup()
{
    // The wizard goes first, so nothing of it outlives the database dropped below; init builds a
    // new one for the next test.
    m_wizard.reset();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestUpdaterWizard::cancelChangesNothing()
{
    QCOMPARE(m_wizard->windowTitle(), QStringLiteral("KovarPOS DB Updater Wizard"));
    QCOMPARE(m_wizard->currentPage()->title(), QStringLiteral("Update DB"));
    QVERIFY(Form::press(m_wizard.get(), QWizard::CancelButton));
    QVERIFY(!m_wizard->isVisible());
    // Cancelling on the first page leaves the version as init set it.
    QCOMPARE(TestDatabase::scalar(VersionQuery).toString(), QStringLiteral("1.0"));
}

void TestUpdaterWizard::updateReportsLines_data()
{
    // breakMigration makes one migration fail, and version is what app_version must read once the
    // update ends.
    QTest::addColumn<bool>("breakMigration");
    QTest::addColumn<QString>("version");
    QTest::newRow("update raises the version") << false << QStringLiteral("1.1");
    QTest::newRow("failed migration is shown and keeps the version") << true << QStringLiteral("1.0");
}

void TestUpdaterWizard::updateReportsLines()
{
    QFETCH(bool, breakMigration);
    QFETCH(QString, version);
    if (breakMigration) {
        // The permission rename of this version collides with a name that
        // is already taken, so that migration fails.
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into business (name, version) select 'Printer Config', 1 "
                           "where not exists (select 1 from business where name = 'Printer Config')")));
        // The not-exists guard keeps this to one key-0 row for the business, even if the row was
        // already installed.
        QVERIFY(TestDatabase::exec(QStringLiteral(
            "insert into permissions (permission_name, permission_key, business_id, version) "
            "select 'Printer A', 0, b.id, 1 from business b where b.name = 'Printer Config' and not exists "
            "(select 1 from permissions p where p.business_id = b.id and p.permission_key = 0)")));
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into permissions (permission_name, permission_key, business_id, version) "
                           "select 'Manage Printer Configurations', 71, id, 1 from business where name = 'User'")));
    }

    // Created before Next, so it covers the whole run; its count must still be zero at the end.
    MessageBoxAnswers answers;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(Form::press(m_wizard.get(), QWizard::NextButton));
    // The page waits two seconds before it starts the update.
    QVERIFY(clock.elapsed() >= 2000);
    // Page 1 is the second page, which is reached only after Next.
    QCOMPARE(m_wizard->currentId(), 1);
    // While it runs, the wizard can neither be finished, left nor sent back
    // to start a second update.
    QVERIFY(Form::jobLocked(m_wizard.get()));
    // The update goes on after the press returns, so the status is polled for up to
    // PatientWait::Ms.
    QTRY_VERIFY_WITH_TIMEOUT(Form::status(m_wizard.get(), "AppDBUpdateConclusion").endsWith(DoneLine), PatientWait::Ms);

    const QString status = Form::status(m_wizard.get(), "AppDBUpdateConclusion");
    QVERIFY2(status.startsWith(QStringLiteral("[0%] Initializing...")), qPrintable(status));
    // The error marker shows up exactly in the row that breaks the migration.
    QCOMPARE(status.contains(QStringLiteral("permissions error: ")), breakMigration);
    QCOMPARE(TestDatabase::scalar(VersionQuery).toString(), version);
    QCOMPARE(answers.count(), 0);
    // A single Initializing line shows the update started once and was not run a second time.
    QCOMPARE(status.count(QStringLiteral("Initializing...")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard->button(QWizard::FinishButton)->isEnabled(), PatientWait::Ms);
    // Once it has ended the page says so, no longer that it is installing.
    QCOMPARE(m_wizard->currentPage()->title(), QStringLiteral("The update has ended"));
    QCOMPARE(m_wizard->currentPage()->subTitle(),
             QStringLiteral("Read what it reports below, then press Finish and start the program again."));
    QVERIFY(m_wizard->button(QWizard::BackButton)->isEnabled());
    QVERIFY(Form::press(m_wizard.get(), QWizard::FinishButton));
    QVERIFY(!m_wizard->isVisible());
    QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestUpdaterWizard)
#include "tst_updaterwizard.moc"
