#ifndef RAWSOCKETPRINTER_H
#define RAWSOCKETPRINTER_H

#include "patientwait.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A network receipt printer on the test print server: a raw CUPS queue
// whose device is socket://127.0.0.1:<port>, and a listener on that port
// that keeps what each connection sent, as a printer on port 9100 receives
// it. The queue is removed again when the object goes.
class RawSocketPrinter : public QObject
{
    Q_OBJECT

public:
    explicit RawSocketPrinter(const QString &queueName, QObject *parent = nullptr);
    ~RawSocketPrinter() override;

    // Whether CUPS_SERVER names the test print server (scripts/test.sh
    // starts one); the machine's own server is never used.
    static bool testServerSet(QString *why);

    // Starts listening and adds the queue; false with the reason.
    bool install(QString *error);
    QString queueName() const { return m_queueName; }

    // The bytes of the next job that reached the printer (a connection that
    // ended); false when none did within the time.
    bool waitForJob(QByteArray *bytes, int timeoutMs = PatientWait::Ms);
    // Jobs received and not yet taken, connections still open included.
    int pendingConnections() const;
    // The queue's jobs that are not completed, as the server lists them.
    QStringList queuedJobs(QString *error) const;

    // The printer goes off the network: its port refuses connections until
    // it is plugged in again (on the same port, as the queue names it).
    void unplug();
    bool plugIn(QString *error);
    // A printer that prints slowly: each job waits this long before the
    // printer takes it, as a busy receipt printer keeps the next one waiting.
    void setTakeDelay(int ms) { m_takeDelayMs = ms; }

    // Runs one of the print server's tools (cupsdisable, cupsreject, lpadmin
    // ...) with the arguments; false with the reason.
    static bool run(const QString &program, const QStringList &arguments, QString *error);

signals:
    // A connection ended: its bytes can be taken with waitForJob at once.
    void jobReceived();

private:
    void take(QTcpSocket *socket);

    QString m_queueName;
    QTcpServer *m_server;
    bool m_installed = false;
    quint16 m_port = 0;
    QList<QByteArray> m_received;
    int m_open = 0;
    int m_takeDelayMs = 0;
};

#endif
