#ifndef TERMINALPROCESS_H
#define TERMINALPROCESS_H

#include "patientwait.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// A till of the fault tests as a process of its own (tests/system/terminal):
// started on the test's database, it bills one order while the test watches
// its server session, and may be killed as a crashed terminal is.
class TerminalProcess
{
public:
    // The till program, the test's database, and its arguments after the
    // database (action, order id, options).
    TerminalProcess(const QString &program, const QStringList &arguments);
    ~TerminalProcess();

    // Started and connected; false with the reason.
    bool start(QString *error);
    // Its server session's process id.
    int backendPid() const { return m_backend; }

    // Waits until the till wrote a line holding the text.
    bool waitForLine(const QString &text, int timeoutMs = PatientWait::Ms);
    // Lets a till that paused go on.
    void resume();
    // Waits until the till's session waits for a lock; false when it did
    // not within the time (or ended first).
    bool waitUntilBlocked(int timeoutMs = PatientWait::Ms);
    // kill -9.
    void kill();
    // Waits for the end; its exit code, -1 when it crashed or did not end.
    int finish(int timeoutMs = PatientWait::Ms);
    // Every line it wrote.
    QStringList lines();

private:
    void readOutput();

    QString m_program;
    QStringList m_arguments;
    QProcess m_process;
    QStringList m_lines;
    QByteArray m_partial;
    int m_backend = -1;
};

// A second session that holds a lock in an open transaction, as another
// terminal in the middle of its own save does.
class LockHolder
{
public:
    LockHolder();
    ~LockHolder();
    // Runs the statement (a row or table lock) in the open transaction.
    bool hold(const QString &statement, QString *error);
    void release();

private:
    QString m_name;
    bool m_open = false;
};

namespace FaultChecks {

// Whether a server session of the process id still exists.
bool sessionExists(int pid);
// Waits until the session is gone (a killed client's session ends when
// the server notices).
bool waitUntilSessionEnds(int pid, int timeoutMs = PatientWait::Ms);

// Every half-written sale of the database, each as one line: an invoice
// without lines or without its dine-in row, a line of the stock item
// without its stock-card row (or one with another quantity or number), a
// stock-card row of a sale whose line is gone, an invoice without a number,
// a number given twice.
// Read on the named connection, the default one where none is named.
QStringList halfWrittenSales(int stockItemId, const QString &connection = QString());

}

#endif
