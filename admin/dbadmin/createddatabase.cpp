/*
 * Keeps what dropdb needs to undo a database that createdb made, as a child object of whichever
 * process owns it at that stage. It starts as a child of the createdb run, passOn moves it to the
 * pg_restore run, and after a failed restore it moves to the window. While it hangs from a run it
 * dies with that run, so a createdb failure or a restore success never calls drop. Only
 * dropAfterFailure starts dropdb, and drop deletes the record once dropdb ends or fails to start,
 * then calls done.
 */
#include "createddatabase.h"

#include "clientprogramrun.h"
#include "pgclientprogram.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QWidget>

CreatedDatabase::CreatedDatabase(QProcess *run, const QString &host, int port, const QString &user,
                                 const QString &password, const QString &databaseName)
    : QObject(run)
    , m_host(host)
    , m_port(port)
    , m_user(user)
    , m_password(password)
    , m_databaseName(databaseName)
{
}

CreatedDatabase *CreatedDatabase::of(QProcess *run)
{
    // Only a direct child counts; a null run gives null, which every caller treats as nothing
    // created.
    return run ? run->findChild<CreatedDatabase *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void CreatedDatabase::passOn(QProcess *createRun, QProcess *restoreRun)
{
    // Reparenting ties the record's life to the restore run, so that run's failure handlers find
    // it with of.
    if (CreatedDatabase *created = of(createRun))
        created->setParent(restoreRun);
}

void CreatedDatabase::dropAfterFailure(QProcess *restoreRun, QWidget *window, QPlainTextEdit *box,
                                       const std::function<void()> &done)
{
    CreatedDatabase *created = of(restoreRun);
    // A restore into an existing database has no record: done still runs, so a caller waiting on
    // it is never left hanging.
    if (!created) {
        if (done)
            done();
        return;
    }
    // Dropped once, whatever else the failed run still reports.
    created->setParent(window);
    created->drop(box, done);
}

void CreatedDatabase::drop(QPlainTextEdit *box, const std::function<void()> &done)
{
    // The dropdb process is a child of the record, so the record's deleteLater removes the process
    // as well.
    QProcess *process = PgClientProgram::newProcess(this, m_password);
    const QString name = m_databaseName;
    // The box may be gone before dropdb ends; the outcome is then not written, but deletion and
    // done still happen.
    const QPointer<QPlainTextEdit> shown(box);
    // The single end of a drop: it writes the outcome, schedules the record's deletion, then runs
    // done, in that order whether dropdb succeeded or not.
    const auto finish = [this, done, shown](const QString &outcome) {
        if (shown)
            ClientProgramRun::insertLine(shown, outcome);
        deleteLater();
        if (done)
            done();
    };
    const QString notDropped = tr("The database %1 that the restore created could not be dropped: %2");
    // Everything is captured by value, so the handlers need nothing from this call's frame after
    // it returns.
    connect(process, &QProcess::errorOccurred, this, [=](QProcess::ProcessError err) {
        // The other errors end in an exit, which reports them.
        if (err == QProcess::FailedToStart)
            finish(notDropped.arg(name, PgClientProgram::errorText(process, err)));
    });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [=](int exitCode, QProcess::ExitStatus status) {
                if (PgClientProgram::succeeded(exitCode, status))
                    finish(tr("The database %1 that the restore created was dropped again.").arg(name));
                else
                    finish(notDropped.arg(name, PgClientProgram::failureText(process, exitCode, status)));
            });
    // The start line goes into the box before the program is launched, so any outcome line follows
    // it.
    ClientProgramRun::insertLine(box, tr("dropping the database %1 that the restore created...").arg(name));
    PgClientProgram::start(process, QStringLiteral("dropdb"),
                           PgClientProgram::dropdbArguments(m_host, m_port, m_user, m_databaseName));
}
