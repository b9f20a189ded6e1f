/*
 * Runs the other terminal's save on a thread with its own connection while the test's thread saves
 * too. saveAtOnce has that thread store theirs in an open transaction, release a semaphore, then
 * poll pg_stat_activity until the test's session is seen blocked by the thread's session, mine has
 * ended, or the patient wait runs out, and only then commit. OpenSave keeps such a transaction
 * open until finish releases it. waitForLockWait polls pg_locks for an ungranted lock of a
 * session.
 */
#include "twoterminals.h"

#include "patientwait.h"
#include "sqltransaction.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <memory>

namespace TwoTerminals {

AtOnce saveAtOnce(const std::function<bool(QString *errors)> &theirs, QObject *theirEntity,
                  const std::function<void()> &mine)
{
    AtOnce outcome;
    // Read on this thread's default connection before the thread starts, so the thread can look
    // for this session among those its own blocks.
    const int myBackend = TestDatabase::scalar(QStringLiteral("select pg_backend_pid()")).toInt();
    QSemaphore saved;
    std::atomic<bool> mineDone {false};
    std::unique_ptr<QThread> other(QThread::create([&] {
        SqlTransaction open;
        if (open.begin())
            outcome.theirsStored = theirs(&outcome.theirErrors);
        saved.release();
        // Held until this terminal's save waits for this transaction.
        QSqlQuery blocking(ThreadConnection::database());
        QElapsedTimer timer;
        timer.start();
        while (!mineDone && timer.elapsed() < PatientWait::Ms) {
            if (blocking.exec(
                    QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and "
                                   "wait_event_type = 'Lock' and pg_backend_pid() = any(pg_blocking_pids(pid))")
                        .arg(myBackend))
                && blocking.next() && blocking.value(0).toInt() == 1) {
                outcome.waitedForTheirs = true;
                break;
            }
            // Activity is read afresh each time, not from the transaction's first look.
            blocking.exec(QStringLiteral("select pg_stat_clear_snapshot()"));
            QThread::msleep(10);
        }
        blocking.finish();
        outcome.theirsCommitted = open.commit();
    }));
    // The entity must live on the thread that stores it, so it is moved before that thread starts.
    theirEntity->moveToThread(other.get());
    other->start();
    // mine runs only when theirs was stored within the wait; mineDone then ends the thread's
    // polling either way.
    if (saved.tryAcquire(1, PatientWait::Ms) && outcome.theirsStored)
        mine();
    mineDone = true;
    other->wait(PatientWait::Ms);
    return outcome;
}

OpenSave::OpenSave(const std::function<bool(QString *errors)> &save, QObject *entity)
{
    m_thread.reset(QThread::create([this, save] {
        SqlTransaction open;
        if (open.begin())
            m_stored = save(&m_errors);
        else
            m_errors = open.errorText();
        m_saved.release();
        // Held until finish(); a test that never gets there lets it go
        // after a while, so that a wait it caused ends.
        m_finish.tryAcquire(1, PatientWait::Ms);
        m_committed = open.commit();
        m_ended = true;
    }));
    if (entity)
        entity->moveToThread(m_thread.get());
    m_thread->start();
    // The constructor blocks until the save is stored or refused, so stored() and errors() are set
    // when it returns.
    m_saved.acquire();
}

OpenSave::~OpenSave()
{
    finish();
}

bool OpenSave::finish()
{
    // A later call, or the destructor after finish, finds the thread ended and returns the same
    // result.
    if (m_thread->isRunning()) {
        m_finish.release();
        m_thread->wait();
    }
    return m_committed;
}

bool waitForLockWait(int backend, const std::atomic<bool> &givenUp)
{
    QSqlQuery waiting(ThreadConnection::database());
    waiting.prepare(QStringLiteral("select count(*) from pg_locks where pid = ? and not granted"));
    while (!givenUp) {
        waiting.bindValue(0, backend);
        if (waiting.exec() && waiting.next() && waiting.value(0).toInt() > 0)
            return true;
        QThread::msleep(10);
    }
    return false;
}

}
