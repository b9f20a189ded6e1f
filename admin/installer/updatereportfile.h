#ifndef UPDATEREPORTFILE_H
#define UPDATEREPORTFILE_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The file beside the program's log that keeps what an update's migrations
// reported for the owner to check, after the updater has closed: each
// update that reports anything adds its lines under a heading with its time
// and database, below those of earlier updates.
class UpdateReportFile
{
    Q_DECLARE_TR_FUNCTIONS(UpdateReportFile)

public:
    // The file beside the log file; empty when there is no log file.
    static QString besideLog(const QString &logFile);
    // Adds the lines under the heading; false with *error set when the file
    // cannot be written.
    static bool append(const QString &file, const QString &heading, const QStringList &lines, QString *error);
};

#endif
