#ifndef SILENTPRINTSERVER_H
#define SILENTPRINTSERVER_H

#include <QByteArray>
#include <QList>
#include <QObject>

class QTcpServer;
class QTcpSocket;

// A print server that accepts connections and never reads a request nor
// answers one, as a hung CUPS server looks to the program. While it lives,
// CUPS_SERVER names it.
class SilentPrintServer : public QObject
{
    Q_OBJECT

public:
    explicit SilentPrintServer(QObject *parent = nullptr);
    ~SilentPrintServer() override;

    bool isListening() const;
    // Connections accepted so far.
    int connections() const { return m_accepted.size(); }

private:
    QTcpServer *m_server;
    QList<QTcpSocket *> m_accepted;
    QByteArray m_previousServer;
    bool m_hadServer = false;
};

#endif
