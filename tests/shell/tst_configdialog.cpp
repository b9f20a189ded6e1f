/*
 * Runs ConfigDialog against a fresh test database and a private home folder. It covers default
 * values, the enciphered owner-only settings.ini, OK, Cancel and Save and Connect, the retry
 * callback, storing the localization row, installing on a worker thread and clearing live
 * entities. initTestCase points HOME at a temporary folder with QStandardPaths test mode on, so
 * settingsPath lands inside it. init recreates the database and appconfig table, deletes the
 * settings file and password variable, and installs an installer factory that records its
 * arguments. cleanup undoes all of it plus AppContext's memory and locale, so no row inherits
 * another's state.
 */
#include "adminservices.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "configdialog.h"
#include "datamapperappconfig.h"
#include "entityappconfig.h"
#include "entityconfiglocalizationformat.h"
#include "hyxsimpleencrypt.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "testdatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the real installer: reports a few progress lines from
// whatever thread runs it.
class FakeInstaller : public QObject
{
    Q_OBJECT

public:
    // Guarded pointer to the thread process ran on; it turns null once that QThread is deleted,
    // which installRunsOnWorkerThread waits for.
    static QPointer<QThread> ranOn;
    // Starts true and is set back to true before each install, so the check passes only if process
    // actually ran and ran off the GUI thread.
    static bool ranOnGuiThread;

public slots:
    // Emits two progress lines and then finished at once; the dialog is expected to print them as
    // "[perc%] status" lines in the status pane.
    void process()
    {
        ranOn = QThread::currentThread();
        ranOnGuiThread = QThread::currentThread() == qApp->thread();
        emit onProgress(0, QStringLiteral("Initializing..."));
        emit onProgress(100, QStringLiteral("Done. Please restart the app"));
        emit finished();
    }

signals:
    void onProgress(int perc, QString status);
    void finished();
    void error(QString err);
};

QPointer<QThread> FakeInstaller::ranOn;
bool FakeInstaller::ranOnGuiThread = true;

// Collects what recordRetry saw; code stays -1 until the callback runs.
struct RetryRecord
{
    int calls = 0;
    int code = -1;
};

// Matches the dialog's retryCallback signature: casts the opaque context back to a RetryRecord,
// counts the call and keeps the code it was given.
int recordRetry(void *context, int code)
{
    auto *record = static_cast<RetryRecord *>(context);
    ++record->calls;
    record->code = code;
    return 0;
}

}

class TestConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void missingFileShowsDefaults_data();
    void missingFileShowsDefaults();
    void savedSettingsAreEncipheredAndReadBack();
    void savedSettingsReadableByOwnerOnly_data();
    void savedSettingsReadableByOwnerOnly();
    void okSavesCancelDoesNot_data();
    void okSavesCancelDoesNot();
    void saveCallsRetryOnlyWithCallbackAndContext_data();
    void saveCallsRetryOnlyWithCallbackAndContext();
    void localizationEditedAndStored();
    void localizationNotStoredKeepsDialogOpen_data();
    void localizationNotStoredKeepsDialogOpen();
    void localizationRowMissingIsInserted();
    void installRunsOnWorkerThread_data();
    void installRunsOnWorkerThread();
    void cleanInstallAsksBeforeDroppingTables_data();
    void cleanInstallAsksBeforeDroppingTables();
    void liveEntitiesListedAndKilled();

private:
    static QString settingsPath();
    static bool createConfigTable();
    static void type(QWidget *field, const QString &text);
    // Finds a child of the dialog by object name and type; it returns null when either does not
    // match, for example after a widget is renamed in the form.
    template<typename T> static T *field(ConfigDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }

    // Written by the factory that init installs and read after the install button, to see what the
    // dialog asked the installer for.
    int m_installerCalls = 0;
    int m_installerMode = 0;
    QString m_installerLocale;
    // Lives as long as the test object, so the folder HOME points at stays valid until every test
    // has finished.
    QTemporaryDir m_home;
};

void TestConfigDialog::initTestCase()
{
    // The same test program of another build tree may run at once under the
    // same home folder; settings.ini stays this run's own.
    QVERIFY(m_home.isValid());
    // On Unix, QStandardPaths derives the user folders from HOME, and test mode moves writable
    // locations into a test-only folder, so a real user's settings are never touched.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestConfigDialog::init()
{
    // Order matters: the database must exist before the appconfig table is created through the
    // mapper registry.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(createConfigTable());
    // Every test starts without a settings file, which missingFileShowsDefaults relies on.
    QFile::remove(settingsPath());
    qunsetenv("KOVAR_DEFAULT_DB_PASSWORD");
    m_installerCalls = 0;
    m_installerMode = 0;
    m_installerLocale.clear();
    // The dialog obtains its installer from this factory; the lambda captures this, so cleanup
    // clears it before the test object can go away.
    AdminServices::newInstaller = [this](int mode, const QString &locale) -> QObject * {
        ++m_installerCalls;
        m_installerMode = mode;
        m_installerLocale = locale;
        return new FakeInstaller;
    };
}

void TestConfigDialog::cleanup()
{
    AdminServices::newInstaller = {};
    // Entities and the locale live in the AppContext singleton and would otherwise carry over into
    // the next test.
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    QFile::remove(settingsPath());
    qunsetenv("KOVAR_DEFAULT_DB_PASSWORD");
    TestDatabase::dropCurrent();
}

QString TestConfigDialog::settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("settings.ini"));
}

bool TestConfigDialog::createConfigTable()
{
    // Creates the table through the same mapper the dialog uses; a false result makes init fail
    // the test.
    return AppMapperRegistry::instance()->getAppConfig()->createTable(1);
}

void TestConfigDialog::type(QWidget *field, const QString &text)
{
    // Select-all then Delete empties the field first, so typed text replaces the default:
    // "localhost" followed by typing gives "db.example.lan", not "localhostdb.example.lan".
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void TestConfigDialog::missingFileShowsDefaults_data()
{
    QTest::addColumn<QByteArray>("environmentPassword");
    QTest::addColumn<QString>("shownPassword");
    // Two sources for the shown password: a built-in value when KOVAR_DEFAULT_DB_PASSWORD is
    // unset, and the variable's value when it is set.
    QTest::newRow("built-in default") << QByteArray() << QStringLiteral("K!ndle42");
    QTest::newRow("from the environment") << QByteArray("s3cret-elsewhere") << QStringLiteral("s3cret-elsewhere");
}

void TestConfigDialog::missingFileShowsDefaults()
{
    QFETCH(QByteArray, environmentPassword);
    QFETCH(QString, shownPassword);
    // An empty value means leave the variable unset, as init already left it.
    if (!environmentPassword.isEmpty())
        qputenv("KOVAR_DEFAULT_DB_PASSWORD", environmentPassword);

    ConfigDialog dialog;
    QCOMPARE(field<QLineEdit>(dialog, "txtDBHost")->text(), QStringLiteral("localhost"));
    QCOMPARE(field<QLineEdit>(dialog, "txtDBName")->text(), QStringLiteral("KovarPOS"));
    QCOMPARE(field<QLineEdit>(dialog, "txtDBUser")->text(), QStringLiteral("postgres"));
    QCOMPARE(field<QLineEdit>(dialog, "txtDBPassword")->text(), shownPassword);
    QCOMPARE(field<QLineEdit>(dialog, "txtDBPassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(field<QLineEdit>(dialog, "txtDBPort")->text(), QStringLiteral("6666"));
    QVERIFY(field<QCheckBox>(dialog, "cbShowSidebar")->isChecked());
    QVERIFY(field<QCheckBox>(dialog, "cbShowDashboard")->isChecked());
    // No localization row in this database: the defaults stand.
    QCOMPARE(field<QLineEdit>(dialog, "txtDateTimeFormat")->text(), QStringLiteral("d MMM yyyy"));
    QCOMPARE(field<QComboBox>(dialog, "txtLocale")->currentText(), QStringLiteral("en_US"));
    // Merely opening the dialog must not write the settings file.
    QVERIFY(!QFile::exists(settingsPath()));
}

void TestConfigDialog::savedSettingsAreEncipheredAndReadBack()
{
    {
        ConfigDialog dialog;
        dialog.show();
        type(field<QLineEdit>(dialog, "txtDBHost"), QStringLiteral("db.example.lan"));
        type(field<QLineEdit>(dialog, "txtDBName"), QStringLiteral("resto"));
        type(field<QLineEdit>(dialog, "txtDBUser"), QStringLiteral("kasir"));
        type(field<QLineEdit>(dialog, "txtDBPassword"), QStringLiteral("p@ss word"));
        type(field<QLineEdit>(dialog, "txtDBPort"), QStringLiteral("5433"));
        // One click turns the sidebar box from its default checked state to unchecked, so
        // "showsidebar=false" is expected below.
        QTest::mouseClick(field<QCheckBox>(dialog, "cbShowSidebar"), Qt::LeftButton);
        // The dialog is destroyed after saving, so the reopened dialog below can only read what
        // reached the file.
        QTest::mouseClick(field<QPushButton>(dialog, "btnSaveDBConf"), Qt::LeftButton);
    }

    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // None of the four text values may appear in clear anywhere in the raw bytes; the port and the
    // two check boxes are stored as plain values.
    for (const char *clear : {"db.example.lan", "resto", "kasir", "p@ss word"})
        QVERIFY2(!raw.contains(clear), clear);

    QSettings settings(settingsPath(), QSettings::IniFormat);
    // Seven keys: the five connection values and the two check boxes.
    QCOMPARE(settings.allKeys().size(), 7);
    // HYXSimpleEncrypt::decrypt must undo what the dialog wrote, so changing the cipher on one
    // side alone breaks these reads.
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value("dbhost").toString()), QStringLiteral("db.example.lan"));
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value("dbname").toString()), QStringLiteral("resto"));
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value("dbuser").toString()), QStringLiteral("kasir"));
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value("dbpassword").toString()), QStringLiteral("p@ss word"));
    QVERIFY(raw.contains("dbport=5433"));
    QVERIFY(raw.contains("showsidebar=false"));
    QVERIFY(raw.contains("showdashboard=true"));

    ConfigDialog reopened;
    QCOMPARE(field<QLineEdit>(reopened, "txtDBHost")->text(), QStringLiteral("db.example.lan"));
    QCOMPARE(field<QLineEdit>(reopened, "txtDBName")->text(), QStringLiteral("resto"));
    QCOMPARE(field<QLineEdit>(reopened, "txtDBUser")->text(), QStringLiteral("kasir"));
    QCOMPARE(field<QLineEdit>(reopened, "txtDBPassword")->text(), QStringLiteral("p@ss word"));
    QCOMPARE(field<QLineEdit>(reopened, "txtDBPort")->text(), QStringLiteral("5433"));
    QVERIFY(!field<QCheckBox>(reopened, "cbShowSidebar")->isChecked());
    QVERIFY(field<QCheckBox>(reopened, "cbShowDashboard")->isChecked());
}

void TestConfigDialog::savedSettingsReadableByOwnerOnly_data()
{
    QTest::addColumn<bool>("existedOpen");
    QTest::newRow("new file") << false;
    QTest::newRow("file that others could read") << true;
}

void TestConfigDialog::savedSettingsReadableByOwnerOnly()
{
    QFETCH(bool, existedOpen);
    // A file that group and others may read is prepared first, so the save must tighten an
    // existing file's permissions, not only set them when it creates the file.
    if (existedOpen) {
        QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("showsidebar=true\n");
        file.close();
        // Set after closing, so the write itself is unaffected; the file holds a single sample
        // key.
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup));
    }
    ConfigDialog dialog;
    dialog.show();
    type(field<QLineEdit>(dialog, "txtDBPassword"), QStringLiteral("p@ss word"));
    QTest::mouseClick(field<QPushButton>(dialog, "btnSaveDBConf"), Qt::LeftButton);

    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions permissions = QFile::permissions(settingsPath());
    QVERIFY(permissions & QFileDevice::ReadOwner);
    QVERIFY(permissions & QFileDevice::WriteOwner);
    // No group or other bit may remain, whether read, write or execute.
    QCOMPARE(permissions & others, QFileDevice::Permissions());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value("dbpassword").toString()), QStringLiteral("p@ss word"));
}

void TestConfigDialog::okSavesCancelDoesNot_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("saved");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted) << true;
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected) << false;
}

void TestConfigDialog::okSavesCancelDoesNot()
{
    QFETCH(int, button);
    QFETCH(int, result);
    QFETCH(bool, saved);

    ConfigDialog dialog;
    // onUpdateDBConf must be emitted once for a save and never for Cancel.
    QSignalSpy updated(&dialog, &ConfigDialog::onUpdateDBConf);
    dialog.show();
    type(field<QLineEdit>(dialog, "txtDBHost"), QStringLiteral("otherhost"));
    QTest::mouseClick(field<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::StandardButton(button)),
                      Qt::LeftButton);

    // OK accepts and saves; Cancel rejects and leaves no file, even though the host field was
    // edited.
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(QFile::exists(settingsPath()), saved);
    QCOMPARE(updated.count(), saved ? 1 : 0);
}

void TestConfigDialog::saveCallsRetryOnlyWithCallbackAndContext_data()
{
    QTest::addColumn<bool>("withCallback");
    QTest::addColumn<bool>("withContext");
    QTest::addColumn<int>("calls");
    // The callback runs only when both the function and its context are set; a callback without a
    // context is skipped.
    QTest::newRow("both") << true << true << 1;
    QTest::newRow("callback only") << true << false << 0;
    QTest::newRow("neither") << false << false << 0;
}

void TestConfigDialog::saveCallsRetryOnlyWithCallbackAndContext()
{
    QFETCH(bool, withCallback);
    QFETCH(bool, withContext);
    QFETCH(int, calls);

    RetryRecord record;
    ConfigDialog dialog;
    if (withCallback)
        dialog.retryCallback = &recordRetry;
    if (withContext)
        dialog.retryContext = &record;
    QSignalSpy updated(&dialog, &ConfigDialog::onUpdateDBConf);
    dialog.show();
    QTest::mouseClick(field<QPushButton>(dialog, "btnSaveDBConf"), Qt::LeftButton);

    // The code is checked only when a call happened, since it stays -1 otherwise.
    QCOMPARE(record.calls, calls);
    if (calls)
        QCOMPARE(record.code, 10);
    // The save itself happens in every row; only the callback call depends on the row.
    QCOMPARE(updated.count(), 1);
    // "Save and Connect" keeps the dialog open.
    QVERIFY(dialog.isVisible());
}

void TestConfigDialog::localizationEditedAndStored()
{
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    // Writes the starting rows, including the localization row the dialog edits.
    QVERIFY(configuration->insertInitialData());

    ConfigDialog dialog;
    dialog.show();
    type(field<QLineEdit>(dialog, "txtDateTimeFormat"), QStringLiteral("dd/MM/yyyy HH:mm"));
    // The locale combo box takes typed text as its current text.
    type(field<QComboBox>(dialog, "txtLocale"), QStringLiteral("fr_FR"));
    QTest::mouseClick(field<QPushButton>(dialog, "btnSaveDBConf"), Qt::LeftButton);

    // Read back through the business layer, not from the dialog, to show that the row reached the
    // database.
    std::unique_ptr<EntityConfigLocalizationFormat> stored(configuration->getLocalization());
    QCOMPARE(stored->getLocale(), QStringLiteral("fr_FR"));
    QCOMPARE(stored->getDateTimeFormat(), QStringLiteral("dd/MM/yyyy HH:mm"));

    // A second save of the same dialog is not refused as stale.
    type(field<QComboBox>(dialog, "txtLocale"), QStringLiteral("id_ID"));
    QTest::mouseClick(field<QPushButton>(dialog, "btnSaveDBConf"), Qt::LeftButton);
    stored.reset(configuration->getLocalization());
    QCOMPARE(stored->getLocale(), QStringLiteral("id_ID"));

    // A new dialog must load the second save, not the first.
    ConfigDialog reopened;
    QCOMPARE(field<QComboBox>(reopened, "txtLocale")->currentText(), QStringLiteral("id_ID"));
    QCOMPARE(field<QLineEdit>(reopened, "txtDateTimeFormat")->text(), QStringLiteral("dd/MM/yyyy HH:mm"));
}

void TestConfigDialog::localizationNotStoredKeepsDialogOpen_data()
{
    QTest::addColumn<bool>("pressOk");
    QTest::newRow("OK") << true;
    QTest::newRow("Save and Connect") << false;
}

void TestConfigDialog::localizationNotStoredKeepsDialogOpen()
{
    QFETCH(bool, pressOk);
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    QVERIFY(configuration->insertInitialData());
    // The stored rows stay; no row can be written any more.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("alter table appconfig add constraint refuse_all check (false) not valid")));

    // "not valid" leaves the rows already stored unchecked, while the always-false check refuses
    // every insert or update, so the dialog can read its row but cannot write it.
    ConfigDialog dialog;
    QSignalSpy updated(&dialog, &ConfigDialog::onUpdateDBConf);
    dialog.show();
    type(field<QComboBox>(dialog, "txtLocale"), QStringLiteral("id_ID"));
    // Both buttons lead to the same failing save; pressOk picks which one is pressed.
    const auto press = [&] {
        if (pressOk)
            QTest::mouseClick(field<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        else
            QTest::mouseClick(field<QPushButton>(dialog, "btnSaveDBConf"), Qt::LeftButton);
    };

    {
        // Scoped so the recorded box is checked and released before the second attempt, which uses
        // a fresh recorder.
        MessageBoxAnswers answers;
        press();
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QVERIFY2(answers.last().text.startsWith(QStringLiteral("The localization settings could not be saved.")),
                 qPrintable(answers.last().text));
        // The database's error text, which names the constraint, must be passed on in the box.
        QVERIFY2(answers.last().text.contains(QStringLiteral("refuse_all")), qPrintable(answers.last().text));
    }
    QVERIFY(dialog.isVisible());
    // A failed save under OK must not accept: the dialog stays open, rejected, and keeps the
    // edited locale so the user can try again.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(field<QComboBox>(dialog, "txtLocale")->currentText(), QStringLiteral("id_ID"));
    std::unique_ptr<EntityConfigLocalizationFormat> stored(configuration->getLocalization());
    // The row still holds its starting locale.
    QCOMPARE(stored->getLocale(), QStringLiteral("en_US"));

    // Once the row can be written, the same dialog stores it.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table appconfig drop constraint refuse_all")));
    MessageBoxAnswers answers;
    press();
    QCOMPARE(answers.count(), 0);
    // Now OK closes and accepts, while Save and Connect keeps the dialog open with result
    // Rejected.
    QCOMPARE(dialog.isVisible(), !pressOk);
    QCOMPARE(dialog.result(), pressOk ? int(QDialog::Accepted) : int(QDialog::Rejected));
    stored.reset(configuration->getLocalization());
    QCOMPARE(stored->getLocale(), QStringLiteral("id_ID"));
    // A stored locale also becomes the running one in AppContext.
    QCOMPARE(AppContext::instance()->getLocale(), QStringLiteral("id_ID"));
    // Both presses are counted, the failed one included, so the signal does not wait for the
    // localization row to be stored.
    QCOMPARE(updated.count(), 2);
}

void TestConfigDialog::localizationRowMissingIsInserted()
{
    // The table holds no localization row yet.
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    ConfigDialog dialog;
    dialog.show();
    type(field<QLineEdit>(dialog, "txtDateTimeFormat"), QStringLiteral("dd.MM.yyyy"));
    MessageBoxAnswers answers;
    // OK with no row present must insert one rather than update, without showing any box.
    QTest::mouseClick(field<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(answers.count(), 0);
    QVERIFY(!dialog.isVisible());
    std::unique_ptr<EntityConfigLocalizationFormat> stored(configuration->getLocalization());
    // A positive id shows the entity received the new row's key.
    QVERIFY(stored->getId() > 0);
    QCOMPARE(stored->getDateTimeFormat(), QStringLiteral("dd.MM.yyyy"));
    // Exactly one row under the localization key, so the save did not insert twice.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from appconfig where appkey = 'localization'"))
                 .toInt(),
             1);
}

void TestConfigDialog::installRunsOnWorkerThread_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("mode");
    // With no radio button checked, the dialog installs in mode 1, the same as a clean install.
    QTest::newRow("nothing checked") << QString() << 1;
    QTest::newRow("clean") << QStringLiteral("rbInstallClean") << 1;
    QTest::newRow("update") << QStringLiteral("rbInstallUpdate") << 2;
}

void TestConfigDialog::installRunsOnWorkerThread()
{
    QFETCH(QString, radio);
    QFETCH(int, mode);

    MessageBoxAnswers answers;
    ConfigDialog dialog;
    // An empty database: a clean installation has nothing to ask about.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table appconfig")));
    dialog.show();
    type(field<QComboBox>(dialog, "txtLocale"), QStringLiteral("id_ID"));
    if (!radio.isEmpty())
        QTest::mouseClick(dialog.findChild<QRadioButton *>(radio), Qt::LeftButton);
    // Reset before the click so values left by an earlier row cannot satisfy the checks below.
    FakeInstaller::ranOn = nullptr;
    FakeInstaller::ranOnGuiThread = true;
    QTest::mouseClick(field<QPushButton>(dialog, "installBtn"), Qt::LeftButton);

    // Exactly one installer per click, with the chosen mode and the locale typed into the combo
    // box.
    QCOMPARE(m_installerCalls, 1);
    QCOMPARE(m_installerMode, mode);
    QCOMPARE(m_installerLocale, QStringLiteral("id_ID"));
    // A clean installation works in the locale it stores; an update keeps
    // the stored one, whose currency the stored amounts are in.
    QCOMPARE(AppContext::instance()->getLocale(), mode == 1 ? QStringLiteral("id_ID") : QString());
    auto *status = field<QPlainTextEdit>(dialog, "txtStatus");
    // Progress arrives as queued signals from the worker thread, so the text is polled until both
    // lines appear, for up to PatientWait::Ms.
    QTRY_COMPARE_WITH_TIMEOUT(status->toPlainText(),
                              QStringLiteral("[0%] Initializing...\n[100%] Done. Please restart the app"),
                              PatientWait::Ms);
    QVERIFY(!FakeInstaller::ranOnGuiThread);
    // The worker thread deletes itself once the installation has finished.
    QTRY_VERIFY_WITH_TIMEOUT(FakeInstaller::ranOn.isNull(), PatientWait::Ms);
    // No box is shown for an empty database, not even the clean-install question.
    QCOMPARE(answers.count(), 0);
}

void TestConfigDialog::cleanInstallAsksBeforeDroppingTables_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("installs");
    // The question is asked only for a clean install, and only Yes lets the installer run.
    QTest::newRow("clean, refused") << QStringLiteral("rbInstallClean") << int(QMessageBox::No) << 1 << 0;
    QTest::newRow("clean, confirmed") << QStringLiteral("rbInstallClean") << int(QMessageBox::Yes) << 1 << 1;
    QTest::newRow("update drops nothing") << QStringLiteral("rbInstallUpdate") << int(QMessageBox::No) << 0 << 1;
}

void TestConfigDialog::cleanInstallAsksBeforeDroppingTables()
{
    QFETCH(QString, radio);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, installs);

    MessageBoxAnswers answers;
    // Answers the next box with the row's button; the update row never asks, so its queued No
    // stays unused.
    answers.queue(QMessageBox::StandardButton(answer));
    ConfigDialog dialog;
    dialog.show();
    auto *status = field<QPlainTextEdit>(dialog, "txtStatus");
    // Earlier text in the status pane must be cleared when an install starts and left alone when
    // the install is refused.
    status->setPlainText(QStringLiteral("earlier output"));
    QTest::mouseClick(dialog.findChild<QRadioButton *>(radio), Qt::LeftButton);
    QTest::mouseClick(field<QPushButton>(dialog, "installBtn"), Qt::LeftButton);

    QCOMPARE(answers.count(), questions);
    if (questions) {
        QCOMPARE(answers.last().icon, QMessageBox::Question);
        // No must be among the offered buttons for the queued answer to be given.
        QVERIFY(answers.last().buttons & QMessageBox::No);
    }
    QCOMPARE(m_installerCalls, installs);
    if (!installs) {
        QCOMPARE(status->toPlainText(), QStringLiteral("earlier output"));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(status->toPlainText().endsWith(QStringLiteral("[100%] Done. Please restart the app")),
                             PatientWait::Ms);
    QVERIFY(!status->toPlainText().contains(QStringLiteral("earlier output")));
}

void TestConfigDialog::liveEntitiesListedAndKilled()
{
    QVERIFY(AppBusinessRegistry::instance()->getConfiguration()->insertInitialData());
    // Empties the entity parent so only the two entities created below are listed.
    AppContext::instance()->clearMemory();

    ConfigDialog dialog;
    QSignalSpy closeAll(&dialog, &ConfigDialog::onCloseAllTab);
    dialog.show();
    QObject *parent = AppContext::instance()->getEntityParent();
    // Parented to AppContext's entity parent, which btnListEntities lists and btnKillEntities
    // empties; ids 7 and 12 make the listed lines checkable.
    auto *first = new EntityAppConfig(parent);
    first->setId(7);
    auto *second = new EntityAppConfig(parent);
    second->setId(12);
    auto *status = field<QPlainTextEdit>(dialog, "txtStatusEntities");

    QTest::mouseClick(field<QPushButton>(dialog, "btnListEntities"), Qt::LeftButton);
    // One line per child in child order, in the form "child #index:class id:id" with a trailing
    // newline.
    QCOMPARE(status->toPlainText(), QStringLiteral("child #0:EntityAppConfig id:7\nchild #1:EntityAppConfig id:12\n"));

    MessageBoxAnswers answers;
    // No to the confirmation keeps both entities and sends no close-all signal.
    answers.queue(QMessageBox::No);
    QTest::mouseClick(field<QPushButton>(dialog, "btnKillEntities"), Qt::LeftButton);
    QCOMPARE(closeAll.count(), 0);
    QCOMPARE(AppContext::instance()->getEntityParent()->children().size(), 2);

    // After Yes, the dialog must emit onCloseAllTab once, delete the children and clear the list
    // pane.
    answers.queue(QMessageBox::Yes);
    QTest::mouseClick(field<QPushButton>(dialog, "btnKillEntities"), Qt::LeftButton);
    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.last().text, QStringLiteral("Are you sure all the windows has been closed?"));
    QCOMPARE(closeAll.count(), 1);
    QVERIFY(AppContext::instance()->getEntityParent()->children().isEmpty());
    QVERIFY(status->toPlainText().isEmpty());

    // The dialog's own localization row survives the clearing and still saves.
    type(field<QComboBox>(dialog, "txtLocale"), QStringLiteral("id_ID"));
    QTest::mouseClick(field<QPushButton>(dialog, "btnSaveDBConf"), Qt::LeftButton);
    std::unique_ptr<EntityConfigLocalizationFormat> stored(
        AppBusinessRegistry::instance()->getConfiguration()->getLocalization());
    QCOMPARE(stored->getLocale(), QStringLiteral("id_ID"));
}

QTEST_MAIN(TestConfigDialog)
#include "tst_configdialog.moc"
