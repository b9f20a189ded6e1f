/*
 * Drives the database management dialog end to end with Qt Test, using the real PostgreSQL client
 * programs and a test server. Each test writes a settings file, opens the dialog, fills its
 * fields, presses buttons or Alt shortcuts, then checks the boxes that MessageBoxAnswers recorded,
 * the dialog's status panes, the files on disk and the databases on the server. init makes a fresh
 * test database and a new box recorder before every test row. cleanup deletes the dialog, the
 * settings file, the backup file, the restore target database and the test database, so no row
 * sees another's leftovers. Several tests replace pg_dump with a shell script by pointing
 * PgClientProgram at a temporary tools folder, and must set the previous folder back before their
 * checks. The helpers in the anonymous namespace inspect files through POSIX calls (mode, owner,
 * link chains, whether a file may be made or written), and ActingAs switches the effective user
 * for those checks.
 */
#include "appcontext.h"
#include "appinstallerwizard.h"
#include "backupfile.h"
#include "databasemanager.h"
#include "dialogbackupdb.h"
#include "documentsfixture.h"
#include "entityaccess.h"
#include "entityuser.h"
#include "formdriver.h"
#include "hyxsimpleencrypt.h"
#include "installerfixture.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "pgclientprogram.h"
#include "shellscreens.h"
#include "shownlanguage.h"
#include "testdatabase.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Serves both as the name of a second QSqlDatabase connection and as the suffix of the restore
// target's name (the test database's name, an underscore, then this).
const QString Restored = QStringLiteral("restored");

// Runs the statement on the connection registered as kovar_test_admin and not on the default one,
// since PostgreSQL refuses to drop a database while a session is connected to it. Only success or
// failure comes back, with no error text.
bool adminExec(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("kovar_test_admin")));
    return q.exec(sql);
}

// The name is bound as a parameter, so no quoting is needed. True only when the query ran, gave a
// row, and that row counts exactly one match, so a failed query reads as "not there".
bool databaseExists(const QString &name)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("kovar_test_admin")));
    q.prepare(QStringLiteral("select count(*) from pg_database where datname = ?"));
    q.addBindValue(name);
    return q.exec() && q.next() && q.value(0).toInt() == 1;
}

// The values are the page indexes 0, 1 and 2 of the dialog's tabWidget. showTab passes them
// straight to setCurrentIndex, so this order must match the order of the dialog's pages.
enum Tab { BackupTab, RestoreTab, MaintenanceTab };

// The mode of a file (0640), and its owner and group; -1 when it is not there.
struct FileOwnership
{
    int mode = -1;
    qint64 owner = -1;
    qint64 group = -1;
    // All three fields must match, so QCOMPARE fails on a change of the mode bits, the owner or
    // the group alike.
    bool operator==(const FileOwnership &other) const
    {
        return mode == other.mode && owner == other.owner && group == other.group;
    }
};

// QCOMPARE calls this on failure to print both sides, and Qt Test deletes the returned copy, hence
// qstrdup. The mode is printed in octal: the value 416 prints as 640.
char *toString(const FileOwnership &file)
{
    return qstrdup(QStringLiteral("mode %1, owner %2, group %3")
                       .arg(QString::number(file.mode, 8))
                       .arg(file.owner)
                       .arg(file.group)
                       .toLatin1()
                       .constData());
}

// stat follows links, so for a link this reports the file the chain finally names. A failed stat,
// such as for a missing file, gives the all -1 default.
FileOwnership ownershipOf(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type bits, so a regular rw-r----- file yields 0640.
    return {int(info.st_mode & 07777), qint64(info.st_uid), qint64(info.st_gid)};
}

// What each symbolic link of the chain that starts at path names.
QStringList linkChain(const QString &path)
{
    QStringList chain;
    // Each step records the target and moves on to it. The loop ends at the first entry that is
    // not a link, or after 10 entries, so a link loop cannot run forever. symLinkTarget gives
    // absolute paths: for two links the chain is here/middle.bak, then elsewhere/shop.bak.
    for (QFileInfo link(path); link.isSymLink() && chain.size() < 10; link.setFile(link.symLinkTarget()))
        chain << link.symLinkTarget();
    return chain;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // An empty array stands both for an empty file and for one that could not be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // WriteOnly creates or truncates the file. The result is true only if every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// A backup's name in a folder of its own, and the file the backup goes
// into: the same, or one in another folder (another disk) that the name
// leads to through links.
struct BackupPlace
{
    // Two separate temporary folders, each removed with everything in it when the struct goes out
    // of scope.
    QTemporaryDir here;
    QTemporaryDir elsewhere;
    // Initialised from here, which is declared before it and so is constructed first. Moving the
    // declarations would make this read an unconstructed folder.
    QString named = here.filePath(QStringLiteral("shop.bak"));
    // Equal to named until throughLinks moves it into elsewhere.
    QString target = named;

    // links: 1, the name links to the file; 2, the name links (relatively)
    // to a link to the file.
    bool throughLinks(int links)
    {
        // Zero links: the backup goes straight to named in here, and no link is made.
        if (links == 0)
            return true;
        target = elsewhere.filePath(QStringLiteral("shop.bak"));
        if (links == 1)
            return QFile::link(target, named);
        // The name holds the relative text middle.bak, which resolves against here to
        // here/middle.bak, and that link names the file in elsewhere by its absolute path.
        // QFile::link does not overwrite an existing entry, so this is called once per place.
        return QFile::link(target, here.filePath(QStringLiteral("middle.bak")))
            && QFile::link(QStringLiteral("middle.bak"), named);
    }
};

// Every file of a folder, hidden ones and links too, by name.
QStringList filesIn(const QString &folder)
{
    // QDir::System is what lists broken links, such as a name linking to a target that is not
    // there yet. The sort gives a plain case-sensitive order to compare with fixed lists.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

// The user other files belong to ("nobody"), where this user may give files
// away.
constexpr uid_t OtherUser = 65534;
// chown to another owner succeeds only for root, so the tests using these either skip or take
// their own ids when not run as root.
constexpr gid_t OtherGroup = 65534;

// While it lives, the process works with the rights of user and group on
// files, as a restaurant's own login does, and not with root's, which may
// write in any folder; the identity before comes back when it ends.
class ActingAs
{
public:
    // The group is set first: once the effective user is no longer root, setegid would be refused.
    // When user already is the effective user nothing is changed, and acting stays true.
    ActingAs(uid_t user, gid_t group)
    {
        if (user != m_user)
            m_acting = ::setegid(group) == 0 && ::seteuid(user) == 0;
    }
    // The user is restored first, since only with root's rights back may the group be set again. A
    // failure aborts the whole run, as every later test would otherwise run with the wrong rights.
    ~ActingAs()
    {
        if (::seteuid(m_user) != 0 || ::setegid(m_group) != 0)
            qFatal("The test cannot act as its own user again");
    }
    // A copy would restore the identity a second time when it goes out of scope.
    ActingAs(const ActingAs &) = delete;
    ActingAs &operator=(const ActingAs &) = delete;

    bool acting() const { return m_acting; }

private:
    // The member initialisers run before the constructor body changes anything, so these hold the
    // identity to return to.
    uid_t m_user = ::geteuid();
    gid_t m_group = ::getegid();
    // Starts true, so a user equal to the current one counts as acting.
    bool m_acting = true;
};

// Whether the acting user may make a new file in folder (the probe goes
// again at once).
bool mayMakeFileIn(const QString &folder)
{
    const QByteArray probe = QFile::encodeName(QDir(folder).filePath(QStringLiteral("probe")));
    // O_CREAT with O_EXCL fails on any existing entry instead of reusing it, so success proves a
    // new entry could be made. The probe is unlinked at once, so it never shows in filesIn.
    const int handle = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (handle < 0)
        return false;
    ::close(handle);
    ::unlink(probe.constData());
    return true;
}

// Whether the acting user may write the file (nothing is written).
bool mayWrite(const QString &file)
{
    // No O_CREAT and no O_TRUNC: the file is neither made nor emptied. The check uses the
    // effective user, the one ActingAs sets.
    const int handle = ::open(QFile::encodeName(file).constData(), O_WRONLY);
    if (handle < 0)
        return false;
    ::close(handle);
    return true;
}

// Every text the lists of the open screens show.
QStringList shownTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) {
        // Every item view beneath every page is read, not just the current page.
        for (const QAbstractItemView *view : tabs->widget(i)->findChildren<QAbstractItemView *>()) {
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            // Only top-level rows are read, with the display role, so child rows of a tree model
            // are not collected.
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    texts << model->index(row, column).data().toString();
            }
        }
    }
    return texts;
}

}

// The database management dialog against the real client programs and the
// test server: what it backs up is what it restores, every failure is
// reported as one with the program's own reason, and the database it makes
// active is the one the program then works on.
class TestDatabaseManagement : public QObject
{
    Q_OBJECT

private slots:
    // Runs once. init and cleanup run around every test function, once for each data row.
    void initTestCase();
    void init();
    void cleanup();

    void opensWithTheSettings_data();
    void opensWithTheSettings();
    void browseFillsTheFileField_data();
    void browseFillsTheFileField();
    void requiredFields_data();
    void requiredFields();
    void backupAndRestore_data();
    void backupAndRestore();
    void failuresAreReported_data();
    void failuresAreReported();
    void backupReplacesTheFileOnlyWhenDone_data();
    void backupReplacesTheFileOnlyWhenDone();
    void unfinishedBackupLeavesTheFile();
    void backupKeepsLinksAndWhoMayRead_data();
    void backupKeepsLinksAndWhoMayRead();
    void nextBackupRemovesWhatInterruptedOnesLeft_data();
    void nextBackupRemovesWhatInterruptedOnesLeft();
    void nextBackupLeavesWhatNoBackupOfTheUserLeft_data();
    void nextBackupLeavesWhatNoBackupOfTheUserLeft();
    void backupRefusedBeforeTheDump_data();
    void backupRefusedBeforeTheDump();
    void failedRestoreDropsOnlyTheDatabaseItMade_data();
    void failedRestoreDropsOnlyTheDatabaseItMade();
    void vacuumAndReindex_data();
    void vacuumAndReindex();
    void setActiveDatabase_data();
    void setActiveDatabase();
    void boxSaysWhichDatabaseIsWorkedOn_data();
    void boxSaysWhichDatabaseIsWorkedOn();
    void activeDatabaseNeedsAnInstallation_data();
    void activeDatabaseNeedsAnInstallation();
    void unwritableSettingsAreReported();
    void menuEntriesAskThePermission_data();
    void menuEntriesAskThePermission();

private:
    // withPort is passed on to TestDatabase. Without a port, opensWithTheSettings expects the
    // dialog to show 6666.
    void writeSettings(const QString &databaseName, const QString &password, bool withPort = true);
    void openDialog();
    void showTab(Tab tab);
    void fill(const char *name, const QString &text);
    QString status(const char *name) const;
    // Waits until a box was shown; the boxes since the last wait.
    void waitForBox(int timeout = PatientWait::Ms);
    // A backup of the test database made without the dialog.
    bool dumpTestDatabase();
    // For a test database named kovar_t1 this gives kovar_t1_restored, the name cleanup drops.
    QString targetName() const { return TestDatabase::currentName() + QStringLiteral("_") + Restored; }
    // The name holds a space, so every test using it hands the dialog and the client programs a
    // path containing a space.
    QString backupPath() const { return m_dir.filePath(QStringLiteral("kovar backup.bak")); }
    QString settingsPath() const { return AppInstallerWizard::defaultSettingsPath(); }
    // The files in the backup folder.
    QStringList backupFolder() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }
    // A fake pg_dump in a folder of its own that the dialog then takes; the
    // script runs as the program's body.
    void fakeDump(QTemporaryDir *tools, const QByteArray &script);
    // A backup through the Backup tab into file, answered with its box.
    void backUpTo(const QString &file);

    // Lives for the whole run. cleanup removes only the file at backupPath, so other files written
    // here stay until the run ends.
    QTemporaryDir m_dir;
    // Reset in cleanup, and mid-test in unfinishedBackupLeavesTheFile while the fake pg_dump still
    // sleeps.
    std::unique_ptr<DialogBackupDB> m_dialog;
    // Records each message box shown, with title, text and icon, and answers with queued buttons.
    // It is made anew in init, so counts start at zero for each row.
    std::unique_ptr<MessageBoxAnswers> m_answers;
};

void TestDatabaseManagement::initTestCase()
{
    // Test mode points the standard locations at test folders, so what the program writes there
    // stays away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Registers the document modules and the shell screens, which MainWindow and the installer
    // fixtures use to open tabs such as TabSupplier.
    DocumentsFixture::registerModules();
    registerShellScreens();
}

void TestDatabaseManagement::init()
{
    // Each row gets an empty database of its own, which cleanup drops.
    QVERIFY(TestDatabase::createFresh());
    m_answers = std::make_unique<MessageBoxAnswers>();
}

void TestDatabaseManagement::cleanup()
{
    // The dialog is deleted first, before the settings and the databases it worked with are
    // removed.
    m_dialog.reset();
    m_answers.reset();
    QFile::remove(settingsPath());
    QFile::remove(backupPath());
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    // WITH (FORCE) drops the database even while a session is still connected to it. IF EXISTS
    // lets rows that never made a target pass quietly.
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(targetName()));
    TestDatabase::dropCurrent();
}

void TestDatabaseManagement::writeSettings(const QString &databaseName, const QString &password, bool withPort)
{
    TestDatabase::writeSettings(settingsPath(), databaseName, password, withPort);
    // A second QSettings on the same file adds the display keys. It writes them out when it is
    // destroyed at the end of this function.
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("showsidebar"), false);
    settings.setValue(QStringLiteral("showdashboard"), true);
}

void TestDatabaseManagement::openDialog()
{
    m_dialog = std::make_unique<DialogBackupDB>();
    m_dialog->show();
    // A failing QVERIFY in a helper returns only from the helper. The calling test goes on, but Qt
    // Test has already recorded the failure.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get(), PatientWait::Ms));
}

void TestDatabaseManagement::showTab(Tab tab)
{
    // Precondition: openDialog has run, since m_dialog is dereferenced without a check.
    m_dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
}

void TestDatabaseManagement::fill(const char *name, const QString &text)
{
    // On failure, the field's object name, such as txtDBNameImport, is the message.
    QVERIFY2(Form::type(m_dialog.get(), name, text), name);
}

QString TestDatabaseManagement::status(const char *name) const
{
    // The dialog logs each step and the client program's output into these panes: txtBackupStatus,
    // txtRestoreStatus or txtVacuumStatus.
    return m_dialog->findChild<QPlainTextEdit *>(QLatin1String(name))->toPlainText();
}

void TestDatabaseManagement::waitForBox(int timeout)
{
    // Spins the event loop until the recorder holds a box, since the client programs run
    // asynchronously and their box comes only once the process has ended.
    QTRY_VERIFY_WITH_TIMEOUT(m_answers->count() > 0, timeout);
}

bool TestDatabaseManagement::dumpTestDatabase()
{
    QProcess dump;
    // The password goes through the environment from PgClientProgram and not on the command line.
    dump.setProcessEnvironment(PgClientProgram::environment(TestDatabase::password()));
    // The arguments are built the way the dialog builds them, but no dialog is involved, so
    // restore tests start from a backup known to be good.
    dump.start(PgClientProgram::programFile(QStringLiteral("pg_dump")),
               PgClientProgram::dumpArguments(TestDatabase::host(), QString::number(TestDatabase::port()),
                                              TestDatabase::user(), backupPath(), TestDatabase::currentName()));
    // True only for a normal exit with code 0 within the patient wait. A crash or a timeout counts
    // as failure.
    return dump.waitForFinished(PatientWait::Ms) && dump.exitStatus() == QProcess::NormalExit && dump.exitCode() == 0;
}

void TestDatabaseManagement::opensWithTheSettings_data()
{
    QTest::addColumn<bool>("withPort");
    QTest::newRow("settings with a port") << true;
    QTest::newRow("no port in the settings") << false;
}

void TestDatabaseManagement::opensWithTheSettings()
{
    QFETCH(bool, withPort);
    // A space, both quote kinds and a non-ASCII letter check that the password passes through the
    // settings file unchanged.
    const QString password = QStringLiteral("p w'\"\u00fc");
    writeSettings(QStringLiteral("kovar shop"), password, withPort);
    openDialog();
    // Without a port in the settings, the dialog is expected to show 6666.
    const QString port = withPort ? QString::number(TestDatabase::port()) : QStringLiteral("6666");
    // Each of the three tabs has its own connection fields: without a suffix for Backup, then
    // Import, then Maintenance.
    for (const char *suffix : {"", "Import", "Maintenance"}) {
        const QByteArray s(suffix);
        QCOMPARE(Form::text(m_dialog.get(), ("txtDBHost" + s).constData()), TestDatabase::host());
        QCOMPARE(Form::text(m_dialog.get(), ("txtDBUser" + s).constData()), TestDatabase::user());
        QCOMPARE(Form::text(m_dialog.get(), ("txtDBPort" + s).constData()), port);
        QLineEdit *secret = Form::edit(m_dialog.get(), ("txtDBPassword" + s).constData());
        QCOMPARE(secret->text(), password);
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
    }
    QCOMPARE(Form::text(m_dialog.get(), "txtDBName"), QStringLiteral("kovar shop"));
    QCOMPARE(Form::text(m_dialog.get(), "txtDBNameMaintenance"), QStringLiteral("kovar shop"));
    // Unlike the other two tabs, the restore tab's database name starts empty.
    QCOMPARE(Form::text(m_dialog.get(), "txtDBNameImport"), QString());
    QVERIFY(m_dialog->findChild<QCheckBox *>(QStringLiteral("cbCreateNewDB"))->isChecked());
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Database Management"));
    Form::press(m_dialog.get(), QDialogButtonBox::Close);
    QVERIFY(!m_dialog->isVisible());
    // Close rejects the dialog rather than accepting it.
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
}

void TestDatabaseManagement::browseFillsTheFileField_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("choose");
    // Each button is tried twice: once with a file chosen, once with the picker cancelled.
    QTest::newRow("backup file chosen") << "btnBrowse"
                                        << "txtOutputFile" << true;
    QTest::newRow("backup file cancelled") << "btnBrowse"
                                           << "txtOutputFile" << false;
    QTest::newRow("restore file chosen") << "btnBrowseImport"
                                         << "txtInputFileImport" << true;
    QTest::newRow("restore file cancelled") << "btnBrowseImport"
                                            << "txtInputFileImport" << false;
}

void TestDatabaseManagement::browseFillsTheFileField()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(bool, choose);
    // A file to open must be there; one to save to is new.
    QFile existing(backupPath());
    // Restore rows pick this file in the open dialog, so it has to exist first.
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    const bool saving = button == QLatin1String("btnBrowse");
    QString chosen;
    if (choose)
        chosen = saving ? m_dir.filePath(QStringLiteral("new.bak")) : backupPath();
    openDialog();
    // A prior value shows that the field is overwritten, including by an empty text on cancel.
    fill(field.toLatin1().constData(), QStringLiteral("/tmp/before.bak"));
    showTab(saving ? BackupTab : RestoreTab);
    FormDriver driver;
    // Runs when the file dialog opens modally from the click. It types into QFileDialog's own
    // fileNameEdit line, which exists only in Qt's widget-based file dialog.
    driver.onNextForm([chosen](QDialog *picker) {
        QVERIFY(qobject_cast<QFileDialog *>(picker));
        if (chosen.isEmpty()) {
            picker->reject();
            return;
        }
        picker->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(chosen);
        picker->accept();
    });
    m_dialog->findChild<QPushButton *>(button)->click();
    // Exactly one form was shown and answered.
    QCOMPARE(driver.formsHandled(), 1);
    // Cancelling empties the field, as the next press then says.
    QCOMPARE(Form::text(m_dialog.get(), field.toLatin1().constData()), chosen);
    // Neither choosing nor cancelling a file shows a box.
    QCOMPARE(m_answers->count(), 0);
}

void TestDatabaseManagement::requiredFields_data()
{
    // Each row names the tab, the button, the one field left empty, and the text of the Info box
    // expected.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("text");
    QTest::newRow("backup without a file") << int(BackupTab) << "btnBackup"
                                           << "txtOutputFile" << QStringLiteral("Enter the ouput file");
    QTest::newRow("restore without a file") << int(RestoreTab) << "btnRestore"
                                            << "txtInputFileImport" << QStringLiteral("Please enter the input file");
    QTest::newRow("restore without a name") << int(RestoreTab) << "btnRestore"
                                            << "txtDBNameImport" << QStringLiteral("Please enter the database name");
    QTest::newRow("vacuum without a name")
        << int(MaintenanceTab) << "btnVacuum"
        << "txtDBNameMaintenance" << QStringLiteral("Please enter the database name");
    QTest::newRow("reindex without a name")
        << int(MaintenanceTab) << "btnReindex"
        << "txtDBNameMaintenance" << QStringLiteral("Please enter the database name");
}

void TestDatabaseManagement::requiredFields()
{
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, emptied);
    QFETCH(QString, text);
    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    openDialog();
    // All required fields are filled first, then the row's field is emptied. Every other check
    // passes, so the box must be about that field.
    fill("txtOutputFile", backupPath());
    fill("txtInputFileImport", backupPath());
    fill("txtDBNameImport", targetName());
    fill(emptied.toLatin1().constData(), QString());
    showTab(Tab(tab));
    m_dialog->findChild<QPushButton *>(button)->click();
    // Exactly one box. The recorder's texts join the title and the text with ": ".
    QCOMPARE(m_answers->texts(), QStringList({QStringLiteral("Info: ") + text}));
    // Nothing was started.
    QCOMPARE(m_dialog->findChildren<QProcess *>().size(), 0);
    // No backup file was made either.
    QVERIFY(!QFile::exists(backupPath()));
}

void TestDatabaseManagement::backupAndRestore_data()
{
    QTest::addColumn<bool>("createDb");
    QTest::newRow("into a new database") << true;
    QTest::newRow("into an existing database") << false;
}

void TestDatabaseManagement::backupAndRestore()
{
    QFETCH(bool, createDb);
    // install(1) creates the schema, and storeEveryKind stores one document of each kind, so the
    // digests cover more than 40 tables.
    InstallerFixture::install(1);
    QString error;
    QVERIFY2(DocumentsFixture::storeEveryKind(QDate::currentDate(), &error), qPrintable(error));
    // One digest per table. They are compared after the restore, in the same order, with those of
    // the restored database.
    const QStringList source = DocumentsFixture::tableDigests();
    QVERIFY(source.size() > 40);
    // For the existing-database row the target is made by hand, and the create box is cleared
    // below, so createdb must not run.
    if (!createDb)
        QVERIFY(adminExec(QStringLiteral("CREATE DATABASE %1").arg(targetName())));

    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    openDialog();
    fill("txtOutputFile", backupPath());
    // The window must be active for Alt shortcuts to reach its buttons.
    QVERIFY(Form::activate(m_dialog.get()));
    Form::shortcut(m_dialog.get(), Qt::Key_B, Qt::AltModifier);
    waitForBox();
    QCOMPARE(m_answers->texts(), QStringList({QStringLiteral("Info: DB Backup Selesai")}));
    QVERIFY(QFileInfo(backupPath()).size() > 0);
    // The pane starts with the dialog's own lines and ends with pg_dump's exit line: code 0, with
    // status 0 meaning a normal exit.
    const QString backupStatus = status("txtBackupStatus");
    QVERIFY2(backupStatus.startsWith(QStringLiteral("dumping your db...\npg_dump started...\n")),
             qPrintable(backupStatus));
    QVERIFY2(backupStatus.endsWith(QStringLiteral("process exited with code: 0, status: 0\n")),
             qPrintable(backupStatus));

    m_answers->clear();
    showTab(RestoreTab);
    fill("txtInputFileImport", backupPath());
    fill("txtDBNameImport", targetName());
    auto *create = m_dialog->findChild<QCheckBox *>(QStringLiteral("cbCreateNewDB"));
    if (!createDb)
        QTest::mouseClick(create, Qt::LeftButton, {}, QPoint(4, create->height() / 2));
    QCOMPARE(create->isChecked(), createDb);
    // Alt+R presses the restore tab's button.
    Form::shortcut(m_dialog.get(), Qt::Key_R, Qt::AltModifier);
    waitForBox();
    QCOMPARE(m_answers->texts(), QStringList({QStringLiteral("Info: Your database has been successfully restored")}));
    const QString restoreStatus = status("txtRestoreStatus");
    // The createdb lines head the pane only when the box was checked. The restore's exit line is
    // expected with a space before the comma, unlike the backup's.
    QCOMPARE(restoreStatus.startsWith(QStringLiteral("creating your db...\ncreatedb started...\n"
                                                     "process exited with code: 0 , status: 0\n")),
             createDb);
    QVERIFY2(restoreStatus.contains(QStringLiteral("restoring your db...\npg_restore started...\n")),
             qPrintable(restoreStatus));
    // Neither pane may show the password, even though it was passed to the programs.
    QVERIFY(!backupStatus.contains(TestDatabase::password()));
    QVERIFY(!restoreStatus.contains(TestDatabase::password()));

    // Every table holds the same rows as the database backed up.
    {
        // A separate connection to the target. The block destroys the handle before
        // removeDatabase, which warns about a connection still in use.
        QSqlDatabase restored = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), Restored);
        restored.setHostName(TestDatabase::host());
        restored.setPort(TestDatabase::port());
        restored.setUserName(TestDatabase::user());
        restored.setPassword(TestDatabase::password());
        restored.setDatabaseName(targetName());
        QVERIFY(restored.open());
        // Every table holds the same rows as the source, compared by digest.
        QCOMPARE(DocumentsFixture::tableDigests(Restored), source);
        restored.close();
    }
    QSqlDatabase::removeDatabase(Restored);
}

void TestDatabaseManagement::failuresAreReported_data()
{
    // failure picks the setup, statusLine must appear as a whole line in the status pane, and
    // reason must begin the box text, which the program's own error message follows.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("statusLine");
    QTest::addColumn<QString>("reason");

    QTest::newRow("backup with a wrong password")
        << "password" << int(BackupTab) << "process exited with code: 1, status: 0"
        << "pg_dump ended with exit code 1.\npg_dump: error: connection to server";
    // The status shows QProcess's error number: 0 is FailedToStart and 1 is Crashed.
    QTest::newRow("backup without the programs") << "no programs" << int(BackupTab) << "Error 0"
                                                 << "pg_dump could not be started: ";
    QTest::newRow("backup that crashes") << "crash" << int(BackupTab) << "Error 1"
                                         << "pg_dump crashed.";
    // Refused before pg_dump runs, since the folder does not exist. The status line is the whole
    // sentence, and the box begins with its first part.
    QTest::newRow("backup to a file that cannot be written")
        << "output" << int(BackupTab)
        << "The backup file /nonexistent folder/shop.bak cannot be written: no new file can be made in its folder "
           "/nonexistent folder (No such file or directory). A backup is written as a new file in that folder first "
           "and replaces the old file only when it is complete."
        << "The backup file /nonexistent folder/shop.bak cannot be written: ";
    QTest::newRow("restore of a missing backup file")
        << "input" << int(RestoreTab) << "process exited with code: 1, status: 0"
        << "pg_restore ended with exit code 1.\npg_restore: error: could not open input file";
    // For exists, createdb is given the test database's own name, which is there already.
    QTest::newRow("restore into a database that cannot be created")
        << "exists" << int(RestoreTab) << "process exited with code: 1 , status: 0"
        << "createdb ended with exit code 1.\ncreatedb: error: database creation failed";
    QTest::newRow("restore with a wrong password")
        << "password" << int(RestoreTab) << "process exited with code: 1 , status: 0"
        << "createdb ended with exit code 1.\ncreatedb: error: connection to server";
}

void TestDatabaseManagement::failuresAreReported()
{
    QFETCH(QString, failure);
    QFETCH(int, tab);
    QFETCH(QString, statusLine);
    QFETCH(QString, reason);

    // A table, so a dump and a restore have something to carry.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dishes (id integer primary key, name text)")));
    const bool restoring = tab == RestoreTab;
    // A good backup to restore.
    if (restoring)
        QVERIFY(dumpTestDatabase());
    // Only the password rows get a wrong password, and it must appear in neither the status pane
    // nor the box.
    const QString password =
        failure == QLatin1String("password") ? QStringLiteral("wrong pass") : TestDatabase::password();
    writeSettings(TestDatabase::currentName(), password);

    // An empty tools folder, also set as PATH, so no client program can be found for no programs.
    // For crash it holds only the fake pg_dump.
    QTemporaryDir tools;
    const QString previousTools = PgClientProgram::toolsFolder();
    const QByteArray previousPath = qgetenv("PATH");
    if (failure == QLatin1String("no programs") || failure == QLatin1String("crash")) {
        PgClientProgram::setToolsFolder(tools.path());
        qputenv("PATH", tools.path().toUtf8());
    }
    if (failure == QLatin1String("crash")) {
        QFile fake(QDir(tools.path()).filePath(QStringLiteral("pg_dump")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // The script sends SIGSEGV to its own shell, so QProcess sees a crash and not an exit
        // code.
        fake.write("#!/bin/sh\nkill -SEGV $$\n");
        fake.close();
        // Without the owner's execute bit the script could not be started.
        QVERIFY(fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner));
    }

    openDialog();
    if (restoring) {
        showTab(RestoreTab);
        fill("txtInputFileImport",
             failure == QLatin1String("input") ? m_dir.filePath(QStringLiteral("none.bak")) : backupPath());
        const QString name = failure == QLatin1String("exists") ? TestDatabase::currentName() : targetName();
        fill("txtDBNameImport", name);
        // For input the target exists and the create box is cleared, so createdb is skipped and
        // pg_restore meets the missing file.
        if (failure == QLatin1String("input")) {
            QVERIFY(adminExec(QStringLiteral("CREATE DATABASE %1").arg(targetName())));
            auto *create = m_dialog->findChild<QCheckBox *>(QStringLiteral("cbCreateNewDB"));
            QTest::mouseClick(create, Qt::LeftButton, {}, QPoint(4, create->height() / 2));
        }
        m_dialog->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click();
    } else {
        fill("txtOutputFile",
             failure == QLatin1String("output") ? QStringLiteral("/nonexistent folder/shop.bak") : backupPath());
        m_dialog->findChild<QPushButton *>(QStringLiteral("btnBackup"))->click();
    }
    waitForBox();
    // A short wait, so that a second box arriving late would be counted.
    QTest::qWait(300);
    // The tools folder and PATH are set back before the checks, since a failing check returns from
    // the test.
    PgClientProgram::setToolsFolder(previousTools);
    qputenv("PATH", previousPath);

    // Read before the count check; last() needs at least one box, which waitForBox has proven.
    const QString box = m_answers->last().text;
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    QVERIFY2(box.startsWith(reason), qPrintable(box));
    const QString shown = status(restoring ? "txtRestoreStatus" : "txtBackupStatus");
    QVERIFY2(shown.contains(statusLine + QStringLiteral("\n")), qPrintable(shown));
    // No restore after a database that could not be created.
    QCOMPARE(shown.contains(QStringLiteral("restoring your db...")), failure == QLatin1String("input"));
    QVERIFY(!shown.contains(password));
    QVERIFY(!box.contains(password));
}

void TestDatabaseManagement::fakeDump(QTemporaryDir *tools, const QByteArray &script)
{
    // Named pg_dump, the program the dialog looks for in the tools folder. The script follows the
    // shebang line.
    QFile fake(QDir(tools->path()).filePath(QStringLiteral("pg_dump")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\n" + script);
    fake.close();
    QVERIFY(fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner));
    // The caller has to put the previous tools folder back once the backup has run.
    PgClientProgram::setToolsFolder(tools->path());
}

void TestDatabaseManagement::backupReplacesTheFileOnlyWhenDone_data()
{
    QTest::addColumn<bool>("fileBefore");
    QTest::addColumn<QString>("failure");
    // Six rows: three outcomes, each with and without an earlier file at the name.
    for (bool fileBefore : {false, true}) {
        const char *file = fileBefore ? "over the file that was there" : "to a new file";
        QTest::addRow("wrong password, %s", file) << fileBefore << "password";
        QTest::addRow("server not reachable, %s", file) << fileBefore << "server";
        QTest::addRow("succeeds, %s", file) << fileBefore << QString();
    }
}

// A nightly backup to one name that fails once keeps the last good copy as
// it was; one that succeeds replaces it. No half-written file is left
// beside it either way.
void TestDatabaseManagement::backupReplacesTheFileOnlyWhenDone()
{
    QFETCH(bool, fileBefore);
    QFETCH(QString, failure);
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dishes (id integer primary key, name text)")));
    // Starts with PGDMP, the head of pg_dump's custom format, so it looks like a real backup.
    const QByteArray earlier("PGDMP an earlier good backup");
    if (fileBefore) {
        QFile file(backupPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        file.close();
        // Mode 0640 (owner read and write, group read), which a successful backup has to keep.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    }
    writeSettings(TestDatabase::currentName(),
                  failure == QLatin1String("password") ? QStringLiteral("wrong pass") : TestDatabase::password());
    openDialog();
    fill("txtOutputFile", backupPath());
    // A port where no server listens.
    if (failure == QLatin1String("server"))
        fill("txtDBPort", QStringLiteral("1"));
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnBackup"))->click();
    waitForBox();
    // A short wait, so a second box or a leftover file would show.
    QTest::qWait(100);
    QCOMPARE(m_answers->count(), 1);
    if (!failure.isEmpty()) {
        QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
        QVERIFY2(m_answers->last().text.startsWith(QStringLiteral("pg_dump ended with exit code 1.\npg_dump: error: ")),
                 qPrintable(m_answers->last().text));
        QVERIFY2(status("txtBackupStatus").contains(QStringLiteral("process exited with code: 1, status: 0")),
                 qPrintable(status("txtBackupStatus")));
        // A failure keeps the earlier file where there was one and makes none otherwise.
        QCOMPARE(QFile::exists(backupPath()), fileBefore);
        if (fileBefore) {
            QFile kept(backupPath());
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), earlier);
        }
        // The folder holds nothing beside the backup's own name, so no half-written file is left.
        QCOMPARE(backupFolder(), fileBefore ? QStringList {QFileInfo(backupPath()).fileName()} : QStringList());
        return;
    }
    QCOMPARE(m_answers->texts(), QStringList({QStringLiteral("Info: DB Backup Selesai")}));
    QCOMPARE(backupFolder(), QStringList {QFileInfo(backupPath()).fileName()});
    QFile made(backupPath());
    QVERIFY(made.open(QIODevice::ReadOnly));
    const QByteArray backup = made.readAll();
    // The real pg_dump ran: the custom-format head, and the table made above.
    QVERIFY(backup.startsWith("PGDMP"));
    QVERIFY(backup.contains("dishes"));
    // Who may read the backup stays as it was set.
    if (fileBefore)
        QCOMPARE(made.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup),
                 QFileDevice::ReadGroup);
}

// A backup the user ends by closing the window leaves the earlier one and
// nothing else.
void TestDatabaseManagement::unfinishedBackupLeavesTheFile()
{
    QFile file(backupPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PGDMP an earlier good backup");
    file.close();
    QTemporaryDir tools;
    const QString previousTools = PgClientProgram::toolsFolder();
    // Writes some of the backup, then waits for the server.
    fakeDump(&tools,
             "for a in \"$@\"; do [ \"$prev\" = -f ] && printf 'PGDMP part' > \"$a\"; prev=\"$a\"; done\n"
             "echo started\nexec sleep 30\n");
    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    openDialog();
    fill("txtOutputFile", backupPath());
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnBackup"))->click();
    // Once started is in the pane, the partial file has already been written.
    QTRY_VERIFY_WITH_TIMEOUT(status("txtBackupStatus").contains(QStringLiteral("started\n")), PatientWait::Ms);
    // Deleting the dialog is how the user closing the window is imitated, while the script still
    // sleeps.
    m_dialog.reset();
    PgClientProgram::setToolsFolder(previousTools);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("PGDMP an earlier good backup"));
    // Only the earlier file is left, and its bytes are unchanged.
    QCOMPARE(backupFolder(), QStringList {QFileInfo(backupPath()).fileName()});
}

void TestDatabaseManagement::backUpTo(const QString &file)
{
    // Leaves the dialog open and the box recorded, so the caller can check both.
    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    openDialog();
    fill("txtOutputFile", file);
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnBackup"))->click();
    waitForBox();
}

void TestDatabaseManagement::backupKeepsLinksAndWhoMayRead_data()
{
    // links: 0 for none, 1 for a link, 2 for a relative link to a link. fileBefore places an
    // earlier file at the target first.
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("fileBefore");
    QTest::newRow("to a new file") << 0 << false;
    QTest::newRow("over a file") << 0 << true;
    QTest::newRow("through a link to a file in another folder") << 1 << true;
    QTest::newRow("through a link to a file not there yet") << 1 << false;
    QTest::newRow("through a relative link to a link") << 2 << true;
}

// A backup to a name that is a link to a file elsewhere (another disk, a
// copy that leaves the machine) goes into that file and leaves the link as
// it was. The backup holds the users' password digests: its new file is
// readable by its owner only while it is written, and a file it replaces
// keeps its mode, owner and group.
void TestDatabaseManagement::backupKeepsLinksAndWhoMayRead()
{
    QFETCH(int, links);
    QFETCH(bool, fileBefore);
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dishes (id integer primary key, name text)")));
    BackupPlace place;
    QVERIFY(place.throughLinks(links));
    const QString &named = place.named;
    const QString &target = place.target;
    // The chain before the backup, which has to be the same after it.
    const QStringList chain = linkChain(named);
    // Checks that the setup made exactly the number of links the row asks for.
    QCOMPARE(chain.size(), links);
    // Another user's file where this user may give files away.
    const bool root = ::geteuid() == 0;
    // What a new file is expected to be: mode 0600, owned by the test's own user and group.
    FileOwnership expected {0600, qint64(::geteuid()), qint64(::getegid())};
    if (fileBefore) {
        QVERIFY(writeFile(target, "PGDMP an earlier backup"));
        // An earlier file gets 0640 and, under root, the other user's ids, which the backup must
        // keep. Otherwise chown below only sets the file to the user's own ids.
        expected.mode = 0640;
        if (root)
            expected.owner = expected.group = 65534;
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(expected.mode)), 0);
        QCOMPARE(::chown(QFile::encodeName(target).constData(), uid_t(expected.owner), gid_t(expected.group)), 0);
    }
    // The real pg_dump, once the mode of the file it is given is noted.
    const QString realDump = PgClientProgram::programFile(QStringLiteral("pg_dump"));
    QTemporaryDir tools;
    const QString previousTools = PgClientProgram::toolsFolder();
    const QString modeSeen = tools.filePath(QStringLiteral("mode seen"));
    // The script picks the argument after -f, writes that file's octal mode (from stat -c %a) into
    // modeSeen, then execs the real pg_dump with the same arguments.
    fakeDump(&tools,
             "for a in \"$@\"; do [ \"$prev\" = -f ] && out=\"$a\"; prev=\"$a\"; done\n"
             "stat -c %a \"$out\" > '"
                 + QFile::encodeName(modeSeen) + "'\nexec '" + QFile::encodeName(realDump) + "' \"$@\"\n");

    backUpTo(named);
    PgClientProgram::setToolsFolder(previousTools);
    QCOMPARE(m_answers->texts(), QStringList({QStringLiteral("Info: DB Backup Selesai")}));
    // The file pg_dump was given had mode 600 while it was written.
    QCOMPARE(contentsOf(modeSeen), QByteArray("600\n"));
    // The same links, naming the same targets.
    QCOMPARE(linkChain(named), chain);
    const QByteArray backup = contentsOf(target);
    QVERIFY(backup.startsWith("PGDMP"));
    QVERIFY(backup.contains("dishes"));
    QCOMPARE(ownershipOf(target), expected);
    // here holds only the name, plus middle.bak for two links, and elsewhere holds the file
    // whenever links lead there.
    QCOMPARE(filesIn(place.here.path()),
             links == 2 ? QStringList({"middle.bak", "shop.bak"}) : QStringList({"shop.bak"}));
    QCOMPARE(filesIn(place.elsewhere.path()), links == 0 ? QStringList() : QStringList({"shop.bak"}));
}

void TestDatabaseManagement::nextBackupRemovesWhatInterruptedOnesLeft_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("beside the file") << false;
    QTest::newRow("beside the file a link leads to") << true;
}

// A backup that was interrupted (the program killed, the power gone) leaves
// its new file, a whole dump, under a hidden name beside the backup. The
// next backup to the same name removes those, and only those: no other
// file, and not the new file of a backup to the name that is still running.
void TestDatabaseManagement::nextBackupRemovesWhatInterruptedOnesLeft()
{
    QFETCH(bool, throughLink);
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dishes (id integer primary key, name text)")));
    BackupPlace place;
    QVERIFY(place.throughLinks(throughLink ? 1 : 0));
    const QString &named = place.named;
    // Where the target lives: with a link, elsewhere. So leftovers are looked for beside the file
    // the link leads to, not beside the link.
    const QString folder = QFileInfo(place.target).absolutePath();
    // These are the names the test expects the next backup to remove.
    const QStringList interrupted {".shop.bak.1a2b3c.part", ".shop.bak.1z141z3.part"};
    // Near misses that must stay: no suffix, an underscore in the suffix, another backup's name,
    // no leading dot, and an extra ending.
    const QStringList others {".shop.bak.part", ".shop.bak.x_y.part", ".other.bak.1a2b3c.part", "shop.bak.1a2b3c.part",
                              ".shop.bak.1a2b3c.part.txt"};
    for (const QString &name : interrupted + others)
        QVERIFY(writeFile(QDir(folder).filePath(name), "PGDMP a whole dump"));
    // BackupFile::prepare is given a live process and returns the path of a new file tied to it.
    // That file must survive the backup below as one still being written.
    std::unique_ptr<QProcess> running(PgClientProgram::newProcess(nullptr, TestDatabase::password()));
    QString error;
    const QString stillWritten = BackupFile::prepare(running.get(), named, &error);
    QVERIFY2(!stillWritten.isEmpty(), qPrintable(error));
    // The new file is made beside the target, not beside the link.
    QCOMPARE(QFileInfo(stillWritten).absolutePath(), folder);

    backUpTo(named);
    QCOMPARE(m_answers->texts(), QStringList({QStringLiteral("Info: DB Backup Selesai")}));
    // Left: every near miss, the backup itself, and the running backup's new file.
    QStringList left = others + QStringList {QStringLiteral("shop.bak"), QFileInfo(stillWritten).fileName()};
    left.sort();
    QCOMPARE(filesIn(folder), left);
    QVERIFY(contentsOf(named).contains("dishes"));
    // Once that process goes, its new file is gone too.
    running.reset();
    QVERIFY(!QFile::exists(stillWritten));
}

void TestDatabaseManagement::nextBackupLeavesWhatNoBackupOfTheUserLeft_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("ofAnotherUser");
    QTest::addColumn<bool>("removed");
    QTest::newRow("an interrupted backup's dump")
        << "1a2b3c" << QByteArray("PGDMP\x01\x0e\x00 a dump", 15) << false << true;
    QTest::newRow("an interrupted backup that wrote nothing") << "k9" << QByteArray() << false << true;
    // Neither empty nor a dump, so it stays even though it belongs to the user.
    QTest::newRow("notes under such a name") << "backup" << QByteArray("my notes, not a dump") << false << false;
    // The other user's files stay, whatever they hold.
    QTest::newRow("another user's dump") << "2024" << QByteArray("PGDMP a whole dump") << true << false;
    QTest::newRow("another user's empty file") << "zz1" << QByteArray() << true << false;
}

// A file beside the backup whose name only looks like that of an
// interrupted backup's new file is someone's own: the next backup (here
// root's, which may remove any file) removes only an empty file or a dump
// of its own user.
void TestDatabaseManagement::nextBackupLeavesWhatNoBackupOfTheUserLeft()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, contents);
    QFETCH(bool, ofAnotherUser);
    QFETCH(bool, removed);
    // Giving the file away needs root, so these rows are skipped otherwise.
    if (ofAnotherUser && ::geteuid() != 0)
        QSKIP("Only root can give a file to another user.");
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dishes (id integer primary key, name text)")));
    BackupPlace place;
    const QString part = place.here.filePath(QStringLiteral(".shop.bak.%1.part").arg(suffix));
    QVERIFY(writeFile(part, contents));
    if (ofAnotherUser)
        QCOMPARE(::chown(QFile::encodeName(part).constData(), OtherUser, OtherGroup), 0);
    // Noted before the backup, to prove later that a kept file's mode and owner are untouched.
    const FileOwnership before = ownershipOf(part);

    backUpTo(place.named);
    QCOMPARE(m_answers->texts(), QStringList({QStringLiteral("Info: DB Backup Selesai")}));
    QVERIFY(contentsOf(place.named).contains("dishes"));
    // Removed rows expect the file gone. The rest compare contents and ownership below.
    QCOMPARE(QFile::exists(part), !removed);
    if (removed)
        return;
    QCOMPARE(contentsOf(part), contents);
    QCOMPARE(ownershipOf(part), before);
}

void TestDatabaseManagement::backupRefusedBeforeTheDump_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("refusal");
    // The closing sentence that each language adds to its locked row.
    const QString complete = QStringLiteral(" A backup is written as a new file in that folder first and replaces the "
                                            "old file only when it is complete.");
    const QString selesai = QStringLiteral(" Cadangan ditulis dulu sebagai berkas baru di folder itu dan menggantikan "
                                           "berkas lama hanya setelah selesai.");
    // %1 stands for the name typed and %2 for the folder. The test fills both in below.
    QTest::newRow("English, a folder")
        << "en"
        << "folder"
        << "The backup cannot be saved as %1: it is a folder. Enter the name of a file for the backup.";
    QTest::newRow("English, a link to a folder")
        << "en"
        << "link"
        << "The backup cannot be saved as %1: it is a link to the folder %2. Enter the name of a file for the backup.";
    QTest::newRow("English, the user's file in a folder the user may not write")
        << "en"
        << "locked"
        << "The backup file %1 cannot be written: no new file can be made in its folder %2 (Permission denied)."
            + complete;
    QTest::newRow("Indonesian, a folder")
        << "id"
        << "folder"
        << "Cadangan tidak dapat disimpan sebagai %1: itu sebuah folder. Masukkan nama berkas untuk cadangan.";
    QTest::newRow("Indonesian, a link to a folder")
        << "id"
        << "link"
        << "Cadangan tidak dapat disimpan sebagai %1: itu tautan ke folder %2. Masukkan nama berkas untuk cadangan.";
    QTest::newRow("Indonesian, the user's file in a folder the user may not write")
        << "id"
        << "locked"
        << "Berkas cadangan %1 tidak dapat ditulis: tidak ada berkas baru yang dapat dibuat di foldernya %2 "
           "(Permission denied)."
            + selesai;
}

// A backup that cannot be put in its place is refused before pg_dump runs
// (a dump of a large database takes minutes), saying what stands in the
// way: the folder the name is, or leads to; or, for a file of the user's
// own, its folder, where the backup's new file is made. The last runs with
// a user's rights on files, as root may write in any folder.
void TestDatabaseManagement::backupRefusedBeforeTheDump()
{
    QFETCH(QString, language);
    QFETCH(QString, place);
    QFETCH(QString, refusal);
    BackupPlace where;
    const bool locked = place == QLatin1String("locked");
    const bool root = ::geteuid() == 0;
    // By default the name typed is a folder, named backups.
    QString named = where.here.filePath(QStringLiteral("backups"));
    QString folder = named;
    if (place == QLatin1String("link")) {
        named = where.here.filePath(QStringLiteral("shop.bak"));
        folder = where.elsewhere.filePath(QStringLiteral("backups"));
        QVERIFY(QFile::link(folder, named));
        // Read back from the link, so the expected text holds exactly the target string the dialog
        // will see.
        folder = QFileInfo(named).symLinkTarget();
    }
    QVERIFY(QDir().mkpath(folder));
    // The user's earlier backup, in a folder that takes no new file from
    // the user: root's folder for another user, else the user's own,
    // read-only folder.
    const uid_t user = locked && root ? OtherUser : ::geteuid();
    const gid_t group = locked && root ? OtherGroup : ::getegid();
    const QByteArray earlier("PGDMP an earlier backup");
    if (locked) {
        named = QDir(folder).filePath(QStringLiteral("shop.bak"));
        QVERIFY(writeFile(named, earlier));
        QCOMPARE(::chown(QFile::encodeName(named).constData(), user, group), 0);
        QCOMPARE(::chmod(QFile::encodeName(named).constData(), 0600), 0);
        // here gets 0755, so the other user can reach the folder. The folder gets 0755 under root,
        // where only root writes, and 0555 otherwise, where no one does.
        QCOMPARE(::chmod(QFile::encodeName(where.here.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), root ? 0755 : 0555), 0);
    }
    QTemporaryDir tools;
    const QString previousTools = PgClientProgram::toolsFolder();
    const QString dumped = tools.filePath(QStringLiteral("dumped"));
    // The script touches dumped first, so a refused backup must leave no such file.
    fakeDump(&tools,
             "touch '" + QFile::encodeName(dumped)
                 + "'\nfor a in \"$@\"; do [ \"$prev\" = -f ] && printf PGDMP > \"$a\"; prev=\"$a\"; done\n");
    // Loads the row's translation for as long as shown lives.
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    openDialog();
    fill("txtOutputFile", named);
    {
        // The shortcut is pressed inside this scope, so the dialog's checks run with the file
        // owner's rights and not with root's.
        const ActingAs acting(user, group);
        QVERIFY(acting.acting());
        // Not a test that passes because nothing stands in the way.
        QCOMPARE(mayMakeFileIn(folder), !locked);
        QVERIFY(!locked || mayWrite(named));
        QVERIFY(Form::activate(m_dialog.get()));
        // The Backup button's shortcut: "&Backup", "&Cadangkan".
        Form::shortcut(m_dialog.get(), language == QLatin1String("id") ? Qt::Key_C : Qt::Key_B, Qt::AltModifier);
    }
    // Gives a wrongly started pg_dump time to run and leave its mark.
    QTest::qWait(200);
    PgClientProgram::setToolsFolder(previousTools);
    // The folder is made writable again, so QTemporaryDir can delete it.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

    // Rows whose text has %2 also name the folder.
    const QString expected = refusal.contains(QLatin1String("%2")) ? refusal.arg(named, folder) : refusal.arg(named);
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().icon, QMessageBox::Critical);
    QCOMPARE(m_answers->last().text, expected);
    QVERIFY2(status("txtBackupStatus").contains(expected + QStringLiteral("\n")),
             qPrintable(status("txtBackupStatus")));
    // The script never ran, no process is left, and the folder holds nothing new.
    QVERIFY(!QFile::exists(dumped));
    QCOMPARE(m_dialog->findChildren<QProcess *>().size(), 0);
    QCOMPARE(filesIn(folder), locked ? QStringList {QStringLiteral("shop.bak")} : QStringList());
    if (locked)
        QCOMPARE(contentsOf(named), earlier);
}

void TestDatabaseManagement::failedRestoreDropsOnlyTheDatabaseItMade_data()
{
    QTest::addColumn<bool>("createDb");
    QTest::newRow("into a database it created") << true;
    QTest::newRow("into a database that was there") << false;
}

// A retry under the same name must not find the database of the failed
// restore: what the restore created goes again; what was there stays.
void TestDatabaseManagement::failedRestoreDropsOnlyTheDatabaseItMade()
{
    QFETCH(bool, createDb);
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dishes (id integer primary key, name text)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into dishes values (1, 'Sate ayam')")));
    // A good backup at backupPath, for the retry at the end.
    QVERIFY(dumpTestDatabase());
    if (!createDb)
        QVERIFY(adminExec(QStringLiteral("CREATE DATABASE %1").arg(targetName())));
    // A file that pg_restore cannot read as a backup.
    const QString broken = m_dir.filePath(QStringLiteral("broken.bak"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a backup");
    file.close();

    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    openDialog();
    showTab(RestoreTab);
    fill("txtInputFileImport", broken);
    fill("txtDBNameImport", targetName());
    auto *create = m_dialog->findChild<QCheckBox *>(QStringLiteral("cbCreateNewDB"));
    if (!createDb)
        QTest::mouseClick(create, Qt::LeftButton, {}, QPoint(4, create->height() / 2));
    QCOMPARE(create->isChecked(), createDb);
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click();
    waitForBox();
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    QVERIFY2(m_answers->last().text.startsWith(QStringLiteral("pg_restore ended with exit code 1.")),
             qPrintable(m_answers->last().text));
    const QString dropped =
        QStringLiteral("The database %1 that the restore created was dropped again.\n").arg(targetName());
    // Polled, since the drop can come after the box.
    if (createDb)
        QTRY_VERIFY_WITH_TIMEOUT(status("txtRestoreStatus").contains(dropped), PatientWait::Ms);
    // For the row that made nothing, a wait during which the line must not appear.
    QTest::qWait(200);
    QCOMPARE(status("txtRestoreStatus").contains(dropped), createDb);
    // The created database is gone, while the one that was there stays.
    QCOMPARE(databaseExists(targetName()), !createDb);
    QFile::remove(broken);

    // Again under the same name, with the good backup.
    m_answers->clear();
    // Same name and box state as before. For the created row createdb runs again and would fail if
    // the earlier database were left.
    fill("txtInputFileImport", backupPath());
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click();
    waitForBox();
    QCOMPARE(m_answers->texts(), QStringList({QStringLiteral("Info: Your database has been successfully restored")}));
    QVERIFY(databaseExists(targetName()));
}

void TestDatabaseManagement::vacuumAndReindex_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("box");
    // An empty database keeps the name from the settings in the field.
    QTest::newRow("vacuum") << Qt::Key_V << QString() << "vacuuming your db..."
                            << "Info: Done";
    QTest::newRow("reindex") << Qt::Key_R << QString() << "reindexing your db..."
                             << "Info: Done";
    // A missing database makes the program fail with exit code 1, and its message names the
    // database.
    QTest::newRow("vacuum of a missing database") << Qt::Key_V << "no_such_db"
                                                  << "vacuuming your db..."
                                                  << "Error: vacuumdb ended with exit code 1.";
    QTest::newRow("reindex of a missing database") << Qt::Key_R << "no_such_db"
                                                   << "reindexing your db..."
                                                   << "Error: reindexdb ended with exit code 1.";
}

void TestDatabaseManagement::vacuumAndReindex()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, database);
    QFETCH(QString, startText);
    QFETCH(QString, box);
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dishes (id integer primary key, name text)")));
    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    openDialog();
    showTab(MaintenanceTab);
    if (!database.isEmpty())
        fill("txtDBNameMaintenance", database);
    // Presses Vacuum or Reindex on the maintenance tab.
    Form::shortcut(m_dialog.get(), key, Qt::AltModifier);
    waitForBox();
    QCOMPARE(m_answers->count(), 1);
    QVERIFY2(m_answers->texts().first().startsWith(box), qPrintable(m_answers->texts().first()));
    const QString shown = status("txtVacuumStatus");
    QVERIFY2(shown.startsWith(startText + QStringLiteral("\nstarted...\n")), qPrintable(shown));
    // The exit line with code 0 appears only when no database was typed, that is, on success.
    QCOMPARE(shown.contains(QStringLiteral("process exited with code: 0, status: 0\n")), database.isEmpty());
    if (database.isEmpty() && key == Qt::Key_V) {
        // vacuumdb -v says what it vacuumed.
        QVERIFY2(shown.contains(QStringLiteral("vacuuming database \"%1\"").arg(TestDatabase::currentName())),
                 qPrintable(shown));
    }
    if (!database.isEmpty())
        QVERIFY2(m_answers->last().text.contains(QStringLiteral("\"no_such_db\" does not exist")),
                 qPrintable(m_answers->last().text));
}

void TestDatabaseManagement::setActiveDatabase_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed") << true;
    QTest::newRow("not confirmed") << false;
}

void TestDatabaseManagement::setActiveDatabase()
{
    QFETCH(bool, confirmed);
    InstallerFixture::install(1);
    // Supplier 7001 is in both databases after the copy.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into supplier (id, kode, nama, alamat, telp, email, version) "
                                              "values (7001, 'S7', 'New supplier', '-', '-', '-', 1)")));
    // The other database: a copy that tells itself apart, also by the
    // supplier of the same id.
    QSqlDatabase::database().close();
    QVERIFY(adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(targetName(), TestDatabase::currentName())));
    QVERIFY(QSqlDatabase::database().open());
    // Only the source changes after the copy, so the two can be told apart, also by the supplier's
    // name.
    QVERIFY(TestDatabase::exec(QStringLiteral("update data_perusahaan set nama_perusahaan = 'Source'")));
    QVERIFY(TestDatabase::exec(QStringLiteral("update supplier set nama = 'Old supplier' where id = 7001")));
    writeSettings(TestDatabase::currentName(), TestDatabase::password());

    // An admin user with the permission the menu action asks for and the one the supplier list
    // needs.
    EntityUser user;
    user.setId(1);
    user.setUserName(QStringLiteral("admin"));
    AppContext::instance()->setUser(&user);
    AppContext::instance()->addAccess(QStringLiteral("Printer Config"), 0, EntityAccess::ALL);
    AppContext::instance()->addAccess(QStringLiteral("Supplier"), 0, EntityAccess::ALL);
    // The connection the window opened goes before the window that owns it,
    // also when a check fails.
    const auto closeWindow = [](MainWindow *opened) {
        AppContext::instance()->setDatabaseManager(nullptr);
        delete opened;
    };
    // The custom deleter also runs when a check returns early.
    std::unique_ptr<MainWindow, decltype(closeWindow)> window(new MainWindow, closeWindow);
    window->setSettingsPath(settingsPath());
    // A list the user left open on the database used so far.
    QVERIFY(window->openTab(QStringLiteral("TabSupplier")));
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The list on the old database is open, showing the old supplier.
    QVERIFY(shownTexts(tabs).contains(QStringLiteral("Old supplier")));
    m_answers->clear();

    QSettings before(settingsPath(), QSettings::IniFormat);
    const QStringList keysBefore = before.allKeys();
    // The first box, the confirmation, is answered Yes or No.
    m_answers->queue(confirmed ? QMessageBox::Yes : QMessageBox::No);
    FormDriver driver;
    // Runs for the dialog that the menu action opens: restore tab, target name, port, password,
    // then Alt+S to set it active. The reject closes the dialog afterwards.
    driver.onNextForm([&](QDialog *form) {
        QCOMPARE(form->metaObject()->className(), "DialogBackupDB");
        form->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(RestoreTab);
        Form::type(form, "txtDBNameImport", targetName());
        Form::type(form, "txtDBPortImport", QString::number(TestDatabase::port()));
        Form::type(form, "txtDBPasswordImport", TestDatabase::password());
        Form::shortcut(form, Qt::Key_S, Qt::AltModifier);
        form->reject();
    });
    window->findChild<QAction *>(QStringLiteral("actionBackup_Database"))->trigger();
    QCOMPARE(driver.formsHandled(), 1);

    QStringList expected {QStringLiteral("Update DB Config: Are you sure, you want to use this database: %1 for this "
                                         "application?")
                              .arg(targetName())};
    if (confirmed)
        expected << QStringLiteral("Info: The program now works on the database %1. The screens that were open were "
                                   "closed, as they showed the database used before.")
                        .arg(targetName());
    // The confirmation and, when confirmed, the info box, and nothing else.
    QCOMPARE(m_answers->texts(), expected);
    // No open screen offers a row of the database used before, where Edit
    // or Delete would reach the new database's row of the same id.
    const QStringList shown = shownTexts(tabs);
    QCOMPARE(shown.contains(QStringLiteral("Old supplier")), !confirmed);
    bool listOpen = false;
    for (int i = 0; i < tabs->count(); ++i)
        listOpen = listOpen || tabs->widget(i)->inherits("TabSupplier");
    QCOMPARE(listOpen, !confirmed);
    // The dashboard the settings ask for shows the new database.
    if (confirmed)
        QVERIFY(tabs->count() == 1 && tabs->widget(0)->inherits("TabDashboard"));

    QSettings after(settingsPath(), QSettings::IniFormat);
    // No key was added or lost.
    QCOMPARE(after.allKeys(), keysBefore);
    // dbname is stored enciphered, so it is deciphered to compare.
    QCOMPARE(HYXSimpleEncrypt::decrypt(after.value(QStringLiteral("dbname")).toString()),
             confirmed ? targetName() : TestDatabase::currentName());
    QCOMPARE(after.value(QStringLiteral("dbport")).toString(), QString::number(TestDatabase::port()));
    QCOMPARE(after.value(QStringLiteral("showsidebar")).toBool(), false);
    QCOMPARE(after.value(QStringLiteral("showdashboard")).toBool(), true);
    // The password is kept enciphered only.
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(TestDatabase::password().toUtf8()));

    // The program works on the database made active.
    if (confirmed) {
        QCOMPARE(QSqlDatabase::database().databaseName(), targetName());
        // The new database is the untouched copy, still with the company name as installed.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama_perusahaan from data_perusahaan")).toString(),
                 QStringLiteral("VelkApp"));
    }
}

void TestDatabaseManagement::boxSaysWhichDatabaseIsWorkedOn_data()
{
    QTest::addColumn<bool>("other");
    QTest::addColumn<QString>("text");
    QTest::newRow("the one worked on") << false << "Info: The program works on the database %1.";
    QTest::newRow("another, no program window to open it")
        << true << "Info: The database %1 is now the active one: the program works on it from its next start.";
}

// Without the program's window (nothing opens the database at once) the
// box says when the program will work on it.
void TestDatabaseManagement::boxSaysWhichDatabaseIsWorkedOn()
{
    QFETCH(bool, other);
    QFETCH(QString, text);
    InstallerFixture::install(1);
    // The other row makes a copy, closing the default connection around it for the same reason as
    // in setActiveDatabase.
    if (other) {
        QSqlDatabase::database().close();
        QVERIFY(
            adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(targetName(), TestDatabase::currentName())));
        QVERIFY(QSqlDatabase::database().open());
    }
    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    openDialog();
    showTab(RestoreTab);
    const QString chosen = other ? targetName() : TestDatabase::currentName();
    fill("txtDBNameImport", chosen);
    fill("txtDBPortImport", QString::number(TestDatabase::port()));
    m_answers->queue(QMessageBox::Yes);
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnSetActiveDB"))->click();
    // The confirmation plus one info box.
    QCOMPARE(m_answers->count(), 2);
    QCOMPARE(m_answers->texts().last(), text.arg(chosen));
    // The default connection stays on the test database, since with no program window nothing
    // reopens it.
    QCOMPARE(QSqlDatabase::database().databaseName(), TestDatabase::currentName());
}

void TestDatabaseManagement::activeDatabaseNeedsAnInstallation_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty database") << "empty"
                                    << "The database %1 holds no KovarPOS installation, so the program cannot work "
                                       "on it. Restore a backup into it, or choose the database of an installation.";
    QTest::newRow("another program's database")
        << "other"
        << "The database %1 holds no KovarPOS installation, so the program cannot work on it. Restore a backup "
           "into it, or choose the database of an installation.";
    QTest::newRow("database that is not there") << "missing"
                                                << "The database %1 cannot be opened: ";
}

// The program would find no configuration there ("Table: Config
// corrupted") and the next start would open the connection dialog.
void TestDatabaseManagement::activeDatabaseNeedsAnInstallation()
{
    QFETCH(QString, database);
    QFETCH(QString, message);
    // The empty and other rows make the database, and the missing row leaves it out.
    if (database != QLatin1String("missing"))
        QVERIFY(adminExec(QStringLiteral("CREATE DATABASE %1").arg(targetName())));
    if (database == QLatin1String("other")) {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), Restored);
        other.setHostName(TestDatabase::host());
        other.setPort(TestDatabase::port());
        other.setUserName(TestDatabase::user());
        other.setPassword(TestDatabase::password());
        other.setDatabaseName(targetName());
        QVERIFY(other.open());
        // A table, so the database is not empty yet still holds no installation.
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("create table appconfig (appkey text, appvalue text)")));
        other.close();
        // The handle is released before removeDatabase, which warns while a copy is still in use.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(Restored);
    }
    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    QSettings before(settingsPath(), QSettings::IniFormat);
    const QString nameBefore = before.value(QStringLiteral("dbname")).toString();
    openDialog();
    bool reloaded = false;
    // Set by the signal that would reload the configuration, which must not be emitted.
    connect(m_dialog.get(), &DialogBackupDB::onUpdateDBConf, this, [&reloaded] { reloaded = true; });
    showTab(RestoreTab);
    fill("txtDBNameImport", targetName());
    m_answers->queue(QMessageBox::Yes);
    QVERIFY(Form::activate(m_dialog.get()));
    Form::shortcut(m_dialog.get(), Qt::Key_S, Qt::AltModifier);

    // Only the error box: the check comes before any confirmation, so the queued Yes is never
    // used.
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->last().icon, QMessageBox::Critical);
    QVERIFY2(m_answers->last().text.startsWith(message.arg(targetName())), qPrintable(m_answers->last().text));
    QVERIFY(!m_answers->last().text.contains(TestDatabase::password()));
    QVERIFY(!reloaded);
    QSettings after(settingsPath(), QSettings::IniFormat);
    // dbname is compared still enciphered and is unchanged.
    QCOMPARE(after.value(QStringLiteral("dbname")).toString(), nameBefore);
}

void TestDatabaseManagement::unwritableSettingsAreReported()
{
    // A database the program can work on, so that only the file fails.
    InstallerFixture::install(1);
    writeSettings(TestDatabase::currentName(), TestDatabase::password());
    openDialog();
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QFile::remove(settingsPath()));
    // A folder at the settings path makes writing the file fail.
    QVERIFY(QDir().mkpath(settingsPath()));
    bool reloaded = false;
    connect(m_dialog.get(), &DialogBackupDB::onUpdateDBConf, this, [&reloaded] { reloaded = true; });
    showTab(RestoreTab);
    fill("txtDBNameImport", TestDatabase::currentName());
    m_answers->queue(QMessageBox::Yes);
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnSetActiveDB"))->click();
    // The folder is removed right after the click, before the checks, which return early on
    // failure.
    QVERIFY(QDir().rmdir(settingsPath()));
    QVERIFY(!reloaded);
    // The confirmation and the error about the settings file.
    QCOMPARE(m_answers->count(), 2);
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    QVERIFY2(m_answers->last().text.startsWith(QStringLiteral("The settings file ")),
             qPrintable(m_answers->last().text));
}

void TestDatabaseManagement::menuEntriesAskThePermission_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("granted");
    // Each menu entry is tried once with the permission granted and once refused.
    for (bool granted : {true, false}) {
        const char *suffix = granted ? " granted" : " refused";
        QTest::newRow(QByteArray("database management").append(suffix).constData()) << "actionBackup_Database"
                                                                                    << "DialogBackupDB" << granted;
        QTest::newRow(QByteArray("clear transactions").append(suffix).constData())
            << "actionClear_Transactions"
            << "DialogClearTransactions" << granted;
    }
}

void TestDatabaseManagement::menuEntriesAskThePermission()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(bool, granted);
    EntityUser user;
    user.setId(2);
    user.setUserName(QStringLiteral("kasir1"));
    AppContext::instance()->setUser(&user);
    // Everything but the one permission, when refused.
    AppContext::instance()->addAccess(QStringLiteral("Configuration"), 0, EntityAccess::ALL);
    if (granted)
        AppContext::instance()->addAccess(QStringLiteral("Printer Config"), 0, EntityAccess::ALL);
    auto window = std::make_unique<MainWindow>();
    m_answers->clear();
    FormDriver driver;
    // Any dialog that opens is rejected at once.
    driver.onNextForm([](QDialog *form) { form->reject(); });
    window->findChild<QAction *>(action)->trigger();
    // Only when granted is the dialog shown. When refused, one box appears instead.
    QCOMPARE(driver.formsSeen(), granted ? QStringList {dialog} : QStringList {});
    QCOMPARE(m_answers->count(), granted ? 0 : 1);
}

// Creates the QApplication that the widget tests need and runs every private slot in declaration
// order, each data row in turn.
QTEST_MAIN(TestDatabaseManagement)
#include "tst_databasemanagement.moc"
