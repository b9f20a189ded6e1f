#include "threadconnection.h"

#include "sqltransaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadStorage>

#include <memory>

namespace {

struct ThreadState
{
    QString connectionName;      // empty on the GUI thread (the default connection)
    QPointer<QSqlDriver> driver; // the driver the cached statements belong to
    QHash<QString, QSqlQuery *> prepared;

    void dropPrepared()
    {
        // A statement whose driver is already gone cannot be finalised safely;
        // let it go rather than touch freed driver state.
        if (driver)
            qDeleteAll(prepared);
        prepared.clear();
    }

    void dropIdle()
    {
        if (!driver) {
            prepared.clear();
            return;
        }
        for (auto it = prepared.begin(); it != prepared.end();) {
            // Still holding rows: a caller further up this thread reads them.
            if (it.value()->isActive()) {
                ++it;
                continue;
            }
            delete it.value();
            it = prepared.erase(it);
        }
    }

    ~ThreadState()
    {
        dropPrepared();
        if (!connectionName.isEmpty()) {
            QSqlDatabase::database(connectionName, false).close();
            QSqlDatabase::removeDatabase(connectionName);
        }
    }
};

QThreadStorage<ThreadState *> &states()
{
    static QThreadStorage<ThreadState *> storage;
    return storage;
}

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

ThreadState *state()
{
    if (!states().hasLocalData())
        states().setLocalData(new ThreadState);
    return states().localData();
}

// The server's code for a prepared statement it does not know: the session
// it was prepared on is gone.
const QLatin1String kUnknownStatement("26000");

// Why the connection is closed: the failure to open it again, else what the
// statement that found it lost was told.
QString notConnectedText(const QSqlDriver *driver, const QString &statementError = QString())
{
    QString reason = driver ? driver->lastError().text().trimmed() : QString();
    if (reason.isEmpty())
        reason = statementError.trimmed();
    if (reason.isEmpty())
        return QCoreApplication::translate("ThreadConnection", "There is no connection to the database.");
    return QCoreApplication::translate("ThreadConnection", "There is no connection to the database: %1").arg(reason);
}

}

namespace {

// The name of the calling thread's connection, its clone made on first use.
QString threadConnectionName()
{
    if (onMainThread())
        return QLatin1String(QSqlDatabase::defaultConnection);
    ThreadState *s = state();
    if (s->connectionName.isEmpty()) {
        s->connectionName = QStringLiteral("kovar_thread_%1").arg(reinterpret_cast<quintptr>(QThread::currentThread()));
        if (QSqlDatabase::contains(s->connectionName))
            QSqlDatabase::removeDatabase(s->connectionName);
        QSqlDatabase::cloneDatabase(QLatin1String(QSqlDatabase::defaultConnection), s->connectionName);
    }
    return s->connectionName;
}

}

QSqlDatabase ThreadConnection::database()
{
    if (onMainThread())
        return QSqlDatabase::database();

    QSqlDatabase db = QSqlDatabase::database(threadConnectionName(), false);
    if (!db.isOpen())
        db.open();
    return db;
}

QSqlDatabase ThreadConnection::existing()
{
    return QSqlDatabase::database(threadConnectionName(), false);
}

bool ThreadConnection::reconnect()
{
    QSqlDatabase db = existing();
    if (db.isOpen())
        return true;
    // Their server-side preparations went with the session.
    forgetPreparedQueries();
    return db.open();
}

namespace {

// The thread's reused statement for sql, prepared on first use; null when
// there is no connection or the server refused the statement, which failed
// then holds with the server's reason.
QSqlQuery *reusedStatement(const QString &sql, std::optional<QSqlQuery> &failed)
{
    QSqlDatabase db = ThreadConnection::database();
    if (!db.isOpen())
        return nullptr;
    ThreadState *s = state();
    if (s->driver != db.driver()) {
        s->dropPrepared();
        s->driver = db.driver();
    }
    if (QSqlQuery *q = s->prepared.value(sql))
        return q;
    auto query = std::make_unique<QSqlQuery>(db);
    if (!query->prepare(sql)) {
        failed.emplace(*query);
        return nullptr;
    }
    QSqlQuery *raw = query.release();
    s->prepared.insert(sql, raw);
    return raw;
}

// Drops one reused statement after it failed: its server-side preparation
// may be gone with a lost connection.
void discardReused(const QString &sql)
{
    if (!states().hasLocalData())
        return;
    ThreadState *s = states().localData();
    QSqlQuery *query = s->prepared.take(sql);
    if (query && s->driver)
        delete query;
}

}

void ThreadConnection::forgetPreparedQueries()
{
    if (states().hasLocalData())
        states().localData()->dropIdle();
}

QString ThreadConnection::errorText(const QSqlQuery &query)
{
    const QString own = query.lastError().text();
    // Met inside a transaction, which the server then aborted: only the next
    // attempt, on statements prepared afresh, can succeed.
    if (query.lastError().nativeErrorCode() == kUnknownStatement)
        return QCoreApplication::translate("ThreadConnection",
                                           "The connection to the database was interrupted and has been restored; "
                                           "nothing was stored. Please try again.");
    // Qt refuses a statement on a closed connection without an error, or
    // with one that only says it could not send it.
    const QSqlDriver *driver = query.driver();
    if (!driver || !driver->isOpen())
        return notConnectedText(driver, own);
    if (!own.trimmed().isEmpty())
        return own;
    return QCoreApplication::translate("ThreadConnection", "The database gave no reason why the statement failed.");
}

QString ThreadConnection::connectionErrorText()
{
    const QSqlDatabase db = database();
    return db.isOpen() ? QString() : notConnectedText(db.driver());
}

bool ThreadConnection::runRows(const QString &sql, const std::function<void(QSqlQuery &)> &bind,
                               const std::function<bool(QSqlQuery &)> &read, QString *error)
{
    std::optional<QSqlQuery> fresh;
    bool ok = false;
    QSqlQuery *query = runReused(sql, bind, fresh, &ok);
    if (ok && read)
        ok = read(*query);
    if (!ok)
        *error = errorText(*query);
    query->finish();
    return ok;
}

QSqlQuery *ThreadConnection::runReused(const QString &sql, const std::function<void(QSqlQuery &)> &bind,
                                       std::optional<QSqlQuery> &fresh, bool *ok)
{
    QSqlQuery *query = reusedStatement(sql, fresh);
    // Refused by the server: inside a transaction a second try would only
    // hear that the transaction is aborted, so this reason is the one kept.
    if (fresh) {
        *ok = false;
        return &*fresh;
    }
    // Still holding rows: loading a row of it ran the same statement again.
    if (query && query->isActive())
        query = nullptr;
    if (query) {
        bind(*query);
        *ok = query->exec();
        if (*ok)
            return query;
        // After a reconnection the server no longer knows our prepared
        // statements; the statement never ran, so prepare it again once.
        const QString code = query->lastError().nativeErrorCode();
        const bool stale = code == kUnknownStatement;
        if (!stale) {
            // A refused row (a duplicate key, a failed check) leaves the
            // statement usable; a lost connection may not.
            const bool connectionLost =
                code.isEmpty() || code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57"));
            if (!connectionLost)
                return query;
            fresh.emplace(*query);
            discardReused(sql);
            return &*fresh;
        }
        // The failure aborted an open transaction, where a second try would
        // only hear so: the caller's next attempt prepares afresh.
        if (SqlTransaction::inProgress()) {
            fresh.emplace(*query);
            *ok = false;
            forgetPreparedQueries();
            return &*fresh;
        }
        // None of this thread's statements survived the old session.
        forgetPreparedQueries();
    }
    fresh.emplace(database());
    if (!fresh->prepare(sql)) {
        *ok = false;
        return &*fresh;
    }
    bind(*fresh);
    *ok = fresh->exec();
    return &*fresh;
}
