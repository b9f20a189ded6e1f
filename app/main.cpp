#include "appcontext.h"
#include "hyxlogger.h"
#include "securitymodule.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataPath);
    auto logger = new HYXLogger(&app, QDir(dataPath).filePath(QStringLiteral("kovar.log")));
    logger->write(QStringLiteral("Application Started"));
    AppContext::instance()->setLogger(logger);
    registerSecurityModule();
    return 0;
}
