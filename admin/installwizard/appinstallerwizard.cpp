/*
 * Assembles the installer wizard's five pages, starting at the intro. It gives the pages shared
 * services: reopening the application's database connection, writing the encrypted connection
 * settings to settings.ini in the app data folder, and finishing without another validation.
 * Closing the wizard is refused while a job page is still running.
 */
#include "appinstallerwizard.h"

#include "adminaccountpage.h"
#include "appcontext.h"
#include "conclusionpage.h"
#include "databasemanager.h"
#include "freshinstallpage.h"
#include "hyxsimpleencrypt.h"
#include "intropage.h"
#include "jobpage.h"
#include "restoreinstallpage.h"
#include "threadconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

AppInstallerWizard::AppInstallerWizard(QWidget *parent)
    : QWizard(parent)
    , m_settingsPath(defaultSettingsPath())
{
    setPage(Page_Intro, new IntroPage);
    setPage(Page_FreshInstall, new FreshInstallPage);
    setPage(Page_AdminAccount, new AdminAccountPage);
    setPage(Page_RestoreInstall, new RestoreInstallPage);
    setPage(Page_Conclusion, new ConclusionPage);
    setStartId(Page_Intro);
    setWizardStyle(QWizard::ModernStyle);
    setWindowTitle(tr("KovarPOS Installer Wizard"));
}

void AppInstallerWizard::done(int result)
{
    // Its worker still reports to the pages and to the connection.
    const auto *page = qobject_cast<const JobPage *>(currentPage());
    // Returning without calling the base keeps the dialog open, so Cancel or closing the window is
    // ignored until the job ends.
    if (page && page->isRunning())
        return;
    QWizard::done(result);
}

void AppInstallerWizard::finishHere()
{
    // Past QWizard's own done, which would validate the page again.
    QDialog::done(QDialog::Accepted); // NOLINT(bugprone-parent-virtual-call)
}

QString AppInstallerWizard::installedAdministrator() const
{
    const auto *conclusion = qobject_cast<const ConclusionPage *>(page(Page_Conclusion));
    // Empty when the conclusion page is missing or is not a ConclusionPage.
    return conclusion ? conclusion->installedAdministrator() : QString();
}

QString AppInstallerWizard::defaultSettingsPath()
{
    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dataPath).filePath(QStringLiteral("settings.ini"));
}

bool AppInstallerWizard::openConnection(const QString &host, const QString &databaseName, const QString &user,
                                        const QString &password, int port)
{
    DatabaseManager *manager = AppContext::instance()->getDatabaseManager();
    // Without a manager, nothing is closed and the open counts as failed.
    if (!manager)
        return false;
    // Statements prepared on the old connection must not outlive it.
    ThreadConnection::forgetPreparedQueries();
    manager->close();
    return manager->open(host, databaseName, user, password, port);
}

void AppInstallerWizard::saveConnectionSettings(const QString &host, const QString &databaseName, const QString &user,
                                                const QString &password, const QString &port)
{
    // Creates the folder of settings.ini when it does not exist yet, before the file is protected
    // and written.
    QDir().mkpath(QFileInfo(m_settingsPath).absolutePath());
    HYXSimpleEncrypt::protectSettingsFile(m_settingsPath);
    {
        QSettings settings(m_settingsPath, QSettings::IniFormat);
        // Host, database name, user and password are stored encrypted; the port stays as the plain
        // text typed.
        settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(host));
        settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(databaseName));
        settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(user));
        settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(password));
        settings.setValue(QStringLiteral("dbport"), port);
        settings.setValue(QStringLiteral("showsidebar"), true);
        settings.setValue(QStringLiteral("showdashboard"), true);
        settings.sync();

        // After the sync, events keep being processed for about one second, at most 100 ms per
        // call, before the QSettings object goes out of scope at the end of the block.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
}
