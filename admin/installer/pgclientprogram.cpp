/*
 * Starts PostgreSQL client tools as child processes for the database windows. A caller gets a
 * process from newProcess, builds its arguments with one of the argument helpers and starts it
 * with start. It feeds readOutput from the process's output signals and, once the run ends, turns
 * the exit into a message with failureText or errorText. readOutput collects every chunk on a
 * dynamic property of the process, which failureText later reads. The tools folder is the only
 * static state.
 */
#include "pgclientprogram.h"

#include "appcontext.h"
#include "hyxlogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

// Empty until setToolsFolder sets it; while empty, toolsFolder falls back to the environment
// variable and then the executable's folder.
QString PgClientProgram::s_toolsFolder;

namespace {

// Everything a run printed, kept on its process.
const char *const kOutputProperty = "kovarClientOutput";

}

QString PgClientProgram::toolsFolder()
{
    if (!s_toolsFolder.isEmpty())
        return s_toolsFolder;
    const QString fromEnvironment = qEnvironmentVariable("KOVAR_PG_TOOLS_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QCoreApplication::applicationDirPath();
}

void PgClientProgram::setToolsFolder(const QString &folder)
{
    s_toolsFolder = folder;
}

QString PgClientProgram::programFile(const QString &tool)
{
    const QString inFolder = QDir(toolsFolder()).filePath(tool);
    const QFileInfo info(inFolder);
    // A file that exists but is not executable is passed over in favour of the PATH.
    if (info.isFile() && info.isExecutable())
        return inFolder;
    const QString onPath = QStandardPaths::findExecutable(tool);
    // When neither place has the tool, the tools-folder path is still returned, so the failed
    // start names the file that was expected there.
    return onPath.isEmpty() ? inFolder : onPath;
}

QProcessEnvironment PgClientProgram::environment(const QString &password)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), password);
    return env;
}

QProcess *PgClientProgram::newProcess(QObject *parent, const QString &password)
{
    auto *process = new QProcess(parent);
    process->setProcessEnvironment(environment(password));
    // Merging the channels lets readAllStandardOutput see the tools' error messages as well.
    process->setProcessChannelMode(QProcess::MergedChannels);
    return process;
}

void PgClientProgram::start(QProcess *process, const QString &tool, const QStringList &arguments)
{
    const QString program = programFile(tool);
    // The password travels in the environment, never in the arguments.
    if (HYXLogger *logger = AppContext::instance()->getLogger())
        logger->write(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    // ReadWrite also opens the process's input channel, so a caller may write to the tool.
    process->start(program, arguments, QIODevice::ReadWrite);
}

QStringList PgClientProgram::dumpArguments(const QString &host, const QString &port, const QString &user,
                                           const QString &backupFile, const QString &databaseName)
{
    // "-F c" writes the custom archive format that dumpHeader matches, "-b" includes large objects
    // and "-v" makes pg_dump report its progress in the output.
    return {QStringLiteral("-h"), host,
            QStringLiteral("-p"), port,
            QStringLiteral("-U"), user,
            QStringLiteral("-F"), QStringLiteral("c"),
            QStringLiteral("-b"), QStringLiteral("-v"),
            QStringLiteral("-f"), backupFile,
            QStringLiteral("--"), databaseName};
}

QByteArray PgClientProgram::dumpHeader()
{
    // The magic bytes at the start of a custom-format archive; a caller can compare a file's first
    // five bytes with them.
    return QByteArrayLiteral("PGDMP");
}

QStringList PgClientProgram::createdbArguments(const QString &host, int port, const QString &user,
                                               const QString &databaseName)
{
    return {QStringLiteral("-h"), host, QStringLiteral("-p"), QString::number(port),
            QStringLiteral("-U"), user, QStringLiteral("--"), databaseName};
}

QStringList PgClientProgram::restoreArguments(const QString &host, int port, const QString &user,
                                              const QString &databaseName, const QString &backupFile)
{
    // The restore goes into the existing database named by -d, with the backup file as the last
    // argument, after "--".
    return {QStringLiteral("-h"),
            host,
            QStringLiteral("-p"),
            QString::number(port),
            QStringLiteral("-U"),
            user,
            QStringLiteral("-F"),
            QStringLiteral("c"),
            QStringLiteral("-v"),
            QStringLiteral("-d"),
            databaseName,
            QStringLiteral("--"),
            backupFile};
}

QStringList PgClientProgram::vacuumArguments(const QString &host, int port, const QString &user,
                                             const QString &databaseName)
{
    // The database name is the value of the -d option, so it needs no "--" before it; "-v" asks
    // for verbose output.
    return {QStringLiteral("-h"), host, QStringLiteral("-p"), QString::number(port),
            QStringLiteral("-U"), user, QStringLiteral("-v"), QStringLiteral("-d"),
            databaseName};
}

QStringList PgClientProgram::reindexArguments(const QString &host, int port, const QString &user,
                                              const QString &databaseName)
{
    return {QStringLiteral("-h"), host, QStringLiteral("-p"), QString::number(port),
            QStringLiteral("-U"), user, QStringLiteral("-d"), databaseName};
}

QStringList PgClientProgram::dropdbArguments(const QString &host, int port, const QString &user,
                                             const QString &databaseName)
{
    return {QStringLiteral("-h"), host, QStringLiteral("-p"),      QString::number(port),
            QStringLiteral("-U"), user, QStringLiteral("--force"), QStringLiteral("--"),
            databaseName};
}

QString PgClientProgram::readOutput(QProcess *process)
{
    QByteArray bytes = process->readAllStandardOutput();
    // Bytes after a NUL are dropped, e.g. "ok\0xx" yields "ok".
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = QString::fromUtf8(bytes);
    // Appends to what earlier calls kept, so the property grows over the whole run.
    process->setProperty(kOutputProperty, process->property(kOutputProperty).toString() + text);
    return text;
}

bool PgClientProgram::succeeded(int exitCode, QProcess::ExitStatus status)
{
    return status == QProcess::NormalExit && exitCode == 0;
}

QString PgClientProgram::failureText(QProcess *process, int exitCode, QProcess::ExitStatus status)
{
    if (succeeded(exitCode, status))
        return QString();
    // What is still unread belongs to the message too.
    if (process->bytesAvailable() > 0)
        readOutput(process);
    const QStringList lines = process->property(kOutputProperty)
                                  .toString()
                                  .split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
    QStringList message;
    for (const QString &line : lines) {
        // Only lines containing "error:" in any case, or exactly "FATAL:" or "fatal:", make up the
        // message. For example, "pg_dump: error: connection failed" is kept, trimmed.
        if (line.contains(QLatin1String("error:"), Qt::CaseInsensitive) || line.contains(QLatin1String("FATAL:"))
            || line.contains(QLatin1String("fatal:")))
            message << line.trimmed();
    }
    // With no such line, the last non-empty line is used instead; with no output at all, only the
    // first sentence remains.
    if (message.isEmpty() && !lines.isEmpty())
        message << lines.last().trimmed();
    const QString program = QFileInfo(process->program()).fileName();
    // A crash names only the program; a normal exit with code 1 reads, e.g., "pg_restore ended
    // with exit code 1."
    QString text = status == QProcess::CrashExit
        ? QCoreApplication::translate("PgClientProgram", "%1 crashed.").arg(program)
        : QCoreApplication::translate("PgClientProgram", "%1 ended with exit code %2.").arg(program).arg(exitCode);
    if (!message.isEmpty())
        text += QLatin1Char('\n') + message.join(QLatin1Char('\n'));
    return text;
}

QString PgClientProgram::errorText(QProcess *process, QProcess::ProcessError err)
{
    const QString program = QFileInfo(process->program()).fileName();
    // A failed start has its own wording; every other process error uses the general wording with
    // Qt's error string.
    if (err == QProcess::FailedToStart)
        return QCoreApplication::translate("PgClientProgram", "%1 could not be started: %2")
            .arg(program, process->errorString());
    return QCoreApplication::translate("PgClientProgram", "%1 failed: %2").arg(program, process->errorString());
}
