#include "backupfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A name beside the file that no file has yet, so that nothing else is
// written over.
constexpr int NameTries = 100;
// As many links as the system follows before it calls the chain a loop.
constexpr int LinkHops = 40;

// ".<name>.<a random number in base 36>.part"
QString writtenName(const QFileInfo &target)
{
    const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
    return target.dir().filePath(QLatin1Char('.') + target.fileName() + QLatin1Char('.') + suffix
                                 + QLatin1String(".part"));
}

bool isWrittenName(const QString &name, const QString &targetName)
{
    const QRegularExpression pattern(QStringLiteral("^\\.") + QRegularExpression::escape(targetName)
                                     + QStringLiteral("\\.[0-9a-z]{1,7}\\.part$"));
    return pattern.match(name).hasMatch();
}

// The file a backup to file replaces: the end of its chain of symbolic
// links, which need not exist yet. Empty, with *reason set, for a loop.
QString finalTarget(const QString &file, QString *reason)
{
    QFileInfo named(file);
    for (int hop = 0; named.isSymLink(); ++hop) {
        if (hop == LinkHops) {
            *reason = qt_error_string(ELOOP);
            return QString();
        }
        named.setFile(named.symLinkTarget());
    }
    return named.absoluteFilePath();
}

// Makes the new file, readable and writable by its owner only from the
// start, and keeps it open and locked in *handle for as long as its run
// holds it. False, with *reason set, when it cannot be made.
bool createWritten(const QString &path, int *handle, QString *reason)
{
#ifdef Q_OS_WIN
    QFile created(path);
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *reason = created.errorString();
        return false;
    }
    created.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    *handle = -1;
    return true;
#else
    *handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (*handle < 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    ::flock(*handle, LOCK_EX | LOCK_NB);
    return true;
#endif
}

// Whether the new file of another run may still be written: its run holds
// it locked, or this user cannot tell.
bool stillWritten(const QString &path)
{
#ifdef Q_OS_WIN
    // There a file that a run has open cannot be removed.
    Q_UNUSED(path)
    return false;
#else
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0)
        return true;
    const bool held = ::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(handle);
    return held;
#endif
}

// The new files that interrupted runs to the same file left beside it
// hold whole dumps that nothing else removes.
void removeLeftovers(const QFileInfo &target)
{
    const QDir folder = target.dir();
    const QStringList names =
        folder.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        if (isWrittenName(name, target.fileName()) && !stillWritten(path))
            QFile::remove(path);
    }
}

// The new file beside target, after the ones that interrupted runs left
// there went; empty, with *reason set, when none can be made.
QString createBeside(const QFileInfo &target, int *handle, QString *reason)
{
    removeLeftovers(target);
    for (int i = 0; i < NameTries; ++i) {
        const QString written = writtenName(target);
        if (createWritten(written, handle, reason))
            return written;
        if (!QFileInfo::exists(written))
            break;
    }
    return QString();
}

#ifndef Q_OS_WIN
// The file gets the owner and group, else the group alone; false when
// neither is this user's to give, and it stays this user's.
bool giveOwnership(int handle, uid_t owner, gid_t group)
{
    return ::fchown(handle, owner, group) == 0 || ::fchown(handle, static_cast<uid_t>(-1), group) == 0;
}
#endif

// The new file gets the mode of the file it replaces and, where this user
// may give them, its owner and group (else its group alone, else neither).
void takeOverFrom(const QString &replaced, const QString &written, int handle)
{
#ifdef Q_OS_WIN
    Q_UNUSED(handle)
    const QFileInfo earlier(replaced);
    if (earlier.exists())
        QFile::setPermissions(written, earlier.permissions());
#else
    Q_UNUSED(written)
    struct stat earlier = {};
    if (handle < 0 || ::stat(QFile::encodeName(replaced).constData(), &earlier) != 0)
        return;
    // The owner first: a change of owner clears the set-id bits of the mode.
    giveOwnership(handle, earlier.st_uid, earlier.st_gid);
    ::fchmod(handle, earlier.st_mode & 07777);
#endif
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

BackupFile::BackupFile(QProcess *run, const QString &file, const QString &target, const QString &written, int handle)
    : QObject(run)
    , m_file(file)
    , m_target(target)
    , m_written(written)
    , m_handle(handle)
{
}

BackupFile::~BackupFile()
{
    removeWritten();
    release();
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

void BackupFile::release()
{
#ifndef Q_OS_WIN
    if (m_handle >= 0)
        ::close(m_handle);
#endif
    m_handle = -1;
}

QString BackupFile::prepare(QProcess *run, const QString &file, QString *error)
{
    QString reason;
    const QString target = finalTarget(file, &reason);
    int handle = -1;
    const QString written = target.isEmpty() ? QString() : createBeside(QFileInfo(target), &handle, &reason);
    if (written.isEmpty()) {
        *error = tr("The backup file %1 cannot be written: %2").arg(QDir::toNativeSeparators(file), reason);
        return QString();
    }
    new BackupFile(run, file, target, written, handle);
    return written;
}

bool BackupFile::place(QProcess *run, QString *error)
{
    BackupFile *backup = of(run);
    if (!backup)
        return true;
    takeOverFrom(backup->m_target, backup->m_written, backup->m_handle);
    QString reason;
    const bool placed = replaceFile(backup->m_written, backup->m_target, &reason);
    if (placed)
        backup->m_written.clear();
    else
        *error = tr("The backup could not be saved as %1: %2").arg(QDir::toNativeSeparators(backup->m_file), reason);
    delete backup;
    return placed;
}

void BackupFile::discard(QProcess *run)
{
    delete of(run);
}
