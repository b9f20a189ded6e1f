#include "cupsprintbackend.h"

#include <QCoreApplication>

#include <cups/cups.h>

namespace {

QString lastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// One job on its own connection to the server, so that no state of one job
// (a document left open by a failure) reaches the next.
class CupsPrintJob : public RawPrintJob
{
public:
    CupsPrintJob(http_t *http, const QByteArray &queue, const QByteArray &documentName, const char *format, int jobId)
        : m_http(http)
        , m_queue(queue)
        , m_documentName(documentName)
        , m_format(format)
        , m_jobId(jobId)
    {
    }

    ~CupsPrintJob() override
    {
        if (!m_done)
            withdraw();
        httpClose(m_http);
    }

    bool write(const QByteArray &bytes, QString *error) override
    {
        if (m_done || m_failed) {
            *error = QCoreApplication::translate("CupsPrintBackend", "The print job was already ended.");
            return false;
        }
        // An empty write would end the document's chunked body early.
        if (bytes.isEmpty())
            return true;
        if (!m_started && !startDocument(error))
            return false;
        if (cupsWriteRequestData(m_http, bytes.constData(), static_cast<size_t>(bytes.size()))
            != HTTP_STATUS_CONTINUE) {
            m_failed = true;
            *error = lastCupsError();
            return false;
        }
        return true;
    }

    bool finish(QString *error) override
    {
        if (m_done)
            return true;
        if (!m_started) {
            // CUPS refuses an empty document and would keep the job waiting.
            withdraw();
            return !m_failed;
        }
        if (m_failed || cupsFinishDocument(m_http, m_queue.constData()) != IPP_STATUS_OK) {
            *error = m_failed ? QCoreApplication::translate("CupsPrintBackend", "The print job could not be sent.")
                              : lastCupsError();
            withdraw();
            return false;
        }
        m_done = true;
        return true;
    }

private:
    bool startDocument(QString *error)
    {
        m_started = true;
        if (cupsStartDocument(m_http, m_queue.constData(), m_jobId, m_documentName.constData(), m_format, 1)
            != HTTP_STATUS_CONTINUE) {
            m_failed = true;
            *error = lastCupsError();
            return false;
        }
        return true;
    }

    void withdraw()
    {
        m_done = true;
        cupsCancelJob2(m_http, m_queue.constData(), m_jobId, 0);
    }

    http_t *m_http;
    QByteArray m_queue;
    QByteArray m_documentName;
    const char *m_format;
    int m_jobId;
    bool m_started = false;
    bool m_failed = false;
    bool m_done = false;
};

}

bool CupsPrintBackend::isQueueName(const QString &name)
{
    // The characters lpadmin refuses in a queue name.
    if (name.isEmpty() || name.size() > 127)
        return false;
    for (const QChar c : name) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c == QLatin1Char('?') || c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('#'))
            return false;
    }
    return true;
}

std::unique_ptr<RawPrintJob> CupsPrintBackend::open(const QString &printerName, const QString &documentName,
                                                    const QString &dataType, QString *error)
{
    if (!isQueueName(printerName)) {
        *error = QCoreApplication::translate("CupsPrintBackend", "No printer has this name.");
        return nullptr;
    }
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    if (!http) {
        *error = lastCupsError();
        return nullptr;
    }
    const QByteArray queue = printerName.toUtf8();
    const QByteArray title = documentName.toUtf8();
    const int jobId = cupsCreateJob(http, queue.constData(), title.constData(), 0, nullptr);
    if (jobId == 0) {
        *error = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
            ? QCoreApplication::translate("CupsPrintBackend", "No printer has this name.")
            : lastCupsError();
        httpClose(http);
        return nullptr;
    }
    // The spooler's "RAW" data type is CUPS's raw format: no filter runs.
    const char *format = dataType == QLatin1String("RAW") ? CUPS_FORMAT_RAW : CUPS_FORMAT_AUTO;
    return std::make_unique<CupsPrintJob>(http, queue, title, format, jobId);
}
