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
// "Error" box and removes the output file the run created.
bool reportExit(QWidget *window, QObject *sender, int exitCode, QProcess::ExitStatus status);

// Writes the start text to the box and starts the tool (a child of the
// window, the password only in its environment) without waiting for it.
// outputFile is the file the tool writes, if any: a failed run leaves none
// where there was none.
template<class Window>
QProcess *start(Window *window, QPlainTextEdit *box, const QString &startText, const QString &password,
                const QString &tool, const QStringList &arguments, void (Window::*started)(),
                void (Window::*error)(QProcess::ProcessError), void (Window::*finished)(int, QProcess::ExitStatus),
                void (Window::*readyRead)(), const QString &outputFile = QString())
{
    QProcess *process = PgClientProgram::newProcess(window, password);
    PgClientProgram::noteOutputFile(process, outputFile);
    QObject::connect(process, &QProcess::errorOccurred, window, error);
    QObject::connect(process, &QProcess::started, window, started);
    // Output that came before the start was seen follows the started line.
    QObject::connect(process, &QProcess::started, process, [process] {
        if (process->bytesAvailable() > 0)
            QMetaObject::invokeMethod(process, "readyReadStandardOutput");
    });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), window, finished);
    QObject::connect(process, &QProcess::readyReadStandardOutput, window, readyRead);
    insertLine(box, startText);
    PgClientProgram::start(process, tool, arguments);
    return process;
}

}

#endif
