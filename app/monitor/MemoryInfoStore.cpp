/*
 * Holds the latest memory sample behind Qt properties: start() samples once, then a child QTimer
 * calls sample() every interval; each sample replaces m_stats and emits statsChanged, and the
 * derived getters recompute their figures from m_stats on every read. Without stats the getters
 * read a default MemoryStats, whose zero total gives normal pressure and all-zero shares.
 */
#include "MemoryInfoStore.h"

#include "MonitorDisplay.h"
#include "MonitorReaders.h"

#include <QTimer>

namespace tovlin {

MemoryInfoStore::MemoryInfoStore(StatsProvider provider, std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), m_provider(std::move(provider)), m_interval(interval)
{
}

MemoryInfoStore::~MemoryInfoStore() = default;

MemoryInfoStore::StatsProvider MemoryInfoStore::systemProvider(SystemPaths paths)
{
    return [paths = std::move(paths)] { return sampleMemoryStats(paths); };
}

void MemoryInfoStore::start()
{
    sample();
    // Replacing a running timer stops it first, so a second start never leaves an
    // orphan timer sampling behind the new one.
    const bool wasSampling = isSampling();
    // wasSampling is read before the old timer is dropped, so a restart while running emits no
    // second samplingChanged.
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    m_timer = new QTimer(this);  // child: dies with the store
    m_timer->setInterval(m_interval);
    // The timer starts after the first sample, so the next one comes a full interval after
    // start().
    connect(m_timer, &QTimer::timeout, this, &MemoryInfoStore::sample);
    m_timer->start();
    if (!wasSampling)
        Q_EMIT samplingChanged();
}

void MemoryInfoStore::stop()
{
    if (!m_timer)
        return;
    m_timer->stop();
    m_timer->deleteLater();  // stop() may run inside this timer's timeout
    m_timer = nullptr;
    Q_EMIT samplingChanged();
}

void MemoryInfoStore::sample()
{
    // A missing provider or a failed read clears the last stats, so hasStats turns false and stats
    // becomes invalid.
    m_stats = m_provider ? m_provider() : std::nullopt;
    Q_EMIT statsChanged();
}

QString MemoryInfoStore::usedTotalText() const
{
    return m_stats ? memoryUsedTotalText(*m_stats) : QString();
}

int MemoryInfoStore::pressureLevel() const
{
    return int(memoryPressure(m_stats.value_or(MemoryStats{})));
}

QString MemoryInfoStore::pressureKey() const
{
    return memoryPressureKey(memoryPressure(m_stats.value_or(MemoryStats{})));
}

double MemoryInfoStore::activeShare() const
{
    return memoryShares(m_stats.value_or(MemoryStats{})).active;
}

double MemoryInfoStore::inactiveShare() const
{
    return memoryShares(m_stats.value_or(MemoryStats{})).inactive;
}

double MemoryInfoStore::compressedShare() const
{
    return memoryShares(m_stats.value_or(MemoryStats{})).compressed;
}

double MemoryInfoStore::freeShare() const
{
    return memoryShares(m_stats.value_or(MemoryStats{})).free;
}

}  // namespace tovlin
