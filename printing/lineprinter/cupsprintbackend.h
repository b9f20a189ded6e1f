#ifndef CUPSPRINTBACKEND_H
#define CUPSPRINTBACKEND_H

#include "rawprintbackend.h"

// Raw jobs through CUPS: each document is one job on the named queue, sent
// as "application/vnd.cups-raw" so that no filter touches the bytes. The
// server is the one libcups is configured for (CUPS_SERVER, client.conf).
//
// Every exchange with the server runs on a thread of its own and ends within
// a few seconds, answered or not, while the screens stay responsive. A
// document's bytes go to the server in one exchange when it is finished;
// then the queue is asked whether it prints: a document that a stopped or
// paused queue keeps back is withdrawn and reported as not printed once the
// server confirms that the printer never received any of it, so that
// printing it again gives one copy. A hand-over whose answer is lost is
// asked about first: a job that holds its document prints, and is reported
// so. Where the server's answers are lost or late, or it does not confirm a
// withdrawal in time, whether the document printed is not known, and the
// outcome says so.
class CupsPrintBackend : public RawPrintBackend
{
public:
    // How long the program waits on the print server, in milliseconds: for
    // one exchange, and for a queue to get a document to its printer before
    // the document is withdrawn.
    struct Bounds
    {
        int exchangeMs;
        int deliveryWaitMs;
    };

    // The program's own bounds.
    static Bounds programBounds();

    // Bounds other than the program's are for a print server on a machine
    // too busy to meet them, as the tests' is.
    explicit CupsPrintBackend(Bounds bounds = programBounds());

    std::unique_ptr<RawPrintJob> open(const QString &printerName, const QString &documentName, const QString &dataType,
                                      QString *error) override;
    QStringList printerNames(QString *error) override;

    // Whether the text can be a CUPS queue name: the printer name reaches
    // the server inside a URI path, so anything that would change the path
    // (a slash, a question mark, blanks ...) is refused before it is sent.
    static bool isQueueName(const QString &name);

    // The program's bounds, in seconds.
    static int callBoundSeconds();
    static int deliveryWaitSeconds();

private:
    Bounds m_bounds;
};

#endif
