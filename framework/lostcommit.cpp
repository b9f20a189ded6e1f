#include "lostcommit.h"

#include "threadconnection.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace {

// A server that restarts takes a few seconds; a till waits that long for it.
constexpr int ReconnectWaitMs = 1500;
// How long a session that outlived its connection may take to end.
constexpr int SessionEndWaitMs = 2000;

// The server's code for an id it never handed out: the restart lost it,
// and with it the transaction.
const QLatin1String kIdNotIssued("22023");

struct Status
{
    bool read = false;
    bool neverIssued = false;
    QString status; // "committed", "aborted", "in progress", or null
    QString serverStart;
};

Status readStatus(const LostCommit::Identity &transaction)
{
    Status seen;
    QSqlQuery q(ThreadConnection::existing());
    q.prepare(QStringLiteral("select pg_xact_status(cast(:id as xid8)), "
                             "extract(epoch from pg_postmaster_start_time())::text"));
    q.bindValue(QStringLiteral(":id"), transaction.transactionId);
    if (!q.exec()) {
        seen.neverIssued = q.lastError().nativeErrorCode() == kIdNotIssued;
        return seen;
    }
    if (!q.next())
        return seen;
    seen.read = true;
    seen.status = q.value(0).toString();
    seen.serverStart = q.value(1).toString();
    return seen;
}

// Ends the transaction's own session when the server still runs it (it has
// not noticed the connection break): its commit can then no longer come.
void endSession(const LostCommit::Identity &transaction)
{
    QSqlQuery q(ThreadConnection::existing());
    q.prepare(QStringLiteral("select pg_terminate_backend(pid, :wait) from pg_stat_activity "
                             "where pid = :pid and backend_xid = cast(cast(:id as xid8) as xid)"));
    q.bindValue(QStringLiteral(":wait"), SessionEndWaitMs);
    q.bindValue(QStringLiteral(":pid"), transaction.serverProcess);
    q.bindValue(QStringLiteral(":id"), transaction.transactionId);
    q.exec();
}

}

LostCommit::Answer LostCommit::ask(const Identity &transaction)
{
    const QDeadlineTimer wait(ReconnectWaitMs);
    while (!ThreadConnection::reconnect()) {
        if (wait.hasExpired())
            return Answer();
        QThread::msleep(100);
    }
    return askOpen(transaction);
}

LostCommit::Answer LostCommit::askAgain(const Identity &transaction)
{
    if (!ThreadConnection::database().isOpen())
        return Answer();
    return askOpen(transaction);
}

LostCommit::Answer LostCommit::askOpen(const Identity &transaction)
{
    Answer answer;
    if (!transaction.isValid())
        return answer;
    bool sessionEnded = false;
    const QDeadlineTimer wait(SessionEndWaitMs);
    for (;;) {
        const Status seen = readStatus(transaction);
        // Only a restart loses an id handed out: nothing of it was kept.
        if (seen.neverIssued) {
            answer.outcome = Outcome::RolledBack;
            return answer;
        }
        if (!seen.read)
            return answer;
        if (seen.serverStart != transaction.serverStart) {
            // Every session ended with the restart. A transaction whose
            // commit was kept is "committed"; one that was lost is
            // "aborted", unless a transaction after the restart was given
            // its id: then the status is that one's, and "committed" cannot
            // tell the two apart.
            if (seen.status == QLatin1String("committed"))
                answer.askAgain = false;
            else
                answer.outcome = Outcome::RolledBack;
            return answer;
        }
        if (seen.status == QLatin1String("committed")) {
            answer.outcome = Outcome::Committed;
            return answer;
        }
        if (seen.status == QLatin1String("aborted")) {
            answer.outcome = Outcome::RolledBack;
            return answer;
        }
        if (seen.status != QLatin1String("in progress")) {
            // Too old for the server to remember.
            answer.askAgain = false;
            return answer;
        }
        if (!sessionEnded) {
            endSession(transaction);
            sessionEnded = true;
        } else if (wait.hasExpired()) {
            return answer;
        } else {
            QThread::msleep(20);
        }
    }
}
