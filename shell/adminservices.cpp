#include "adminservices.h"

std::function<QObject *(int, const QString &)> AdminServices::newInstaller;
std::function<double()> AdminServices::installerVersion;
std::function<bool()> AdminServices::needsUpdate;
std::function<int(QWidget *)> AdminServices::runInstallerWizard;
std::function<void(QWidget *)> AdminServices::runUpdaterWizard;
std::function<void(QWidget *, const std::function<void()> &)> AdminServices::runDatabaseManagement;
std::function<void(QWidget *)> AdminServices::runClearTransactions;
