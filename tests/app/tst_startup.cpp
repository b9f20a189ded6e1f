/*
 * Tests how the application starts against a real test database: the data folder and log made by
 * the constructor, the settings key and file, opening the database from saved settings, saving
 * settings from ConfigDialog, the first-run wizard, the kept language and dialog sizes. main
 * builds one KovarApplication under a temporary home folder, and every test shares it through
 * application(). init makes a fresh database whose appconfig holds app_version 1.1 and deletes
 * settings.ini. cleanup resets the environment variable, the AdminServices hooks, the settings
 * path, the context's memory and the database, so each test starts with no settings. Dialogs go to
 * FormDriver scripts; message boxes are recorded by MessageBoxAnswers, built before the call that
 * shows them.
 */
#include "adminservices.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "applanguage.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "configdialog.h"
#include "databasemanager.h"
#include "datamapperappconfig.h"
#include "formdriver.h"
#include "hyxlogger.h"
#include "hyxsimpleencrypt.h"
#include "kovarapplication.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "securitymodule.h"
#include "testdatabase.h"
#include "testscreen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

KovarApplication *application()
{
    // The one application built in main; the cast relies on it being a KovarApplication.
    return static_cast<KovarApplication *>(QCoreApplication::instance());
}

QString failureText(const QString &host, const QString &name, const QString &user, int port)
{
    // The exact opening of a failure box. The password always shows as ****, and the line ends
    // with two spaces and CRLF before the driver's reason.
    return QStringLiteral("Failed to open the database using this configuration:\r\nHost: %1, DB Name: %2, DB User: "
                          "%3, DB Password: ****, Port: %4  \r\n")
        .arg(host, name, user, QString::number(port));
}

// The configuration tried, then why it failed, in the driver's words.
bool isFailure(const QString &text, int port, const QString &reason = QString())
{
    const QString tried = failureText(TestDatabase::host(), TestDatabase::currentName(), TestDatabase::user(), port);
    // More than 5 characters must follow the tried configuration, so a box with no reason fails.
    // An empty reason is contained in any text. With port 0 the tried part ends "Port: 0  \r\n".
    return text.startsWith(tried) && text.size() > tried.size() + 5 && text.mid(tried.size()).contains(reason);
}

}

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructorPreparesDataFolderAndLog();
    void unusableSettingsKeyRefused_data();
    void unusableSettingsKeyRefused();
    void settingsFileExists_data();
    void settingsFileExists();
    void openDatabase_data();
    void openDatabase();
    void saveAndConnect_data();
    void saveAndConnect();
    void firstRunWizard_data();
    void firstRunWizard();
    void connectionDialogUntilDatabaseUsable();
    void connectionDialogCancelledEndsStart();
    void keptLanguageBeforeFirstWindow_data();
    void keptLanguageBeforeFirstWindow();
    void dialogsOpenWithinTheScreen();

private:
    // settings.ini inside the application's data folder.
    static QString settingsPath() { return application()->getDataDir().filePath(QStringLiteral("settings.ini")); }
    static void writeSettings(const QString &password, bool withPort = true);
    static void fillConnectionFields(QWidget *dialog, const QString &password);
};

void TestStartup::initTestCase()
{
    registerSecurityModule();
    // Parented to the application so the manager lives as long as it.
    AppContext::instance()->setDatabaseManager(new DatabaseManager(application()));
}

void TestStartup::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(AppMapperRegistry::instance()->getAppConfig()->createTable(1));
    // app_version 1.1 matches the installerVersion openDatabase sets, so the database counts as
    // current unless a row changes it.
    QVERIFY(AppBusinessRegistry::instance()->getConfiguration()->setValue(QStringLiteral("app_version"),
                                                                          QStringLiteral("1.1")));
    // No settings file, so each test starts as a first run unless it writes one.
    QFile::remove(settingsPath());
}

void TestStartup::cleanup()
{
    qunsetenv("KOVAR_SETTINGS_KEY");
    // Both hooks are emptied, so a lambda holding a finished test's locals by reference is never
    // called later.
    AdminServices::runInstallerWizard = {};
    AdminServices::installerVersion = {};
    QFile::remove(settingsPath());
    // Removes the folder settingsFileExists creates at the settings path.
    QDir(settingsPath()).removeRecursively();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestStartup::writeSettings(const QString &password, bool withPort)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    // Host, name, user and password are stored encrypted with HYXSimpleEncrypt; the port is stored
    // as plain text. The QSettings destructor writes the file when this function returns.
    settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(TestDatabase::host()));
    settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(TestDatabase::currentName()));
    settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(TestDatabase::user()));
    settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(password));
    // Without the port, a start tries port 0, as connectionDialogCancelledEndsStart expects.
    if (withPort)
        settings.setValue(QStringLiteral("dbport"), QString::number(TestDatabase::port()));
    settings.setValue(QStringLiteral("showdashboard"), false);
}

void TestStartup::fillConnectionFields(QWidget *dialog, const QString &password)
{
    QVERIFY(Form::type(dialog, "txtDBHost", TestDatabase::host()));
    QVERIFY(Form::type(dialog, "txtDBName", TestDatabase::currentName()));
    QVERIFY(Form::type(dialog, "txtDBUser", TestDatabase::user()));
    QVERIFY(Form::type(dialog, "txtDBPassword", password));
    QVERIFY(Form::type(dialog, "txtDBPort", QString::number(TestDatabase::port())));
}

void TestStartup::constructorPreparesDataFolderAndLog()
{
    const QDir dataDir = application()->getDataDir();
    QVERIFY(dataDir.exists());
    // Under test mode the data folder is the AppDataLocation.
    QCOMPARE(dataDir.absolutePath(),
             QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath());
    const QString logPath = dataDir.filePath(QStringLiteral("kovar.log"));
    QCOMPARE(AppContext::instance()->getLogger()->getFileName(), logPath);
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Application Started"));
    // The context is owned by the application.
    QCOMPARE(AppContext::instance()->parent(), application());
}

void TestStartup::unusableSettingsKeyRefused_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::newRow("first run") << false;
    QTest::newRow("settings file present") << true;
}

void TestStartup::unusableSettingsKeyRefused()
{
    QFETCH(bool, withSettings);
    if (withSettings)
        writeSettings(TestDatabase::password());
    int wizardRuns = 0;
    // Counts runs and returns 0, so any call would show in wizardRuns.
    AdminServices::runInstallerWizard = [&wizardRuns](QWidget *, QString *) {
        ++wizardRuns;
        return 0;
    };
    qputenv("KOVAR_SETTINGS_KEY", "kovar-key");
    // Should the start go on regardless, it ends at the login.
    FormDriver script({[](QDialog *dialog) { dialog->reject(); }});

    MessageBoxAnswers answers;
    // A refused key gives a non-zero result.
    QVERIFY(application()->start() != 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QVERIFY2(answers.last().text.contains(QStringLiteral("KOVAR_SETTINGS_KEY")), qPrintable(answers.last().text));
    // The box names the variable but never echoes its value.
    QVERIFY(!answers.last().text.contains(QStringLiteral("kovar-key")));
    // Neither the wizard nor the connection ran with a key nobody chose.
    QCOMPARE(wizardRuns, 0);
    QVERIFY(!application()->isDatabaseOpen());
    // The settings file is left as found: present only in the row that wrote it.
    QCOMPARE(QFile::exists(settingsPath()), withSettings);
}

void TestStartup::settingsFileExists_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("exists");
    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("a file") << QStringLiteral("file") << true;
    QTest::newRow("a folder of that name") << QStringLiteral("folder") << false;
}

void TestStartup::settingsFileExists()
{
    QFETCH(QString, what);
    QFETCH(bool, exists);

    // Asked once before, so that a cached answer would show.
    QVERIFY(!application()->settingsFileExists());
    if (what == QLatin1String("file"))
        writeSettings(TestDatabase::password());
    else if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(settingsPath()));

    QCOMPARE(application()->settingsFileExists(), exists);
    QCOMPARE(application()->getSettingsPath(), settingsPath());
}

void TestStartup::openDatabase_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("storedVersion"); // empty: no app_version row
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("boxText");
    // Rows that open expect icon 0 and no box. "failure" is a marker that sends the check through
    // isFailure rather than a literal text.
    const QString current = QStringLiteral("1.1");
    QTest::newRow("good settings") << TestDatabase::password() << current << true << 0 << QString();
    QTest::newRow("older database") << TestDatabase::password() << QStringLiteral("1.0") << true << 0 << QString();
    QTest::newRow("wrong password") << QStringLiteral("not-the-password") << current << false
                                    << int(QMessageBox::Information) << QStringLiteral("failure");
    QTest::newRow("no app_version row") << TestDatabase::password() << QString() << false << int(QMessageBox::Critical)
                                        << QStringLiteral(
                                               "Table: Config corrupted.\r\nPlease install the initial data");
    QTest::newRow("newer database") << TestDatabase::password() << QStringLiteral("1.2") << false
                                    << int(QMessageBox::Critical)
                                    << QStringLiteral("This database was made by a newer version of KovarPOS (database "
                                                      "version 1.2, this program 1.1). This program does not work on "
                                                      "it: use the newer program or connect to another database.");
}

void TestStartup::openDatabase()
{
    QFETCH(QString, password);
    QFETCH(QString, storedVersion);
    QFETCH(bool, opens);
    QFETCH(int, icon);
    QFETCH(QString, boxText);

    // With the program at 1.1, stored "1.0" counts as older and "1.2" as newer.
    AdminServices::installerVersion = [] { return 1.1; };
    if (storedVersion.isEmpty())
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig")));
    else
        QVERIFY(AppBusinessRegistry::instance()->getConfiguration()->setValue(QStringLiteral("app_version"),
                                                                              storedVersion));
    writeSettings(password);
    QVERIFY(application()->settingsFileExists());
    AppContext *context = AppContext::instance();
    // The context is preset with values a success must overwrite and a failure must leave,
    // including sidebar and dashboard flags opposite to the expected ones.
    context->setDbName(QStringLiteral("before"));
    context->setDbPassword(QStringLiteral("before"));
    context->setShowSidebar(false);
    context->setShowDashboard(true);

    MessageBoxAnswers answers;
    QCOMPARE(application()->openDatabase(), opens);

    if (opens) {
        QCOMPARE(answers.count(), 0);
        QCOMPARE(context->getDbHost(), TestDatabase::host());
        QCOMPARE(context->getDbPort(), QString::number(TestDatabase::port()));
        QCOMPARE(context->getDbName(), TestDatabase::currentName());
        QCOMPARE(context->getDbUser(), TestDatabase::user());
        QCOMPARE(context->getDbPassword(), TestDatabase::password());
        QCOMPARE(context->getDateFormat(), QStringLiteral("d MMM yyyy"));
        QCOMPARE(context->getLocale(), QStringLiteral("en_US"));
        QVERIFY(context->getShowSidebar());
        QVERIFY(!context->getShowDashboard());
        return;
    }
    QCOMPARE(answers.count(), 1);
    QCOMPARE(int(answers.last().icon), icon);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    if (boxText == QLatin1String("failure"))
        QVERIFY2(isFailure(answers.last().text, TestDatabase::port(), QStringLiteral("password authentication failed")),
                 qPrintable(answers.last().text));
    else
        QCOMPARE(answers.last().text, boxText);
    // The password given never appears in the box, whether right or wrong.
    QVERIFY(!answers.last().text.contains(password));
    // Nothing of a failed attempt reaches the context.
    QCOMPARE(context->getDbName(), QStringLiteral("before"));
    QCOMPARE(context->getDbPassword(), QStringLiteral("before"));
    QVERIFY(!context->getShowSidebar());
    // A newer database is not worked on at all.
    if (!storedVersion.isEmpty() && storedVersion > QLatin1String("1.1"))
        QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
}

void TestStartup::saveAndConnect_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right password") << TestDatabase::password() << true;
    QTest::newRow("wrong password") << QStringLiteral("wrong-one") << false;
}

void TestStartup::saveAndConnect()
{
    QFETCH(QString, password);
    QFETCH(bool, opens);

    QVERIFY(!application()->settingsFileExists());
    ConfigDialog dialog;
    // The dialog's save then reconnects through the application.
    dialog.retryCallback = &KovarApplication::reconnectCallback;
    dialog.retryContext = application();
    dialog.show();
    fillConnectionFields(&dialog, password);

    MessageBoxAnswers answers;
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnSaveDBConf")), Qt::LeftButton);

    QCOMPARE(application()->isDatabaseOpen(), opens);
    if (opens) {
        // A good save shows one Success box, and the localization row lands in the new database.
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Success"));
        QCOMPARE(answers.last().text, QStringLiteral("Successfully connected to the database."));
        // The localization went into the database just connected.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from appconfig where appkey = 'localization'"))
                     .toInt(),
                 1);
    } else {
        // Without a connection the localization row cannot be stored either.
        QCOMPARE(answers.count(), 2);
        // The failure box comes first and the localization box last.
        QVERIFY2(isFailure(answers.shown().at(0).text, TestDatabase::port(),
                           QStringLiteral("password authentication failed")),
                 qPrintable(answers.shown().at(0).text));
        QVERIFY(answers.last().text.startsWith(QStringLiteral("The localization settings could not be saved.")));
        QVERIFY2(answers.last().text.contains(QStringLiteral("There is no connection to the database: ")),
                 qPrintable(answers.last().text));
        QVERIFY(dialog.isVisible());
    }
}

void TestStartup::firstRunWizard_data()
{
    QTest::addColumn<bool>("withWizard");
    QTest::addColumn<int>("finishedRuns");
    QTest::addColumn<int>("wizardRuns");
    QTest::addColumn<int>("boxes");
    // For the third row the wizard first returns 1 (runs 1 <= 1) without writing a file, so the
    // start calls it again; runs 2 returns 0 and the start ends. A program with no wizard shows
    // one Critical box instead.
    QTest::newRow("no wizard in this program") << false << 0 << 0 << 1;
    QTest::newRow("cancelled at once") << true << 0 << 1 << 0;
    QTest::newRow("finished without a settings file, then cancelled") << true << 1 << 2 << 0;
}

void TestStartup::firstRunWizard()
{
    QFETCH(bool, withWizard);
    QFETCH(int, finishedRuns);
    QFETCH(int, wizardRuns);
    QFETCH(int, boxes);

    int runs = 0;
    if (withWizard) {
        AdminServices::runInstallerWizard = [&runs, finishedRuns](QWidget *parent, QString *) {
            // The wizard is always opened without a parent window.
            Q_ASSERT(!parent);
            return ++runs <= finishedRuns ? 1 : 0;
        };
    }
    MessageBoxAnswers answers;
    QCOMPARE(application()->start(), 0);
    QCOMPARE(runs, wizardRuns);
    QCOMPARE(answers.count(), boxes);
    if (boxes)
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QVERIFY(!QFile::exists(settingsPath()));
}

void TestStartup::connectionDialogUntilDatabaseUsable()
{
    // The wizard writes the file; its password is wrong.
    AdminServices::runInstallerWizard = [](QWidget *, QString *) {
        // Writes settings with a wrong password and reports success, so the start fails to connect
        // and opens ConfigDialog.
        writeSettings(QStringLiteral("typo"));
        return 1;
    };
    // The form stays open after a good save; the person then closes it.
    bool stayedOpen = false;
    FormDriver script;
    // The first form fills the right settings and saves; visibility is read before the reject
    // closes it.
    script.onNextForm([&stayedOpen](QDialog *dialog) {
        fillConnectionFields(dialog, TestDatabase::password());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnSaveDBConf")), Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    // The second form, the login, is rejected, ending the start with the database open.
    script.onNextForm([](QDialog *dialog) { dialog->reject(); });

    MessageBoxAnswers answers;
    QCOMPARE(application()->start(), 0);

    QVERIFY(script.done());
    QCOMPARE(script.formsSeen(), QStringList({"ConfigDialog", "DialogLogin"}));
    QCOMPARE(script.formsLeftOpen(), 0);
    QVERIFY(stayedOpen);
    QVERIFY(application()->isDatabaseOpen());
    QCOMPARE(answers.count(), 2);
    QVERIFY(answers.shown().at(0).text.startsWith(QStringLiteral("Failed to open the database")));
    // The failure box does not reveal the wrong password the wizard stored.
    QVERIFY(!answers.shown().at(0).text.contains(QStringLiteral("typo")));
    QCOMPARE(answers.shown().at(1).text, QStringLiteral("Successfully connected to the database."));
}

void TestStartup::connectionDialogCancelledEndsStart()
{
    // Without "dbport" the start tries port 0 and fails.
    writeSettings(TestDatabase::password(), false);
    QString shownPort;
    FormDriver script({[&shownPort](QDialog *dialog) {
        // The port field is read before the reject; no field is filled here, so it shows what the
        // dialog put there itself.
        shownPort = Form::text(dialog, "txtDBPort");
        dialog->reject();
    }});

    MessageBoxAnswers answers;
    QCOMPARE(application()->start(), 0);

    QVERIFY(script.done());
    QCOMPARE(script.formsSeen(), QStringList({"ConfigDialog"}));
    QCOMPARE(shownPort, QStringLiteral("6666"));
    QVERIFY(!application()->isDatabaseOpen());
    QCOMPARE(answers.count(), 1);
    // The box names port 0, the one tried, with any driver reason.
    QVERIFY2(isFailure(answers.last().text, 0), qPrintable(answers.last().text));
}

void TestStartup::keptLanguageBeforeFirstWindow_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancel");
    // The language in force: English when none is kept, so that the few
    // source texts in Indonesian show in English too.
    QTest::addColumn<QString>("inForce");
    QTest::newRow("none kept") << QString() << QStringLiteral("Login") << QStringLiteral("Cancel")
                               << QStringLiteral("en");
    QTest::newRow("Indonesian") << QStringLiteral("id") << QStringLiteral("Masuk") << QStringLiteral("Batal")
                                << QStringLiteral("id");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Login") << QStringLiteral("Cancel")
                             << QStringLiteral("en");
}

void TestStartup::keptLanguageBeforeFirstWindow()
{
    QFETCH(QString, kept);
    QFETCH(QString, title);
    QFETCH(QString, cancel);
    QFETCH(QString, inForce);

    // The translations beside the program, as the installed program has them.
    const QDir languages(QCoreApplication::applicationDirPath() + QStringLiteral("/languages"));
    QVERIFY(languages.mkpath(QStringLiteral(".")));
    for (const char *file : {"TranslationExample_id.qm", "TranslationExample_en.qm", "qt_id.qm"}) {
        const QString name = QString::fromLatin1(file);
        // Removed first, since QFile::copy does not overwrite.
        QFile::remove(languages.filePath(name));
        QVERIFY(QFile::copy(QStringLiteral(KOVAR_LANGUAGES_DIR "/") + name, languages.filePath(name)));
    }
    writeSettings(TestDatabase::password());
    if (!kept.isEmpty())
        QSettings(settingsPath(), QSettings::IniFormat).setValue(QStringLiteral("language"), kept);

    QString shownTitle;
    QString shownCancel;
    QString shownLanguage;
    FormDriver script({[&](QDialog *dialog) {
        // Read while the login dialog is up, before any main window exists.
        shownLanguage = AppLanguage::current();
        shownTitle = dialog->windowTitle();
        shownCancel = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text();
        dialog->reject();
    }});
    MessageBoxAnswers answers;
    QCOMPARE(application()->start(), 0);
    // Cleared after the start so the next row does not inherit this row's language.
    AppLanguage::clear();
    QDir(languages).removeRecursively();

    QVERIFY(script.done());
    QCOMPARE(script.formsSeen(), QStringList({"DialogLogin"}));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownCancel, cancel);
    QCOMPARE(shownLanguage, inForce);
}

// From its start the program opens its dialogs within the screen: the
// connection dialog, drawn for a larger screen, opens within a till's.
void TestStartup::dialogsOpenWithinTheScreen()
{
    const QSize before = QGuiApplication::primaryScreen()->size();
    // The screen becomes 1024 x 700, while the dialog asks for 1300 x 900, larger in both
    // directions.
    QVERIFY(TestScreen::resize(QSize(1024, 700)));
    ConfigDialog dialog;
    dialog.resize(1300, 900);
    dialog.show();
    const bool exposed = QTest::qWaitForWindowExposed(&dialog, PatientWait::Ms);
    const QRect opened = dialog.frameGeometry();
    const QRect room = dialog.screen()->availableGeometry();
    // The dialog is closed and the screen restored before any verify, since a failing QVERIFY
    // returns at once and would leave the screen small.
    dialog.close();
    QVERIFY(TestScreen::resize(before));
    QVERIFY(exposed);
    // The whole frame, title bar included, must lie in the screen's available area; a failure
    // prints the size opened.
    QVERIFY2(room.contains(opened), qPrintable(QStringLiteral("%1 x %2").arg(opened.width()).arg(opened.height())));
}

int main(int argc, char *argv[])
{
    // The same test program of another build tree may run at once under the
    // same home folder; the data folder stays this run's own.
    QTemporaryDir home;
    // Test-mode data paths fall under HOME, so they land in this temporary folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    // Start from an empty data folder, so that what the constructor makes shows.
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
         + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName())
        .removeRecursively();
    // Built after that removal, so the constructor makes the data folder and log the first test
    // checks.
    KovarApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
