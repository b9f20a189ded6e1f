#ifndef BACKUPFILE_H
#define BACKUPFILE_H

#include <QObject>
#include <QString>

class QProcess;

// The file a backup run writes, held by that run. The run writes a new file
// in the folder of the file the user named, and the new file takes that
// name only once the run succeeded: pg_dump empties its output file before
// it connects, so a failed backup written over the last good one would
// leave nothing. A run that fails, or ends before it is done, takes its new
// file with it and leaves the named one as it was.
class BackupFile : public QObject
{
    Q_OBJECT

public:
    // Removes the new file unless it took the name.
    ~BackupFile() override;

    // The new, empty file beside file that the run is to write, held by the
    // run; empty, with *error set, when none can be made there.
    static QString prepare(QProcess *run, const QString &file, QString *error);
    // After the run succeeded: its new file takes the name, keeping the
    // permissions of a file that had it. False with *error set when it
    // cannot (the new file then goes). True for a run that holds none.
    static bool place(QProcess *run, QString *error);
    // After the run failed: its new file goes.
    static void discard(QProcess *run);

private:
    BackupFile(QProcess *run, const QString &file, const QString &written);
    static BackupFile *of(QProcess *run);
    void removeWritten();

    QString m_file;
    QString m_written;
};

#endif
