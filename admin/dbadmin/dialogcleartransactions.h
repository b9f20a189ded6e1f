#ifndef DIALOGCLEARTRANSACTIONS_H
#define DIALOGCLEARTRANSACTIONS_H

#include <QDialog>
#include <QProcess>
#include <QString>

namespace Ui {
class DialogClearTransactions;
}

// Empties the database the program is connected to of its business
// documents and keeps the master data, after a backup of that same database
// (pg_dump): the connection fields show what is backed up and cleared and
// cannot be changed. Nothing is cleared unless the backup succeeded. The
// clearing asks every business object of the point-of-sale and restaurant
// registries to clear its transactions.
class DialogClearTransactions : public QDialog
{
    Q_OBJECT

public:
    explicit DialogClearTransactions(QWidget *parent = nullptr);
    ~DialogClearTransactions() override;

private slots:
    void on_btnBackupAndClearTransactions_clicked();
    void processStarted();
    void checkError(QProcess::ProcessError err);
    void processExited(int exitCode, QProcess::ExitStatus status);
    void processReadyRead();
    void on_btnBrowse_clicked();

private:
    void loadSettings();
    void backupDB();
    void resetTransactions();

    Ui::DialogClearTransactions *ui = nullptr;
    bool started = false;
    int errorCount = 0;
};

#endif
