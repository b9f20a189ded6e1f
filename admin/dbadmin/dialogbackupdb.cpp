/*
 * Dialog for backing up, restoring and maintaining a PostgreSQL database and choosing the one the
 * program uses. Each action starts a client program through ClientProgramRun with its own four
 * handlers, which write to that section's status box; the handlers find their run through
 * sender(). A restore with "create new" runs createdb first and starts pg_restore only from
 * createdb's exit handler, handing the CreatedDatabase record along so that a failed restore drops
 * the database again. The connection fields come from an INI settings file, with each value but
 * the port passed through HYXSimpleEncrypt, and setting the active database writes them back
 * there.
 */
#include "dialogbackupdb.h"
#include "ui_dialogbackupdb.h"

#include "appinstallerwizard.h"
#include "appmessagebox.h"
#include "clientprogramrun.h"
#include "createddatabase.h"
#include "databasemanager.h"
#include "hyxsimpleencrypt.h"
#include "installedversion.h"
#include "pgclientprogram.h"
#include "shellresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>

using ClientProgramRun::insertLine;

DialogBackupDB::DialogBackupDB(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogBackupDB)
{
    ShellResources::ensure();
    ui->setupUi(this);
    loadSettings();
}

DialogBackupDB::~DialogBackupDB()
{
    // Runs before ui is deleted: after it, no handler of a program still running can reach a
    // status box that is gone.
    ClientProgramRun::detachRuns(this);
    delete ui;
}

void DialogBackupDB::loadSettings()
{
    // Kept in a member for writeConnectionSettings and for the error text when that write fails.
    settingsPath = AppInstallerWizard::defaultSettingsPath();
    // The folder is made here so that a later write of the settings file has somewhere to go;
    // reading a file that does not exist yet just yields the defaults.
    QDir().mkpath(QFileInfo(settingsPath).absolutePath());
    QSettings settings(settingsPath, QSettings::IniFormat);
    const QString host = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbhost")).toString());
    const QString name = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbname")).toString());
    const QString user = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbuser")).toString());
    const QString password = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbpassword")).toString());
    // The port is stored plain and defaults to 6666 when the key is missing; a stored value that
    // is not a number becomes 0 and shows as "0".
    const QString port = QString::number(settings.value(QStringLiteral("dbport"), 6666).toInt());

    ui->txtDBHost->setText(host);
    ui->txtDBName->setText(name);
    ui->txtDBUser->setText(user);
    ui->txtDBPassword->setText(password);
    ui->txtDBPort->setText(port);

    // The restore fields start from the same connection, but their database name is left empty, so
    // the user must name the target.
    ui->txtDBHostImport->setText(host);
    ui->txtDBUserImport->setText(user);
    ui->txtDBPasswordImport->setText(password);
    ui->txtDBPortImport->setText(port);
    // Creating a new database is the default, so a restore goes through createdb and its
    // drop-on-failure path unless the user unchecks it.
    ui->cbCreateNewDB->setChecked(true);

    ui->txtDBHostMaintenance->setText(host);
    ui->txtDBUserMaintenance->setText(user);
    ui->txtDBPasswordMaintenance->setText(password);
    ui->txtDBPortMaintenance->setText(port);
    ui->txtDBNameMaintenance->setText(name);
}

void DialogBackupDB::on_btnBrowse_clicked()
{
    // A cancelled dialog returns an empty name, which clears the field; on_btnBackup_clicked then
    // refuses to run.
    ui->txtOutputFile->setText(
        QFileDialog::getSaveFileName(this, tr("Save File"), QStringLiteral("/home/"), tr("Backup File (*.bak)")));
}

void DialogBackupDB::on_btnBrowseImport_clicked()
{
    ui->txtInputFileImport->setText(
        QFileDialog::getOpenFileName(this, tr("Open File"), QStringLiteral("/home/"), tr("Backup File (*.bak)")));
}

// Backup

void DialogBackupDB::on_btnBackup_clicked()
{
    // Only emptiness is checked here; whether a file can be written there is decided inside
    // startBackup, which reports its own refusal.
    if (ui->txtOutputFile->text().isEmpty()) {
        AppMessageBox::information(this, tr("Info"), tr("Enter the ouput file"));
        return;
    }
    backupDB();
}

void DialogBackupDB::backupDB()
{
    // The returned run is not kept: it is a child of the dialog and its handlers find it through
    // sender(). A null return means the reason was already shown in the box and in a message box.
    ClientProgramRun::startBackup(this, ui->txtBackupStatus, tr("dumping your db..."),
                                  {ui->txtDBHost->text(), ui->txtDBPort->text(), ui->txtDBUser->text(),
                                   ui->txtDBPassword->text(), ui->txtDBName->text()},
                                  ui->txtOutputFile->text(), &DialogBackupDB::processStarted,
                                  &DialogBackupDB::checkError, &DialogBackupDB::processExited,
                                  &DialogBackupDB::processReadyRead);
}

void DialogBackupDB::processStarted()
{
    ClientProgramRun::insertStarted(ui->txtBackupStatus, tr("pg_dump started..."));
}

void DialogBackupDB::checkError(QProcess::ProcessError err)
{
    ClientProgramRun::reportError(this, sender(), ui->txtBackupStatus, err);
}

void DialogBackupDB::processExited(int exitCode, QProcess::ExitStatus status)
{
    insertLine(ui->txtBackupStatus,
               tr("process exited with code: %1, status: %2").arg(exitCode).arg(static_cast<int>(status)));
    // reportExit also puts the backup file in place, so the success box appears only after the
    // file took its name.
    if (ClientProgramRun::reportExit(this, sender(), exitCode, status))
        AppMessageBox::information(this, tr("Info"), tr("DB Backup Selesai"));
}

void DialogBackupDB::processReadyRead()
{
    ClientProgramRun::insertOutput(sender(), ui->txtBackupStatus);
}

// Restore

void DialogBackupDB::on_btnRestore_clicked()
{
    if (ui->txtInputFileImport->text().isEmpty()) {
        AppMessageBox::information(this, tr("Info"), tr("Please enter the input file"));
        return;
    }
    if (ui->txtDBNameImport->text().isEmpty()) {
        AppMessageBox::information(this, tr("Info"), tr("Please enter the database name"));
        return;
    }
    runRestore();
}

void DialogBackupDB::runRestore()
{
    const QString host = ui->txtDBHostImport->text();
    const QString databaseName = ui->txtDBNameImport->text();
    const QString user = ui->txtDBUserImport->text();
    const QString password = ui->txtDBPasswordImport->text();
    // A port that is not a number becomes 0 and is passed on as such.
    const int port = ui->txtDBPortImport->text().toInt();
    // Checked, createdb runs and pg_restore follows from processCreateDBExited; unchecked,
    // pg_restore goes straight into an existing database, which is never dropped on failure.
    if (ui->cbCreateNewDB->isChecked())
        createDatabase(host, port, user, password, databaseName);
    else
        restoreDatabase(host, port, user, password, databaseName, ui->txtInputFileImport->text());
}

void DialogBackupDB::createDatabase(const QString &host, int port, const QString &user, const QString &password,
                                    const QString &databaseName)
{
    QProcess *run =
        ClientProgramRun::start(this, ui->txtRestoreStatus, tr("creating your db..."), password,
                                QStringLiteral("createdb"),
                                PgClientProgram::createdbArguments(host, port, user, databaseName),
                                &DialogBackupDB::processCreateDBStarted, &DialogBackupDB::checkCreateDBError,
                                &DialogBackupDB::processCreateDBExited, &DialogBackupDB::processCreateDBReadyRead);
    // Without this record, a failed restore would leave the new database behind; it stays with the
    // createdb run until passOn moves it.
    new CreatedDatabase(run, host, port, user, password, databaseName);
}

QProcess *DialogBackupDB::restoreDatabase(const QString &host, int port, const QString &user, const QString &password,
                                          const QString &databaseName, const QString &backupFile)
{
    // The run is returned so processCreateDBExited can hand the CreatedDatabase record to it;
    // runRestore ignores it.
    return ClientProgramRun::start(this, ui->txtRestoreStatus, tr("restoring your db..."), password,
                                   QStringLiteral("pg_restore"),
                                   PgClientProgram::restoreArguments(host, port, user, databaseName, backupFile),
                                   &DialogBackupDB::processImportStarted, &DialogBackupDB::checkImportError,
                                   &DialogBackupDB::processImportExited, &DialogBackupDB::processImportReadyRead);
}

void DialogBackupDB::processCreateDBStarted()
{
    // Written with insertLine rather than insertStarted, so this line does not scroll the box.
    insertLine(ui->txtRestoreStatus, tr("createdb started..."));
}

void DialogBackupDB::checkCreateDBError(QProcess::ProcessError err)
{
    ClientProgramRun::reportError(this, sender(), ui->txtRestoreStatus, err);
}

void DialogBackupDB::processCreateDBExited(int exitCode, QProcess::ExitStatus status)
{
    insertLine(ui->txtRestoreStatus,
               tr("process exited with code: %1 , status: %2").arg(exitCode).arg(static_cast<int>(status)));
    // A failed createdb ends the restore here; its record stays on the createdb run and nothing is
    // dropped, since no database was made.
    if (!ClientProgramRun::reportExit(this, sender(), exitCode, status))
        return;
    // The fields as they are now: the restore goes where the user points it.
    QProcess *restore =
        restoreDatabase(ui->txtDBHostImport->text(), ui->txtDBPortImport->text().toInt(), ui->txtDBUserImport->text(),
                        ui->txtDBPasswordImport->text(), ui->txtDBNameImport->text(), ui->txtInputFileImport->text());
    // sender() is the createdb run holding the record; once moved, checkImportError or
    // processImportExited find it on the restore run.
    CreatedDatabase::passOn(qobject_cast<QProcess *>(sender()), restore);
}

void DialogBackupDB::processCreateDBReadyRead()
{
    ClientProgramRun::insertOutput(sender(), ui->txtRestoreStatus);
}

void DialogBackupDB::processImportStarted()
{
    ClientProgramRun::insertStarted(ui->txtRestoreStatus, tr("pg_restore started..."));
}

void DialogBackupDB::checkImportError(QProcess::ProcessError err)
{
    auto *run = qobject_cast<QProcess *>(sender());
    // reportError already shows why the start failed; the drop then follows for a restore that
    // created its database.
    ClientProgramRun::reportError(this, run, ui->txtRestoreStatus, err);
    // A restore that never started reports no exit.
    if (err == QProcess::FailedToStart)
        CreatedDatabase::dropAfterFailure(run, this, ui->txtRestoreStatus);
}

void DialogBackupDB::processImportExited(int exitCode, QProcess::ExitStatus status)
{
    auto *run = qobject_cast<QProcess *>(sender());
    insertLine(ui->txtRestoreStatus,
               tr("process exited with code: %1, status: %2").arg(exitCode).arg(static_cast<int>(status)));
    // The drop starts before reportExit shows its message, so the dropping line precedes it in the
    // box; for a restore without a record, only done would run, and none is given.
    if (!PgClientProgram::succeeded(exitCode, status))
        CreatedDatabase::dropAfterFailure(run, this, ui->txtRestoreStatus);
    // Called on both outcomes: on failure it shows the program's message, and on success place
    // returns true because a restore run holds no backup file.
    if (ClientProgramRun::reportExit(this, run, exitCode, status))
        AppMessageBox::information(this, tr("Info"), tr("Your database has been successfully restored"));
}

void DialogBackupDB::processImportReadyRead()
{
    ClientProgramRun::insertOutput(sender(), ui->txtRestoreStatus);
}

// Maintenance

void DialogBackupDB::on_btnVacuum_clicked()
{
    if (ui->txtDBNameMaintenance->text().isEmpty()) {
        AppMessageBox::information(this, tr("Info"), tr("Please enter the database name"));
        return;
    }
    runVacuum();
}

void DialogBackupDB::on_btnReindex_clicked()
{
    // Same check as for vacuum: both programs need a database name and share the maintenance
    // fields.
    if (ui->txtDBNameMaintenance->text().isEmpty()) {
        AppMessageBox::information(this, tr("Info"), tr("Please enter the database name"));
        return;
    }
    runReindex();
}

void DialogBackupDB::runVacuum()
{
    vacuumDatabase(ui->txtDBHostMaintenance->text(), ui->txtDBPortMaintenance->text().toInt(),
                   ui->txtDBUserMaintenance->text(), ui->txtDBPasswordMaintenance->text(),
                   ui->txtDBNameMaintenance->text());
}

void DialogBackupDB::runReindex()
{
    reindexDatabase(ui->txtDBHostMaintenance->text(), ui->txtDBPortMaintenance->text().toInt(),
                    ui->txtDBUserMaintenance->text(), ui->txtDBPasswordMaintenance->text(),
                    ui->txtDBNameMaintenance->text());
}

void DialogBackupDB::vacuumDatabase(const QString &host, int port, const QString &user, const QString &password,
                                    const QString &databaseName)
{
    ClientProgramRun::start(this, ui->txtVacuumStatus, tr("vacuuming your db..."), password, QStringLiteral("vacuumdb"),
                            PgClientProgram::vacuumArguments(host, port, user, databaseName),
                            &DialogBackupDB::processVacuumStarted, &DialogBackupDB::checkVacuumError,
                            &DialogBackupDB::processVacuumExited, &DialogBackupDB::processVacuumReadyRead);
}

void DialogBackupDB::reindexDatabase(const QString &host, int port, const QString &user, const QString &password,
                                     const QString &databaseName)
{
    // vacuumdb and reindexdb share the maintenance box and its four handlers; only the start text
    // tells the two runs apart there.
    ClientProgramRun::start(this, ui->txtVacuumStatus, tr("reindexing your db..."), password,
                            QStringLiteral("reindexdb"),
                            PgClientProgram::reindexArguments(host, port, user, databaseName),
                            &DialogBackupDB::processVacuumStarted, &DialogBackupDB::checkVacuumError,
                            &DialogBackupDB::processVacuumExited, &DialogBackupDB::processVacuumReadyRead);
}

void DialogBackupDB::processVacuumStarted()
{
    // The text names no program because vacuumdb and reindexdb share this handler.
    ClientProgramRun::insertStarted(ui->txtVacuumStatus, tr("started..."));
}

void DialogBackupDB::checkVacuumError(QProcess::ProcessError err)
{
    ClientProgramRun::reportError(this, sender(), ui->txtVacuumStatus, err);
}

void DialogBackupDB::processVacuumExited(int exitCode, QProcess::ExitStatus status)
{
    insertLine(ui->txtVacuumStatus,
               tr("process exited with code: %1, status: %2").arg(exitCode).arg(static_cast<int>(status)));
    if (ClientProgramRun::reportExit(this, sender(), exitCode, status))
        AppMessageBox::information(this, tr("Info"), tr("Done"));
}

void DialogBackupDB::processVacuumReadyRead()
{
    ClientProgramRun::insertOutput(sender(), ui->txtVacuumStatus);
}

// Active database

void DialogBackupDB::on_btnSetActiveDB_clicked()
{
    // The restore fields are read, so a database just restored can be made active without
    // retyping.
    const QString host = ui->txtDBHostImport->text();
    const QString databaseName = ui->txtDBNameImport->text();
    const QString user = ui->txtDBUserImport->text();
    const QString password = ui->txtDBPasswordImport->text();
    const QString port = ui->txtDBPortImport->text();
    // The program would find nothing of its own there.
    const QString unusable = unusableDatabaseText(host, port.toInt(), user, password, databaseName);
    if (!unusable.isEmpty()) {
        AppMessageBox::critical(this, tr("Error"), unusable);
        return;
    }
    // Any answer other than Yes stops before anything is written.
    if (AppMessageBox::question(this, tr("Update DB Config"),
                                tr("Are you sure, you want to use this database: %1 for this application?")
                                    .arg(databaseName))
        != QMessageBox::Yes)
        return;
    // onUpdateDBConf is emitted only after the settings were saved, so a failed write leaves the
    // program on its current database.
    if (!writeConnectionSettings(host, databaseName, user, password, port)) {
        AppMessageBox::critical(this, tr("Error"),
                                tr("The settings file %1 could not be written; the program keeps its database.")
                                    .arg(settingsPath));
        return;
    }
    // Output of programs still running keeps arriving meanwhile.
    QElapsedTimer clock;
    clock.start();
    // Events are processed for about 1000 ms, each call taking at most 100 ms, so queued output
    // and exit signals reach their handlers before the switch.
    while (clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // The key of the open database before the signal, so activeDatabaseText can tell whether the
    // handlers of onUpdateDBConf switched to the chosen one.
    const QString before = DatabaseManager::openDatabaseKey();
    emit onUpdateDBConf();
    AppMessageBox::information(this, tr("Info"), activeDatabaseText(before, host, port.toInt(), databaseName));
}

QString DialogBackupDB::activeDatabaseText(const QString &before, const QString &host, int port,
                                           const QString &databaseName)
{
    const QString now = DatabaseManager::openDatabaseKey();
    // There are three outcomes: the open database is not the chosen one, so only the settings
    // changed; it is and already was before the signal; or it became the chosen one during
    // onUpdateDBConf.
    if (now != DatabaseManager::databaseKey(host, port, databaseName))
        return tr("The database %1 is now the active one: the program works on it from its next start.")
            .arg(databaseName);
    if (now == before)
        return tr("The program works on the database %1.").arg(databaseName);
    return tr("The program now works on the database %1. The screens that were open were closed, as they showed "
              "the database used before.")
        .arg(databaseName);
}

QString DialogBackupDB::unusableDatabaseText(const QString &host, int port, const QString &user,
                                             const QString &password, const QString &databaseName)
{
    // A named connection, so opening the candidate leaves the program's default connection as it
    // was.
    const QString connectionName = QStringLiteral("kovar_database_to_use");
    QString reason;
    {
        // The inner block ends db before removeDatabase, which expects no QSqlDatabase object of
        // that connection to be left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        db.setHostName(host);
        db.setPort(port);
        db.setUserName(user);
        db.setPassword(password);
        db.setDatabaseName(databaseName);
        // A database that opens but where InstalledVersion::of finds nothing is refused too;
        // reason stays empty only when both checks pass.
        if (!db.open())
            reason = tr("The database %1 cannot be opened: %2").arg(databaseName, db.lastError().text());
        else if (InstalledVersion::of(db).isEmpty())
            reason = tr("The database %1 holds no KovarPOS installation, so the program cannot work on it. "
                        "Restore a backup into it, or choose the database of an installation.")
                         .arg(databaseName);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return reason;
}

bool DialogBackupDB::writeConnectionSettings(const QString &host, const QString &databaseName, const QString &user,
                                             const QString &password, const QString &port)
{
    HYXSimpleEncrypt::protectSettingsFile(settingsPath);
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(host));
    settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(databaseName));
    settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(user));
    settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(password));
    // The port is saved plain, matching loadSettings, which reads it back with toInt.
    settings.setValue(QStringLiteral("dbport"), port);
    // sync writes at once, so status() reflects this write and the caller can refuse to switch
    // when it failed.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
