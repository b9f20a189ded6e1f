#include "hyxinstaller.h"

#include "hyxdatamapper.h"
#include "hyxlogger.h"
#include "installmode.h"

HYXInstaller::HYXInstaller(QObject *parent)
    : QObject(parent)
{
}

bool HYXInstaller::addMapper(HYXDataMapper *mapper)
{
    m_mappers.append(mapper);
    return true;
}

void HYXInstaller::setStatus(const QString &status)
{
    m_status = status;
    Q_EMIT onProgress(m_progress, m_status);
}

void HYXInstaller::process()
{
    run();
    Q_EMIT finished();
}

bool HYXInstaller::run()
{
    advance(0, tr("Initializing..."));
    addMappers();
    advance(25, tr("Creating/Updating tables..."));
    installTables();
    advance(50, tr("Inserting initial datas..."));
    insertInitialData();
    advance(75, tr("Registering permissions..."));
    registerPermissions();
    advance(100, tr("Done. Please restart the app"));
    return true;
}

void HYXInstaller::installTables()
{
    for (int i = 0; i < m_mappers.size(); ++i) {
        HYXDataMapper *mapper = m_mappers.at(i);
        QString status = mapper->getTableName();
        QString failure;
        if (installTable(mapper, &failure)) {
            status += tr(" installed");
        } else {
            ++m_tableErrors;
            status += tr(" error: ") + failure;
        }
        // Divided by a constant, not by the number of tables: the whole
        // table step stays close to 25 %.
        m_progress = 25 + i / 25;
        m_status = status;
        Q_EMIT onProgress(m_progress, m_status);
    }
}

void HYXInstaller::addMappers()
{
}

void HYXInstaller::insertInitialData()
{
}

void HYXInstaller::registerPermissions()
{
}

void HYXInstaller::writeLog(const QString &text) const
{
    if (m_logger)
        m_logger->write(text);
}

void HYXInstaller::advance(int progress, const QString &status)
{
    m_progress = progress;
    m_status = status;
    Q_EMIT onProgress(m_progress, m_status);
}

bool HYXInstaller::installTable(HYXDataMapper *mapper, QString *failure)
{
    if (m_mode == InstallMode::Fresh) {
        if (mapper->createTable(HYXDataMapper::DropAndCreate))
            return true;
        *failure = mapper->takeError();
        return false;
    }
    if (m_mode == InstallMode::Update) {
        // A table of a module the database was installed without is created
        // as a fresh installation would; existing ones keep their rows.
        if (!mapper->createTable(HYXDataMapper::CreateIfMissing)) {
            *failure = mapper->takeError();
            return false;
        }
        if (mapper->runMigrations(m_fromVersion, m_version))
            return true;
        *failure = mapper->takeError();
        // A failed migration keeps its text to itself, not in the mapper.
        if (failure->isEmpty())
            *failure = tr("a migration of this table failed");
        return false;
    }
    *failure = tr("unknown installation mode %1").arg(m_mode);
    return false;
}
