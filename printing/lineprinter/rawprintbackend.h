#ifndef RAWPRINTBACKEND_H
#define RAWPRINTBACKEND_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// One raw document on a printer: the bytes go to the printer untouched.
// Destroying a job that was not finished withdraws it, so a report that
// stops half way leaves nothing half printed in the queue.
class RawPrintJob
{
public:
    virtual ~RawPrintJob() = default;

    // What became of a document handed to the printer.
    enum Outcome {
        Printed,
        // The print system confirms that the printer never received it.
        NotPrinted,
        // The print system's answers were lost or late, or it did not
        // confirm the withdrawal: the printer may have received it or not.
        OutcomeNotKnown
    };

    // Every byte, zero bytes included. On failure *error holds why, worded
    // for the user: what the print system answered, or that it could not be
    // reached or did not answer (empty when nothing is known).
    virtual bool write(const QByteArray &bytes, QString *error) = 0;
    // Hands the document to the printer. A document that received no byte
    // is withdrawn instead, which counts as printed: there was nothing to
    // print. A document the printer will not print (its queue keeps it back)
    // is withdrawn; unless printed, *error holds why.
    virtual Outcome finish(QString *error) = 0;
};

// The print system that raw documents go through. The program uses the
// system's spooler (CUPS); tests put a backend of their own in its place.
class RawPrintBackend
{
public:
    virtual ~RawPrintBackend() = default;

    // Opens a document on the printer; null, with the reason in *error, when
    // the printer does not exist or refuses the document.
    virtual std::unique_ptr<RawPrintJob> open(const QString &printerName, const QString &documentName,
                                              const QString &dataType, QString *error) = 0;
    // The printers that can be named, for the printer forms; empty, with the
    // reason in *error, when the print system cannot tell.
    virtual QStringList printerNames(QString *error) = 0;

    // The backend in use: the one set last, else the system's spooler.
    static RawPrintBackend *current();
    // Puts a backend in place of the spooler; null restores the spooler.
    // The caller keeps ownership.
    static void setCurrent(RawPrintBackend *backend);
};

#endif
