#ifndef PGCLIENTPROGRAM_H
#define PGCLIENTPROGRAM_H

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QObject;

// How the windows that back up, create and restore databases start
// PostgreSQL's client programs: the program file, the environment that
// carries the password, the argument lists and the reading of their output.
// The calling window connects its own handlers to the process it gets.
class PgClientProgram
{
public:
    // The folder the client programs are taken from: the one set here, else
    // KOVAR_PG_TOOLS_DIR, else the folder of the program's executable.
    static QString toolsFolder();
    // An empty folder restores the default.
    static void setToolsFolder(const QString &folder);

    // The tool in the tools folder when it is there and executable, else the
    // one found on the PATH; else the path in the tools folder, whose start
    // then fails and is reported by the caller's error handler.
    static QString programFile(const QString &tool);

    // The system environment with PGPASSWORD replaced by the password; the
    // password never goes on a command line.
    static QProcessEnvironment environment(const QString &password);

    // A process for one run: a child of the calling window, the password in
    // its environment and standard error merged into standard output.
    static QProcess *newProcess(QObject *parent, const QString &password);

    // Writes the program file and the arguments (never the password) to the
    // debug output and starts the run without waiting for it.
    static void start(QProcess *process, const QString &tool, const QStringList &arguments);

    // Every value is one argument; names and files come after "--", so a
    // value that begins with "-" is never taken for an option.
    // pg_dump takes the port as typed.
    static QStringList dumpArguments(const QString &host, const QString &port, const QString &user,
                                     const QString &backupFile, const QString &databaseName);
    // The first bytes of every file that dumpArguments has pg_dump write (its
    // custom format).
    static QByteArray dumpHeader();
    static QStringList createdbArguments(const QString &host, int port, const QString &user,
                                         const QString &databaseName);
    static QStringList restoreArguments(const QString &host, int port, const QString &user, const QString &databaseName,
                                        const QString &backupFile);
    static QStringList vacuumArguments(const QString &host, int port, const QString &user, const QString &databaseName);
    static QStringList reindexArguments(const QString &host, int port, const QString &user,
                                        const QString &databaseName);
    // Drops the database even while a session is still leaving it (the
    // restore that failed in it).
    static QStringList dropdbArguments(const QString &host, int port, const QString &user, const QString &databaseName);

    // All output available now, decoded as UTF-8 up to the first NUL byte.
    // The process keeps what it read, for failureText.
    static QString readOutput(QProcess *process);

    // A run succeeded only when the program exited normally with code 0.
    static bool succeeded(int exitCode, QProcess::ExitStatus status);

    // Why a run that ended failed, with the program's own message (its lines
    // that report an error, else its last line); empty when it succeeded.
    static QString failureText(QProcess *process, int exitCode, QProcess::ExitStatus status);
    // Why a program could not be run at all (not started, crashed, ...).
    static QString errorText(QProcess *process, QProcess::ProcessError err);

private:
    static QString s_toolsFolder;
};

#endif
