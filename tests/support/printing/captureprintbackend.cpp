/*
 * Records every raw print job in the backend's own list instead of sending it to a spooler. open
 * appends a Job record and hands out a CapturedJob that holds the backend and that record's index,
 * so every write, finish and withdrawal lands in the list that jobs() returns. The write counter
 * and the failure settings belong to the backend and are shared by all its jobs, so write numbers
 * run on across documents.
 */
#include "captureprintbackend.h"

class CapturedJob : public RawPrintJob
{
public:
    CapturedJob(CapturePrintBackend *backend, int index)
        : m_backend(backend)
        , m_index(index)
    {
    }

    ~CapturedJob() override
    {
        // A job destroyed before a successful finish counts as withdrawn; after a failed finish
        // the flag is already set.
        if (!job().finished)
            job().withdrawn = true;
    }

    bool write(const QByteArray &bytes, QString *error) override
    {
        // The counter is the backend's, so numbers run across jobs: with failWrites({2}), the
        // second write of the backend fails even when it is a second document's first write.
        const int number = ++m_backend->m_writeCount;
        // A failed write still counts in writes, though its bytes are dropped.
        ++job().writes;
        if (m_backend->m_failingWrites.contains(number)) {
            *error = m_backend->m_writeError;
            return false;
        }
        job().data.append(bytes);
        return true;
    }

    Outcome finish(QString *error) override
    {
        if (!m_backend->m_finishError.isEmpty()) {
            *error = m_backend->m_finishError;
            job().withdrawn = true;
            // The job is marked withdrawn either way; only the outcome reported depends on
            // m_finishOutcomeKnown.
            return m_backend->m_finishOutcomeKnown ? NotPrinted : OutcomeNotKnown;
        }
        job().finished = true;
        return Printed;
    }

private:
    // The record is looked up by index on each use, because appending to m_jobs may move its
    // elements and leave a held reference dangling.
    CapturePrintBackend::Job &job() { return m_backend->m_jobs[m_index]; }

    CapturePrintBackend *m_backend;
    int m_index;
};

CapturePrintBackend::CapturePrintBackend()
{
    RawPrintBackend::setCurrent(this);
}

CapturePrintBackend::~CapturePrintBackend()
{
    RawPrintBackend::setCurrent(nullptr);
}

void CapturePrintBackend::failWrites(const QSet<int> &numbers, const QString &error)
{
    m_failingWrites = numbers;
    m_writeError = error;
}

std::unique_ptr<RawPrintJob> CapturePrintBackend::open(const QString &printerName, const QString &documentName,
                                                       const QString &dataType, QString *error)
{
    // Only names given to addPrinter open; any other name fails and leaves no record.
    if (!m_printers.contains(printerName)) {
        *error = QStringLiteral("No printer has this name.");
        return nullptr;
    }
    Job job;
    job.printer = printerName;
    job.documentName = documentName;
    job.dataType = dataType;
    m_jobs.append(job);
    // The index of the record just appended; records are never removed here, so it stays valid for
    // the job's life.
    return std::make_unique<CapturedJob>(this, m_jobs.size() - 1);
}

QStringList CapturePrintBackend::printerNames(QString *error)
{
    // Listing never fails, so the error is left untouched; the set has no order, hence the sort.
    Q_UNUSED(error)
    QStringList names(m_printers.cbegin(), m_printers.cend());
    names.sort();
    return names;
}
