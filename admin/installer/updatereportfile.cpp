/*
 * Locates and appends to the update report file beside the log. Each append opens the file in
 * append mode and writes a heading, its lines and a blank line, all as UTF-8.
 */
#include "updatereportfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

QString UpdateReportFile::besideLog(const QString &logFile)
{
    if (logFile.isEmpty())
        return QString();
    return QFileInfo(logFile).absoluteDir().filePath(QStringLiteral("kovar-update.txt"));
}

bool UpdateReportFile::append(const QString &file, const QString &heading, const QStringList &lines, QString *error)
{
    QFile out(file);
    if (!out.open(QIODevice::Append | QIODevice::Text)) {
        *error = out.errorString();
        return false;
    }
    QTextStream stream(&out);
    stream.setCodec("UTF-8");
    stream << heading << '\n';
    for (const QString &line : lines)
        stream << line << '\n';
    stream << '\n';
    stream.flush();
    // A failure of the stream or of the final flush counts as a failed write, not only a failed
    // open.
    if (stream.status() != QTextStream::Ok || !out.flush() || out.error() != QFile::NoError) {
        *error = out.errorString();
        return false;
    }
    return true;
}
