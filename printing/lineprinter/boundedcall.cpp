#include "boundedcall.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace BoundedCall {

bool run(std::function<void()> work, int boundMs)
{
    const auto finished = std::make_shared<std::atomic_bool>(false);
    QThread *thread = QThread::create([work = std::move(work), finished] {
        work();
        finished->store(true);
    });
    // The thread object goes once the work is done, also after the caller
    // stopped waiting for it.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished->load();
}

}
