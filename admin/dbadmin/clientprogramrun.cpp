/*
 * Carries each client program's run from its QProcess signals into a window. Output and the
 * started line go into the window's status box. Errors and exits go into the box and into an
 * "Error" message box. A backup run's new file is placed or discarded through BackupFile,
 * depending on how the run ended. Beyond the box line, reportError handles only FailedToStart,
 * because every other error is followed by finished, which reaches reportExit. detachRuns belongs
 * in a window's destructor, before its widgets go.
 */
#include "clientprogramrun.h"

#include "appmessagebox.h"
#include "backupfile.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QWidget>

namespace ClientProgramRun {

void insertLine(QPlainTextEdit *box, const QString &text)
{
    box->insertPlainText(text + QStringLiteral("\r\n"));
}

void insertOutput(QObject *sender, QPlainTextEdit *box)
{
    auto *process = qobject_cast<QProcess *>(sender);
    // On a busy machine the program's first output can be seen before its
    // start is: it stays buffered until the started line is in the box.
    if (!process || process->state() == QProcess::Starting)
        return;
    // readOutput takes what has built up since the last read; the box is scrolled afterwards so
    // the newest line stays in view.
    insertLine(box, PgClientProgram::readOutput(process));
    box->ensureCursorVisible();
}

void insertStarted(QPlainTextEdit *box, const QString &text)
{
    insertLine(box, text);
    box->ensureCursorVisible();
}

void reportError(QWidget *window, QObject *sender, QPlainTextEdit *box, QProcess::ProcessError err)
{
    insertLine(box, QCoreApplication::translate("ClientProgramRun", "Error %1").arg(static_cast<int>(err)));
    auto *process = qobject_cast<QProcess *>(sender);
    // A sender that is not a QProcess, or any error but FailedToStart, stops after the box line;
    // for those, the exit follows and reportExit shows the message.
    if (err != QProcess::FailedToStart || !process)
        return;
    // The file goes here because a run that never started emits no finished, so reportExit would
    // never reach it.
    BackupFile::discard(process);
    AppMessageBox::critical(window, QCoreApplication::translate("ClientProgramRun", "Error"),
                            PgClientProgram::errorText(process, err));
}

bool reportExit(QWidget *window, QObject *sender, int exitCode, QProcess::ExitStatus status)
{
    auto *process = qobject_cast<QProcess *>(sender);
    const QString title = QCoreApplication::translate("ClientProgramRun", "Error");
    if (PgClientProgram::succeeded(exitCode, status)) {
        QString error;
        // place returns true for a run that holds no file, so restore and maintenance runs pass
        // straight through; a backup whose file cannot take the name counts as a failure.
        if (BackupFile::place(process, &error))
            return true;
        AppMessageBox::critical(window, title, error);
        return false;
    }
    // Any failure removes the run's new file, where it holds one, before the message, so the named
    // file stays as it was.
    BackupFile::discard(process);
    const QString failure = process ? PgClientProgram::failureText(process, exitCode, status)
                                    : QCoreApplication::translate("ClientProgramRun", "The program failed.");
    AppMessageBox::critical(window, title, failure);
    return false;
}

void detachRuns(QObject *window)
{
    const QList<QProcess *> runs = window->findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly);
    // Every connection from a run to the window goes, so finished or readyRead cannot reach
    // handlers that would use the deleted status boxes; only direct children are searched, as the
    // runs are made children of the window.
    for (QProcess *run : runs)
        QObject::disconnect(run, nullptr, window, nullptr);
}

QString prepareBackupFile(QWidget *window, QPlainTextEdit *box, QProcess *process, const QString &file)
{
    QString error;
    // The returned path is what pg_dump writes to; the named file is untouched until place.
    const QString written = BackupFile::prepare(process, file, &error);
    if (!written.isEmpty())
        return written;
    insertLine(box, error);
    AppMessageBox::critical(window, QCoreApplication::translate("ClientProgramRun", "Error"), error);
    return QString();
}

}
