#ifndef SILENTPRINTSERVER_H
#define SILENTPRINTSERVER_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A print server that answers nothing: it accepts connections and never
// reads a request nor answers one, as a hung CUPS server looks to the
// program, or nothing listens on its port at all, as when no print server
// runs. While it lives, CUPS_SERVER names it.
class SilentPrintServer : public QObject
{
    Q_OBJECT

public:
    enum Kind { Hung, NotRunning };

    explicit SilentPrintServer(QObject *parent = nullptr);
    explicit SilentPrintServer(Kind kind, QObject *parent = nullptr);
    ~SilentPrintServer() override;

    // Whether CUPS_SERVER names it: a hung server listens, one not running
    // had its port to hand.
    bool isListening() const;
    // What CUPS_SERVER names: "127.0.0.1:<port>".
    QString name() const;
    // Connections accepted so far.
    int connections() const { return m_accepted.size(); }

private:
    QTcpServer *m_server;
    QList<QTcpSocket *> m_accepted;
    QByteArray m_previousServer;
    quint16 m_port = 0;
    bool m_hadServer = false;
};

#endif
