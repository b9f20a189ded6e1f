#ifndef CONCLUSIONPAGE_H
#define CONCLUSIONPAGE_H

#include "jobpage.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace Ui {
class ConclusionPage;
}

// Page 4 of the first-run wizard: runs the installation chosen on page 0 and
// shows it line by line. A fresh installation runs the installer on a worker
// thread; a restore runs createdb (when asked) and pg_restore, then tests the
// connection and only then writes settings.ini. While that runs, the wizard
// can neither be finished nor start it again. The tables installed are named
// in words, each once; when the run has ended the page says whether it
// succeeded and what Finish leads to, and after a success only Finish is left.
class ConclusionPage : public JobPage
{
    Q_OBJECT

public:
    explicit ConclusionPage(QWidget *parent = nullptr);
    ~ConclusionPage() override;

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;

    void startInstallation();
    void runFreshInstall();
    void runRestoreInstall();
    void createDatabase(const QString &host, int port, const QString &user, const QString &password,
                        const QString &databaseName);
    // The run, for the database createdb made for it.
    QProcess *restoreDatabase(const QString &host, int port, const QString &user, const QString &password,
                              const QString &databaseName, const QString &backupFile);
    bool testConnection();
    void saveSettings();
    // The user name of the administrator a fresh installation of this page
    // created; empty until one has.
    QString installedAdministrator() const { return m_installedAdministrator; }

public slots:
    void onProgress(int perc, QString status);
    void processCreateDBStarted();
    void checkCreateDBError(QProcess::ProcessError err);
    void processCreateDBExited(int exitCode, QProcess::ExitStatus status);
    void processCreateDBReadyRead();
    void errorString(QString err);
    void processImportStarted();
    void checkImportError(QProcess::ProcessError err);
    void processImportExited(int exitCode, QProcess::ExitStatus status);
    void processImportReadyRead();
    void tableInstalled(int perc, const QString &table, bool installed, const QString &failure);

private:
    // The run has ended: the title and the subtitle say how, and what
    // Finish leads to.
    void finishRun(bool succeeded);
    void appendProgressLine(int perc, const QString &text);
    // Inserts the text and the line break at the status box's cursor.
    void insertLine(const QString &text);
    void insertProcessOutput();
    void reportProcessError(QProcess::ProcessError err);
    QString exitLine(int exitCode, QProcess::ExitStatus status) const;

    Ui::ConclusionPage *ui = nullptr;
    const QString lineBreak = QStringLiteral("\r\n");
    QStringList m_installedParts;
    QString m_installedAdministrator;
};

#endif
