#include "hyxinstaller.h"

#include "hyxdatamapper.h"
#include "hyxlogger.h"
#include "installmode.h"
#include "threadconnection.h"
#include "updatereportfile.h"

#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>

#include <cmath>
#include <limits>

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
    m_migrationReport.clear();
    // The migrations of the version the database holds ran when it was
    // installed or updated to it: only those of later versions run.
    if (m_mode == InstallMode::Update)
        m_fromVersion = std::nextafter(installedVersion(), std::numeric_limits<double>::infinity());
    addMappers();
    advance(25, tr("Creating/Updating tables..."));
    installTables();
    advance(50, tr("Inserting initial data..."));
    insertInitialData();
    advance(75, tr("Registering permissions..."));
    registerPermissions();
    keepMigrationReport();
    advance(100, m_doneText.isEmpty() ? tr("Done. Please restart the app") : m_doneText);
    return true;
}

void HYXInstaller::installTables()
{
    for (int i = 0; i < m_mappers.size(); ++i) {
        HYXDataMapper *mapper = m_mappers.at(i);
        const QString table = mapper->getTableName();
        QString status = table;
        QString failure;
        const bool installed = installTable(mapper, &failure);
        if (installed) {
            status += tr(" installed");
        } else {
            ++m_tableErrors;
            status += tr(" error: ") + failure;
        }
        // Divided by a constant, not by the number of tables: the whole
        // table step stays close to 25 %.
        m_progress = 25 + i / 25;
        m_status = status;
        Q_EMIT tableInstalled(m_progress, table, installed, failure);
        if (m_tableLines)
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

double HYXInstaller::installedVersion()
{
    return 0.0;
}

void HYXInstaller::writeLog(const QString &text) const
{
    if (m_logger)
        m_logger->write(text);
}

void HYXInstaller::keepMigrationReport()
{
    if (m_migrationReport.isEmpty())
        return;
    // Shown, and kept after the updater has closed: in the log and in a file
    // beside it that holds only such lists.
    for (const QString &line : qAsConst(m_migrationReport)) {
        advance(100, line);
        writeLog(line);
    }
    const QString file = UpdateReportFile::besideLog(m_logger ? m_logger->getFileName() : QString());
    if (file.isEmpty())
        return;
    const QString heading = tr("%1, update of database %2 to version %3:")
                                .arg(QDateTime::currentDateTime().toString(Qt::ISODate),
                                     ThreadConnection::database().databaseName(), QString::number(m_version));
    QString failure;
    QString kept;
    if (UpdateReportFile::append(file, heading, m_migrationReport, &failure))
        kept = tr("This list is also kept in %1 and in the log.").arg(QDir::toNativeSeparators(file));
    else
        kept = tr("This list could not be kept in %1: %2").arg(QDir::toNativeSeparators(file), failure);
    advance(100, kept);
    writeLog(kept);
    if (failure.isEmpty())
        Q_EMIT reportKept(file);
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
        // A table the database lacks is created as this version has it; one
        // it holds is migrated, then gains what this version adds to it (its
        // indexes). Nothing is dropped.
        bool exists = false;
        if (!mapper->tableExists(&exists)) {
            *failure = mapper->takeError();
            return false;
        }
        if (exists && !mapper->runMigrations(m_fromVersion, m_version, &m_migrationReport)) {
            *failure = mapper->takeError();
            // A failed migration keeps its text to itself, not in the mapper.
            if (failure->isEmpty())
                *failure = tr("a migration of this table failed");
            return false;
        }
        if (mapper->createTable(HYXDataMapper::CreateIfMissing))
            return true;
        *failure = mapper->takeError();
        return false;
    }
    *failure = tr("unknown installation mode %1").arg(m_mode);
    return false;
}
