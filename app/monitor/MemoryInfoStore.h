#pragma once

#include "MonitorStats.h"
#include "SystemPaths.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <chrono>
#include <functional>
#include <optional>

#include <QTimer>

namespace tovlin {

// Samples physical memory use while the dashboard is on screen and publishes one
// MemoryStats per sample, with the figures the memory card shows derived from it.
class MemoryInfoStore : public QObject {
    Q_OBJECT
    // A MemoryStats, or invalid before the first sample and after a failed one.
    Q_PROPERTY(QVariant stats READ statsValue NOTIFY statsChanged)
    Q_PROPERTY(bool hasStats READ hasStats NOTIFY statsChanged)
    Q_PROPERTY(bool sampling READ isSampling NOTIFY samplingChanged)
    Q_PROPERTY(QString usedTotalText READ usedTotalText NOTIFY statsChanged)
    Q_PROPERTY(int pressureLevel READ pressureLevel NOTIFY statsChanged)  // 0 normal, 1 elevated, 2 high
    Q_PROPERTY(QString pressureKey READ pressureKey NOTIFY statsChanged)
    Q_PROPERTY(double activeShare READ activeShare NOTIFY statsChanged)
    Q_PROPERTY(double inactiveShare READ inactiveShare NOTIFY statsChanged)
    Q_PROPERTY(double compressedShare READ compressedShare NOTIFY statsChanged)
    Q_PROPERTY(double freeShare READ freeShare NOTIFY statsChanged)

public:
    using MemoryStats = tovlin::MemoryStats;
    using StatsProvider = std::function<std::optional<MemoryStats>()>;
    static constexpr std::chrono::milliseconds defaultInterval{3000};

    explicit MemoryInfoStore(StatsProvider provider, std::chrono::milliseconds interval = defaultInterval,
                             QObject* parent = nullptr);
    ~MemoryInfoStore() override;

    // The system's sampler, reading the files of paths.
    static StatsProvider systemProvider(SystemPaths paths);

    void setStatsProvider(StatsProvider provider) { m_provider = std::move(provider); }

    // Samples at once, then every interval until stop().
    Q_INVOKABLE void start();
    // Stops sampling; the last stats stay.
    Q_INVOKABLE void stop();

    const std::optional<MemoryStats>& stats() const { return m_stats; }
    bool hasStats() const { return m_stats.has_value(); }
    bool isSampling() const { return m_timer != nullptr; }
    QVariant statsValue() const { return m_stats ? QVariant::fromValue(*m_stats) : QVariant(); }

    QString usedTotalText() const;
    int pressureLevel() const;
    QString pressureKey() const;
    double activeShare() const;
    double inactiveShare() const;
    double compressedShare() const;
    double freeShare() const;

Q_SIGNALS:
    // Emitted at every sample, also when its figures did not change.
    void statsChanged();
    void samplingChanged();

private:
    void sample();

    StatsProvider m_provider;
    std::chrono::milliseconds m_interval;
    std::optional<MemoryStats> m_stats;
    QPointer<QTimer> m_timer;
};

}  // namespace tovlin
