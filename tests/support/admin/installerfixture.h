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

Lines install(int mode, HYXLogger *logger = nullptr, const QString &adminName = QString(),
              const QString &adminPassword = QString());

QStringList statusesAt(const Lines &lines, int percent);

int count(const QString &sql);

}

#endif
