/*
 * Stands in for a print server that never answers: it listens on a free local port, points
 * CUPS_SERVER there and keeps each accepted socket without reading from it. The NotRunning kind
 * closes the listener at once, which leaves CUPS_SERVER naming a port that refuses connections.
 * The destructor puts CUPS_SERVER back as it found it.
 */
#include "silentprintserver.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

SilentPrintServer::SilentPrintServer(QObject *parent)
    : SilentPrintServer(Hung, parent)
{
}

SilentPrintServer::SilentPrintServer(Kind kind, QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // Nothing is taken from the connection beyond this byte.
            socket->setReadBufferSize(1);
            // Each socket stays open as a child of the listener; the list only serves to count
            // connections.
            m_accepted.append(socket);
        }
    });
    // The destructor needs both facts, so that an unset variable is unset again rather than left
    // empty.
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_previousServer = qgetenv("CUPS_SERVER");
    // If listen fails, m_port stays 0, CUPS_SERVER is left alone and isListening reports false.
    if (m_server->listen(QHostAddress::LocalHost, 0)) {
        m_port = m_server->serverPort();
        qputenv("CUPS_SERVER", name().toLatin1());
    }
    // A port the system just handed out and took back: nothing listens there.
    if (kind == NotRunning)
        m_server->close();
}

SilentPrintServer::~SilentPrintServer()
{
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_previousServer);
    else
        qunsetenv("CUPS_SERVER");
}

bool SilentPrintServer::isListening() const
{
    // The port comes from a listen that succeeded, so this stays true for NotRunning even after
    // the close.
    return m_port != 0;
}

QString SilentPrintServer::name() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}
