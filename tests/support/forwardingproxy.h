#ifndef FORWARDINGPROXY_H
#define FORWARDINGPROXY_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// A TCP forwarder between the program and a server (the database, the print
// server) on this machine, which a test has break one connection at a chosen
// request, as a network that fails at that moment does. It forwards on a
// thread of its own, so that it keeps forwarding while the program waits for
// an answer.
class ForwardingProxy
{
public:
    enum class Cut {
        // The request reaches the server; once the server answers, the
        // connection is closed and the answer is lost.
        AnswerLost,
        // The request never reaches the server: the program's side is
        // closed, the server's side stays open, as the server sees a
        // connection whose other end went silent.
        RequestLost,
        // The request reaches the server; its answer is held back until the
        // program stops waiting for it, as a server too slow to answer in
        // time looks to the program.
        AnswerHeld
    };

    // Forwards to the server at host:port; listens on 127.0.0.1.
    ForwardingProxy(const QString &host, int port);
    ~ForwardingProxy();
    ForwardingProxy(const ForwardingProxy &) = delete;
    ForwardingProxy &operator=(const ForwardingProxy &) = delete;

    bool isListening() const;
    int port() const;

    // Cuts the first connection from now on that sends a request holding one
    // of the texts (bytes as they travel), once. With serverAway, every
    // connection after the cut is closed as soon as it is made, until
    // setServerAway(false). With answerUntil, an answer that is lost breaks
    // off after that text: the program gets its start (an HTTP status line
    // and headers, say), not the rest.
    void cutAt(const QList<QByteArray> &texts, Cut how = Cut::AnswerLost, bool serverAway = false,
               const QByteArray &answerUntil = QByteArray());
    bool hasCut() const;
    void setServerAway(bool away);
    // Every answer of the server reaches the program this much later, as a
    // slow server's would; 0 forwards them at once.
    void delayAnswers(int ms);

    // The program's connection (the calling thread's default one) goes
    // through the proxy from now on, as over a network; the statements
    // prepared on the direct session go with it.
    bool carryDefaultConnection() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

#endif
