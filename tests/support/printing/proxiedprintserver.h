#ifndef PROXIEDPRINTSERVER_H
#define PROXIEDPRINTSERVER_H

#include "forwardingproxy.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// The test print server behind a forwarder that a test has lose or delay
// its answers: while it lives (until goDirect), CUPS_SERVER names the
// forwarder, so the program's exchanges with the print server go through
// it.
class ProxiedPrintServer
{
public:
    ProxiedPrintServer();
    ~ProxiedPrintServer();
    ProxiedPrintServer(const ProxiedPrintServer &) = delete;
    ProxiedPrintServer &operator=(const ProxiedPrintServer &) = delete;

    bool isListening() const;
    ForwardingProxy &proxy() { return *m_proxy; }
    // What CUPS_SERVER names while the forwarder is in place.
    QString name() const;
    // CUPS_SERVER names the print server itself again, for what the test
    // asks of it afterwards (its tools, the queue's jobs).
    void goDirect();

    // The start of every request that withdraws a job (IPP Cancel-Job: the
    // version, then the operation), to cut the connection at.
    static QList<QByteArray> withdrawalRequests();

private:
    QByteArray m_server;
    std::unique_ptr<ForwardingProxy> m_proxy;
};

#endif
