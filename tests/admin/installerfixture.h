/*
 * Runs a KovarInstaller on the calling thread and turns its onProgress signals into (percent,
 * text) pairs, which statusesAt then filters by percent. install sets mode, logger, the en_US
 * locale and the admin credentials before runHere calls process(), so every setting is in place
 * before the run. count reads one integer from the test database.
 */
#ifndef INSTALLERFIXTURE_H
#define INSTALLERFIXTURE_H

#include "hyxinstaller.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "testdatabase.h"

#include <QList>
#include <QPair>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QVariant>

// Runs installations the way their starters do and reads back what they did.
namespace InstallerFixture {

using Lines = QList<QPair<int, QString>>;

// Runs the installer on the calling thread and returns its progress reports.
inline Lines runHere(HYXInstaller *installer)
{
    // The spy must exist before process() runs, or the reports sent during the run are lost. Each
    // recorded argument list holds the percent first and the text second.
    QSignalSpy spy(installer, &HYXInstaller::onProgress);
    installer->process();
    Lines lines;
    for (const QList<QVariant> &args : qAsConst(spy))
        lines.append({args.at(0).toInt(), args.at(1).toString()});
    return lines;
}

inline Lines install(int mode, HYXLogger *logger = nullptr, const QString &adminName = QString(),
                     const QString &adminPassword = QString())
{
    KovarInstaller installer;
    installer.setMode(mode);
    installer.setLogger(logger);
    installer.setLocale(QStringLiteral("en_US"));
    installer.setAdminUsername(adminName);
    installer.setAdminPassword(adminPassword);
    return runHere(&installer);
}

// Keeps report order and duplicates: two reports at 50 give both texts, in the order they came.
inline QStringList statusesAt(const Lines &lines, int percent)
{
    QStringList texts;
    for (const auto &line : lines) {
        if (line.first == percent)
            texts.append(line.second);
    }
    return texts;
}

inline int count(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

}

#endif
