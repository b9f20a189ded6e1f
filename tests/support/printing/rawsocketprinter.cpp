/*
 * Pairs a local TCP listener with a raw CUPS queue whose device points at it, so that jobs sent to
 * the queue arrive as connections whose bytes are kept. Each accepted socket goes through take,
 * which gathers its data until the socket disconnects and then appends the bytes to m_received.
 * waitForJob takes jobs from there in arrival order. install must succeed before the queue exists;
 * unplug and plugIn close and reopen the listener on the port install chose, and the destructor
 * deletes the queue only if install added it.
 */
#include "rawsocketprinter.h"

#include "patientwait.h"

#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

RawSocketPrinter::RawSocketPrinter(const QString &queueName, QObject *parent)
    : QObject(parent)
    , m_queueName(queueName)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // With no delay set, each connection is taken at once.
            if (m_takeDelayMs <= 0) {
                take(socket);
                continue;
            }
            // A slow printer: a full buffer keeps the socket from reading on
            // to the end of the job, which would end the connection.
            socket->setReadBufferSize(1);
            // The socket is the timer's context, so the callback is dropped if the socket is
            // destroyed first; after the delay the read limit is lifted and the rest of the job
            // flows in.
            QTimer::singleShot(m_takeDelayMs, socket, [this, socket] {
                take(socket);
                socket->setReadBufferSize(0);
            });
        }
    });
}

void RawSocketPrinter::take(QTcpSocket *socket)
{
    // A taken connection counts as open until it disconnects, so pendingConnections includes jobs
    // still arriving.
    ++m_open;
    // Both handlers share this heap buffer, and the disconnect handler frees it.
    auto *data = new QByteArray;
    connect(socket, &QTcpSocket::readyRead, socket, [socket, data] { data->append(socket->readAll()); });
    // End of stream is the end of the job; closing our side lets the sender
    // finish.
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, data] {
        // Bytes still unread at disconnect are collected before the job is stored.
        data->append(socket->readAll());
        m_received.append(*data);
        delete data;
        --m_open;
        socket->deleteLater();
        // The signal is emitted after the job is in m_received, so a slot can take it at once.
        emit jobReceived();
    });
    // Data that came before the connection was taken.
    if (socket->bytesAvailable() > 0)
        data->append(socket->readAll());
}

RawSocketPrinter::~RawSocketPrinter()
{
    // Only a queue this object added is removed; a failed removal is ignored.
    if (m_installed) {
        QString error;
        run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), m_queueName}, &error);
    }
}

bool RawSocketPrinter::testServerSet(QString *why)
{
    const QString server = QProcessEnvironment::systemEnvironment().value(QStringLiteral("CUPS_SERVER"));
    if (server.startsWith(QLatin1String("127.0.0.1:")))
        return true;
    *why = QStringLiteral("CUPS_SERVER does not name a test print server on 127.0.0.1 (run scripts/test.sh)");
    return false;
}

bool RawSocketPrinter::install(QString *error)
{
    if (!testServerSet(error))
        return false;
    // Port 0 lets the system pick a free port; it is kept for plugIn and named in the device URI.
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        *error = m_server->errorString();
        return false;
    }
    m_port = m_server->serverPort();
    const QString device = QStringLiteral("socket://127.0.0.1:%1").arg(m_port);
    m_installed = run(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), m_queueName, QStringLiteral("-v"), device, QStringLiteral("-E")}, error);
    return m_installed;
}

void RawSocketPrinter::unplug()
{
    // Closing the listener refuses new connections; connections already accepted stay open.
    m_server->close();
}

bool RawSocketPrinter::plugIn(QString *error)
{
    if (m_server->isListening())
        return true;
    // The listener reopens on the port the queue names, and fails if something else took that port
    // in the meantime.
    if (m_server->listen(QHostAddress::LocalHost, m_port))
        return true;
    *error = m_server->errorString();
    return false;
}

bool RawSocketPrinter::run(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess tool;
    tool.start(program, arguments);
    // A timeout, a crash and a nonzero exit all count as failure, and the reason includes the
    // tool's error output.
    if (!tool.waitForFinished(PatientWait::Ms) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") + tool.errorString() + QLatin1Char(' ')
            + QString::fromLocal8Bit(tool.readAllStandardError());
        return false;
    }
    return true;
}

bool RawSocketPrinter::waitForJob(QByteArray *bytes, int timeoutMs)
{
    // qWaitFor processes events while it waits, which lets socket signals deliver jobs; the oldest
    // job is taken first.
    if (!QTest::qWaitFor([this] { return !m_received.isEmpty(); }, timeoutMs))
        return false;
    *bytes = m_received.takeFirst();
    return true;
}

int RawSocketPrinter::pendingConnections() const
{
    // The count covers jobs waiting to be taken as well as connections that have not ended yet.
    return m_received.size() + m_open;
}

QStringList RawSocketPrinter::queuedJobs(QString *error) const
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), m_queueName});
    if (!lpstat.waitForFinished(PatientWait::Ms) || lpstat.exitCode() != 0) {
        *error = QString::fromLocal8Bit(lpstat.readAllStandardError());
        return {};
    }
    // lpstat -o prints one line per job; empty lines are dropped, so a queue with no jobs gives an
    // empty list.
    return QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
