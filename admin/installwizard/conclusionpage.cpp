/*
 * Runs the installation the earlier pages chose and reports it in the status box. initializePage
 * calls startInstallation, which marks the page running and takes one of two paths. A fresh
 * installation hands a KovarInstaller to a worker thread, whose progress and table signals come
 * back to this page. A restore chains createdb, when asked for, into pg_restore through QProcess
 * signals, then tests the connection before writing the settings. Each path ends in finishRun: on
 * failure it clears the running state so Back can retry, and on success it calls setDone so only
 * Finish is left.
 */
#include "conclusionpage.h"
#include "ui_conclusionpage.h"

#include "appcontext.h"
#include "appinstallerwizard.h"
#include "appmessagebox.h"
#include "businessconfiguration.h"
#include "createddatabase.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "pgclientprogram.h"
#include "tablewords.h"

#include <QThread>

ConclusionPage::ConclusionPage(QWidget *parent)
    : JobPage(parent)
    , ui(new Ui::ConclusionPage)
{
    ui->setupUi(this);
}

ConclusionPage::~ConclusionPage()
{
    delete ui;
}

void ConclusionPage::initializePage()
{
    // Each arrival on the page starts a run, and startInstallation ignores the call while one is
    // still going.
    startInstallation();
}

bool ConclusionPage::validatePage()
{
    // Finish is only offered once the page is complete, and JobPage ties that to the run having
    // ended, so there is nothing more to check here.
    return true;
}

int ConclusionPage::nextId() const
{
    // Returning -1 makes this the last page, so the wizard shows Finish instead of Next.
    return -1;
}

void ConclusionPage::startInstallation()
{
    // This guard keeps a second installer or process from starting while the first one runs.
    if (isRunning())
        return;
    // From here until finishRun, the page is incomplete and Back and Cancel are locked.
    setRunning(true);
    setTitle(tr("Installing..."));
    setSubTitle(tr("Please wait until the installation completed."));
    // Clearing the list lets a retry after Back name every table again.
    m_installedParts.clear();
    ui->txtStatus->clear();
    // The intro page's fresh-install radio button decides the path, and anything but checked means
    // a restore.
    if (field(QStringLiteral("installtype.freshinstall")).toBool())
        runFreshInstall();
    else
        runRestoreInstall();
}

void ConclusionPage::runFreshInstall()
{
    const QString adminUsername = field(QStringLiteral("admin.username")).toString();
    const QString adminPassword = field(QStringLiteral("admin.password")).toString();
    // The restaurant's locale, and with it the currency of its amounts.
    QString locale = field(QStringLiteral("dbserverfresh.locale")).toString();
    // An empty locale field, for example when the default locale was not among the page's items,
    // falls back to the default here.
    if (locale.isEmpty())
        locale = BusinessConfiguration::getDefaultLocale();

    // No parent: it lives on the worker thread and is left to the framework
    // that holds the installation objects.
    auto *installer = new KovarInstaller;
    installer->setAdminUsername(adminUsername);
    installer->setAdminPassword(adminPassword);
    installer->setLogger(AppContext::instance()->getLogger());
    installer->setMode(InstallMode::Fresh);
    installer->setLocale(locale);
    // The page names the tables in words and says itself what follows.
    installer->setTableLines(false);
    installer->setDoneText(tr("Done."));
    // The running application is switched to the same locale the installer was given.
    AppContext::instance()->setLocale(locale);

    // These signals are emitted on the worker thread, so the automatic connection queues them and
    // the slots run on the GUI thread, where they may touch the status box.
    connect(installer, &HYXInstaller::onProgress, this, &ConclusionPage::onProgress);
    connect(installer, &HYXInstaller::tableInstalled, this, &ConclusionPage::tableInstalled);
    // The thread has no parent and deletes itself once its event loop has quit.
    auto *thread = new QThread;
    installer->moveToThread(thread);
    connect(installer, &HYXInstaller::error, this, &ConclusionPage::errorString);
    // process() only runs once the thread has started. When finished arrives, it both quits the
    // thread and ends the run as a success. Any errors reported before it appear only as text in
    // the status box.
    connect(thread, &QThread::started, installer, &HYXInstaller::process);
    connect(installer, &HYXInstaller::finished, thread, &QThread::quit);
    connect(installer, &HYXInstaller::finished, this, [this] { finishRun(true); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void ConclusionPage::runRestoreInstall()
{
    const QString host = field(QStringLiteral("dbserverrestore.hostname")).toString();
    const QString user = field(QStringLiteral("dbserverrestore.username")).toString();
    const QString password = field(QStringLiteral("dbserverrestore.password")).toString();
    const int port = field(QStringLiteral("dbserverrestore.dbport")).toInt();
    const QString backupFile = field(QStringLiteral("restore.file")).toString();
    const QString databaseName = field(QStringLiteral("restore.dbname")).toString();

    // With createdb checked, pg_restore waits until processCreateDBExited starts it. Otherwise it
    // runs at once into a database that already exists.
    if (field(QStringLiteral("restore.createdb")).toBool())
        createDatabase(host, port, user, password, databaseName);
    else
        restoreDatabase(host, port, user, password, databaseName, backupFile);
}

void ConclusionPage::createDatabase(const QString &host, int port, const QString &user, const QString &password,
                                    const QString &databaseName)
{
    QProcess *process = PgClientProgram::newProcess(this, password);
    // Each process signal goes to a slot specific to createdb, which keeps createdb's outcome
    // apart from pg_restore's.
    connect(process, &QProcess::errorOccurred, this, &ConclusionPage::checkCreateDBError);
    connect(process, &QProcess::started, this, &ConclusionPage::processCreateDBStarted);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ConclusionPage::processCreateDBExited);
    connect(process, &QProcess::readyReadStandardOutput, this, &ConclusionPage::processCreateDBReadyRead);
    // The record of the database being created is tied to the createdb process.
    // processCreateDBExited passes it on to the restore run, whose failure paths drop that
    // database again.
    new CreatedDatabase(process, host, port, user, password, databaseName);
    // The line is inserted before start, so it comes before anything the process prints.
    insertLine(tr("creating your db..."));
    PgClientProgram::start(process, QStringLiteral("createdb"),
                           PgClientProgram::createdbArguments(host, port, user, databaseName));
}

QProcess *ConclusionPage::restoreDatabase(const QString &host, int port, const QString &user, const QString &password,
                                          const QString &databaseName, const QString &backupFile)
{
    QProcess *process = PgClientProgram::newProcess(this, password);
    connect(process, &QProcess::errorOccurred, this, &ConclusionPage::checkImportError);
    connect(process, &QProcess::started, this, &ConclusionPage::processImportStarted);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ConclusionPage::processImportExited);
    connect(process, &QProcess::readyReadStandardOutput, this, &ConclusionPage::processImportReadyRead);
    insertLine(tr("restoring your db..."));
    PgClientProgram::start(process, QStringLiteral("pg_restore"),
                           PgClientProgram::restoreArguments(host, port, user, databaseName, backupFile));
    // The process is returned so that processCreateDBExited can hand the created-database record
    // on to this run.
    return process;
}

bool ConclusionPage::testConnection()
{
    // A page outside an AppInstallerWizard counts as not connected, and so does a connection that
    // fails to open.
    auto *installerWizard = qobject_cast<AppInstallerWizard *>(wizard());
    const bool opened = installerWizard
        && installerWizard->openConnection(field(QStringLiteral("dbserverrestore.hostname")).toString(),
                                           field(QStringLiteral("restore.dbname")).toString(),
                                           field(QStringLiteral("dbserverrestore.username")).toString(),
                                           field(QStringLiteral("dbserverrestore.password")).toString(),
                                           field(QStringLiteral("dbserverrestore.dbport")).toInt());
    if (!opened) {
        AppMessageBox::critical(this, tr("Error"),
                                tr("Can not connect to the database, please update your database connection details"));
        return false;
    }
    // Settings are only written once the restored database has opened, so a restore that cannot be
    // reached leaves settings.ini untouched.
    saveSettings();
    return true;
}

void ConclusionPage::saveSettings()
{
    auto *installerWizard = qobject_cast<AppInstallerWizard *>(wizard());
    if (!installerWizard)
        return;
    // The port is passed as text, the form saveConnectionSettings takes.
    installerWizard->saveConnectionSettings(field(QStringLiteral("dbserverrestore.hostname")).toString(),
                                            field(QStringLiteral("restore.dbname")).toString(),
                                            field(QStringLiteral("dbserverrestore.username")).toString(),
                                            field(QStringLiteral("dbserverrestore.password")).toString(),
                                            field(QStringLiteral("dbserverrestore.dbport")).toString());
}

void ConclusionPage::onProgress(int perc, QString status)
{
    appendProgressLine(perc, status);
}

void ConclusionPage::processCreateDBStarted()
{
    insertLine(tr("createdb started..."));
}

void ConclusionPage::checkCreateDBError(QProcess::ProcessError err)
{
    // The shared report is used here; only FailedToStart ends the run in this slot.
    reportProcessError(err);
}

void ConclusionPage::processCreateDBExited(int exitCode, QProcess::ExitStatus status)
{
    // The exit line is shown even on success, so it comes before pg_restore's own lines.
    insertLine(exitLine(exitCode, status));
    // After a failed createdb, pg_restore never runs.
    if (!PgClientProgram::succeeded(exitCode, status)) {
        insertLine(tr("Creating the database failed; nothing was restored."));
        finishRun(false);
        return;
    }
    // The values are read again from the fields, because this slot receives only the exit code and
    // status.
    QProcess *restore = restoreDatabase(field(QStringLiteral("dbserverrestore.hostname")).toString(),
                                        field(QStringLiteral("dbserverrestore.dbport")).toInt(),
                                        field(QStringLiteral("dbserverrestore.username")).toString(),
                                        field(QStringLiteral("dbserverrestore.password")).toString(),
                                        field(QStringLiteral("restore.dbname")).toString(),
                                        field(QStringLiteral("restore.file")).toString());
    // sender() is the createdb process that holds the created-database record. passOn moves that
    // record to the restore run, so the restore's failure drops the database.
    CreatedDatabase::passOn(qobject_cast<QProcess *>(sender()), restore);
}

void ConclusionPage::processCreateDBReadyRead()
{
    insertProcessOutput();
}

void ConclusionPage::errorString(QString err)
{
    // Installer errors are inserted at the cursor as they arrive, without a line break of their
    // own.
    ui->txtStatus->insertPlainText(err);
}

void ConclusionPage::processImportStarted()
{
    insertLine(tr("pg_restore started..."));
}

void ConclusionPage::checkImportError(QProcess::ProcessError err)
{
    auto *run = qobject_cast<QProcess *>(sender());
    // This is the same report as reportProcessError, but sender() here is pg_restore, which may
    // carry the record of a database made by createdb.
    insertLine(tr("Error %1").arg(static_cast<int>(err)));
    AppMessageBox::information(this, tr("Error"), tr("Error: %1").arg(static_cast<int>(err)));
    // A restore that never started reports no exit; the run ends once the
    // database made for it is gone again.
    if (err == QProcess::FailedToStart)
        CreatedDatabase::dropAfterFailure(run, this, ui->txtStatus, [this] { finishRun(false); });
}

void ConclusionPage::processImportExited(int exitCode, QProcess::ExitStatus status)
{
    auto *run = qobject_cast<QProcess *>(sender());
    insertLine(exitLine(exitCode, status));
    // A restore that failed is not taken into use, even when the database
    // it left behind can be opened; one it created is dropped again.
    if (!PgClientProgram::succeeded(exitCode, status)) {
        insertLine(tr("Restoring the database failed; the connection settings were not saved."));
        // dropAfterFailure calls finishRun(false) once the drop has been handled, so the run is
        // not ended directly here.
        CreatedDatabase::dropAfterFailure(run, this, ui->txtStatus, [this] { finishRun(false); });
        AppMessageBox::critical(this, tr("Error"),
                                tr("The database could not be restored. The status box shows the reason."));
        return;
    }
    // testConnection shows its own error box and writes settings.ini only on success, and its
    // result decides how the run ends.
    const bool connected = testConnection();
    if (connected)
        AppMessageBox::information(this, tr("Info"), tr("Your database has been successfully restored"));
    finishRun(connected);
}

void ConclusionPage::processImportReadyRead()
{
    insertProcessOutput();
}

void ConclusionPage::tableInstalled(int perc, const QString &table, bool installed, const QString &failure)
{
    // A query mapper has no table of its own to name.
    if (table.isEmpty())
        return;
    // TableWords gives the table's name in words, and an unknown table is shown under its own
    // name.
    QString words = TableWords::of(table);
    if (words.isEmpty())
        words = table;
    // Failures are listed every time, even for words already named, so none is hidden by the check
    // below.
    if (!installed) {
        appendProgressLine(perc, tr("%1 could not be installed: %2").arg(words, failure));
        return;
    }
    // Tables that hold one thing (a sale's header and its kind, say) are one line.
    if (m_installedParts.contains(words))
        return;
    // For example, two tables that map to the same words produce one installed line, at the first
    // table's percentage.
    m_installedParts.append(words);
    appendProgressLine(perc, tr("%1 installed").arg(words));
}

void ConclusionPage::finishRun(bool succeeded)
{
    if (!succeeded) {
        setTitle(tr("Installation failed"));
        setSubTitle(tr("Press Back to correct the details and try again."));
        // This unlocks Back and Cancel and makes the page complete again, so the details can be
        // corrected and the run retried.
        setRunning(false);
        return;
    }
    // The start goes on to the login with the database just installed: no
    // restart is needed.
    setTitle(tr("Installation finished"));
    if (field(QStringLiteral("installtype.freshinstall")).toBool()) {
        // Only a fresh run creates an administrator, and the name is kept for
        // installedAdministrator().
        m_installedAdministrator = field(QStringLiteral("admin.username")).toString();
        const QString next = tr("Press Finish to log in as %1.").arg(m_installedAdministrator);
        setSubTitle(next);
        // On the fresh path, the line is appended as its own paragraph after the progress lines.
        // On the restore path, insertLine puts it at the cursor after the process output.
        ui->txtStatus->appendPlainText(next);
    } else {
        const QString next = tr("Press Finish to log in.");
        setSubTitle(next);
        insertLine(next);
    }
    // setDone keeps Back and Cancel locked, because going back would run the installation again.
    setDone();
}

void ConclusionPage::appendProgressLine(int perc, const QString &text)
{
    // For example, perc 40 with the text "Orders installed" gives "[40%] Orders installed".
    ui->txtStatus->appendPlainText(QStringLiteral("[") + QString::number(perc) + QStringLiteral("%] ") + text);
}

void ConclusionPage::insertLine(const QString &text)
{
    ui->txtStatus->insertPlainText(text + lineBreak);
}

void ConclusionPage::insertProcessOutput()
{
    // When this is called other than from a process signal, sender() does not cast to a process
    // and nothing is read.
    auto *process = qobject_cast<QProcess *>(sender());
    if (!process)
        return;
    insertLine(PgClientProgram::readOutput(process));
}

void ConclusionPage::reportProcessError(QProcess::ProcessError err)
{
    insertLine(tr("Error %1").arg(static_cast<int>(err)));
    AppMessageBox::information(this, tr("Error"), tr("Error: %1").arg(static_cast<int>(err)));
    // A program that never started reports no exit.
    if (err == QProcess::FailedToStart)
        finishRun(false);
}

QString ConclusionPage::exitLine(int exitCode, QProcess::ExitStatus status) const
{
    // For example, exit code 1 with QProcess::NormalExit gives "process exited with code: 1,
    // status: 0".
    return tr("process exited with code: %1, status: %2").arg(exitCode).arg(static_cast<int>(status));
}
