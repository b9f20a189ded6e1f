#ifndef THREADCONNECTION_H
#define THREADCONNECTION_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <optional>

// The database connection of the calling thread. The GUI thread uses Qt's
// default connection; any other thread gets its own clone of it (Qt
// connections must not cross threads), removed when the thread ends.
class ThreadConnection
{
public:
    static QSqlDatabase database();
    // The calling thread's connection as it is: not opened again when it
    // broke, so that a statement meant for the session that broke (a
    // commit) never reaches a new one.
    static QSqlDatabase existing();
    // Opens the calling thread's connection again after it broke, quietly,
    // dropping the statements prepared on the lost session so that the next
    // ones are prepared afresh. False when the server cannot be reached
    // (connectionErrorText says why).
    static bool reconnect();

    // Runs sql through the thread's reused statement for it (bind sets its
    // values): prepared once per thread connection, so that repeated
    // statements cost one round trip instead of three. Where that cannot be
    // used it runs through fresh: a statement the server no longer knows
    // after a reconnection is prepared again once, unless a transaction is
    // open (its failure aborted it): then it fails, errorText says to try
    // again, and the next attempt prepares afresh. The query returned holds
    // the outcome (its error when *ok is false) and any rows, which the
    // caller releases (finish()): a statement that still holds rows is taken
    // to be read further up the thread.
    static QSqlQuery *runReused(const QString &sql, const std::function<void(QSqlQuery &)> &bind,
                                std::optional<QSqlQuery> &fresh, bool *ok);
    // runReused, its rows given to read (which says false when they are not
    // what the statement must give) and the query released: false with
    // *error set to errorText when the statement failed or read said so.
    static bool runRows(const QString &sql, const std::function<void(QSqlQuery &)> &bind,
                        const std::function<bool(QSqlQuery &)> &read, QString *error);

    // Whether runReused holds sql prepared on the calling thread's
    // connection as it is now: prepared there before and not dropped since
    // (forgetPreparedQueries, a new connection, a lost session).
    static bool isReused(const QString &sql);

    // Drops the reused statements of the calling thread; call it before that
    // thread's connection is closed, replaced or its tables recreated. Those
    // still holding rows stay for their reader.
    static void forgetPreparedQueries();

    // What failed with a statement of this query: the server's text, or, for
    // a statement that never reached a server (the connection is lost and
    // could not be opened again), that and why. A statement whose session
    // ended (the server restarted) outside a transaction has the connection
    // opened again, and says that it was interrupted and restored, to try
    // again. Never empty.
    static QString errorText(const QSqlQuery &query);
    // Why no statement can run on the calling thread's connection; empty
    // while it is open.
    static QString connectionErrorText();
};

#endif
