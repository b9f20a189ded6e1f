#include "installerfixture.h"

#include "hyxinstaller.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "testdatabase.h"

#include <QSignalSpy>
#include <QVariant>

namespace InstallerFixture {

Lines runHere(HYXInstaller *installer)
{
    QSignalSpy spy(installer, &HYXInstaller::onProgress);
    installer->process();
    Lines lines;
    for (const QList<QVariant> &args : qAsConst(spy))
        lines.append({args.at(0).toInt(), args.at(1).toString()});
    return lines;
}

Lines install(int mode, HYXLogger *logger, const QString &adminName, const QString &adminPassword)
{
    KovarInstaller installer;
    installer.setMode(mode);
    installer.setLogger(logger);
    installer.setLocale(QStringLiteral("en_US"));
    installer.setAdminUsername(adminName);
    installer.setAdminPassword(adminPassword);
    return runHere(&installer);
}

QStringList statusesAt(const Lines &lines, int percent)
{
    QStringList texts;
    for (const auto &line : lines) {
        if (line.first == percent)
            texts.append(line.second);
    }
    return texts;
}

int count(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

}
