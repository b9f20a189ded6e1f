/*
 * Defines the administration hooks, each empty until the administration module assigns it, and
 * builds the refusal text for a database that is newer than the installer's version.
 */
#include "adminservices.h"

#include <QCoreApplication>

std::function<QObject *(int, const QString &)> AdminServices::newInstaller;
std::function<double()> AdminServices::installerVersion;
std::function<bool()> AdminServices::needsUpdate;
std::function<int(QWidget *, QString *)> AdminServices::runInstallerWizard;
std::function<void(QWidget *)> AdminServices::runUpdaterWizard;
std::function<void(QWidget *, const std::function<void()> &)> AdminServices::runDatabaseManagement;
std::function<void(QWidget *)> AdminServices::runClearTransactions;

QString AdminServices::newerDatabaseText(const QString &storedVersion)
{
    // Without an installer the program's version is unknown, so no database is refused.
    if (!installerVersion)
        return QString();
    const double program = installerVersion();
    // A text that is not a number counts as 0: older, so the update is offered.
    if (storedVersion.trimmed().toDouble() <= program)
        return QString();
    // The program's version is shown with at most six significant digits, the stored one as
    // trimmed text.
    return QCoreApplication::translate("AdminServices",
                                       "This database was made by a newer version of KovarPOS (database version "
                                       "%1, this program %2). This program does not work on it: use the newer "
                                       "program or connect to another database.")
        .arg(storedVersion.trimmed(), QString::number(program, 'g', 6));
}
