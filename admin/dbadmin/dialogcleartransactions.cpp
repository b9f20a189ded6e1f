/*
 * Backs up the connected database with pg_dump and, once that run ends well, clears the
 * transactions of every registered business. The click disables the button and starts the run
 * through ClientProgramRun, which is handed the started, error, exit and output slots defined
 * here; all of them write to one status box. processStarted sets the started flag that
 * processExited reads, so clearing happens only after a run that both started and exited as a
 * success. A failed start, a run that never starts, or any exit turns the button back on.
 */
#include "dialogcleartransactions.h"
#include "ui_dialogcleartransactions.h"

#include "appmessagebox.h"
#include "clientprogramrun.h"
#include "hyxbusinesslogic.h"
#include "kovarbusinessregistry.h"
#include "pgclientprogram.h"
#include "posbusinessregistry.h"
#include "shellresources.h"

#include <QDir>
#include <QFileDialog>
#include <QSqlDatabase>

using ClientProgramRun::insertLine;

DialogClearTransactions::DialogClearTransactions(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogClearTransactions)
{
    ShellResources::ensure();
    ui->setupUi(this);
    loadSettings();
}

DialogClearTransactions::~DialogClearTransactions()
{
    ClientProgramRun::detachRuns(this);
    delete ui;
}

void DialogClearTransactions::loadSettings()
{
    // The database that is cleared is the open connection's, so that is the
    // one backed up; the fields only show it.
    const QSqlDatabase db = QSqlDatabase::database();
    ui->txtDBHost->setText(db.hostName());
    ui->txtDBName->setText(db.databaseName());
    ui->txtDBUser->setText(db.userName());
    ui->txtDBPassword->setText(db.password());
    ui->txtDBPort->setText(QString::number(db.port()));
    for (QLineEdit *field : {ui->txtDBHost, ui->txtDBName, ui->txtDBUser, ui->txtDBPassword, ui->txtDBPort})
        field->setReadOnly(true);
}

void DialogClearTransactions::on_btnBrowse_clicked()
{
    ui->txtOutputFile->setText(
        QFileDialog::getSaveFileName(this, tr("Save File"), QDir::homePath(), tr("Backup File (*.bak)")));
}

void DialogClearTransactions::on_btnBackupAndClearTransactions_clicked()
{
    if (ui->txtOutputFile->text().isEmpty()) {
        AppMessageBox::information(this, tr("Info"), tr("Enter a valid backup file path"));
        return;
    }
    // Turned off so that a second click does not start another dump while one runs; each path that
    // ends the attempt turns it back on.
    ui->btnBackupAndClearTransactions->setEnabled(false);
    backupDB();
}

void DialogClearTransactions::backupDB()
{
    const QSqlDatabase db = QSqlDatabase::database();
    const QProcess *run =
        ClientProgramRun::startBackup(this, ui->txtBackupStatus, tr("dumping your db..."),
                                      {db.hostName(), QString::number(db.port()), db.userName(), db.password(),
                                       db.databaseName()},
                                      ui->txtOutputFile->text(), &DialogClearTransactions::processStarted,
                                      &DialogClearTransactions::checkError, &DialogClearTransactions::processExited,
                                      &DialogClearTransactions::processReadyRead);
    // Nothing started: the user may choose another file.
    if (!run)
        ui->btnBackupAndClearTransactions->setEnabled(true);
}

void DialogClearTransactions::processStarted()
{
    started = true;
    insertLine(ui->txtBackupStatus, QStringLiteral("pg_dump started..."));
}

void DialogClearTransactions::checkError(QProcess::ProcessError err)
{
    ClientProgramRun::reportError(this, sender(), ui->txtBackupStatus, err);
    // No exit follows a program that never started: the user may try again.
    if (err == QProcess::FailedToStart)
        ui->btnBackupAndClearTransactions->setEnabled(true);
}

void DialogClearTransactions::processExited(int exitCode, QProcess::ExitStatus status)
{
    insertLine(ui->txtBackupStatus,
               tr("process exited with code: %1 , status: %2").arg(exitCode).arg(static_cast<int>(status)));
    // Read, then reset before anything else: each run must set the flag again through its own
    // processStarted, so a flag left from an earlier run cannot let a later one clear.
    const bool wasStarted = started;
    started = false;
    ui->btnBackupAndClearTransactions->setEnabled(true);
    if (!ClientProgramRun::reportExit(this, sender(), exitCode, status)) {
        insertLine(ui->txtBackupStatus, tr("The backup failed; nothing was cleared."));
        return;
    }
    // An exit that reportExit accepts but that had no start before it clears nothing and shows no
    // message.
    if (!wasStarted)
        return;
    resetTransactions();
    QString text = tr("Done. ");
    // With three businesses of which one fails to clear, errorCount is 1 and the message reads
    // "Done. Error: 1".
    if (errorCount > 0)
        text += tr("Error: %1").arg(errorCount);
    AppMessageBox::information(this, tr("Info"), text);
}

void DialogClearTransactions::processReadyRead()
{
    // When sender() is not a QProcess, such as on a direct call, there is nothing to read.
    auto *process = qobject_cast<QProcess *>(sender());
    if (!process)
        return;
    insertLine(ui->txtBackupStatus, PgClientProgram::readOutput(process));
}

void DialogClearTransactions::resetTransactions()
{
    // Counted anew for each clearing, so an earlier run's failures are not added in; the
    // PosBusinessRegistry objects come first, then the KovarBusinessRegistry ones.
    errorCount = 0;
    QList<HYXBusinessLogic *> businesses = PosBusinessRegistry::instance()->getAll();
    businesses += KovarBusinessRegistry::instance()->getAll();
    for (HYXBusinessLogic *business : qAsConst(businesses)) {
        // Written without a line break: the [ok] or [error] that follows ends the same line,
        // giving one line per business.
        ui->txtBackupStatus->insertPlainText(tr("resetting transactions: %1").arg(business->getName()));
        if (business->clearTransactions()) {
            insertLine(ui->txtBackupStatus, tr(" [ok]"));
            continue;
        }
        insertLine(ui->txtBackupStatus, tr(" [error]"));
        ++errorCount;
    }
}
