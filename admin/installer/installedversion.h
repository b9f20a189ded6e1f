#ifndef INSTALLEDVERSION_H
#define INSTALLEDVERSION_H

#include <QString>

class QSqlDatabase;

// Whether a database holds this program's installation.
namespace InstalledVersion {

// The version text of its "app_version" row, which every installation
// writes; empty when the database holds none (no configuration table, or
// no such row in it).
QString of(const QSqlDatabase &db);

}

#endif
