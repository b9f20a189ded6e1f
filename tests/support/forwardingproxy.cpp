/*
 * Forwards TCP connections from a loopback port to a database server on a background thread, so
 * tests can break a connection at a chosen moment. The constructor binds a free loopback port and
 * starts State::run, which polls a wake pipe, the listener and both sockets of each Link; accept
 * pairs each new program socket with a fresh server connection. fromProgram scans the program's
 * bytes for the armed texts and, on the first match, sets one of the Cut behaviours on that link,
 * while fromServer and forwardDue drop, hold or delay the answers. Settings written by the test
 * thread are shared under State::lock; links and silent are touched only by the proxy thread until
 * the destructor joins it.
 */
#include "forwardingproxy.h"

#include "threadconnection.h"

#include <QHostAddress>
#include <QSqlDatabase>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Part of an answer that waits to be forwarded.
struct HeldAnswer
{
    // When the proxy thread may send this chunk on to the program.
    Clock::time_point due;
    QByteArray data;
};

struct Link
{
    // Socket to the program under test; -1 once closed, as is server below.
    int program = -1;
    int server = -1;
    // The last bytes the program sent, so that a text split between two
    // reads is still seen.
    QByteArray tail;
    // Set by an AnswerLost cut: the next server data ends the link with a reset.
    bool dropAnswer = false;
    // Of an answer that is lost: what goes through first, and what of it
    // has come so far.
    QByteArray answerUntil;
    QByteArray answer;
    // Answers never forwarded (an answer held back).
    bool holdAnswer = false;
    // Answers forwarded late, in order, and whether the server closed its
    // side after them.
    std::vector<HeldAnswer> late;
    bool serverEnded = false;
};

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Loops because send may take only part of the data; MSG_NOSIGNAL turns a closed peer into an
// error instead of SIGPIPE. False on error or a zero-byte send.
bool sendAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

// Small requests go at once, as they do without the forwarder between.
void sendAtOnce(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

int connectTo(const QString &host, int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sendAtOnce(fd);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    // QHostAddress parses host as a literal address, without a name lookup.
    address.sin_addr.s_addr = htonl(QHostAddress(host).toIPv4Address());
    // The connect blocks; on failure the socket is closed and -1 returned, which makes accept drop
    // the program's connection.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}

struct ForwardingProxy::State
{
    QString host;
    int targetPort = 0;
    int listener = -1;
    int port = 0;
    // Read end polled by run; the destructor writes a byte so poll returns and stopping is seen
    // without waiting for the timeout.
    int wake[2] = {-1, -1};
    std::thread thread;
    std::atomic_bool stopping {false};

    std::mutex lock;
    QList<QByteArray> texts;
    Cut how = Cut::AnswerLost;
    // Copied into away at the moment of the cut, so connections made after it are refused.
    bool awayAfterCut = false;
    QByteArray answerUntil;
    // While true, accept closes each new program connection without contacting the server.
    bool away = false;
    // Set by the first match on any link; later matches are ignored until cutAt clears it, so each
    // arming cuts once.
    bool cut = false;
    // Delay added to each server chunk; 0 forwards at once.
    int answerDelayMs = 0;

    std::vector<Link> links;
    // The servers' ends of connections whose program's end was closed.
    std::vector<int> silent;

    void run();
    void accept();
    // How long the next poll may wait: until the first late answer is due.
    int pollTimeoutMs() const;
    // False when the link is over.
    bool fromProgram(Link &link);
    bool fromServer(Link &link);
    bool forwardDue(Link &link);
};

ForwardingProxy::ForwardingProxy(const QString &host, int port)
    : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    s.host = host;
    s.targetPort = port;
    s.listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(s.listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    // The port left at 0 lets the system choose a free one; getsockname reads it back for port().
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Any failure closes the listener, so isListening() is false, no thread starts and port()
    // stays 0.
    if (::bind(s.listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(s.listener, 64) != 0
        || ::getsockname(s.listener, reinterpret_cast<sockaddr *>(&address), &length) != 0 || ::pipe(s.wake) != 0) {
        closeFd(s.listener);
        return;
    }
    s.port = ntohs(address.sin_port);
    // The thread holds the State by reference; the unique_ptr keeps it at one address for the
    // proxy's whole life.
    s.thread = std::thread([&s] { s.run(); });
}

ForwardingProxy::~ForwardingProxy()
{
    State &s = *m_state;
    if (s.thread.joinable()) {
        // stopping is set before the wake byte, so the loop sees it once poll returns.
        s.stopping = true;
        const char byte = 0;
        (void)::write(s.wake[1], &byte, 1);
        s.thread.join();
    }
    // Sockets are closed only after the join, since the thread uses them until then.
    for (Link &link : s.links) {
        closeFd(link.program);
        closeFd(link.server);
    }
    for (int &fd : s.silent)
        closeFd(fd);
    closeFd(s.listener);
    closeFd(s.wake[0]);
    closeFd(s.wake[1]);
}

bool ForwardingProxy::isListening() const
{
    return m_state->listener >= 0;
}

int ForwardingProxy::port() const
{
    return m_state->port;
}

void ForwardingProxy::cutAt(const QList<QByteArray> &texts, Cut how, bool serverAway, const QByteArray &answerUntil)
{
    const std::lock_guard<std::mutex> locked(m_state->lock);
    m_state->texts = texts;
    m_state->how = how;
    m_state->awayAfterCut = serverAway;
    m_state->answerUntil = answerUntil;
    // Clearing cut makes hasCut() report only a cut from this arming.
    m_state->cut = false;
}

bool ForwardingProxy::hasCut() const
{
    const std::lock_guard<std::mutex> locked(m_state->lock);
    return m_state->cut;
}

void ForwardingProxy::setServerAway(bool away)
{
    const std::lock_guard<std::mutex> locked(m_state->lock);
    m_state->away = away;
}

void ForwardingProxy::delayAnswers(int ms)
{
    const std::lock_guard<std::mutex> locked(m_state->lock);
    m_state->answerDelayMs = ms;
}

int ForwardingProxy::State::pollTimeoutMs() const
{
    // At most 1000 ms, so stopping is checked at least once a second; e.g. a late answer due in
    // 250 ms gives 250, and an overdue one gives 0.
    int timeout = 1000;
    const Clock::time_point now = Clock::now();
    for (const Link &link : links) {
        if (link.late.empty())
            continue;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(link.late.front().due - now);
        timeout = std::min(timeout, std::max(0, int(wait.count())));
    }
    return timeout;
}

void ForwardingProxy::State::run()
{
    while (!stopping) {
        // Index 0 is the wake pipe and 1 the listener; link i uses 2+2i for the program and 3+2i
        // for the server.
        std::vector<pollfd> watched {{wake[0], POLLIN, 0}, {listener, POLLIN, 0}};
        for (const Link &link : links) {
            watched.push_back({link.program, POLLIN, 0});
            watched.push_back({link.server, POLLIN, 0});
        }
        // On a poll error, such as an interrupted call, the round starts again.
        if (::poll(watched.data(), nfds_t(watched.size()), pollTimeoutMs()) < 0)
            continue;
        // Only links polled this round are handled; one accepted below has no entry in watched and
        // is carried over untouched.
        const size_t polled = links.size();
        if (watched[1].revents & POLLIN)
            accept();
        // Links are taken out of the list only after the round.
        std::vector<Link> kept(links.begin() + long(polled), links.end());
        for (size_t i = 0; i < polled; ++i) {
            Link &link = links[i];
            const short program = watched[2 + 2 * i].revents;
            const short server = watched[3 + 2 * i].revents;
            bool open = true;
            if (program & (POLLIN | POLLHUP | POLLERR))
                open = fromProgram(link);
            // Server data is read only while both ends are open, so a link whose program end
            // fromProgram closed is not read again.
            if (open && link.program >= 0 && link.server >= 0 && (server & (POLLIN | POLLHUP | POLLERR)))
                open = fromServer(link);
            // forwardDue runs on every link still open each round, so late answers go out when due
            // even with no new traffic.
            if (open)
                open = forwardDue(link);
            // A link that returned false has already closed its sockets or moved its server end to
            // silent, so dropping it here leaks nothing.
            if (open)
                kept.push_back(link);
        }
        links.swap(kept);
    }
}

void ForwardingProxy::State::accept()
{
    // Called only after poll reported the listener readable, so the accept does not wait.
    int program = ::accept(listener, nullptr, nullptr);
    if (program < 0)
        return;
    bool refuse = false;
    {
        const std::lock_guard<std::mutex> locked(lock);
        refuse = away;
    }
    const int server = refuse ? -1 : connectTo(host, targetPort);
    if (server < 0) {
        closeFd(program);
        return;
    }
    sendAtOnce(program);
    Link link;
    link.program = program;
    link.server = server;
    links.push_back(link);
}

bool ForwardingProxy::State::fromProgram(Link &link)
{
    char buffer[65536];
    // Up to 64 KiB per read; zero or an error means the program's side is gone, and both ends are
    // closed.
    const ssize_t got = ::recv(link.program, buffer, sizeof buffer, 0);
    if (got <= 0) {
        closeFd(link.program);
        closeFd(link.server);
        return false;
    }
    const QByteArray data(buffer, int(got));
    // Prepending the tail finds a text split across reads; e.g. with a longest text of 6 bytes the
    // last 5 bytes seen are kept, enough for any split.
    const QByteArray seen = link.tail + data;
    bool cutHere = false;
    Cut cutHow = Cut::AnswerLost;
    {
        const std::lock_guard<std::mutex> locked(lock);
        // Once any link has cut, matching stops and tail is no longer updated.
        if (!cut) {
            int longest = 0;
            for (const QByteArray &text : qAsConst(texts)) {
                longest = std::max(longest, int(text.size()));
                cutHere = cutHere || seen.contains(text);
            }
            link.tail = seen.right(std::max(0, longest - 1));
            if (cutHere) {
                cut = true;
                cutHow = how;
                link.answerUntil = answerUntil;
                if (awayAfterCut)
                    away = true;
            }
        }
    }
    // RequestLost: the matching request is not forwarded; the program's side closes while the
    // server socket is parked in silent, open until the destructor, so the server sees no close.
    if (cutHere && cutHow == Cut::RequestLost) {
        closeFd(link.program);
        silent.push_back(link.server);
        link.server = -1;
        return false;
    }
    // AnswerLost and AnswerHeld still forward the matching request; only its answer is affected.
    if (cutHere && cutHow == Cut::AnswerLost)
        link.dropAnswer = true;
    if (cutHere && cutHow == Cut::AnswerHeld)
        link.holdAnswer = true;
    // Only the bytes read now are sent, not seen, so the tail is never sent twice.
    if (!sendAll(link.server, data.constData(), got)) {
        closeFd(link.program);
        closeFd(link.server);
        return false;
    }
    return true;
}

bool ForwardingProxy::State::fromServer(Link &link)
{
    char buffer[65536];
    const ssize_t got = ::recv(link.server, buffer, sizeof buffer, 0);
    // The link ends with the program's side.
    if (got > 0 && link.holdAnswer)
        return true;
    int delayMs = 0;
    {
        const std::lock_guard<std::mutex> locked(lock);
        delayMs = answerDelayMs;
    }
    // Behind an answer already held, the rest of it waits its turn.
    if (got > 0 && !link.dropAnswer && (delayMs > 0 || !link.late.empty())) {
        // E.g. with a 500 ms delay a chunk read at time t is due at t+500; once any chunk waits,
        // later ones queue behind it even if the delay was set back to 0, keeping their order.
        link.late.push_back({Clock::now() + std::chrono::milliseconds(delayMs), QByteArray(buffer, int(got))});
        return true;
    }
    // The server ended while chunks still wait: its side closes now, and serverEnded lets
    // forwardDue close the program's side after the last chunk.
    if (got <= 0 && !link.late.empty()) {
        closeFd(link.server);
        link.serverEnded = true;
        return true;
    }
    // The answer is collected across reads; e.g. with answerUntil of 4 bytes found at offset 10,
    // the first 14 bytes reach the program before the reset.
    if (got > 0 && link.dropAnswer) {
        link.answer.append(buffer, int(got));
        const int until = link.answerUntil.isEmpty() ? -1 : link.answer.indexOf(link.answerUntil);
        // The start of the answer has not all come yet.
        if (!link.answerUntil.isEmpty() && until < 0)
            return true;
        if (until >= 0)
            sendAll(link.program, link.answer.constData(), until + link.answerUntil.size());
        // Broken, as a network that fails breaks it: reset, not ended.
        const linger abort {1, 0};
        ::setsockopt(link.program, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    // A dropped answer always ends the link here, so the program's side closes with the reset set
    // above.
    if (got <= 0 || link.dropAnswer || !sendAll(link.program, buffer, got)) {
        closeFd(link.program);
        closeFd(link.server);
        return false;
    }
    return true;
}

bool ForwardingProxy::State::forwardDue(Link &link)
{
    const Clock::time_point now = Clock::now();
    // Chunks go out in queue order; one not yet due stops the loop.
    while (!link.late.empty() && link.late.front().due <= now) {
        const QByteArray data = link.late.front().data;
        link.late.erase(link.late.begin());
        if (!sendAll(link.program, data.constData(), data.size())) {
            closeFd(link.program);
            closeFd(link.server);
            return false;
        }
    }
    // The program's side closes only once the server has ended and every late chunk is sent.
    if (!link.serverEnded || !link.late.empty())
        return true;
    closeFd(link.program);
    return false;
}

bool ForwardingProxy::carryDefaultConnection() const
{
    ThreadConnection::forgetPreparedQueries();
    QSqlDatabase db = QSqlDatabase::database();
    db.close();
    // Reopens the default connection with its other settings kept but this proxy's port, so its
    // traffic passes through the proxy; returns whether the open succeeded.
    db.setPort(port());
    return db.open();
}
