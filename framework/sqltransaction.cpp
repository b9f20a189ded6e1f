#include "sqltransaction.h"

#include "lostcommit.h"
#include "threadconnection.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>

#include <vector>

namespace {
thread_local int depth = 0;
thread_local bool rollbackOnly = false;

using EndStep = std::function<void(SqlTransaction::Ending)>;

// The outermost transaction open on the thread.
struct OutermostTransaction
{
    quint64 number = 0;
    LostCommit::Identity identity;
    QList<EndStep> steps;
    QString refusal;
};
thread_local OutermostTransaction outermost;
thread_local quint64 transactionsBegun = 0;

// A transaction whose commit's answer was lost, and which the server could
// not yet say anything about.
struct UnknownCommit
{
    LostCommit::Identity identity;
    QList<EndStep> steps;
};
thread_local QList<UnknownCommit> unknownCommits;

QString rolledBackText()
{
    return QCoreApplication::translate("SqlTransaction", "The transaction was rolled back.");
}

PGconn *serverConnection()
{
    const QSqlDatabase db = ThreadConnection::database();
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

// The statement with each :name of binds written as $n, n its place there;
// worked out once per statement and names, as every document sends the same.
QByteArray positionalStatement(const QString &sql, const QList<QPair<QString, QVariant>> &binds)
{
    QString key = sql;
    for (const auto &bind : binds)
        key += QLatin1Char('\n') + bind.first;
    thread_local QHash<QString, QByteArray> converted;
    const auto known = converted.constFind(key);
    if (known != converted.cend())
        return known.value();
    QString text = sql;
    for (int i = 0; i < binds.size(); ++i) {
        // Neither a cast (::) nor the start of a longer name.
        const QRegularExpression name(QStringLiteral("(?<![:\\w])") + QRegularExpression::escape(binds.at(i).first)
                                      + QStringLiteral("(?!\\w)"));
        text.replace(name, QLatin1Char('$') + QString::number(i + 1));
    }
    return converted.insert(key, text.toUtf8()).value();
}

QByteArray serverText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? "t" : "f";
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs).toUtf8();
    default:
        return value.toString().toUtf8();
    }
}

QString resultError(const PGresult *result, PGconn *connection)
{
    const char *text = result ? PQresultErrorMessage(result) : nullptr;
    return QString::fromUtf8(text && *text ? text : PQerrorMessage(connection)).trimmed();
}

// The statements this thread's server session holds prepared, by text. A
// session keeps them until it ends, so the server plans a document's last
// statement once, not with every save; the server's process id tells a new
// session on a reused connection.
class PreparedStatements
{
public:
    // The statement's name; *known is false when it must be prepared first.
    QByteArray name(PGconn *connection, const QByteArray &statement, bool *known)
    {
        const int serverProcess = PQbackendPID(connection);
        if (connection != m_connection || serverProcess != m_serverProcess) {
            m_connection = connection;
            m_serverProcess = serverProcess;
            m_names.clear();
        }
        const auto found = m_names.constFind(statement);
        *known = found != m_names.cend();
        if (*known)
            return found.value();
        return m_names.insert(statement, "kovar_last_" + QByteArray::number(++m_made)).value();
    }

    // The preparing failed: the next save prepares it again.
    void forget(const QByteArray &statement) { m_names.remove(statement); }

private:
    const PGconn *m_connection = nullptr;
    int m_serverProcess = 0;
    QHash<QByteArray, QByteArray> m_names;
    int m_made = 0;
};

thread_local PreparedStatements preparedStatements;

// One query's result in pipeline mode, and the null that ends it.
PGresult *takeResult(PGconn *connection)
{
    PGresult *result = PQgetResult(connection);
    if (result && PQresultStatus(result) != PGRES_PIPELINE_SYNC) {
        if (PGresult *extra = PQgetResult(connection))
            PQclear(extra);
    }
    return result;
}

}

bool SqlTransaction::inProgress()
{
    return depth > 0;
}

quint64 SqlTransaction::currentNumber()
{
    return depth > 0 ? outermost.number : 0;
}

void SqlTransaction::whenEnded(std::function<void(Ending)> step)
{
    if (depth > 0)
        outermost.steps.append(step);
}

void SqlTransaction::refuse(const QString &text)
{
    if (depth == 0)
        return;
    rollbackOnly = true;
    if (outermost.refusal.isEmpty())
        outermost.refusal = text;
}

QString SqlTransaction::refusal()
{
    return depth > 0 ? outermost.refusal : QString();
}

SqlTransaction::~SqlTransaction()
{
    if (m_active)
        rollback();
}

namespace {

// Begins, and learns in the same round trip what identifies the transaction
// to the server should the answer to its commit be lost.
bool beginWriting(QSqlDatabase &db, LostCommit::Identity *identity, QString *error)
{
    QSqlQuery begin(db);
    if (begin.exec(QStringLiteral("begin; select pg_current_xact_id()::text, "
                                  "extract(epoch from pg_postmaster_start_time())::text"))
        && (begin.isSelect() || begin.nextResult()) && begin.next()) {
        identity->transactionId = begin.value(0).toString();
        identity->serverStart = begin.value(1).toString();
        PGconn *connection = serverConnection();
        identity->serverProcess = connection ? PQbackendPID(connection) : 0;
        return true;
    }
    *error = ThreadConnection::errorText(begin);
    begin.finish();
    // Begun, and the question failed.
    PGconn *connection = serverConnection();
    if (connection && PQtransactionStatus(connection) != PQTRANS_IDLE)
        db.rollback();
    return false;
}

}

bool SqlTransaction::begin(Use use)
{
    if (m_active)
        return true;
    if (depth == 0) {
        askAboutUnknownCommits();
        QSqlDatabase db = ThreadConnection::database();
        LostCommit::Identity identity;
        QString error;
        bool begun = false;
        if (!db.isOpen())
            error = db.lastError().text();
        else if (use == Use::Writing)
            begun = beginWriting(db, &identity, &error);
        else if (!(begun = db.transaction()))
            error = db.lastError().text();
        if (!begun) {
            m_error = error.trimmed().isEmpty()
                ? QCoreApplication::translate("SqlTransaction",
                                              "Could not begin a transaction: the database is not open.")
                : error;
            return false;
        }
        rollbackOnly = false;
        outermost = OutermostTransaction();
        outermost.number = ++transactionsBegun;
        outermost.identity = identity;
    }
    ++depth;
    m_active = true;
    return true;
}

bool SqlTransaction::commit()
{
    if (!m_active)
        return false;
    m_active = false;
    if (--depth > 0) {
        if (rollbackOnly)
            m_error = outermost.refusal.isEmpty() ? rolledBackText() : outermost.refusal;
        return !rollbackOnly;
    }
    return commitOutermost();
}

bool SqlTransaction::commitOutermost()
{
    // Never a new session: a commit sent there would commit nothing and
    // answer that it did.
    QSqlDatabase db = ThreadConnection::existing();
    if (rollbackOnly) {
        if (db.isOpen())
            db.rollback();
        m_error = outermost.refusal.isEmpty() ? rolledBackText() : outermost.refusal;
        end(Ending::RolledBack);
        return false;
    }
    if (db.isOpen() && db.commit()) {
        end(Ending::Committed);
        return true;
    }
    if (db.isOpen()) {
        // The server refused the commit: nothing was stored.
        m_error = db.lastError().text();
        db.rollback();
        end(Ending::RolledBack);
        return false;
    }
    return askAfterLostCommit() == Ending::Committed;
}

SqlTransaction::Ending SqlTransaction::askAfterLostCommit()
{
    const LostCommit::Answer answer = LostCommit::ask(outermost.identity);
    switch (answer.outcome) {
    case LostCommit::Outcome::Committed:
        end(Ending::Committed);
        return Ending::Committed;
    case LostCommit::Outcome::RolledBack:
        m_error =
            QCoreApplication::translate("SqlTransaction",
                                        "The connection to the database broke as the save was being committed, and the "
                                        "database says nothing was stored. Please try again.");
        end(Ending::RolledBack);
        return Ending::RolledBack;
    case LostCommit::Outcome::Unknown:
        break;
    }
    m_error = QCoreApplication::translate(
        "SqlTransaction",
        "The connection to the database broke as the save was being committed, and it is not "
        "known whether it was stored. Look for it in its list before you enter it again.");
    end(Ending::Unknown, answer.askAgain);
    return Ending::Unknown;
}

void SqlTransaction::end(Ending ending, bool askAgain)
{
    depth = 0;
    rollbackOnly = false;
    const OutermostTransaction ended = std::move(outermost);
    outermost = OutermostTransaction();
    for (const EndStep &step : ended.steps)
        step(ending);
    if (ending == Ending::Unknown && askAgain)
        unknownCommits.append({ended.identity, ended.steps});
}

void SqlTransaction::askAboutUnknownCommits()
{
    for (int i = 0; i < unknownCommits.size();) {
        const LostCommit::Answer answer = LostCommit::askAgain(unknownCommits.at(i).identity);
        if (answer.outcome == LostCommit::Outcome::Unknown && answer.askAgain) {
            ++i;
            continue;
        }
        const UnknownCommit learned = unknownCommits.takeAt(i);
        // One the server can never tell about stays unknown to its steps.
        if (answer.outcome == LostCommit::Outcome::Unknown)
            continue;
        const Ending ending =
            answer.outcome == LostCommit::Outcome::Committed ? Ending::LearnedCommitted : Ending::LearnedRolledBack;
        for (const EndStep &step : learned.steps)
            step(ending);
    }
}

SqlTransaction::LastStatement SqlTransaction::commitAfter(const QString &sql,
                                                          const QList<QPair<QString, QVariant>> &binds)
{
    LastStatement last;
    if (!m_active || depth != 1 || rollbackOnly)
        return last;
    PGconn *connection = serverConnection();
    // Only a connection idle inside its transaction, with no rows of an
    // earlier statement still coming, takes a pipeline.
    if (!connection || PQstatus(connection) != CONNECTION_OK || PQtransactionStatus(connection) != PQTRANS_INTRANS
        || PQpipelineStatus(connection) != PQ_PIPELINE_OFF || PQisBusy(connection))
        return last;
    const QByteArray statement = positionalStatement(sql, binds);
    std::vector<QByteArray> texts;
    std::vector<const char *> values;
    texts.reserve(binds.size());
    for (const auto &bind : binds)
        texts.push_back(bind.second.isNull() ? QByteArray() : serverText(bind.second));
    for (int i = 0; i < binds.size(); ++i)
        values.push_back(binds.at(i).second.isNull() ? nullptr : texts.at(i).constData());
    if (!PQenterPipelineMode(connection))
        return last;
    bool known = false;
    const QByteArray name = preparedStatements.name(connection, statement, &known);
    // Prepared behind the savepoint: a statement the server refuses to
    // prepare leaves the transaction as it was, like one that fails.
    const bool sent = PQsendQueryParams(connection, "savepoint kovar_last", 0, nullptr, nullptr, nullptr, nullptr, 0)
        && (known || PQsendPrepare(connection, name.constData(), statement.constData(), 0, nullptr))
        && PQsendQueryPrepared(connection, name.constData(), int(values.size()), values.data(), nullptr, nullptr, 0)
        && PQsendQueryParams(connection, "commit", 0, nullptr, nullptr, nullptr, nullptr, 0)
        && PQpipelineSync(connection);

    ExecStatusType status[3] = {PGRES_FATAL_ERROR, PGRES_FATAL_ERROR, PGRES_FATAL_ERROR};
    QString errors[3];
    QString commitTag;
    bool prepared = known;
    for (int i = 0; sent && i < 3; ++i) {
        // The preparing's result comes between the savepoint's and the
        // statement's; one that failed is prepared again, under a new name,
        // next time.
        if (i == 1 && !known) {
            PGresult *result = takeResult(connection);
            prepared = PQresultStatus(result) == PGRES_COMMAND_OK;
            if (!prepared && status[0] == PGRES_COMMAND_OK)
                errors[1] = resultError(result, connection);
            PQclear(result);
        }
        PGresult *result = takeResult(connection);
        if (!result) {
            errors[i] = resultError(nullptr, connection);
            break;
        }
        status[i] = PQresultStatus(result);
        if (status[i] == PGRES_FATAL_ERROR)
            errors[i] = resultError(result, connection);
        if (i == 1 && status[i] == PGRES_TUPLES_OK && PQntuples(result) > 0) {
            for (int column = 0; column < PQnfields(result); ++column) {
                last.row.append(PQgetisnull(result, 0, column)
                                    ? QVariant()
                                    : QVariant(QString::fromUtf8(PQgetvalue(result, 0, column))));
            }
        }
        if (i == 2)
            commitTag = QString::fromLatin1(PQcmdStatus(result));
        PQclear(result);
    }
    if (!prepared)
        preparedStatements.forget(statement);
    // The end of the round trip, then back to one statement at a time.
    for (PGresult *result = PQgetResult(connection); result; result = PQgetResult(connection)) {
        const bool synced = PQresultStatus(result) == PGRES_PIPELINE_SYNC;
        PQclear(result);
        if (synced)
            break;
    }
    PQexitPipelineMode(connection);

    if (status[2] == PGRES_COMMAND_OK && commitTag == QLatin1String("COMMIT")) {
        last.outcome = LastStatement::Committed;
    } else if (status[0] == PGRES_COMMAND_OK && (status[1] == PGRES_FATAL_ERROR || !prepared)) {
        // Only the statement failed: what it did goes, the rest stands.
        PGresult *back = PQexec(connection, "rollback to savepoint kovar_last");
        const bool restored = PQresultStatus(back) == PGRES_COMMAND_OK;
        PQclear(back);
        last.outcome = restored ? LastStatement::Refused : LastStatement::Failed;
        last.error = errors[1];
    } else {
        last.outcome = LastStatement::Failed;
        for (const QString &error : errors) {
            if (last.error.isEmpty())
                last.error = error;
        }
        if (last.error.isEmpty())
            last.error = resultError(nullptr, connection);
    }
    if (last.outcome == LastStatement::Refused)
        return last;
    // Committed, or over: a failed commit ends the transaction on the server,
    // and one left aborted is rolled back here.
    m_active = false;
    if (last.outcome == LastStatement::Committed) {
        end(Ending::Committed);
        return last;
    }
    if (PQstatus(connection) != CONNECTION_OK) {
        // The connection broke: whether the commit came through only the
        // server can say.
        switch (askAfterLostCommit()) {
        case Ending::Committed:
            last.outcome = LastStatement::Committed;
            break;
        case Ending::Unknown:
            last.outcome = LastStatement::Unknown;
            last.error = m_error;
            break;
        default:
            last.error = m_error;
            break;
        }
        return last;
    }
    if (PQtransactionStatus(connection) != PQTRANS_IDLE)
        PQclear(PQexec(connection, "rollback"));
    end(Ending::RolledBack);
    return last;
}

void SqlTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    if (--depth > 0) {
        rollbackOnly = true;
        return;
    }
    QSqlDatabase db = ThreadConnection::existing();
    if (db.isOpen())
        db.rollback();
    end(Ending::RolledBack);
}
