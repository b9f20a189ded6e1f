#include "cupsprintbackend.h"

#include "boundedcall.h"
#include "printservername.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>

#include <cups/cups.h>

#include <atomic>
#include <memory>

namespace {

constexpr int CallBoundMs = 5000;
// The thread gets a moment more than its connection, so that an exchange that
// ran into the bound still reports what it saw.
constexpr int ThreadGraceMs = 1000;
// How long a document the queue took may take to reach the printer: a
// receipt printer on the network has a slip within milliseconds.
constexpr int DeliveryWaitMs = 3000;
using Bounds = CupsPrintBackend::Bounds;
// What the exchange keeps back of its bound to withdraw a document.
constexpr int CancelRoomMs = 1000;

// What one exchange with the server left. Read on the worker thread; the
// caller's thread turns it into text.
struct Exchange
{
    // Why a document the server took is withdrawn; Unanswered: the server
    // stopped answering about it.
    enum Kept { NotKept, QueueStopped, DocumentHeld, NotDelivered, Unanswered };

    bool ok = false;
    bool timedOut = false;
    int status = IPP_STATUS_OK;
    QString serverText;
    // Why the queue refuses or keeps back the document, in its own words.
    QString queueReason;
    Kept kept = NotKept;
    int jobId = 0;
    QStringList printerNames;
    // No connection to the server could be made.
    bool unreachable = false;
    // The document may have reached the printer or not: the server's
    // answers were lost or late, or it did not confirm the withdrawal.
    bool notKnown = false;
};

// One connection to the server, on the worker thread: connecting and every
// wait on it end when the call's time is up.
class ServerConnection
{
public:
    // A connection whose exchanges end within boundMs, all told.
    explicit ServerConnection(qint64 boundMs)
        : m_deadline(boundMs)
    {
        // cupsServer first: it sets the port that CUPS_SERVER names.
        const char *server = cupsServer();
        m_http = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, int(boundMs), nullptr);
        if (m_http)
            httpSetTimeout(m_http, 0.25, &ServerConnection::inTime, this);
    }
    ~ServerConnection()
    {
        if (m_http)
            httpClose(m_http);
    }
    ServerConnection(const ServerConnection &) = delete;
    ServerConnection &operator=(const ServerConnection &) = delete;

    http_t *http() const { return m_http; }
    bool timedOut() const { return m_deadline.hasExpired(); }
    qint64 remainingMs() const { return m_deadline.remainingTime(); }

    // Sends the request, which it consumes; the response (the caller frees
    // it) or null. The outcome stays in libcups' last error of this thread.
    ipp_t *send(ipp_t *request, const QByteArray &resource) const
    {
        return cupsDoRequest(m_http, request, resource.constData());
    }

    // Takes what libcups said about the last call.
    void noteFailure(Exchange *exchange) const
    {
        exchange->ok = false;
        exchange->timedOut = timedOut();
        exchange->status = cupsLastError();
        exchange->serverText = QString::fromUtf8(cupsLastErrorString());
        exchange->unreachable = !m_http;
    }

private:
    static int inTime(http_t *, void *connection)
    {
        return static_cast<ServerConnection *>(connection)->m_deadline.hasExpired() ? 0 : 1;
    }

    QDeadlineTimer m_deadline;
    http_t *m_http = nullptr;
};

bool succeeded()
{
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

QByteArray resourceOf(const QByteArray &queue)
{
    return QByteArrayLiteral("/printers/") + queue;
}

ipp_t *queueRequest(ipp_op_t operation, const QByteArray &queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.constData());
    ipp_t *request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

ipp_t *jobRequest(ipp_op_t operation, const QByteArray &queue, int jobId)
{
    ipp_t *request = queueRequest(operation, queue);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    return request;
}

int numberIn(ipp_t *response, const char *name)
{
    ipp_attribute_t *attribute = response ? ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr;
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

// Every value of the attribute but "none".
QStringList textsIn(ipp_t *response, const char *name)
{
    QStringList values;
    ipp_attribute_t *attribute = response ? ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr;
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i) {
        const QString value = QString::fromUtf8(ippGetString(attribute, i, nullptr));
        if (!value.isEmpty() && value != QLatin1String("none"))
            values << value;
    }
    return values;
}

// The queue's state, its message and its reasons; the caller frees it.
ipp_t *printerState(const ServerConnection &server, const QByteArray &queue)
{
    static const char *const wanted[] = {"printer-state", "printer-state-message", "printer-state-reasons"};
    ipp_t *request = queueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    return server.send(request, resourceOf(queue));
}

// What the queue says of itself: its message, else its reasons ("paused").
QString queueReason(ipp_t *state)
{
    const QString message = textsIn(state, "printer-state-message").join(QLatin1Char(' '));
    return message.isEmpty() ? textsIn(state, "printer-state-reasons").join(QStringLiteral(", ")) : message;
}

void cancelJob(const ServerConnection &server, const QByteArray &queue, int jobId)
{
    ippDelete(server.send(jobRequest(IPP_OP_CANCEL_JOB, queue, jobId), resourceOf(queue)));
}

Exchange createJob(const QByteArray &queue, const QByteArray &title, const std::atomic_bool &abandoned, int boundMs)
{
    Exchange exchange;
    const ServerConnection server(boundMs);
    if (!server.http()) {
        server.noteFailure(&exchange);
        return exchange;
    }
    ipp_t *request = queueRequest(IPP_OP_CREATE_JOB, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    ipp_t *response = server.send(request, resourceOf(queue));
    const int jobId = numberIn(response, "job-id");
    ippDelete(response);
    if (jobId <= 0 || !succeeded()) {
        server.noteFailure(&exchange);
        // The refusal itself does not say why ("paper out"); the queue does.
        if (exchange.status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
            ipp_t *state = printerState(server, queue);
            exchange.queueReason = queueReason(state);
            ippDelete(state);
        }
        return exchange;
    }
    // The caller stopped waiting: nobody will send this job its document.
    if (abandoned) {
        cancelJob(server, queue, jobId);
        return exchange;
    }
    exchange.ok = true;
    exchange.jobId = jobId;
    return exchange;
}

// The oldest unfinished job of the queue, the one it prints first, in
// *jobId (0 when there is none); false when the server did not answer.
bool firstUnfinishedJob(const ServerConnection &server, const QByteArray &queue, int *jobId)
{
    ipp_t *request = queueRequest(IPP_OP_GET_JOBS, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-id");
    ipp_t *response = server.send(request, resourceOf(queue));
    const bool answered = response && succeeded();
    *jobId = numberIn(response, "job-id");
    ippDelete(response);
    return answered;
}

// Whether the printer started to take the job: the socket backend counts
// its page once it is connected and sending. A document the printer started
// to take is never withdrawn: it prints (or half prints), and a retry after
// "not printed" would print it twice. That holds for one cancelled once it
// had started; one the server aborted did not print whole.
bool reachedPrinter(ipp_t *job)
{
    const int state = numberIn(job, "job-state");
    return state == IPP_JSTATE_COMPLETED
        || ((state == IPP_JSTATE_PROCESSING || state == IPP_JSTATE_CANCELED)
            && numberIn(job, "job-impressions-completed") > 0);
}

ipp_t *jobAttributes(const ServerConnection &server, const QByteArray &queue, int jobId)
{
    static const char *const wanted[] = {"job-state", "job-state-reasons", "job-impressions-completed",
                                         "time-at-processing"};
    ipp_t *request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, queue, jobId);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    return server.send(request, resourceOf(queue));
}

enum class Delivery { Delivered, NotDelivered, NoAnswer };

// Whether the job (as the server last described it, null when it did not
// answer) is on its way to the printer: the printer takes it, or the queue
// keeps finishing the jobs ahead of it until the exchange must end (a busy
// queue in a rush): it stays queued and comes out in its turn. A queue that
// finishes no job within the delivery wait cannot reach its printer: a
// printer off the network leaves its state "processing" and names no
// reason, only the backend's message. A question the server does not answer
// is asked again; NoAnswer when none came until the exchange's time ran out.
Delivery delivered(const ServerConnection &server, const QByteArray &queue, int jobId, ipp_t *job, int deliveryWaitMs)
{
    QDeadlineTimer wait(deliveryWaitMs);
    int first = 0;
    bool firstKnown = firstUnfinishedJob(server, queue, &first);
    bool moved = false;
    bool known = job != nullptr;
    int jobState = numberIn(job, "job-state");
    bool reached = reachedPrinter(job);
    while (!reached && (!known || jobState == IPP_JSTATE_PENDING || jobState == IPP_JSTATE_PROCESSING)) {
        if (server.timedOut())
            return Delivery::NoAnswer;
        if (wait.hasExpired())
            return Delivery::NotDelivered;
        if (server.remainingMs() < CancelRoomMs)
            return moved ? Delivery::Delivered : Delivery::NotDelivered;
        QThread::msleep(20);
        ipp_t *now = jobAttributes(server, queue, jobId);
        known = now && succeeded();
        if (known) {
            jobState = numberIn(now, "job-state");
            reached = reachedPrinter(now);
        }
        ippDelete(now);
        int firstNow = 0;
        if (!firstUnfinishedJob(server, queue, &firstNow))
            continue;
        if (firstKnown && firstNow != first) {
            moved = true;
            wait.setRemainingTime(deliveryWaitMs);
        }
        first = firstNow;
        firstKnown = true;
    }
    return reached ? Delivery::Delivered : Delivery::NotDelivered;
}

// What became of a job the program withdrew.
enum class Withdrawal { Withdrawn, Printed, NotKnown, Undecided };

bool hasEnded(ipp_t *job)
{
    const int state = numberIn(job, "job-state");
    return state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_COMPLETED;
}

// What the server's view of a job says of its withdrawal. A job is withdrawn
// only once it ended with none of its processes left and no page counted:
// the socket backend counts its page before it sends the first byte, and
// the count is final once the backend is gone. CUPS names a job
// "processing-to-stop-point" while its processes stop, and keeps the name on
// one that never started (it has none). One the server aborted after the
// printer started on it may have printed in part.
Withdrawal withdrawalOf(ipp_t *job)
{
    if (reachedPrinter(job))
        return Withdrawal::Printed;
    const bool started = numberIn(job, "time-at-processing") > 0;
    if (!hasEnded(job)
        || (started && textsIn(job, "job-state-reasons").contains(QLatin1String("processing-to-stop-point"))))
        return Withdrawal::Undecided;
    return numberIn(job, "job-impressions-completed") == 0 ? Withdrawal::Withdrawn : Withdrawal::NotKnown;
}

// Withdraws a job that is not to print and asks the server what became of
// it until its answer decides: printed when the printer took it meanwhile
// (between the last look and the withdrawal); not known when no answer
// decides within the exchange's time.
Withdrawal withdraw(const ServerConnection &server, const QByteArray &queue, int jobId)
{
    bool ended = false;
    for (;;) {
        // A cancel whose request was lost is sent again.
        if (!ended)
            cancelJob(server, queue, jobId);
        ipp_t *job = jobAttributes(server, queue, jobId);
        const bool answered = job && succeeded();
        const Withdrawal withdrawal = withdrawalOf(job);
        ended = answered && hasEnded(job);
        ippDelete(job);
        if (answered && withdrawal != Withdrawal::Undecided)
            return withdrawal;
        if (server.timedOut())
            return Withdrawal::NotKnown;
        QThread::msleep(20);
    }
}

// The exchange's document was to be withdrawn: what became of it.
void noteWithdrawal(Exchange *exchange, Withdrawal withdrawal)
{
    exchange->ok = withdrawal == Withdrawal::Printed;
    exchange->notKnown = withdrawal == Withdrawal::NotKnown;
}

enum class Taken { Yes, No, NotAnswered };

// Whether the job holds its document: the server took it, whatever became
// of its answer to the hand-over.
Taken documentTaken(const ServerConnection &server, const QByteArray &queue, int jobId)
{
    static const char *const wanted[] = {"number-of-documents"};
    ipp_t *request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, queue, jobId);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    ipp_t *job = server.send(request, resourceOf(queue));
    const Taken taken =
        !job || !succeeded() ? Taken::NotAnswered : (numberIn(job, "number-of-documents") > 0 ? Taken::Yes : Taken::No);
    ippDelete(job);
    return taken;
}

// The document is the server's: asks whether the queue prints it, and
// withdraws it when kept back or not at the printer within the delivery wait.
Exchange afterHandOver(const ServerConnection &server, const QByteArray &queue, int jobId, int deliveryWaitMs)
{
    Exchange exchange;
    ipp_t *state = printerState(server, queue);
    ipp_t *job = jobAttributes(server, queue, jobId);
    if (!succeeded()) {
        ippDelete(job);
        job = nullptr;
    }
    const int jobState = numberIn(job, "job-state");
    if (numberIn(state, "printer-state") == IPP_PSTATE_STOPPED) {
        exchange.kept = Exchange::QueueStopped;
        exchange.queueReason = queueReason(state);
    } else if (jobState == IPP_JSTATE_HELD || jobState == IPP_JSTATE_STOPPED || jobState == IPP_JSTATE_CANCELED
               || jobState == IPP_JSTATE_ABORTED) {
        exchange.kept = Exchange::DocumentHeld;
        exchange.queueReason = queueReason(state);
        if (exchange.queueReason.isEmpty())
            exchange.queueReason = textsIn(job, "job-state-reasons").join(QStringLiteral(", "));
    } else {
        // A printer off the network leaves the document waiting while the
        // server tries again: it would come out whenever the printer is
        // back, perhaps after the staff printed it again, or never.
        switch (delivered(server, queue, jobId, job, deliveryWaitMs)) {
        case Delivery::Delivered:
            break;
        case Delivery::NotDelivered:
            ippDelete(state);
            state = printerState(server, queue);
            exchange.kept = Exchange::NotDelivered;
            exchange.queueReason = queueReason(state);
            break;
        case Delivery::NoAnswer:
            server.noteFailure(&exchange);
            exchange.kept = Exchange::Unanswered;
            break;
        }
    }
    ippDelete(job);
    ippDelete(state);
    if (exchange.kept == Exchange::NotKept)
        exchange.ok = true;
    else
        noteWithdrawal(&exchange, withdraw(server, queue, jobId));
    return exchange;
}

// Ends the document's request; true only when the server's answer says it
// took the document. (libcups' cupsFinishDocument reports the status of an
// earlier answer when none came.)
bool documentAccepted(http_t *http, const QByteArray &queue)
{
    ipp_t *answer = cupsGetResponse(http, resourceOf(queue).constData());
    const bool accepted = answer && ippGetStatusCode(answer) <= IPP_STATUS_OK_CONFLICTING;
    ippDelete(answer);
    return accepted;
}

// A hand-over that failed, asked about on a new connection: the server may
// have taken the document and only its answer been lost, and the document
// then prints. One the server did not take is withdrawn; without an answer
// it is not known whether it prints.
Exchange afterFailedHandOver(const QByteArray &queue, int jobId, qint64 boundMs, int deliveryWaitMs, Exchange failed)
{
    failed.notKnown = true;
    if (boundMs <= 0)
        return failed;
    const ServerConnection again(boundMs);
    if (!again.http())
        return failed;
    // A question not answered is asked again while there is time.
    Taken taken = documentTaken(again, queue, jobId);
    while (taken == Taken::NotAnswered && !again.timedOut()) {
        QThread::msleep(20);
        taken = documentTaken(again, queue, jobId);
    }
    switch (taken) {
    case Taken::Yes:
        return afterHandOver(again, queue, jobId, deliveryWaitMs);
    case Taken::NotAnswered:
        return failed;
    case Taken::No:
        break;
    }
    noteWithdrawal(&failed, withdraw(again, queue, jobId));
    return failed;
}

// Sends the whole document and asks whether the queue prints it; a document
// kept back, or not at the printer within the delivery wait, is withdrawn.
// A hand-over that fails is asked about before it counts as failed. Nothing
// is sent once the caller stopped waiting.
Exchange sendDocument(const QByteArray &queue, int jobId, const QByteArray &documentName, const char *format,
                      const QByteArray &data, const std::atomic_bool &abandoned, Bounds bounds)
{
    Exchange exchange;
    qint64 left = 0;
    {
        const ServerConnection server(bounds.exchangeMs);
        if (!server.http()) {
            server.noteFailure(&exchange);
            return exchange;
        }
        if (abandoned) {
            cancelJob(server, queue, jobId);
            return exchange;
        }
        http_t *http = server.http();
        if (cupsStartDocument(http, queue.constData(), jobId, documentName.constData(), format, 1)
                == HTTP_STATUS_CONTINUE
            && cupsWriteRequestData(http, data.constData(), static_cast<size_t>(data.size())) == HTTP_STATUS_CONTINUE
            && documentAccepted(http, queue))
            return afterHandOver(server, queue, jobId, bounds.deliveryWaitMs);
        server.noteFailure(&exchange);
        left = server.remainingMs();
    }
    // Asked once the connection is closed: the server drops a document it
    // received only in part.
    return afterFailedHandOver(queue, jobId, left, bounds.deliveryWaitMs, exchange);
}

Exchange withdrawJob(const QByteArray &queue, int jobId, int boundMs)
{
    Exchange exchange;
    const ServerConnection server(boundMs);
    if (server.http())
        cancelJob(server, queue, jobId);
    exchange.ok = server.http() && succeeded();
    return exchange;
}

Exchange listPrinters(int boundMs)
{
    Exchange exchange;
    const ServerConnection server(boundMs);
    if (!server.http()) {
        server.noteFailure(&exchange);
        return exchange;
    }
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t *response = server.send(request, QByteArrayLiteral("/"));
    // A server without queues answers "not found".
    if (!succeeded() && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        server.noteFailure(&exchange);
        ippDelete(response);
        return exchange;
    }
    for (ipp_attribute_t *name = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
        exchange.printerNames << QString::fromUtf8(ippGetString(name, 0, nullptr));
    ippDelete(response);
    exchange.printerNames.sort(Qt::CaseInsensitive);
    exchange.ok = true;
    return exchange;
}

// Runs the exchange, bound to boundMs, on a thread of its own, waiting at
// most the bound.
template<class Work> Exchange onServer(Work work, int boundMs)
{
    struct Shared
    {
        std::atomic_bool abandoned {false};
        Exchange exchange;
    };
    const auto shared = std::make_shared<Shared>();
    if (BoundedCall::run([shared, work] { shared->exchange = work(shared->abandoned); }, boundMs + ThreadGraceMs))
        return shared->exchange;
    shared->abandoned = true;
    Exchange late;
    late.timedOut = true;
    // The work may still be sending the document.
    late.notKnown = true;
    return late;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("CupsPrintBackend", text);
}

QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : QCoreApplication::translate("CupsPrintBackend", "%1 Reason: %2").arg(text, reason);
}

// What the server's answers said of the exchange.
QString answerText(const Exchange &exchange, Bounds bounds)
{
    if (exchange.status == IPP_STATUS_ERROR_NOT_FOUND)
        return translated(QT_TRANSLATE_NOOP("CupsPrintBackend", "No printer has this name."));
    switch (exchange.kept) {
    case Exchange::QueueStopped:
        return withReason(translated(QT_TRANSLATE_NOOP("CupsPrintBackend",
                                                       "The print queue is stopped and keeps the document back.")),
                          exchange.queueReason);
    case Exchange::DocumentHeld:
        return withReason(translated(QT_TRANSLATE_NOOP("CupsPrintBackend", "The print queue holds the document back.")),
                          exchange.queueReason);
    case Exchange::NotDelivered:
        return withReason(QCoreApplication::translate("CupsPrintBackend",
                                                      "The printer did not take the document within %1 seconds.")
                              .arg(bounds.deliveryWaitMs / 1000),
                          exchange.queueReason);
    case Exchange::NotKept:
    case Exchange::Unanswered:
        break;
    }
    return withReason(exchange.serverText, exchange.queueReason);
}

// Why the exchange, bound by the bounds, failed: that the server never
// answered, or what it answered.
QString causeText(const Exchange &exchange, Bounds bounds)
{
    if (exchange.unreachable)
        return QCoreApplication::translate("CupsPrintBackend", "The print server %1 could not be reached (%2).")
            .arg(printServerName(), exchange.serverText);
    if (exchange.timedOut)
        return QCoreApplication::translate("CupsPrintBackend", "The print server %1 did not answer within %2 seconds.")
            .arg(printServerName())
            .arg(bounds.exchangeMs / 1000);
    const QString answer = answerText(exchange, bounds);
    return answer.isEmpty()
        ? answer
        : QCoreApplication::translate("CupsPrintBackend", "The print server answered: %1").arg(answer);
}

// Why the exchange failed, and for a document it was to withdraw, that the
// server did not confirm the withdrawal.
QString failureText(const Exchange &exchange, Bounds bounds)
{
    const QString text = causeText(exchange, bounds);
    if (!exchange.notKnown || exchange.kept == Exchange::NotKept)
        return text;
    return text + QLatin1Char(' ')
        + translated(QT_TRANSLATE_NOOP("CupsPrintBackend", "The print server did not confirm the withdrawal."));
}

// One job on the server; its bytes are gathered and sent as one document
// when it is finished.
class CupsPrintJob : public RawPrintJob
{
public:
    CupsPrintJob(const QByteArray &queue, const QByteArray &documentName, const char *format, int jobId, Bounds bounds)
        : m_queue(queue)
        , m_documentName(documentName)
        , m_format(format)
        , m_jobId(jobId)
        , m_bounds(bounds)
    {
    }

    ~CupsPrintJob() override
    {
        if (!m_done)
            withdraw();
    }

    bool write(const QByteArray &bytes, QString *error) override
    {
        if (m_done) {
            *error = translated(QT_TRANSLATE_NOOP("CupsPrintBackend", "The print job was already ended."));
            return false;
        }
        m_data += bytes;
        return true;
    }

    Outcome finish(QString *error) override
    {
        if (m_done)
            return Printed;
        // CUPS refuses an empty document and would keep the job waiting.
        if (m_data.isEmpty()) {
            withdraw();
            return Printed;
        }
        m_done = true;
        const QByteArray queue = m_queue;
        const QByteArray name = m_documentName;
        const char *format = m_format;
        const int jobId = m_jobId;
        const QByteArray data = m_data;
        const Bounds bounds = m_bounds;
        const Exchange exchange =
            onServer([=](const std::atomic_bool
                             &abandoned) { return sendDocument(queue, jobId, name, format, data, abandoned, bounds); },
                     bounds.exchangeMs);
        if (exchange.ok)
            return Printed;
        *error = failureText(exchange, bounds);
        return exchange.notKnown ? OutcomeNotKnown : NotPrinted;
    }

private:
    void withdraw()
    {
        m_done = true;
        const QByteArray queue = m_queue;
        const int jobId = m_jobId;
        const int boundMs = m_bounds.exchangeMs;
        onServer([=](const std::atomic_bool &) { return withdrawJob(queue, jobId, boundMs); }, boundMs);
    }

    QByteArray m_queue;
    QByteArray m_documentName;
    const char *m_format;
    int m_jobId;
    Bounds m_bounds;
    QByteArray m_data;
    bool m_done = false;
};

}

CupsPrintBackend::Bounds CupsPrintBackend::programBounds()
{
    return {CallBoundMs, DeliveryWaitMs};
}

CupsPrintBackend::CupsPrintBackend(Bounds bounds)
    : m_bounds(bounds)
{
}

int CupsPrintBackend::callBoundSeconds()
{
    return CallBoundMs / 1000;
}

int CupsPrintBackend::deliveryWaitSeconds()
{
    return DeliveryWaitMs / 1000;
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
        *error = translated(QT_TRANSLATE_NOOP("CupsPrintBackend", "No printer has this name."));
        return nullptr;
    }
    const QByteArray queue = printerName.toUtf8();
    const QByteArray title = documentName.toUtf8();
    const int boundMs = m_bounds.exchangeMs;
    const Exchange exchange =
        onServer([=](const std::atomic_bool &abandoned) { return createJob(queue, title, abandoned, boundMs); },
                 boundMs);
    if (!exchange.ok) {
        *error = failureText(exchange, m_bounds);
        return nullptr;
    }
    // The spooler's "RAW" data type is CUPS's raw format: no filter runs.
    const char *format = dataType == QLatin1String("RAW") ? CUPS_FORMAT_RAW : CUPS_FORMAT_AUTO;
    return std::make_unique<CupsPrintJob>(queue, title, format, exchange.jobId, m_bounds);
}

QStringList CupsPrintBackend::printerNames(QString *error)
{
    const int boundMs = m_bounds.exchangeMs;
    const Exchange exchange = onServer([=](const std::atomic_bool &) { return listPrinters(boundMs); }, boundMs);
    if (!exchange.ok)
        *error = failureText(exchange, m_bounds);
    return exchange.printerNames;
}
