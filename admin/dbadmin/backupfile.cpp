#include "backupfile.h"

#include "pgclientprogram.h"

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

#ifndef Q_OS_WIN
// Whether the open file is empty or begins as every dump a backup writes.
bool holdsADumpOrNothing(int handle)
{
    const QByteArray header = PgClientProgram::dumpHeader();
    QByteArray head(header.size(), '\0');
    int got = 0;
    while (got < head.size()) {
        const ssize_t count = ::read(handle, head.data() + got, size_t(head.size() - got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        got += int(count);
    }
    return got == 0 || head == header;
}

// Whether the file open in handle under path is the new file of an
// interrupted run of this user: a file of this user's that holds a dump, or
// nothing, which no run holds locked (the lock then stays with handle), and
// which the name still leads to.
bool leftByAnInterruptedRun(int handle, const QByteArray &path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()
        && ::flock(handle, LOCK_EX | LOCK_NB) == 0 && holdsADumpOrNothing(handle)
        && ::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}
#endif

// A file under the name of a run's new file goes only when an interrupted
// backup of this user left it; notes or another user's file under such a
// name stay, and so does the new file of a run that is still writing it.
void removeIfLeftOver(const QString &path)
{
#ifdef Q_OS_WIN
    // There a file that a run has open cannot be removed, and the owner is
    // not asked.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray head = file.read(PgClientProgram::dumpHeader().size());
    file.close();
    if (head.isEmpty() || head == PgClientProgram::dumpHeader())
        QFile::remove(path);
#else
    const QByteArray native = QFile::encodeName(path);
    const int handle = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return;
    if (leftByAnInterruptedRun(handle, native))
        ::unlink(native.constData());
    ::close(handle);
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
        if (isWrittenName(name, target.fileName()))
            removeIfLeftOver(folder.filePath(name));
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
    if (target.isEmpty()) {
        *error = tr("The backup file %1 cannot be written: %2").arg(QDir::toNativeSeparators(file), reason);
        return QString();
    }
    const QFileInfo replaced(target);
    // pg_dump would write the whole dump before the folder refuses its place.
    if (replaced.isDir()) {
        *error = folderRefusal(file, target);
        return QString();
    }
    int handle = -1;
    const QString written = createBeside(replaced, &handle, &reason);
    if (written.isEmpty()) {
        // The new file, not the one named, is what cannot be made.
        *error = tr("The backup file %1 cannot be written: no new file can be made in its folder %2 (%3). A backup "
                    "is written as a new file in that folder first and replaces the old file only when it is "
                    "complete.")
                     .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(replaced.absolutePath()), reason);
        return QString();
    }
    new BackupFile(run, file, target, written, handle);
    return written;
}

QString BackupFile::folderRefusal(const QString &file, const QString &folder)
{
    if (!QFileInfo(file).isSymLink())
        return tr("The backup cannot be saved as %1: it is a folder. Enter the name of a file for the backup.")
            .arg(QDir::toNativeSeparators(file));
    return tr("The backup cannot be saved as %1: it is a link to the folder %2. Enter the name of a file for the "
              "backup.")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(folder));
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
