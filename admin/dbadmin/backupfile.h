#ifndef BACKUPFILE_H
#define BACKUPFILE_H

#include <QObject>
#include <QString>

class QProcess;

// The file a backup run writes, held by that run. The run writes a new file
// beside the file the user named (or, where that name is a symbolic link,
// beside the file the link leads to, so that the link stays and keeps
// leading to the backup), and the new file takes that file's place only
// once the run succeeded: pg_dump empties its output file before it
// connects, so a failed backup written over the last good one would leave
// nothing. A run that fails, or ends before it is done, takes its new file
// with it and leaves the named one as it was.
//
// A backup holds the users' password digests: the new file is readable by
// its owner only from the moment it is made. It is locked while its run
// holds it, so that the next backup to the same name removes the new files
// that interrupted runs of the same user left (empty, or a dump), and never
// one that is still being written nor any other file under such a name.
class BackupFile : public QObject
{
    Q_OBJECT

public:
    // Removes the new file unless it took the name.
    ~BackupFile() override;

    // The new, empty file that the run is to write, held by the run, after
    // the new files of interrupted runs to the same file went; empty, with
    // *error set, when none can be made there or file is, or leads to, a
    // folder (so the run refuses before it dumps anything).
    static QString prepare(QProcess *run, const QString &file, QString *error);
    // After the run succeeded: its new file takes the place of the file it
    // replaces, with that file's mode and, where this user may give them,
    // its owner and group. False with *error set when it cannot (the new
    // file then goes). True for a run that holds none.
    static bool place(QProcess *run, QString *error);
    // After the run failed: its new file goes.
    static void discard(QProcess *run);

private:
    BackupFile(QProcess *run, const QString &file, const QString &target, const QString &written, int handle);
    static BackupFile *of(QProcess *run);
    // Why no backup can be saved as file, which is, or leads to, folder.
    static QString folderRefusal(const QString &file, const QString &folder);
    void removeWritten();
    void release();

    QString m_file;    // as the user named it
    QString m_target;  // the file that the backup replaces
    QString m_written; // the new file
    int m_handle;      // the new file, open and locked while the run holds it
};

#endif
