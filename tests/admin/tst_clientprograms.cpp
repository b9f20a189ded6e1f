/*
 * Tests PgClientProgram's argument lists, environment, program lookup and output reading,
 * BackupFile's write-beside-then-place handling, and the restore path of the first-run wizard.
 * init makes a fresh database with a dishes table and dumps it with pg_dump into backupPath. The
 * restore cases drive AppInstallerWizard through runRestore onto a target named after the current
 * database plus _restored, and cleanup drops that target and the fresh database. Cases that hide
 * the programs change the tools folder and PATH and put both back before checking.
 */
#include "appcontext.h"
#include "appinstallerwizard.h"
#include "backupfile.h"
#include "databasemanager.h"
#include "formdriver.h"
#include "hyxsimpleencrypt.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "pgclientprogram.h"
#include "testdatabase.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWizard>
#include <QtTest>

#include <memory>

using Form::press;
using Form::type;

namespace {

// Object names of the wizard pages in which the Form helpers look up fields.
const char *RestorePage = "RestoreInstallPage";
const char *StatusPage = "ConclusionPage";
// Used only when this folder exists; see initTestCase.
const QString ServerTools = QStringLiteral("/usr/lib/postgresql/15/bin");

// Looks up a connection already registered under this name; it is not opened here.
QSqlDatabase adminConnection()
{
    return QSqlDatabase::database(QStringLiteral("kovar_test_admin"));
}

bool dropDatabase(const QString &name)
{
    QSqlQuery q(adminConnection());
    // The name goes into the SQL as written. IF EXISTS lets cleanup call this when no target was
    // made, and WITH (FORCE) drops the database even while sessions remain.
    return q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

bool createDatabase(const QString &name)
{
    QSqlQuery q(adminConnection());
    return q.exec(QStringLiteral("CREATE DATABASE %1").arg(name));
}

bool databaseExists(const QString &name)
{
    QSqlQuery q(adminConnection());
    q.prepare(QStringLiteral("select count(*) from pg_database where datname = ?"));
    q.addBindValue(name);
    // True only when exactly one pg_database row has the name; a failed query counts as absent.
    return q.exec() && q.next() && q.value(0).toInt() == 1;
}

}

class TestClientPrograms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void argumentLists();
    void failureText();
    void environmentCarriesPassword();
    void programFileFallsBackToPath();
    void outputStopsAtNul();
    void backupFileTakesTheNameOnlyWhenDone_data();
    void backupFileTakesTheNameOnlyWhenDone();

    void restoreFromBackup_data();
    void restoreFromBackup();
    void failedRunIsReported_data();
    void failedRunIsReported();
    void failedRestoreDropsOnlyTheDatabaseItMade_data();
    void failedRestoreDropsOnlyTheDatabaseItMade();

private:
    bool makeBackup(QString *error);
    // Page 0 to page 4 of the first-run wizard with the restore values.
    void runRestore(const QString &password, const QString &file, const QString &database, bool createDb);
    // The wizard writes its settings here; the restore cases check whether this file exists.
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QString backupPath() const { return m_dir.filePath(QStringLiteral("kovar backup.bak")); }
    // For a current database db1 the target is db1_restored.
    QString targetName() const { return TestDatabase::currentName() + QStringLiteral("_restored"); }

    QTemporaryDir m_dir;
    std::unique_ptr<AppInstallerWizard> m_wizard;
};

void TestClientPrograms::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The server's tools are used when they are installed there; otherwise programFile falls back
    // to PATH.
    if (QFileInfo(ServerTools).isDir())
        PgClientProgram::setToolsFolder(ServerTools);
    // Set once for the run, and only if none exists yet; cleanup closes its connection after each
    // case.
    if (!AppContext::instance()->getDatabaseManager())
        AppContext::instance()->setDatabaseManager(new DatabaseManager);
}

void TestClientPrograms::init()
{
    QVERIFY(TestDatabase::createFresh());
    // Every case starts with a backup of this two-row table; the restore cases look for row 2 in
    // the target.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dishes (id integer primary key, name text)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into dishes values (1, 'Nasi goreng'), (2, 'Es teh manis')")));
    QString error;
    QVERIFY2(makeBackup(&error), qPrintable(error));
}

void TestClientPrograms::cleanup()
{
    m_wizard.reset();
    // Closes the manager's connection to the restored database before that database is dropped.
    AppContext::instance()->getDatabaseManager()->close();
    QFile::remove(settingsPath());
    QFile::remove(backupPath());
    dropDatabase(targetName());
    TestDatabase::dropCurrent();
}

bool TestClientPrograms::makeBackup(QString *error)
{
    QProcess dump;
    // PGPASSWORD comes from the environment, so pg_dump never prompts; -F c writes the custom
    // format and -b includes large objects.
    dump.setProcessEnvironment(PgClientProgram::environment(TestDatabase::password()));
    dump.setProcessChannelMode(QProcess::MergedChannels);
    dump.start(PgClientProgram::programFile(QStringLiteral("pg_dump")),
               {QStringLiteral("-h"), TestDatabase::host(), QStringLiteral("-p"), QString::number(TestDatabase::port()),
                QStringLiteral("-U"), TestDatabase::user(), QStringLiteral("-F"), QStringLiteral("c"),
                QStringLiteral("-b"), QStringLiteral("-f"), backupPath(), TestDatabase::currentName()});
    const bool done = dump.waitForFinished(PatientWait::Ms);
    *error = QString::fromUtf8(dump.readAll()) + dump.errorString();
    // A timeout, a crash or a nonzero exit code each count as failure.
    return done && dump.exitStatus() == QProcess::NormalExit && dump.exitCode() == 0;
}

void TestClientPrograms::runRestore(const QString &password, const QString &file, const QString &database,
                                    bool createDb)
{
    m_wizard = std::make_unique<AppInstallerWizard>();
    m_wizard->setSettingsPath(settingsPath());
    m_wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get(), PatientWait::Ms));
    // The click lands 4 pixels in from the left, at half height, on the radio button itself.
    auto *restoreChoice = m_wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("rbRestoreInstall"));
    QVERIFY(restoreChoice);
    QTest::mouseClick(restoreChoice, Qt::LeftButton, {}, QPoint(4, restoreChoice->height() / 2));
    QVERIFY(restoreChoice->isChecked());
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    // Choosing restore takes Next straight to page 3, the restore page.
    QCOMPARE(m_wizard->currentId(), 3);
    QVERIFY(type(m_wizard.get(), RestorePage, "txtHostname", TestDatabase::host()));
    QVERIFY(type(m_wizard.get(), RestorePage, "txtUsername", TestDatabase::user()));
    QVERIFY(type(m_wizard.get(), RestorePage, "txtPassword", password));
    QVERIFY(type(m_wizard.get(), RestorePage, "txtDBPort", QString::number(TestDatabase::port())));
    QVERIFY(type(m_wizard.get(), RestorePage, "txtBackupFile", file));
    // With the database name still empty, Next stays disabled, so that field is required.
    QVERIFY(!m_wizard->button(QWizard::NextButton)->isEnabled());
    QVERIFY(type(m_wizard.get(), RestorePage, "txtRestoreDBName", database));
    auto *createBox = Form::widget<QCheckBox>(m_wizard.get(), RestorePage, "cbCreateDB");
    QVERIFY(createBox);
    // Clicked only to turn it on; the box has to start unchecked for the comparison after to hold.
    if (createDb)
        QTest::mouseClick(createBox, Qt::LeftButton, {}, QPoint(4, createBox->height() / 2));
    QCOMPARE(createBox->isChecked(), createDb);
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    // Page 4 is the status page, where the job starts.
    QCOMPARE(m_wizard->currentId(), 4);
}

void TestClientPrograms::argumentLists()
{
    // "--" comes before the name, so a name that starts with "-" is not read as an option, and a
    // name with a space stays one argument.
    QCOMPARE(PgClientProgram::createdbArguments(QStringLiteral("db host"), 5433, QStringLiteral("me"),
                                                QStringLiteral("new db")),
             QStringList({"-h", "db host", "-p", "5433", "-U", "me", "--", "new db"}));
    // A port of 0 and an empty database name still produce their arguments: -p 0, and -d followed
    // by an empty string.
    QCOMPARE(PgClientProgram::restoreArguments(QStringLiteral("h"), 0, QStringLiteral("me"), QString(),
                                               QStringLiteral("/tmp/my backup.bak")),
             QStringList({"-h", "h", "-p", "0", "-U", "me", "-F", "c", "-v", "-d", "", "--", "/tmp/my backup.bak"}));
    // The port as typed, an empty name as an empty last argument.
    QCOMPARE(PgClientProgram::dumpArguments(QStringLiteral("h"), QStringLiteral("54x"), QStringLiteral("me"),
                                            QStringLiteral("/tmp/my backup.bak"), QString()),
             QStringList(
                 {"-h", "h", "-p", "54x", "-U", "me", "-F", "c", "-b", "-v", "-f", "/tmp/my backup.bak", "--", ""}));
    // vacuumdb and reindexdb take the name after -d with no "--", so "-x db" is passed as the
    // value of -d.
    QCOMPARE(PgClientProgram::vacuumArguments(QStringLiteral("h"), 5433, QStringLiteral("me"), QStringLiteral("-x db")),
             QStringList({"-h", "h", "-p", "5433", "-U", "me", "-v", "-d", "-x db"}));
    QCOMPARE(PgClientProgram::reindexArguments(QStringLiteral("h"), 5433, QStringLiteral("me"), QStringLiteral("db")),
             QStringList({"-h", "h", "-p", "5433", "-U", "me", "-d", "db"}));
    // dropdb gets --force, and "--" before the name.
    QCOMPARE(PgClientProgram::dropdbArguments(QStringLiteral("h"), 5433, QStringLiteral("me"), QStringLiteral("-x db")),
             QStringList({"-h", "h", "-p", "5433", "-U", "me", "--force", "--", "-x db"}));
}

void TestClientPrograms::failureText()
{
    // The real program's own reason, read as the windows read it.
    std::unique_ptr<QProcess> dump(PgClientProgram::newProcess(nullptr, TestDatabase::password()));
    // The name "--no-such-db" comes after "--", so the server receives it as a database name and
    // pg_dump fails with "does not exist" rather than with an option error.
    PgClientProgram::start(dump.get(), QStringLiteral("pg_dump"),
                           PgClientProgram::dumpArguments(TestDatabase::host(), QString::number(TestDatabase::port()),
                                                          TestDatabase::user(), backupPath(),
                                                          QStringLiteral("--no-such-db")));
    QVERIFY(dump->waitForFinished(PatientWait::Ms));
    // The text starts with the program's name and exit code, followed by the program's own output.
    const QString text = PgClientProgram::failureText(dump.get(), dump->exitCode(), dump->exitStatus());
    QVERIFY2(text.startsWith(QStringLiteral("pg_dump ended with exit code 1.\npg_dump: error: ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("database \"--no-such-db\" does not exist")), qPrintable(text));

    QProcess crash;
    // The shell prints a line and then kills itself with SEGV; a crash gives "sh crashed."
    // followed by the output.
    crash.start(QStandardPaths::findExecutable(QStringLiteral("sh")),
                {QStringLiteral("-c"), QStringLiteral("echo working; kill -SEGV $$")});
    QVERIFY(crash.waitForFinished(PatientWait::Ms));
    QCOMPARE(PgClientProgram::failureText(&crash, crash.exitCode(), crash.exitStatus()),
             QStringLiteral("sh crashed.\nworking"));
    // A normal exit with code 0 gives an empty text, whatever the output was.
    QCOMPARE(PgClientProgram::failureText(&crash, 0, QProcess::NormalExit), QString());

    QProcess missing;
    missing.start(QStringLiteral("/nonexistent/pg_dump"), {});
    // A program that cannot start fails waitForStarted, and errorText names it by file name alone.
    QVERIFY(!missing.waitForStarted(10000));
    QVERIFY(PgClientProgram::errorText(&missing, missing.error())
                .startsWith(QStringLiteral("pg_dump could not be started: ")));
}

void TestClientPrograms::backupFileTakesTheNameOnlyWhenDone_data()
{
    QTest::addColumn<QString>("failure");
    // An empty failure is the run that succeeds; the other rows fail through a wrong password or
    // through port 1.
    QTest::newRow("backup done") << QString();
    QTest::newRow("wrong password") << "password";
    QTest::newRow("server not reachable") << "server";
}

// pg_dump writes the run's new file beside the backup of the same name,
// which stays as it was until the run succeeded; the new file never stays
// behind under a name of its own.
void TestClientPrograms::backupFileTakesTheNameOnlyWhenDone()
{
    QFETCH(QString, failure);
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Any "*.part" file, hidden ones included, left in the backup folder.
    const auto leftBeside = [this] {
        return QDir(m_dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    };
    // The backup that init made, before the new row was added.
    const QByteArray earlier = bytes(backupPath());
    QVERIFY(earlier.startsWith("PGDMP"));
    // A third row makes the new dump differ from the earlier one.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into dishes values (3, 'Sate lilit')")));

    std::unique_ptr<QProcess> dump(PgClientProgram::newProcess(nullptr,
                                                               failure == QLatin1String("password")
                                                                   ? QStringLiteral("wrong")
                                                                   : TestDatabase::password()));
    QString error;
    // prepare returns the path pg_dump must write to: in the same folder as the backup, but under
    // another name.
    const QString written = BackupFile::prepare(dump.get(), backupPath(), &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));
    QCOMPARE(QFileInfo(written).absolutePath(), QFileInfo(backupPath()).absolutePath());
    QVERIFY(QFileInfo(written).fileName() != QFileInfo(backupPath()).fileName());
    PgClientProgram::start(dump.get(), QStringLiteral("pg_dump"),
                           PgClientProgram::dumpArguments(TestDatabase::host(),
                                                          failure == QLatin1String("server")
                                                              ? QStringLiteral("1")
                                                              : QString::number(TestDatabase::port()),
                                                          TestDatabase::user(), written, TestDatabase::currentName()));
    QVERIFY(dump->waitForFinished(PatientWait::Ms));
    // After pg_dump has ended, the named backup still has its earlier bytes, whether the run
    // failed or not.
    QCOMPARE(bytes(backupPath()), earlier);
    // succeeded requires a normal exit with code 0.
    const bool done = PgClientProgram::succeeded(dump->exitCode(), dump->exitStatus());
    QCOMPARE(done, failure.isEmpty());
    if (done) {
        // place moves the new file onto the backup's name; discard removes the new file and leaves
        // the backup alone.
        QVERIFY2(BackupFile::place(dump.get(), &error), qPrintable(error));
        const QByteArray made = bytes(backupPath());
        QVERIFY(made.startsWith("PGDMP"));
        QVERIFY(made != earlier);
    } else {
        BackupFile::discard(dump.get());
        QCOMPARE(bytes(backupPath()), earlier);
    }
    QCOMPARE(leftBeside(), QStringList());

    // A run that ends before it is done takes its new file along.
    auto *unfinished = PgClientProgram::newProcess(nullptr, TestDatabase::password());
    QVERIFY(!BackupFile::prepare(unfinished, backupPath(), &error).isEmpty());
    QCOMPARE(leftBeside().size(), 1);
    delete unfinished;
    QCOMPARE(leftBeside(), QStringList());
}

void TestClientPrograms::environmentCarriesPassword()
{
    // A PGPASSWORD that is already set must be replaced, while other variables pass through
    // unchanged.
    qputenv("PGPASSWORD", "inherited");
    qputenv("KOVAR_TEST_KEPT", "kept");
    // Spaces, quotes, a non-ASCII letter and $HOME: the value must reach the environment
    // unchanged, with no quoting or expansion.
    const QString password = QStringLiteral("p w'\"\u00fc$HOME");
    const QProcessEnvironment env = PgClientProgram::environment(password);
    QCOMPARE(env.value(QStringLiteral("PGPASSWORD")), password);
    QCOMPARE(env.value(QStringLiteral("KOVAR_TEST_KEPT")), QStringLiteral("kept"));
    qunsetenv("PGPASSWORD");
    qunsetenv("KOVAR_TEST_KEPT");

    std::unique_ptr<QProcess> process(PgClientProgram::newProcess(nullptr, password));
    QCOMPARE(process->processEnvironment().value(QStringLiteral("PGPASSWORD")), password);
    // Merged channels put error messages and output into one stream, which failureText reads.
    QCOMPARE(process->processChannelMode(), QProcess::MergedChannels);
}

void TestClientPrograms::programFileFallsBackToPath()
{
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    const QString previous = PgClientProgram::toolsFolder();
    PgClientProgram::setToolsFolder(tools.path());

    // With an empty tools folder, a program that exists is found on PATH, while an unknown one
    // still gets a path inside the tools folder.
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("true"));
    QCOMPARE(PgClientProgram::programFile(QStringLiteral("true")), onPath);
    QCOMPARE(PgClientProgram::programFile(QStringLiteral("no_such_tool")),
             QDir(tools.path()).filePath(QStringLiteral("no_such_tool")));

    QFile own(QDir(tools.path()).filePath(QStringLiteral("true")));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.close();
    // An executable of the same name in the tools folder wins over PATH.
    QVERIFY(own.setPermissions(own.permissions() | QFileDevice::ExeOwner));
    QCOMPARE(PgClientProgram::programFile(QStringLiteral("true")), own.fileName());

    // Put back so that later cases use the real tools.
    PgClientProgram::setToolsFolder(previous);
}

void TestClientPrograms::outputStopsAtNul()
{
    QProcess process;
    // printf's octal escapes give "caf", then é as two UTF-8 bytes, then a NUL; readOutput decodes
    // UTF-8 and stops at the NUL.
    process.start(QStandardPaths::findExecutable(QStringLiteral("printf")),
                  {QStringLiteral("caf\\303\\251\\000hidden")});
    QVERIFY(process.waitForFinished(PatientWait::Ms));
    QCOMPARE(PgClientProgram::readOutput(&process), QStringLiteral("caf\u00e9"));
}

void TestClientPrograms::restoreFromBackup_data()
{
    QTest::addColumn<bool>("createDb");
    QTest::newRow("into a new database") << true;
    QTest::newRow("into an existing database") << false;
}

void TestClientPrograms::restoreFromBackup()
{
    QFETCH(bool, createDb);
    // In the existing-database row the target is made first, so the restore goes into it without
    // createdb.
    if (!createDb)
        QVERIFY(createDatabase(targetName()));

    MessageBoxAnswers answers;
    runRestore(TestDatabase::password(), backupPath(), targetName(), createDb);
    // A failed QVERIFY inside runRestore returns only from runRestore; this check ends the case
    // when one of its steps failed.
    if (QTest::currentTestFailed())
        return;
    // No second restore beside the first, and no leaving while it runs.
    QVERIFY(Form::jobLocked(m_wizard.get()));
    // Wait for the one box, then for Finish, which turns on once the job is over.
    QTRY_VERIFY_WITH_TIMEOUT(answers.count() > 0, PatientWait::Ms);
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard->button(QWizard::FinishButton)->isEnabled(), PatientWait::Ms);
    // Restored and in use: only Finish is left, and the page says where it leads.
    QVERIFY(!m_wizard->button(QWizard::BackButton)->isEnabled());
    QVERIFY(!m_wizard->button(QWizard::CancelButton)->isEnabled());
    QCOMPARE(m_wizard->currentPage()->title(), QStringLiteral("Installation finished"));
    QCOMPARE(m_wizard->currentPage()->subTitle(), QStringLiteral("Press Finish to log in."));

    const QString status = Form::status(m_wizard.get(), StatusPage);
    QCOMPARE(answers.last().title, QStringLiteral("Info"));
    QCOMPARE(answers.last().text, QStringLiteral("Your database has been successfully restored"));
    QStringList expected;
    if (createDb)
        expected << QStringLiteral("creating your db...") << QStringLiteral("createdb started...")
                 << QStringLiteral("process exited with code: 0, status: 0");
    expected << QStringLiteral("restoring your db...") << QStringLiteral("pg_restore started...")
             << QStringLiteral("process exited with code: 0, status: 0") << QStringLiteral("Press Finish to log in.");
    // Each line is searched for from where the previous one was found, so the lines must appear in
    // this order, with the createdb lines, when present, before the restore lines.
    int at = 0;
    for (const QString &line : qAsConst(expected)) {
        at = status.indexOf(line, at);
        QVERIFY2(at >= 0, qPrintable(line + QStringLiteral(" missing in:\n") + status));
    }
    QCOMPARE(status.contains(QStringLiteral("creating your db...")), createDb);
    // The password given to the programs must not appear in the status text.
    QVERIFY(!status.contains(TestDatabase::password()));

    QSettings settings(settingsPath(), QSettings::IniFormat);
    // The settings file holds seven keys; dbname and dbpassword are stored encrypted and must
    // decrypt to the target name and the test password.
    QCOMPARE(settings.allKeys().size(), 7);
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbname")).toString()), targetName());
    QCOMPARE(HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbpassword")).toString()),
             TestDatabase::password());
    // The default connection now points at the restored database.
    QCOMPARE(QSqlDatabase::database().databaseName(), targetName());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select name from dishes where id = 2")).toString(),
             QStringLiteral("Es teh manis"));
}

void TestClientPrograms::failedRunIsReported_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("createDb");
    QTest::addColumn<QString>("expectedLine");
    QTest::addColumn<QString>("boxText");

    // The first two rows fail in pg_restore, restoring into the existing target; the exists row
    // fails in createdb and shows no box; the missing-program row reports "Error 0" in the log and
    // "Error: 0" in a box.
    const QString restoreFailed =
        QStringLiteral("Restoring the database failed; the connection settings were not saved.");
    const QString restoreBox = QStringLiteral("The database could not be restored. The status box shows the reason.");
    QTest::newRow("wrong password") << QStringLiteral("password") << false << restoreFailed << restoreBox;
    QTest::newRow("missing backup file") << QStringLiteral("file") << false << restoreFailed << restoreBox;
    QTest::newRow("database already exists")
        << QStringLiteral("exists") << true << QStringLiteral("Creating the database failed; nothing was restored.")
        << QString();
    QTest::newRow("program missing") << QStringLiteral("program") << true << QStringLiteral("Error 0")
                                     << QStringLiteral("Error: 0");
}

void TestClientPrograms::failedRunIsReported()
{
    QFETCH(QString, failure);
    QFETCH(bool, createDb);
    QFETCH(QString, expectedLine);
    QFETCH(QString, boxText);

    // The target always exists beforehand, so createdb fails in the exists row.
    QVERIFY(createDatabase(targetName()));
    const QString password =
        failure == QLatin1String("password") ? QStringLiteral("wrong pass") : TestDatabase::password();
    // none.bak is never written.
    const QString file = failure == QLatin1String("file") ? m_dir.filePath(QStringLiteral("none.bak")) : backupPath();
    QTemporaryDir emptyFolder;
    const QString previousTools = PgClientProgram::toolsFolder();
    const QByteArray previousPath = qgetenv("PATH");
    if (failure == QLatin1String("program")) {
        PgClientProgram::setToolsFolder(emptyFolder.path());
        qputenv("PATH", emptyFolder.path().toUtf8());
    }

    MessageBoxAnswers answers;
    runRestore(password, file, targetName(), createDb);
    // The tools folder and PATH are put back before leaving, just as on the normal path below.
    if (QTest::currentTestFailed()) {
        PgClientProgram::setToolsFolder(previousTools);
        qputenv("PATH", previousPath);
        return;
    }
    // Wait for the failure line, then for the box when one is expected.
    QTRY_VERIFY_WITH_TIMEOUT(Form::status(m_wizard.get(), StatusPage).contains(expectedLine), PatientWait::Ms);
    if (!boxText.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(answers.count() > 0, PatientWait::Ms);
    // A short wait lets any later step of the job show up before the final state is read.
    QTest::qWait(200);
    PgClientProgram::setToolsFolder(previousTools);
    qputenv("PATH", previousPath);

    const QString status = Form::status(m_wizard.get(), StatusPage);
    QVERIFY2(!status.contains(QStringLiteral("exited with code: 0")) || failure == QLatin1String("exists"),
             qPrintable(status));
    // The restore step appears only when no database had to be created; each createDb row here
    // stops before it.
    QCOMPARE(status.contains(QStringLiteral("restoring your db...")), !createDb);
    QCOMPARE(answers.count(), boxText.isEmpty() ? 0 : 1);
    if (!boxText.isEmpty()) {
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, boxText);
    }
    QVERIFY(!status.contains(password));
    // A failed run writes no settings file.
    QVERIFY(!QFile::exists(settingsPath()));
    // The failed run has ended: the page says so, and the user may go back
    // and try again.
    QCOMPARE(m_wizard->currentPage()->title(), QStringLiteral("Installation failed"));
    QCOMPARE(m_wizard->currentPage()->subTitle(), QStringLiteral("Press Back to correct the details and try again."));
    QVERIFY(m_wizard->button(QWizard::BackButton)->isEnabled());
    QVERIFY(m_wizard->button(QWizard::FinishButton)->isEnabled());
}

void TestClientPrograms::failedRestoreDropsOnlyTheDatabaseItMade_data()
{
    QTest::addColumn<bool>("createDb");
    QTest::newRow("into a database it created") << true;
    QTest::newRow("into a database that was there") << false;
}

// A retry with the same name must not find the database of the failed run:
// what the run created goes again; what was there before stays.
void TestClientPrograms::failedRestoreDropsOnlyTheDatabaseItMade()
{
    QFETCH(bool, createDb);
    if (!createDb)
        QVERIFY(createDatabase(targetName()));
    // A file that is not a backup makes pg_restore fail after the target is ready.
    const QString broken = m_dir.filePath(QStringLiteral("broken.bak"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a backup");
    file.close();

    MessageBoxAnswers answers;
    runRestore(TestDatabase::password(), broken, targetName(), createDb);
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard->currentPage()->title() == QStringLiteral("Installation failed"),
                             PatientWait::Ms);
    const QString status = Form::status(m_wizard.get(), StatusPage);
    QVERIFY2(status.contains(QStringLiteral("Restoring the database failed")), qPrintable(status));
    // A target that the run created is gone after the failure; one that existed before is still
    // there.
    QCOMPARE(databaseExists(targetName()), !createDb);
    const QString dropped =
        QStringLiteral("The database %1 that the restore created was dropped again.").arg(targetName());
    QCOMPARE(status.contains(dropped), createDb);
    QVERIFY(!QFile::exists(settingsPath()));
    QFile::remove(broken);

    // Back and again, now with the good backup under the same name.
    QVERIFY(press(m_wizard.get(), QWizard::BackButton));
    QVERIFY(type(m_wizard.get(), RestorePage, "txtBackupFile", backupPath()));
    QVERIFY(press(m_wizard.get(), QWizard::NextButton));
    // Settings are written only after a successful restore, so their file appearing marks the end
    // of the good run.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settingsPath()), PatientWait::Ms);
    QCOMPARE(QSqlDatabase::database().databaseName(), targetName());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select name from dishes where id = 2")).toString(),
             QStringLiteral("Es teh manis"));
}

QTEST_MAIN(TestClientPrograms)
#include "tst_clientprograms.moc"
