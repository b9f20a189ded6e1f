#ifndef TWOTERMINALS_H
#define TWOTERMINALS_H

#include <QSemaphore>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class QThread;

// Two terminals saving at once on one database: the other terminal is a
// thread with its own connection.
namespace TwoTerminals {

// What the two saves came to.
struct AtOnce
{
    bool theirsStored = false;
    bool theirsCommitted = false;
    bool waitedForTheirs = false;
    QString theirErrors;
};

// The other terminal saves first (theirs, which makes its business objects
// on that thread) and keeps its transaction open until this terminal's save
// (mine, once theirs is stored) waits for it; then it commits. theirEntity
// is the entity theirs stores: it is moved to that thread.
AtOnce saveAtOnce(const std::function<bool(QString *errors)> &theirs, QObject *theirEntity,
                  const std::function<void()> &mine);

// A save of the other terminal left open, as a till whose save stalls: its
// transaction, with the locks its save took, stays open until finish(). The
// save runs on a thread of its own, with its own connection; entity (if
// any) is the entity it stores, moved to that thread.
class OpenSave
{
public:
    // Returns once the save has been stored or refused.
    OpenSave(const std::function<bool(QString *errors)> &save, QObject *entity);
    // Finishes the save, if not yet done.
    ~OpenSave();
    OpenSave(const OpenSave &) = delete;
    OpenSave &operator=(const OpenSave &) = delete;

    bool stored() const { return m_stored; }
    QString errors() const { return m_errors; }
    // Whether its transaction is still open.
    bool isOpen() const { return !m_ended; }
    // Commits the transaction; whether it committed.
    bool finish();

private:
    bool m_stored = false;
    QString m_errors;
    std::atomic<bool> m_ended {false};
    bool m_committed = false;
    QSemaphore m_saved;
    QSemaphore m_finish;
    std::unique_ptr<QThread> m_thread;
};

// Waits until the server session backend waits for a lock, or until given
// up turns true first (what that session waited for may have come and gone
// unseen); true when it was seen waiting. Run on a connection of its own.
bool waitForLockWait(int backend, const std::atomic<bool> &givenUp);

}

#endif
