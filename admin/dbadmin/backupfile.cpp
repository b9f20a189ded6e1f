#include "backupfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// A name beside the file that no file has yet, so that nothing else is
// written over.
constexpr int NameTries = 100;

QString writtenName(const QFileInfo &file)
{
    const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
    return file.dir().filePath(QLatin1Char('.') + file.fileName() + QLatin1Char('.') + suffix + QLatin1String(".part"));
}

// Replaces whatever has the name `to`, in one step: at every moment the name
// holds either the old file or the new one.
bool replaceFile(const QString &from, const QString &to, QString *error)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *error = qt_error_string(static_cast<int>(GetLastError()));
    return false;
#else
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *error = qt_error_string(errno);
    return false;
#endif
}

}

BackupFile::BackupFile(QProcess *run, const QString &file, const QString &written)
    : QObject(run)
    , m_file(file)
    , m_written(written)
{
}

BackupFile::~BackupFile()
{
    removeWritten();
}

BackupFile *BackupFile::of(QProcess *run)
{
    return run ? run->findChild<BackupFile *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void BackupFile::removeWritten()
{
    if (m_written.isEmpty())
        return;
    QFile::remove(m_written);
    m_written.clear();
}

QString BackupFile::prepare(QProcess *run, const QString &file, QString *error)
{
    const QFileInfo named(file);
    QString reason;
    for (int i = 0; i < NameTries; ++i) {
        const QString written = writtenName(named);
        QFile created(written);
        // Made here, so that the run writes a file that is its own.
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            created.close();
            new BackupFile(run, file, written);
            return written;
        }
        reason = created.errorString();
        if (!QFileInfo::exists(written))
            break;
    }
    *error = tr("The backup file %1 cannot be written: %2").arg(QDir::toNativeSeparators(file), reason);
    return QString();
}

bool BackupFile::place(QProcess *run, QString *error)
{
    BackupFile *backup = of(run);
    if (!backup)
        return true;
    const QFileInfo earlier(backup->m_file);
    if (earlier.exists())
        QFile::setPermissions(backup->m_written, earlier.permissions());
    QString reason;
    if (!replaceFile(backup->m_written, backup->m_file, &reason)) {
        *error = tr("The backup could not be saved as %1: %2").arg(QDir::toNativeSeparators(backup->m_file), reason);
        delete backup;
        return false;
    }
    backup->m_written.clear();
    delete backup;
    return true;
}

void BackupFile::discard(QProcess *run)
{
    delete of(run);
}
