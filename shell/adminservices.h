#ifndef ADMINSERVICES_H
#define ADMINSERVICES_H

#include <QString>

#include <functional>

class QObject;
class QWidget;

// What the shell uses of the installation and administration module, which
// sits above it in the build. That module fills these in when it registers
// itself (registerAdminModule); an empty function means the feature is not
// available in this program.
struct AdminServices
{
    // A new installation worker (the restaurant installer) set up for an
    // InstallMode (fresh or update) with the given locale and the application log,
    // not yet started and without a parent. It has the slot process() and the
    // signals onProgress(int,QString), finished() and error(QString).
    static std::function<QObject *(int mode, const QString &locale)> newInstaller;
    // The installer's schema version (the About dialog shows it).
    static std::function<double()> installerVersion;
    // Whether the open database is older than the program (the main window's
    // delayed check offers the update wizard then).
    static std::function<bool()> needsUpdate;
    // The first-run wizard, run modally; 0 when the user cancelled it. The
    // user name of the administrator a fresh installation created goes to
    // administrator (empty when none was), for the login to offer.
    static std::function<int(QWidget *parent, QString *administrator)> runInstallerWizard;
    // Why a database whose stored version (the app_version row) is newer than
    // this program must not be used; empty when it may be used or when no
    // installer tells the program's version.
    static QString newerDatabaseText(const QString &storedVersion);
    // The database update wizard, run modally.
    static std::function<void(QWidget *parent)> runUpdaterWizard;
    // The database management dialog, run modally. The callback runs when the
    // user made another database the active one (settings.ini rewritten).
    static std::function<void(QWidget *parent, const std::function<void()> &onUpdateDBConf)> runDatabaseManagement;
    // The clear-transactions dialog, run modally.
    static std::function<void(QWidget *parent)> runClearTransactions;
};

#endif
