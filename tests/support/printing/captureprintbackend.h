#ifndef CAPTUREPRINTBACKEND_H
#define CAPTUREPRINTBACKEND_H

#include "rawprintbackend.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

// Takes the place of the spooler while it lives and records every raw
// document: printer, document name, data type and the bytes received.
// Printers exist only once added; writes and ends of documents can be made
// to fail, as a printer that goes away would.
class CapturePrintBackend : public RawPrintBackend
{
public:
    struct Job
    {
        QString printer;
        QString documentName;
        QString dataType;
        QByteArray data;
        int writes = 0;
        bool finished = false;
        // Destroyed or failed before it was handed over.
        bool withdrawn = false;
    };

    CapturePrintBackend();
    ~CapturePrintBackend() override;
    CapturePrintBackend(const CapturePrintBackend &) = delete;
    CapturePrintBackend &operator=(const CapturePrintBackend &) = delete;

    void addPrinter(const QString &name) { m_printers.insert(name); }
    // The writes of these numbers (1 for the first write of this backend)
    // fail with the text; their bytes are not received.
    void failWrites(const QSet<int> &numbers, const QString &error);
    // Every end of a document fails with the text; with outcomeKnown false
    // the print system does not know whether the printer received it.
    void failFinish(const QString &error, bool outcomeKnown = true)
    {
        m_finishError = error;
        m_finishOutcomeKnown = outcomeKnown;
    }

    const QList<Job> &jobs() const { return m_jobs; }

    std::unique_ptr<RawPrintJob> open(const QString &printerName, const QString &documentName, const QString &dataType,
                                      QString *error) override;
    // The printers added, in alphabetical order.
    QStringList printerNames(QString *error) override;

private:
    friend class CapturedJob;

    QSet<QString> m_printers;
    QSet<int> m_failingWrites;
    QString m_writeError;
    QString m_finishError;
    bool m_finishOutcomeKnown = true;
    int m_writeCount = 0;
    QList<Job> m_jobs;
};

#endif
