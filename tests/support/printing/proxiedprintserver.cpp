/*
 * Puts a forwarding proxy in front of the print server that CUPS_SERVER names, and points
 * CUPS_SERVER at the proxy until goDirect or the destructor writes the original value back.
 */
#include "proxiedprintserver.h"

#include <QtGlobal>

ProxiedPrintServer::ProxiedPrintServer()
    : m_server(qgetenv("CUPS_SERVER"))
{
    const int colon = m_server.lastIndexOf(':');
    m_proxy =
        std::make_unique<ForwardingProxy>(QString::fromLatin1(m_server.left(colon)), m_server.mid(colon + 1).toInt());
    // CUPS_SERVER changes only when the proxy listens; otherwise the program keeps talking to the
    // server directly.
    if (m_proxy->isListening())
        qputenv("CUPS_SERVER", name().toLatin1());
}

ProxiedPrintServer::~ProxiedPrintServer()
{
    goDirect();
}

bool ProxiedPrintServer::isListening() const
{
    return m_proxy->isListening();
}

QString ProxiedPrintServer::name() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_proxy->port());
}

void ProxiedPrintServer::goDirect()
{
    qputenv("CUPS_SERVER", m_server);
}

QList<QByteArray> ProxiedPrintServer::withdrawalRequests()
{
    // IPP 2.0 and 1.1 requests, operation 0x0008.
    return {QByteArray("\x02\x00\x00\x08", 4), QByteArray("\x01\x01\x00\x08", 4)};
}
