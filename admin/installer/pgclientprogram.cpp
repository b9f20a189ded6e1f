#include "pgclientprogram.h"

#include "appcontext.h"
#include "hyxlogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString PgClientProgram::s_toolsFolder;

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
    if (info.isFile() && info.isExecutable())
        return inFolder;
    const QString onPath = QStandardPaths::findExecutable(tool);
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
    process->setProcessChannelMode(QProcess::MergedChannels);
    return process;
}

void PgClientProgram::start(QProcess *process, const QString &tool, const QStringList &arguments)
{
    const QString program = programFile(tool);
    // The password travels in the environment, never in the arguments.
    if (HYXLogger *logger = AppContext::instance()->getLogger())
        logger->write(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    process->start(program, arguments, QIODevice::ReadWrite);
}

QStringList PgClientProgram::createdbArguments(const QString &host, int port, const QString &user,
                                               const QString &databaseName)
{
    return {QStringLiteral("-h"), host, QStringLiteral("-p"), QString::number(port),
            QStringLiteral("-U"), user, databaseName};
}

QStringList PgClientProgram::restoreArguments(const QString &host, int port, const QString &user,
                                              const QString &databaseName, const QString &backupFile)
{
    return {QStringLiteral("-h"), host,
            QStringLiteral("-p"), QString::number(port),
            QStringLiteral("-U"), user,
            QStringLiteral("-F"), QStringLiteral("c"),
            QStringLiteral("-v"), QStringLiteral("-d"),
            databaseName,         backupFile};
}

QString PgClientProgram::readOutput(QProcess *process)
{
    QByteArray bytes = process->readAllStandardOutput();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

bool PgClientProgram::succeeded(int exitCode, QProcess::ExitStatus status)
{
    return status == QProcess::NormalExit && exitCode == 0;
}
