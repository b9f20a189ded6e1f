#ifndef DIALOGBACKUPDB_H
#define DIALOGBACKUPDB_H

#include <QDialog>
#include <QProcess>
#include <QString>

namespace Ui {
class DialogBackupDB;
}

// The administrator's window for keeping a database: backs it up into a file
// (pg_dump; a file of that name is replaced only by a backup that
// succeeded), restores a backup into a new or existing database (createdb,
// pg_restore), makes another database the program's (settings.ini), and
// vacuums or reindexes one. Each tab has its own connection fields, filled
// from settings.ini when the dialog opens, and its own status box. A program
// that does not start, crashes or ends with a code other than 0 is reported
// as a failure with its own message, never as done.
class DialogBackupDB : public QDialog
{
    Q_OBJECT

public:
    explicit DialogBackupDB(QWidget *parent = nullptr);
    ~DialogBackupDB() override;

signals:
    // settings.ini names another database now: the program's window opens
    // it and closes the screens that showed the one before.
    void onUpdateDBConf();

private slots:
    void on_btnBackup_clicked();
    void processStarted();
    void checkError(QProcess::ProcessError err);
    void processExited(int exitCode, QProcess::ExitStatus status);
    void processReadyRead();
    void processCreateDBStarted();
    void checkCreateDBError(QProcess::ProcessError err);
    void processCreateDBExited(int exitCode, QProcess::ExitStatus status);
    void processCreateDBReadyRead();
    void processImportStarted();
    void checkImportError(QProcess::ProcessError err);
    void processImportExited(int exitCode, QProcess::ExitStatus status);
    void processImportReadyRead();
    void processVacuumStarted();
    void checkVacuumError(QProcess::ProcessError err);
    void processVacuumExited(int exitCode, QProcess::ExitStatus status);
    void processVacuumReadyRead();
    void on_btnBrowse_clicked();
    void on_btnRestore_clicked();
    void on_btnBrowseImport_clicked();
    void on_btnVacuum_clicked();
    void on_btnSetActiveDB_clicked();
    void on_btnReindex_clicked();

private:
    void loadSettings();
    void backupDB();
    void runRestore();
    void createDatabase(const QString &host, int port, const QString &user, const QString &password,
                        const QString &databaseName);
    // The run, for the database createdb made for it.
    QProcess *restoreDatabase(const QString &host, int port, const QString &user, const QString &password,
                              const QString &databaseName, const QString &backupFile);
    void runVacuum();
    void vacuumDatabase(const QString &host, int port, const QString &user, const QString &password,
                        const QString &databaseName);
    void runReindex();
    void reindexDatabase(const QString &host, int port, const QString &user, const QString &password,
                         const QString &databaseName);
    // Why the program cannot work on the database: it cannot be opened, or
    // holds no installation; empty when it can.
    static QString unusableDatabaseText(const QString &host, int port, const QString &user, const QString &password,
                                        const QString &databaseName);
    // What the box says once the settings name the database: whether the
    // program works on it now (the default connection was on before).
    static QString activeDatabaseText(const QString &before, const QString &host, int port,
                                      const QString &databaseName);
    bool writeConnectionSettings(const QString &host, const QString &databaseName, const QString &user,
                                 const QString &password, const QString &port);

    Ui::DialogBackupDB *ui = nullptr;
    QString settingsPath;
};

#endif
