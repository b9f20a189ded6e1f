#ifndef SQLTRANSACTION_H
#define SQLTRANSACTION_H

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// A transaction on the calling thread's connection. Transactions nest: only
// the outermost one talks to the server, and a rollback anywhere inside makes
// the outermost one roll back too. Destroying an open transaction rolls it
// back, so an early return never leaves half a document behind.
class SqlTransaction
{
public:
    SqlTransaction() = default;
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    // False when the transaction could not begin; errorText() says why and
    // the caller must write nothing.
    bool begin();
    // False when the outermost commit failed or an inner part rolled back.
    bool commit();
    void rollback();

    // What commitAfter did.
    struct LastStatement
    {
        enum Outcome {
            NotSent,  // nothing happened: commit as usual
            Refused,  // the statement failed and nothing it did stays; the transaction goes on
            Failed,   // the commit failed or the connection broke: the transaction is over
            Committed // the statement and the commit went through
        };
        Outcome outcome = NotSent;
        QVariantList row; // the statement's first row, as text (null for NULL)
        QString error;
    };
    // Commits after one last statement (sql with its named values bound):
    // both go to the server in one round trip, the statement behind a
    // savepoint, so that a lock it takes (a running number's row) is held
    // for the statement and the commit only, not also for the way back to
    // the program in between. NotSent when this is not the outermost
    // transaction, an inner part rolled back, or the connection cannot send
    // them so (then the caller runs the statement and commits as usual).
    LastStatement commitAfter(const QString &sql, const QList<QPair<QString, QVariant>> &binds);

    // Begun, and neither committed nor rolled back yet.
    bool isActive() const { return m_active; }
    // Whether a transaction is open on the calling thread's connection.
    static bool inProgress();
    QString errorText() const { return m_error; }

private:
    bool m_active = false;
    QString m_error;
};

#endif
