#include "platform/qt/QtMainQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

namespace parlivo {

void QtMainQueue::async(Task task)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

void QtMainQueue::asyncAfter(std::chrono::milliseconds delay, Task task)
{
    // A timer belongs to the thread that starts it, so start it on the main thread.
    async([delay, task = std::move(task)]() mutable {
        QTimer::singleShot(delay, Qt::PreciseTimer, QCoreApplication::instance(), std::move(task));
    });
}

} // namespace parlivo
