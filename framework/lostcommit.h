#ifndef LOSTCOMMIT_H
#define LOSTCOMMIT_H

#include <QString>

// A commit whose answer never came back (the connection broke after the
// server was sent the commit): asked of the server on a new session, by
// the transaction's id, as only the server knows whether it committed.
class LostCommit
{
public:
    // What the server said of the transaction when it began.
    struct Identity
    {
        QString transactionId; // pg_current_xact_id()
        QString serverStart;   // when the server started, so that a restart is told
        int serverProcess = 0; // the session's process on the server
        bool isValid() const { return !transactionId.isEmpty(); }
    };

    enum class Outcome {
        Committed,
        RolledBack,
        // The server could not be reached, or cannot tell (see settled).
        Unknown
    };
    struct Answer
    {
        Outcome outcome = Outcome::Unknown;
        // False for an unknown outcome that asking again cannot learn: the
        // server restarted since, and a transaction of the same id after the
        // restart may be the one it speaks of.
        bool askAgain = true;
    };

    // Opens the calling thread's connection again (waiting a moment for a
    // server that is restarting) and asks. A session of the transaction
    // that is still open (a connection the server has not yet seen break)
    // is ended first, so that the answer is final.
    static Answer ask(const Identity &transaction);
    // The same on the connection as it is, for an earlier lost commit.
    static Answer askAgain(const Identity &transaction);

private:
    static Answer askOpen(const Identity &transaction);
};

#endif
