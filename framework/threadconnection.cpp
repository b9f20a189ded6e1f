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

#include <libpq-fe.h>

#include <memory>

namespace {

// Qt warns of every prepared statement it cannot free on the server. Those
// of a session that ended cannot be freed there, and need not be: the
// server freed them with the session. While the thread's statements are
// deleted, the first such warning is printed; the others would only repeat
// it, once for every statement the thread had prepared.
thread_local int freeWarningsLeft = -1; // -1: no statements are being deleted

void filterFreeWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text);

// The handler before ours, which gets every message ours lets through;
// ours is put in front of it on the first call.
QtMessageHandler handlerBehindFilter()
{
    static const QtMessageHandler behind = qInstallMessageHandler(&filterFreeWarnings);
    return behind;
}

void filterFreeWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (freeWarningsLeft >= 0 && type == QtWarningMsg && text.startsWith(QLatin1String("Unable to free statement"))) {
        if (freeWarningsLeft == 0)
            return;
        --freeWarningsLeft;
    }
    handlerBehindFilter()(type, context, text);
}

// The libpq connection of the driver; null when it has none.
PGconn *connectionOf(const QSqlDriver *driver)
{
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

// Whether a transaction is under way on the driver's session, which a
// statement that fails would abort.
bool inOpenTransaction(const QSqlDriver *driver)
{
    const PGconn *connection = connectionOf(driver);
    if (!connection)
        return false;
    const PGTransactionStatusType status = PQtransactionStatus(connection);
    return status == PQTRANS_INTRANS || status == PQTRANS_ACTIVE;
}

struct ThreadState
{
    QString connectionName;      // empty on the GUI thread (the default connection)
    QPointer<QSqlDriver> driver; // the driver the cached statements belong to
    QHash<QString, QSqlQuery *> prepared;
    // Statements of a session that ended. They are deleted once no
    // transaction is under way (freeing them fails on the server, which
    // would abort it) and with the thread's next statement, when whoever
    // read their error has let go of its copy (whose end would free them
    // unfiltered).
    QList<QSqlQuery *> retired;
    // The session during which deleting statements printed its warning: a
    // lost session is told once, however many times its statements are
    // found stale.
    int warnedDuring = 0;

    void dropPrepared()
    {
        dropIdle();
        // A statement whose driver is already gone cannot be finalised safely;
        // let it go rather than touch freed driver state.
        if (driver)
            deleteQuietly(retired + prepared.values());
        retired.clear();
        prepared.clear();
    }

    void dropIdle()
    {
        if (!driver) {
            prepared.clear();
            retired.clear();
            return;
        }
        deleteQuietly(takeIdle());
        deleteRetired();
    }

    // After the session ended.
    void setAsideIdle() { retired += takeIdle(); }

    void deleteRetired()
    {
        if (retired.isEmpty() || !driver || inOpenTransaction(driver))
            return;
        deleteQuietly(retired);
        retired.clear();
    }

    QList<QSqlQuery *> takeIdle()
    {
        QList<QSqlQuery *> idle;
        for (auto it = prepared.begin(); it != prepared.end();) {
            // Still holding rows: a caller further up this thread reads them.
            if (it.value()->isActive()) {
                ++it;
                continue;
            }
            idle.append(it.value());
            it = prepared.erase(it);
        }
        return idle;
    }

    void deleteQuietly(const QList<QSqlQuery *> &queries)
    {
        if (queries.isEmpty())
            return;
        const PGconn *connection = connectionOf(driver);
        const int session = connection ? PQbackendPID(connection) : 0;
        handlerBehindFilter();
        freeWarningsLeft = (session != 0 && session == warnedDuring) ? 0 : 1;
        qDeleteAll(queries);
        if (freeWarningsLeft == 0)
            warnedDuring = session;
        freeWarningsLeft = -1;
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
    if (states().hasLocalData())
        states().localData()->setAsideIdle();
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
    s->deleteRetired();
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
    if (QSqlQuery *query = s->prepared.take(sql))
        s->retired.append(query);
}

// Server codes of a session that ended: the connection failed (class 08),
// or the server ended it (shut down, crashed, not yet accepting again).
bool isEndedSessionCode(const QString &code)
{
    return code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P0"));
}

// For a statement whose session is gone. Outside a transaction the
// connection is opened again at once, so that the user can try again
// straight away, as after a save that met the old session, and is told so
// once. A transaction's next statements must not run in a new session, and
// a connection that could not be opened (the server cannot be reached)
// says why.
QString lostConnectionText(const QSqlDriver *driver, const QString &statementError)
{
    QSqlDatabase db = ThreadConnection::existing();
    const bool wasOpen = driver && !driver->isOpenError();
    if (!wasOpen || SqlTransaction::inProgress() || driver != db.driver())
        return notConnectedText(driver, statementError);
    // The server's farewell can arrive before the connection is seen to
    // close: it would otherwise look open until the next statement fails.
    if (db.isOpen())
        db.close();
    if (!ThreadConnection::reconnect())
        return notConnectedText(driver, statementError);
    return QCoreApplication::translate("ThreadConnection",
                                       "The connection to the database was interrupted and has been restored. "
                                       "Please try again.");
}

}

bool ThreadConnection::isReused(const QString &sql)
{
    if (!states().hasLocalData())
        return false;
    const ThreadState *s = states().localData();
    const QSqlDatabase db = existing();
    return db.isOpen() && s->driver && s->driver == db.driver() && s->prepared.contains(sql);
}

void ThreadConnection::forgetPreparedQueries()
{
    if (states().hasLocalData())
        states().localData()->dropIdle();
}

QString ThreadConnection::errorText(const QSqlQuery &query)
{
    const QString own = query.lastError().text();
    const QString code = query.lastError().nativeErrorCode();
    // Met inside a transaction, which the server then aborted: only the next
    // attempt, on statements prepared afresh, can succeed.
    if (code == kUnknownStatement)
        return QCoreApplication::translate("ThreadConnection",
                                           "The connection to the database was interrupted and has been restored; "
                                           "nothing was stored. Please try again.");
    // Qt refuses a statement on a closed connection without an error, or
    // with one that only says it could not send it. The session may also
    // have ended with the server's own words (a restart), and the
    // connection be open again since.
    const QSqlDriver *driver = query.driver();
    if (!driver || !driver->isOpen() || isEndedSessionCode(code))
        return lostConnectionText(driver, own);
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
            const bool connectionLost = code.isEmpty() || code.startsWith(QLatin1String("08"))
                || code.startsWith(QLatin1String("57")) || !query->driver()->isOpen();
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
            state()->setAsideIdle();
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
