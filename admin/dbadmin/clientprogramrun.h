#ifndef CLIENTPROGRAMRUN_H
#define CLIENTPROGRAMRUN_H

#include "pgclientprogram.h"

#include <QProcess>
#include <QString>
#include <QStringList>

class QObject;
class QPlainTextEdit;
class QWidget;

// What the database windows share of a client program's run: starting it
// with the window's four handlers, and writing to the window's status box.
namespace ClientProgramRun {

// The text and the line end at the box's cursor.
void insertLine(QPlainTextEdit *box, const QString &text);
// What the sending process printed since the last read, with a line end,
// the box scrolled to it.
void insertOutput(QObject *sender, QPlainTextEdit *box);
// The started line, the box scrolled to it.
void insertStarted(QPlainTextEdit *box, const QString &text);
// "Error <code>" in the box; a program that could not be started gets an
// "Error" box with the reason as well, as no exit follows. The other errors
// end in an exit, which reports them.
void reportError(QWidget *window, QObject *sender, QPlainTextEdit *box, QProcess::ProcessError err);
// Whether the run succeeded; a failure shows the program's message in an
// "Error" box. A backup run's file takes its name only here, after success;
// a failed run's goes (see BackupFile).
bool reportExit(QWidget *window, QObject *sender, int exitCode, QProcess::ExitStatus status);

// For the window's destructor: the runs still going report nothing more
// to it (its widgets go first). They end with it; a backup's new file goes
// with its run.
void detachRuns(QObject *window);

// Connects the window's four handlers to a run.
template<class Window>
void connectRun(QProcess *process, Window *window, void (Window::*started)(),
                void (Window::*error)(QProcess::ProcessError), void (Window::*finished)(int, QProcess::ExitStatus),
                void (Window::*readyRead)())
{
    QObject::connect(process, &QProcess::errorOccurred, window, error);
    QObject::connect(process, &QProcess::started, window, started);
    // Output that came before the start was seen follows the started line.
    QObject::connect(process, &QProcess::started, process, [process] {
        if (process->bytesAvailable() > 0)
            QMetaObject::invokeMethod(process, "readyReadStandardOutput");
    });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), window, finished);
    QObject::connect(process, &QProcess::readyReadStandardOutput, window, readyRead);
}

// Writes the start text to the box and starts the tool (a child of the
// window, the password only in its environment) without waiting for it.
template<class Window>
QProcess *start(Window *window, QPlainTextEdit *box, const QString &startText, const QString &password,
                const QString &tool, const QStringList &arguments, void (Window::*started)(),
                void (Window::*error)(QProcess::ProcessError), void (Window::*finished)(int, QProcess::ExitStatus),
                void (Window::*readyRead)())
{
    QProcess *process = PgClientProgram::newProcess(window, password);
    connectRun(process, window, started, error, finished, readyRead);
    insertLine(box, startText);
    PgClientProgram::start(process, tool, arguments);
    return process;
}

// The database a backup is made of.
struct BackupSource
{
    QString host;
    QString port;
    QString user;
    QString password;
    QString databaseName;
};

// The new file of a backup run into file (see BackupFile); empty after the
// reason was written to the box and shown in an "Error" box.
QString prepareBackupFile(QWidget *window, QPlainTextEdit *box, QProcess *process, const QString &file);

// Every backup into a file the user names: as start does with pg_dump, by
// way of a BackupFile, so that file is replaced only by a backup that
// succeeded (reportExit puts it in place). Null, with nothing started, when
// no file can be written beside file.
template<class Window>
QProcess *startBackup(Window *window, QPlainTextEdit *box, const QString &startText, const BackupSource &source,
                      const QString &file, void (Window::*started)(), void (Window::*error)(QProcess::ProcessError),
                      void (Window::*finished)(int, QProcess::ExitStatus), void (Window::*readyRead)())
{
    insertLine(box, startText);
    QProcess *process = PgClientProgram::newProcess(window, source.password);
    const QString written = prepareBackupFile(window, box, process, file);
    if (written.isEmpty()) {
        delete process;
        return nullptr;
    }
    connectRun(process, window, started, error, finished, readyRead);
    PgClientProgram::start(process, QStringLiteral("pg_dump"),
                           PgClientProgram::dumpArguments(source.host, source.port, source.user, written,
                                                          source.databaseName));
    return process;
}
}

#endif
