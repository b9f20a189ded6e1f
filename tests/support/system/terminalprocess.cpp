/*
 * Drives a separate till program, and the database around it, for fault tests. TerminalProcess
 * starts the program with the current test database name ahead of its own arguments and collects
 * its standard output into whole lines. It reads the database backend process id from the line
 * starting "backend ", and can then tell when that backend waits on an ungranted lock, resume the
 * program by writing "go", kill it, or wait for its exit code. LockHolder runs statements inside
 * one open transaction on a cloned connection, so their locks last until release rolls back.
 * FaultChecks looks sessions up in pg_stat_activity and lists mismatches between invoices, their
 * lines and stock-card rows.
 */
#include "terminalprocess.h"

#include "patientwait.h"
#include "testdatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVariant>

TerminalProcess::TerminalProcess(const QString &program, const QStringList &arguments)
    : m_program(program)
    , m_arguments(arguments)
{
    // Only standard output is read here; the child's standard error goes straight to the test's
    // own.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Lines also build up whenever the event loop runs, not only when a wait calls readOutput.
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readOutput(); });
}

TerminalProcess::~TerminalProcess()
{
    // A process still running is killed and given up to 5 seconds to end.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool TerminalProcess::start(QString *error)
{
    // start must run before waitUntilBlocked, because m_backend is set only here.
    m_process.start(m_program, QStringList {TestDatabase::currentName()} + m_arguments);
    if (!m_process.waitForStarted(PatientWait::Ms)) {
        *error = QStringLiteral("the till did not start: ") + m_process.errorString();
        return false;
    }
    if (!waitForLine(QStringLiteral("backend "))) {
        *error = QStringLiteral("the till did not connect: ") + m_lines.join(QLatin1Char('|'));
        return false;
    }
    // If several lines begin with "backend ", the last one wins. mid(8) skips that prefix, and
    // text that is not a number gives 0, which makes start return false.
    for (const QString &line : qAsConst(m_lines)) {
        if (line.startsWith(QLatin1String("backend ")))
            m_backend = line.mid(8).toInt();
    }
    return m_backend > 0;
}

void TerminalProcess::readOutput()
{
    // A line split across reads waits in m_partial until its newline arrives; bytes after the last
    // newline stay there for the next call.
    m_partial += m_process.readAllStandardOutput();
    int end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(end));
        m_partial.remove(0, end + 1);
    }
}

bool TerminalProcess::waitForLine(const QString &text, int timeoutMs)
{
    // The text may sit anywhere in a line, and lines gathered before this call also count.
    return QTest::qWaitFor(
        [&] {
            readOutput();
            for (const QString &line : qAsConst(m_lines)) {
                if (line.contains(text))
                    return true;
            }
            return false;
        },
        timeoutMs);
}

void TerminalProcess::resume()
{
    m_process.write("go\n");
    // Blocks until the bytes are written, so the till has "go" before the caller moves on.
    m_process.waitForBytesWritten(PatientWait::Ms);
}

bool TerminalProcess::waitUntilBlocked(int timeoutMs)
{
    // A process that has ended stops the wait early, but the result is then false. Otherwise the
    // result turns true once pg_locks shows an ungranted lock for the till's backend; a failed
    // query counts as not blocked.
    return QTest::qWaitFor(
               [&] {
                   if (m_process.state() == QProcess::NotRunning)
                       return true;
                   QSqlQuery q(QSqlDatabase::database());
                   q.prepare(QStringLiteral("select count(*) from pg_locks where pid = ? and not granted"));
                   q.addBindValue(m_backend);
                   return q.exec() && q.next() && q.value(0).toInt() > 0;
               },
               timeoutMs)
        && m_process.state() != QProcess::NotRunning;
}

void TerminalProcess::kill()
{
    // SIGKILL on Unix: no handler, no clean-up, as a pulled plug.
    m_process.kill();
    m_process.waitForFinished(5000);
}

int TerminalProcess::finish(int timeoutMs)
{
    const bool ended = QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
    readOutput();
    // -1 on a timeout or an abnormal end, which includes a kill; otherwise the program's own exit
    // code. Output is read once more first, so lines() also holds what was written just before the
    // end.
    if (!ended || m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

QStringList TerminalProcess::lines()
{
    readOutput();
    return m_lines;
}

LockHolder::LockHolder()
    : m_name(QStringLiteral("kovar_lock_holder"))
{
}

LockHolder::~LockHolder()
{
    release();
}

bool LockHolder::hold(const QString &statement, QString *error)
{
    // The connection is opened and its transaction begun only once. Later calls add their
    // statements to the same transaction, so all the locks they take are held together.
    if (!m_open) {
        // The clone is a second session beside the test's default connection, so other sessions
        // must wait on the locks it holds.
        QSqlDatabase db = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), m_name);
        if (!db.open() || !db.transaction()) {
            *error = db.lastError().text();
            return false;
        }
        m_open = true;
    }
    QSqlQuery q(QSqlDatabase::database(m_name));
    if (!q.exec(statement)) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

void LockHolder::release()
{
    if (!m_open)
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name);
        // The rollback drops every lock the held statements took, along with anything they wrote.
        db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_open = false;
}

namespace FaultChecks {

bool sessionExists(int pid)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("select count(*) from pg_stat_activity where pid = ?"));
    q.addBindValue(pid);
    // A failed query counts as the session still existing, so waitUntilSessionEnds then runs out
    // its timeout instead of reporting an end.
    return !q.exec() || !q.next() || q.value(0).toInt() > 0;
}

bool waitUntilSessionEnds(int pid, int timeoutMs)
{
    return QTest::qWaitFor([pid] { return !sessionExists(pid); }, timeoutMs);
}

// Each union branch is one check: invoices with no lines, no dine-in row or no number, numbers
// given more than once, lines of the item whose stock-card rows are not exactly one with the
// line's quantity and the invoice's number, and stock-card rows whose line is gone.
QStringList halfWrittenSales(int stockItemId, const QString &connection)
{
    // Sales move stock as type 2; the stock-card row names the line.
    const QString sql = QStringLiteral(
        "select 'invoice ' || i.id || ' has no lines' from invoice i "
        " where not exists (select 1 from invoice_detail d where d.invoice_id = i.id) "
        "union all select 'invoice ' || i.id || ' has no dine-in row' from invoice i "
        " where not exists (select 1 from invoice_makan_ditempat m where m.invoice_id = i.id) "
        "union all select 'invoice ' || i.id || ' has no number' from invoice i where coalesce(i.no, '') = '' "
        "union all select 'number ' || no || ' given ' || count(*) || ' times' from invoice group by no "
        " having count(*) > 1 "
        "union all select 'line ' || d.id || ' of ' || i.no || ' has stock-card rows ' "
        "   || coalesce(string_agg(h.no || ' out ' || h.qty_out, ', '), 'none') from invoice_detail d "
        " join invoice i on i.id = d.invoice_id "
        " left join item_history h on h.tran_type = 2 and h.tran_id = d.id where d.item_id = %1 "
        " group by d.id, i.no, d.qty having count(h.id) <> 1 or min(h.qty_out) <> d.qty or min(h.no) <> i.no "
        "union all select 'stock-card row ' || h.id || ' of a line that is gone' from item_history h "
        " where h.tran_type = 2 and not exists (select 1 from invoice_detail d where d.id = h.tran_id)");
    // An empty connection name means the default connection.
    QSqlQuery q(connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection));
    QStringList found;
    // A failed query comes back as a single finding, so the caller does not mistake it for an
    // empty list.
    if (!q.exec(sql.arg(stockItemId)))
        return {QStringLiteral("the check failed: ") + q.lastError().text()};
    while (q.next())
        found << q.value(0).toString();
    return found;
}

}
