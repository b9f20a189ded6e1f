#ifndef INSTALLERFIXTURE_H
#define INSTALLERFIXTURE_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class HYXInstaller;
class HYXLogger;

// Runs installations the way their starters do and reads back what they did.
namespace InstallerFixture {

using Lines = QList<QPair<int, QString>>;

// Runs the installer on the calling thread and returns its progress reports.
Lines runHere(HYXInstaller *installer);

// An installation of the mode, of the configured locale (en_US when none
// is configured).
Lines install(int mode, HYXLogger *logger = nullptr, const QString &adminName = QString(),
              const QString &adminPassword = QString());

// Turns the database a fresh installation of this version left into one as
// the previous version (1.0) installed it: its stored version, none of the
// unique names and codes its migrations add, the printer permission's
// earlier name, and the commission lines' invoice index without the one
// commission per invoice. False when a statement failed.
bool asEarlierVersion();

QStringList statusesAt(const Lines &lines, int percent);

int count(const QString &sql);

}

#endif
