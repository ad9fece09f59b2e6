#include "SystemStatsStore.h"

#include "MonitorDisplay.h"
#include "MonitorReaders.h"

#include <QTimer>

namespace tovlin {

SystemStatsStore::SystemStatsStore(SystemPaths paths, std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), m_paths(std::move(paths)), m_interval(interval)
{
}

SystemStatsStore::~SystemStatsStore() = default;

void SystemStatsStore::start()
{
    refresh();
    // A second start must not leave the first timer running behind the new one: it
    // could never be stopped again and would double the sampling rate.
    const bool wasSampling = isSampling();
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    // The timer is a child of the store, so it dies with it and never samples a
    // destroyed store.
    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &SystemStatsStore::refresh);
    m_timer->start();
    if (!wasSampling)
        Q_EMIT samplingChanged();
}

void SystemStatsStore::stop()
{
    if (!m_timer)
        return;
    m_timer->stop();
    // Deferred: stop() may be called from a slot running inside this timer's timeout.
    m_timer->deleteLater();
    m_timer = nullptr;
    Q_EMIT samplingChanged();
}

void SystemStatsStore::refresh()
{
    auto ticks = readCPUTicks(m_paths.procStat);
    if (!ticks)
        return;
    std::optional<std::vector<CPUTicks>> old = std::move(m_previousTicks);
    m_previousTicks = std::move(ticks);
    if (!old)
        return;
    const std::vector<double> loads = coreLoads(*m_previousTicks, *old);
    SystemStats stats;
    stats.cpuCores = QList<double>(loads.begin(), loads.end());
    stats.gpuUsage = readGPUUsage(m_paths.drmClassDir);
    m_stats = std::move(stats);
    Q_EMIT statsChanged();
}

QVariant SystemStatsStore::loadColour(double load) const
{
    return QVariant::fromValue(tovlin::loadColour(load));
}

QVariant SystemStatsStore::emptyCoreColour() const
{
    return QVariant::fromValue(tovlin::emptyCoreColour());
}

}  // namespace tovlin
