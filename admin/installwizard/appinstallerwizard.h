#ifndef APPINSTALLERWIZARD_H
#define APPINSTALLERWIZARD_H

#include <QString>
#include <QWizard>

// The first-run wizard: installs a fresh database or restores one from a
// backup file, and writes the connection record to settings.ini.
class AppInstallerWizard : public QWizard
{
    Q_OBJECT

public:
    enum PageId {
        Page_Intro = 0,
        Page_FreshInstall = 2,
        Page_RestoreInstall = 3,
        Page_Conclusion = 4,
        Page_AdminAccount = 5
    };

    explicit AppInstallerWizard(QWidget *parent = nullptr);

    // settings.ini in the per-user data folder unless set otherwise.
    QString settingsPath() const { return m_settingsPath; }
    void setSettingsPath(const QString &path) { m_settingsPath = path; }

    // Replaces the default connection by one with these values.
    bool openConnection(const QString &host, const QString &databaseName, const QString &user, const QString &password,
                        int port);

    // Writes the seven keys of the connection record, the four connection
    // texts enciphered, then lets the event loop run for a second.
    void saveConnectionSettings(const QString &host, const QString &databaseName, const QString &user,
                                const QString &password, const QString &port);

    static QString defaultSettingsPath();

    // The user name of the administrator a fresh installation of this
    // wizard created, for the login to offer; empty when none was.
    QString installedAdministrator() const;

    // Ends the wizard as finished from the page the user is on, without the
    // pages that follow (QWizard's own finishing validates the page again).
    void finishHere();

public slots:
    // Refused while the installation runs.
    void done(int result) override;

private:
    QString m_settingsPath;
};

#endif
