/*
 * Replaces Qt's message handler with one that stores each message text with the id of the thread
 * that printed it, then hands the message on to the handler it replaced. count counts the stored
 * messages by their start and, if asked, by thread.
 */
#include "printedmessages.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QThread>

namespace {

// Workers print too: the list is filled under the lock.
QMutex printedLock;
QList<QPair<Qt::HANDLE, QString>> printed;
QtMessageHandler handedOnTo = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker lock(&printedLock);
        printed.append({QThread::currentThreadId(), text});
    }
    // The message is handed on outside the lock, so the list is not held while the previous
    // handler runs.
    handedOnTo(type, context, text);
}

}

namespace PrintedMessages {

void startRecording()
{
    handedOnTo = qInstallMessageHandler(&record);
}

void clear()
{
    QMutexLocker lock(&printedLock);
    printed.clear();
}

int count(const QString &beginning, Qt::HANDLE thread)
{
    QMutexLocker lock(&printedLock);
    int found = 0;
    for (const auto &message : qAsConst(printed))
        found += (!thread || message.first == thread) && message.second.startsWith(beginning);
    return found;
}

}
