#ifndef SQLTRANSACTION_H
#define SQLTRANSACTION_H

#include <QString>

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
