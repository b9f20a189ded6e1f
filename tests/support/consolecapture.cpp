/*
 * Captures what the program prints while an instance lives. The constructor points the shared list
 * at m_printed and installs a handler that appends each Qt message under the lock. It also
 * redirects the standard error descriptor into a temporary file. stop restores both and appends
 * the file's non-empty lines after the Qt messages.
 */
#include "consolecapture.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <unistd.h>

namespace {

// Workers print too: the list is filled under the lock.
QMutex capturedLock;
QStringList *capturedMessages = nullptr;

}

ConsoleCapture::ConsoleCapture()
{
    {
        QMutexLocker lock(&capturedLock);
        capturedMessages = &m_printed;
    }
    m_previous = qInstallMessageHandler(&ConsoleCapture::capture);
    // Flushed first, so that text already buffered goes to the real stream and not into the file.
    std::fflush(stderr);
    // When the file cannot open, stderr stays unredirected and m_savedError stays -1, so stop
    // skips the restore.
    if (m_errors.open()) {
        m_savedError = dup(STDERR_FILENO);
        dup2(m_errors.handle(), STDERR_FILENO);
    }
}

ConsoleCapture::~ConsoleCapture()
{
    stop();
}

void ConsoleCapture::capture(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&capturedLock);
    if (capturedMessages)
        capturedMessages->append(text);
}

QStringList ConsoleCapture::stop()
{
    // A second call, such as the destructor's after an explicit stop, returns the same list and
    // restores nothing twice.
    if (m_stopped)
        return m_printed;
    m_stopped = true;
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&capturedLock);
    capturedMessages = nullptr;
    std::fflush(stderr);
    if (m_savedError >= 0) {
        dup2(m_savedError, STDERR_FILENO);
        close(m_savedError);
        m_errors.seek(0);
        const QString direct = QString::fromLocal8Bit(m_errors.readAll());
        for (const QString &line : direct.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            m_printed.append(line);
    }
    return m_printed;
}
