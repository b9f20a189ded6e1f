#include "silentprintserver.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

SilentPrintServer::SilentPrintServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // Nothing is taken from the connection beyond this byte.
            socket->setReadBufferSize(1);
            m_accepted.append(socket);
        }
    });
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_previousServer = qgetenv("CUPS_SERVER");
    if (m_server->listen(QHostAddress::LocalHost, 0))
        qputenv("CUPS_SERVER", QByteArrayLiteral("127.0.0.1:") + QByteArray::number(m_server->serverPort()));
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
    return m_server->isListening();
}
