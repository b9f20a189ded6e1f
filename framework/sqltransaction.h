#ifndef SQLTRANSACTION_H
#define SQLTRANSACTION_H

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

// A transaction on the calling thread's connection. Transactions nest: only
// the outermost one talks to the server, and a rollback anywhere inside makes
// the outermost one roll back too. Destroying an open transaction rolls it
// back, so an early return never leaves half a document behind.
//
// A commit whose answer is lost (the connection breaks once the commit was
// sent) is asked of the server on a new session: committed, it succeeded;
// rolled back, it failed. When the server cannot say (it stays away), the
// commit fails saying so, its outcome stays unknown, and each later
// transaction of the thread asks again first, until the server tells.
class SqlTransaction
{
public:
    // What a transaction is for: one that writes nothing has no outcome to
    // learn after a lost commit.
    enum class Use { Writing, Reading };

    // How the outermost transaction ended, as the steps given to whenEnded
    // are told.
    enum class Ending {
        Committed,
        RolledBack,
        // The commit's answer was lost and the server could not tell: it
        // may or may not have stored what the transaction wrote.
        Unknown,
        // An Unknown one that a later transaction learned committed.
        LearnedCommitted,
        // An Unknown one that a later transaction learned rolled back.
        LearnedRolledBack
    };

    SqlTransaction() = default;
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    // False when the transaction could not begin; errorText() says why and
    // the caller must write nothing. A writing transaction learns, in the
    // statement that begins it, what identifies it to the server.
    bool begin(Use use = Use::Writing);
    // False when the outermost commit failed or an inner part rolled back.
    bool commit();
    void rollback();

    // What commitAfter did.
    struct LastStatement
    {
        enum Outcome {
            NotSent,   // nothing happened: commit as usual
            Refused,   // the statement failed and nothing it did stays; the transaction goes on
            Failed,    // the commit failed or the connection broke: the transaction is over
            Committed, // the statement and the commit went through (the row is empty when the
                       // answer was lost and the server said afterwards that it committed)
            Unknown    // the answer was lost and the server could not tell: the transaction is over
        };
        Outcome outcome = NotSent;
        QVariantList row; // the statement's first row, as text (null for NULL)
        QString error;
    };
    // Commits after one last statement (sql with its named values bound):
    // both go to the server in one round trip, the statement behind a
    // savepoint, so that a lock it takes (a running number's row) is held
    // for the statement and the commit only, not also for the way back to
    // the program in between. The statement is prepared on the server
    // session the first time, so that it is planned once per session, not
    // with every save. NotSent when this is not the outermost
    // transaction, an inner part rolled back, or the connection cannot send
    // them so (then the caller runs the statement and commits as usual).
    LastStatement commitAfter(const QString &sql, const QList<QPair<QString, QVariant>> &binds);

    // Begun, and neither committed nor rolled back yet.
    bool isActive() const { return m_active; }
    // Whether a transaction is open on the calling thread's connection.
    static bool inProgress();
    // A number of the outermost transaction open on the calling thread,
    // different for each; 0 when none is open.
    static quint64 currentNumber();
    QString errorText() const { return m_error; }

    // Runs step when the outermost transaction open on the calling thread
    // ends; for an Unknown end, again once a later transaction learns the
    // outcome. Steps run in the order given.
    static void whenEnded(std::function<void(Ending)> step);
    // Makes the outermost transaction open on the calling thread fail at its
    // commit, with the text as its error; the first text given is kept.
    static void refuse(const QString &text);
    // The text of refuse(), empty when the open transaction was not refused.
    static QString refusal();

private:
    bool commitOutermost();
    // The outermost transaction is over: the steps learn how; an Unknown
    // one that the server may tell later is asked about again.
    static void end(Ending ending, bool askAgain = false);
    // The connection broke with the commit sent: the server is asked, and
    // the transaction is over.
    Ending askAfterLostCommit();
    // Asks about earlier commits whose outcome is still unknown.
    static void askAboutUnknownCommits();

    bool m_active = false;
    QString m_error;
};

#endif
