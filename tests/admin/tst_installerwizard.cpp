/*
 * Drives AppInstallerWizard through its pages as a user would, against a newly created test
 * database and a settings file in a temporary directory. The paths covered include choosing a
 * fresh install or a restore, typing the connection, confirming over existing tables, joining an
 * existing installation, naming the administrator and waiting on the conclusion page. Form::type
 * and Form::press find widgets by page and object name and press wizard buttons, and
 * MessageBoxAnswers records each message box and answers it from a queue. initTestCase registers
 * every module with tables and a DatabaseManager once; init builds and shows a new wizard for each
 * test. cleanup destroys the wizard, resets AppContext, closes the connection, removes the
 * settings file and drops the database.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appinstaller.h"
#include "appinstallerwizard.h"
#include "businessuser.h"
#include "dashboardpage.h"
#include "databasemanager.h"
#include "formdriver.h"
#include "hyxsimpleencrypt.h"
#include "inventorymodule.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "posmapperregistry.h"
#include "printingmodule.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "shownlanguage.h"
#include "tabdashboard.h"
#include "tablewords.h"
#include "testdatabase.h"
#include "appmapperregistry.h"
#include "hyxdatamapper.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWizard>
#include <QtTest>

#include <memory>

using Form::press;
using Form::type;

namespace {

// The last progress line the conclusion page shows after a successful run, in the "[percent%]
// status" form the page uses.
const QString DoneLine = QStringLiteral("[100%] Done.");
// Both the conclusion page's subtitle and the final status line after success; it names AdminName,
// the login typed on the admin page.
const QString NextLine = QStringLiteral("Press Finish to log in as boss.");
const QString AdminName = QStringLiteral("boss");
// The space in the password checks that it is kept exactly as typed.
const QString AdminPassword = QStringLiteral("B0ss pass!");

}

class TestInstallerWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void introChoosesPage_data();
    void introChoosesPage();
    void freshInstallWritesSettingsAndInstalls();
    void freshInstallStoresTheChosenLocale();
    void freshInstallWelcomesTheAdministratorByLogin_data();
    void freshInstallWelcomesTheAdministratorByLogin();
    void existingTablesNeedConfirmation_data();
    void existingTablesNeedConfirmation();
    void existingInstallationCanBeUsed_data();
    void existingInstallationCanBeUsed();
    void unreachableDatabaseStaysOnPage();
    void summaryNamesWhatWasInstalledOnce();
    void everyTableHasItsWords();

private:
    void newWizard();
    // Fills page 2 with the test server's values and the given password.
    void fillFreshPage(const QString &password);
    // Fills the administrator account that follows page 2.
    void fillAdminPage();
    // From the first page through page 2 and the administrator account to
    // the installation, which then runs.
    void startFreshInstall();
    // A fixed name inside m_dir, which lives as long as the test object, so every test uses the
    // same path and cleanup removes the file between tests.
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

    QTemporaryDir m_dir;
    // Owned here; cleanup destroys the wizard before the database it used is dropped, and
    // newWizard replaces it.
    std::unique_ptr<AppInstallerWizard> m_wizard;
};

void TestInstallerWizard::initTestCase()
{
    // Qt's test mode points QStandardPaths at separate test locations, so the wizard does not
    // touch the user's real directories.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Every module with tables, as the program installs them.
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerSalesModule();
    registerPrintingModule();
    // A DatabaseManager is created only when none is set yet; cleanup closes its connection after
    // each test.
    if (!AppContext::instance()->getDatabaseManager())
        AppContext::instance()->setDatabaseManager(new DatabaseManager);
}

void TestInstallerWizard::init()
{
    QVERIFY(TestDatabase::createFresh());
    // Each test gets its own wizard on its own fresh database.
    newWizard();
}

void TestInstallerWizard::cleanup()
{
    m_wizard.reset();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    // The connection is closed before the database is dropped; PostgreSQL, whose string_agg and
    // ::json the queries use, refuses to drop a database that still has open sessions.
    AppContext::instance()->getDatabaseManager()->close();
    QFile::remove(settingsPath());
    TestDatabase::dropCurrent();
}

void TestInstallerWizard::newWizard()
{
    // Replaces any earlier wizard. freshInstallWelcomesTheAdministratorByLogin calls it again
    // after loading a translation, so that the new wizard is built while the translation is
    // active.
    m_wizard = std::make_unique<AppInstallerWizard>();
    m_wizard->setSettingsPath(settingsPath());
    m_wizard->show();
    // Input is sent only after the window is exposed, so that clicks and typed text reach it.
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get(), PatientWait::Ms));
}

// Takes the password as a parameter so that unreachableDatabaseStaysOnPage can type a wrong one
// while every other field stays correct.
void TestInstallerWizard::fillFreshPage(const QString &password)
{
    const char *page = "FreshInstallPage";
    QVERIFY(type(m_wizard.get(), page, "txtHostname", TestDatabase::host()));
    QVERIFY(type(m_wizard.get(), page, "txtUsername", TestDatabase::user()));
    QVERIFY(type(m_wizard.get(), page, "txtPassword", password));
    QVERIFY(type(m_wizard.get(), page, "txtDBName", TestDatabase::currentName()));
    QVERIFY(type(m_wizard.get(), page, "txtDBPort", QString::number(TestDatabase::port())));
}

void TestInstallerWizard::fillAdminPage()
{
    // Fails the test unless the administrator page is current, so the page flow is checked before
    // anything is typed.
    QCOMPARE(m_wizard->currentId(), int(AppInstallerWizard::Page_AdminAccount));
    QVERIFY(type(m_wizard.get(), "AdminAccountPage", "txtAdminUsername", AdminName));
    QVERIFY(type(m_wizard.get(), "AdminAccountPage", "txtAdminPassword", AdminPassword));
}

void TestInstallerWizard::startFreshInstall()
{
    // From the intro, Next goes to the fresh-install page (id 2), since fresh installation is
    // preselected, as freshInstallWritesSettingsAndInstalls shows.
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    fillFreshPage(TestDatabase::password());
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    fillAdminPage();
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
}

void TestInstallerWizard::introChoosesPage_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("page");
    // Each radio button's object name and the page id it leads to: 2 for a fresh install, 3 for a
    // restore.
    QTest::newRow("fresh installation") << QStringLiteral("rbFreshInstall") << 2;
    QTest::newRow("restore from a backup") << QStringLiteral("rbRestoreInstall") << 3;
}

void TestInstallerWizard::introChoosesPage()
{
    QFETCH(QString, radio);
    QFETCH(int, page);

    QCOMPARE(m_wizard->currentId(), 0);
    QCOMPARE(m_wizard->windowTitle(), QStringLiteral("KovarPOS Installer Wizard"));
    auto *button = m_wizard->currentPage()->findChild<QRadioButton *>(radio);
    QVERIFY(button);
    // The click lands inside the button itself, 4 pixels in from its left edge at half its height.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    QVERIFY(button->isChecked());
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    QCOMPARE(m_wizard->currentId(), page);
    // Every connection field is mandatory and starts empty.
    QVERIFY(!m_wizard->button(QWizard::NextButton)->isEnabled());
    // Back returns to the intro page from either branch.
    QVERIFY(press(m_wizard.get(), QWizard::BackButton));
    QCOMPARE(m_wizard->currentId(), 0);
}

void TestInstallerWizard::freshInstallWritesSettingsAndInstalls()
{
    // Records any message box; this run must show none.
    MessageBoxAnswers answers;
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    QCOMPARE(m_wizard->currentId(), 2);
    fillFreshPage(TestDatabase::password());
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    // The database holds no installation: its administrator comes next, and
    // nothing is written before it is given.
    QCOMPARE(m_wizard->currentId(), int(AppInstallerWizard::Page_AdminAccount));
    QVERIFY(!m_wizard->button(QWizard::NextButton)->isEnabled());
    QVERIFY(!QFile::exists(settingsPath()));
    fillAdminPage();
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    // Page 4 is the conclusion page, where the installation runs.
    QCOMPARE(m_wizard->currentId(), 4);

    // Written before the installation runs, for its owner's eyes only.
    QVERIFY(QFile::exists(settingsPath()));
    // Every group and other permission bit; the settings file may hold none of them, while its
    // owner must be able to read it.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(settingsPath()) & others, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(settingsPath()) & QFileDevice::ReadOwner);
    // While it runs, the wizard can neither be finished, left nor sent back
    // to start a second installation.
    QVERIFY(Form::jobLocked(m_wizard.get()));
    // Waits for the run to end: the status ends with NextLine, and then Finish is enabled.
    QTRY_VERIFY_WITH_TIMEOUT(Form::status(m_wizard.get(), "ConclusionPage").endsWith(NextLine), PatientWait::Ms);
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard->button(QWizard::FinishButton)->isEnabled(), PatientWait::Ms);
    // Done: the page says so and what Finish leads to, and nothing else is
    // left to press (going back would install again; cancelling undoes nothing).
    QCOMPARE(m_wizard->currentPage()->title(), QStringLiteral("Installation finished"));
    QCOMPARE(m_wizard->currentPage()->subTitle(), NextLine);
    QVERIFY(!m_wizard->button(QWizard::BackButton)->isEnabled());
    QVERIFY(!m_wizard->button(QWizard::CancelButton)->isEnabled());
    // press returns false for a disabled button, so neither press changes the page.
    QVERIFY(!press(m_wizard.get(), QWizard::BackButton));
    QVERIFY(!press(m_wizard.get(), QWizard::CancelButton));
    const QString status = Form::status(m_wizard.get(), "ConclusionPage");
    QVERIFY2(status.contains(DoneLine + QLatin1Char('\n') + NextLine), qPrintable(status));
    QVERIFY2(status.startsWith(QStringLiteral("[0%] Initializing...")), qPrintable(status));
    // "Initializing..." appears once, so the installation started only once.
    QCOMPARE(status.count(QStringLiteral("Initializing...")), 1);
    QVERIFY2(!status.contains(QStringLiteral(" error: ")), qPrintable(status));
    QVERIFY2(!status.contains(QStringLiteral("could not be installed")), qPrintable(status));
    QCOMPARE(answers.count(), 0);

    QSettings settings(settingsPath(), QSettings::IniFormat);
    // Seven keys: five for the connection, plus showsidebar and showdashboard.
    QCOMPARE(settings.allKeys().size(), 7);
    // Host, name, user and password are stored encrypted and must decrypt back to the typed
    // values; the port is stored as plain text.
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbhost")).toString()), TestDatabase::host());
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbname")).toString()),
             TestDatabase::currentName());
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbuser")).toString()), TestDatabase::user());
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbpassword")).toString()),
             TestDatabase::password());
    QCOMPARE(settings.value(QStringLiteral("dbport")).toString(), QString::number(TestDatabase::port()));
    QCOMPARE(settings.value(QStringLiteral("showsidebar")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("showdashboard")).toBool(), true);
    QFile raw(settingsPath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The raw file must not contain the database password in plain text.
    QVERIFY(!raw.readAll().contains(TestDatabase::password().toUtf8()));

    // The default locale, and its currency for the sample prices.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select appvalue::json->>'locale' from appconfig where appkey = "
                                                 "'localization'"))
                 .toString(),
             QStringLiteral("en_US"));
    // Every item's harga_jual_lokal_currency holds the currency of the default locale.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select string_agg(distinct harga_jual_lokal_currency, ',') from item"))
                 .toString(),
             QStringLiteral("$"));

    // The typed administrator and the seeded operator can log in.
    BusinessUser *users = AppBusinessRegistry::instance()->getUser();
    // A wrong password is refused before the right one is tried.
    QVERIFY(!users->login(AdminName, QStringLiteral("not the password")));
    QVERIFY(users->login(AdminName, AdminPassword));
    QVERIFY(users->login(QStringLiteral("tavo"), AppInstaller::defaultPassword()));

    // Finish closes the wizard with an accepted result.
    QVERIFY(press(m_wizard.get(), QWizard::FinishButton));
    QVERIFY(!m_wizard->isVisible());
    QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
}

// The owner chooses the restaurant's locale, and with it its currency, before
// the first amount: the installation stores it, and its sample prices are
// in that currency.
void TestInstallerWizard::freshInstallStoresTheChosenLocale()
{
    MessageBoxAnswers answers;
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    fillFreshPage(TestDatabase::password());
    // The locale combo holds locale codes as item data and shows each code with its currency.
    auto *locale = Form::widget<QComboBox>(m_wizard.get(), "FreshInstallPage", "txtLocale");
    QVERIFY(locale);
    QCOMPARE(locale->currentData().toString(), QStringLiteral("en_US"));
    QStringList offered;
    for (int i = 0; i < locale->count(); ++i)
        offered << locale->itemText(i);
    QCOMPARE(offered, (QStringList {QStringLiteral("en_US ($)"), QStringLiteral("id_ID (Rp)")}));
    // The locale is chosen by its code rather than its position in the list.
    locale->setCurrentIndex(locale->findData(QStringLiteral("id_ID")));
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    fillAdminPage();
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    QTRY_VERIFY_WITH_TIMEOUT(Form::status(m_wizard.get(), "ConclusionPage").endsWith(NextLine), PatientWait::Ms);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select appvalue::json->>'locale' from appconfig where appkey = "
                                                 "'localization'"))
                 .toString(),
             QStringLiteral("id_ID"));
    // Both price currency columns of every item hold the chosen locale's currency, concatenated
    // here as "Rp Rp".
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(distinct harga_jual_lokal_currency || ' ' || "
                                                 "harga_beli_currency, ',') from item"))
                 .toString(),
             QStringLiteral("Rp Rp"));
    // The installation also switches the running context to the chosen locale.
    QCOMPARE(AppContext::instance()->getLocale(), QStringLiteral("id_ID"));
}

void TestInstallerWizard::freshInstallWelcomesTheAdministratorByLogin_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("welcome");
    // Each row gives a language code, the seed heading the conclusion page must show in that
    // language, and the dashboard greeting.
    QTest::newRow("English") << "en"
                             << "[50%] Inserting initial data..."
                             << "Welcome, boss";
    QTest::newRow("Indonesian") << "id"
                                << "[50%] Mengisi data awal..."
                                << "Selamat datang, boss";
}

// The wizard asks the administrator's login, not names: the installation
// reports its steps in words, and the dashboard welcomes the administrator
// by the login typed.
void TestInstallerWizard::freshInstallWelcomesTheAdministratorByLogin()
{
    QFETCH(QString, language);
    QFETCH(QString, progress);
    QFETCH(QString, welcome);
    // Kept until the end of the test, so that the translation stays loaded while the wizard and
    // the dashboard are built.
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    // The wizard init built is replaced by one built under the loaded translation.
    newWizard();
    MessageBoxAnswers answers;
    startFreshInstall();
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard->button(QWizard::FinishButton)->isEnabled(), PatientWait::Ms);
    // The progress line must appear among the conclusion page's lines in the chosen language.
    const QStringList lines = Form::status(m_wizard.get(), "ConclusionPage").split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(progress), qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(answers.count(), 0);

    // The dashboard greets the current user, so the administrator logs in first.
    QVERIFY(AppBusinessRegistry::instance()->getUser()->login(AdminName, AdminPassword));
    TabDashboard dashboard;
    QVERIFY(DashboardPage::load(dashboard));
    // The greeting uses the login typed on the admin page.
    QCOMPARE(DashboardPage::text(dashboard, QStringLiteral("#greeting")), welcome);
}

void TestInstallerWizard::existingTablesNeedConfirmation_data()
{
    QTest::addColumn<int>("answer");
    // The answer given to the question about existing tables: No keeps them, Yes installs over
    // them.
    QTest::newRow("No keeps the tables") << int(QMessageBox::No);
    QTest::newRow("Yes installs over them") << int(QMessageBox::Yes);
}

void TestInstallerWizard::existingTablesNeedConfirmation()
{
    QFETCH(int, answer);
    // A users table that is not this program's, holding one row the No case must keep.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table users (note text)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into users values ('kept')")));

    MessageBoxAnswers answers;
    // The queued answer is handed to the next message box the wizard shows.
    answers.queue(static_cast<QMessageBox::StandardButton>(answer));
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    fillFreshPage(TestDatabase::password());
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    // Exactly one box, a question, is shown before the page changes.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Question);

    // No keeps the wizard on the connection page, writes no settings and leaves the table and its
    // row untouched.
    if (answer == QMessageBox::No) {
        QCOMPARE(m_wizard->currentId(), 2);
        QVERIFY(!QFile::exists(settingsPath()));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select note from users")).toString(), QStringLiteral("kept"));
        return;
    }
    // Yes leads on to the administrator page, and the install replaces the table: the seeded tavo
    // then exists.
    fillAdminPage();
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    QCOMPARE(m_wizard->currentId(), 4);
    QTRY_VERIFY_WITH_TIMEOUT(Form::status(m_wizard.get(), "ConclusionPage").endsWith(NextLine), PatientWait::Ms);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users where username = 'tavo'")).toInt(), 1);
}

void TestInstallerWizard::existingInstallationCanBeUsed_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("used");
    QTest::addColumn<int>("page");
    // Each row gives the answers to the boxes in the order they appear, whether the installation
    // is used, and the page expected afterwards when it is not.
    QTest::newRow("Yes uses it") << QList<int> {QMessageBox::Yes} << true << 2;
    QTest::newRow("Cancel stays on the page") << QList<int> {QMessageBox::Cancel} << false << 2;
    QTest::newRow("No, then No keeps it") << QList<int> {QMessageBox::No, QMessageBox::No} << false << 2;
    // The second No or Yes answers a further question that only follows a first No.
    QTest::newRow("No, then Yes installs anew")
        << QList<int> {QMessageBox::No, QMessageBox::Yes} << false << int(AppInstallerWizard::Page_AdminAccount);
}

// A further terminal joins the restaurant's database through the same page:
// the database it names already holds this program's installation.
void TestInstallerWizard::existingInstallationCanBeUsed()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, used);
    QFETCH(int, page);
    // A minimal installation: an appconfig table holding version 1.4 and a users table with one
    // user.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table appconfig (appkey varchar(200) not null, is_json "
                                              "boolean not null, appvalue text not null, description text)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into appconfig values ('app_version', false, '1.4', null)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("create table users (username text)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into users values ('cashier')")));

    MessageBoxAnswers shown;
    for (int answer : answers)
        shown.queue(static_cast<QMessageBox::StandardButton>(answer));
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    // The connection alone: a joining terminal is asked for no administrator.
    fillFreshPage(TestDatabase::password());
    // Next is enabled with only the connection filled.
    QVERIFY(m_wizard->button(QWizard::NextButton)->isEnabled());
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    // One box per queued answer: each answer is used by one box, so no question is left over or
    // unasked.
    QCOMPARE(shown.count(), answers.size());
    // The first box names the version read from the existing appconfig.
    QVERIFY2(shown.shown().at(0).text.contains(QStringLiteral("KovarPOS installation (version 1.4)")),
             qPrintable(shown.shown().at(0).text));

    if (used) {
        // Used: the wizard closes accepted and writes all seven settings, without installing
        // anything or naming an administrator.
        QVERIFY(!m_wizard->isVisible());
        QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
        QSettings settings(settingsPath(), QSettings::IniFormat);
        QCOMPARE(settings.allKeys().size(), 7);
        QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbname")).toString()),
                 TestDatabase::currentName());
        // Nothing installed, nobody added.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(username, ',') from users")).toString(),
                 QStringLiteral("cashier"));
        QVERIFY(m_wizard->installedAdministrator().isEmpty());
        return;
    }
    // Not used: Cancel and the double No stay on the connection page with no settings written and
    // the users table kept as it was; No then Yes goes on to the administrator page.
    QCOMPARE(m_wizard->currentId(), page);
    if (page == 2) {
        QVERIFY(m_wizard->isVisible());
        QVERIFY(!QFile::exists(settingsPath()));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users")).toInt(), 1);
        return;
    }
    fillAdminPage();
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    QTRY_VERIFY_WITH_TIMEOUT(Form::status(m_wizard.get(), "ConclusionPage").endsWith(NextLine), PatientWait::Ms);
    // Installing anew replaced the users table, so cashier is gone.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users where username = 'cashier'")).toInt(), 0);
    // installedAdministrator returns the login typed on the admin page.
    QCOMPARE(m_wizard->installedAdministrator(), AdminName);
}

void TestInstallerWizard::unreachableDatabaseStaysOnPage()
{
    MessageBoxAnswers answers;
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    // Built from the real password, so it cannot match it.
    const QString wrongPassword = QStringLiteral("wrong-%1").arg(TestDatabase::password());
    fillFreshPage(wrongPassword);
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));

    QCOMPARE(m_wizard->currentId(), 2);
    QCOMPARE(answers.count(), 1);
    // One critical error box whose text does not repeat the typed password; the wizard stays on
    // the connection page and writes no settings.
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text,
             QStringLiteral("Can not connect to the database, please update your database connection details"));
    QVERIFY(!answers.last().text.contains(wrongPassword));
    QVERIFY(!QFile::exists(settingsPath()));
}

void TestInstallerWizard::summaryNamesWhatWasInstalledOnce()
{
    MessageBoxAnswers answers;
    startFreshInstall();
    QTRY_VERIFY_WITH_TIMEOUT(Form::status(m_wizard.get(), "ConclusionPage").endsWith(NextLine), PatientWait::Ms);

    // The lines of the table step, between its heading and the next step's.
    const QStringList lines = Form::status(m_wizard.get(), "ConclusionPage").split(QLatin1Char('\n'));
    // indexOf returns -1 for a missing heading, which makes first 0; the check below therefore
    // catches a missing heading as well as a wrong order.
    const int first = lines.indexOf(QStringLiteral("[25%] Creating/Updating tables...")) + 1;
    const int last = lines.indexOf(QStringLiteral("[50%] Inserting initial data..."));
    QVERIFY(first > 0 && last > first);
    QStringList parts;
    for (const QString &line : lines.mid(first, last - first)) {
        QVERIFY2(line.endsWith(QStringLiteral(" installed")), qPrintable(line));
        // Drops the "[25%] " prefix (the ']' and the space after it) and the " installed" suffix;
        // "[25%] Users installed" becomes "Users".
        parts << line.mid(line.indexOf(QLatin1Char(']')) + 2).chopped(int(qstrlen(" installed")));
    }
    // The friendly name of each installed table, in install order; a table reported twice or
    // missing would make the lists differ.
    const QStringList expected = {"Settings",
                                  "Change history",
                                  "Document numbers",
                                  "User groups",
                                  "Permissions",
                                  "Users",
                                  "Units",
                                  "Company profile",
                                  "Chart of accounts",
                                  "Employees",
                                  "Item types",
                                  "Members",
                                  "Printers",
                                  "Suppliers",
                                  "Agents",
                                  "Items",
                                  "Sales",
                                  "Stock takes",
                                  "Stock card",
                                  "Opening stock",
                                  "Restaurant tables",
                                  "Dine-in orders",
                                  "Fast-food sales",
                                  "Take-away orders",
                                  "Member payments",
                                  "Agent commissions"};
    QCOMPARE(parts, expected);
    QCOMPARE(answers.count(), 0);
}

void TestInstallerWizard::everyTableHasItsWords()
{
    // Mappers from all three registries, combined into one list.
    QList<HYXDataMapper *> mappers = AppMapperRegistry::instance()->getAll();
    mappers << PosMapperRegistry::instance()->getAll() << KovarMapperRegistry::instance()->getAll();
    for (HYXDataMapper *mapper : qAsConst(mappers)) {
        const QString table = mapper->getTableName();
        // Mappers with an empty table name are skipped; every other mapper's table must have its
        // words in TableWords.
        if (!table.isEmpty())
            QVERIFY2(!TableWords::of(table).isEmpty(), qPrintable(table));
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestInstallerWizard)
#include "tst_installerwizard.moc"
