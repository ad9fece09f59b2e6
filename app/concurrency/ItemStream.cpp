#include "ItemStream.h"

#include <QThreadPool>

namespace tovlin::detail {

namespace {
QThreadPool& producerPool()
{
    // Producers mostly wait on the kernel (directory reads, child processes), so the
    // pool is wide; a module that wants both cores for computing splits its own work.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(64);
        return p;
    }();
    return *pool;
}
}  // namespace

void startProducer(std::function<void()> job)
{
    producerPool().start(std::move(job));
}

void postTo(QObject* context, std::function<void()> fn)
{
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

}  // namespace tovlin::detail
