#pragma once

#include "CPUTicks.h"
#include "MonitorStats.h"
#include "SystemPaths.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <chrono>
#include <optional>
#include <vector>

#include <QTimer>

namespace tovlin {

// Samples the load of every CPU core and of the GPU while the dashboard is on screen.
// Lives on the main thread; the first sample only stores a reading, so stats appears at
// the second one.
class SystemStatsStore : public QObject {
    Q_OBJECT
    // A SystemStats, or invalid until two readings exist.
    Q_PROPERTY(QVariant stats READ statsValue NOTIFY statsChanged)
    Q_PROPERTY(bool hasStats READ hasStats NOTIFY statsChanged)
    Q_PROPERTY(bool sampling READ isSampling NOTIFY samplingChanged)

public:
    using SystemStats = tovlin::SystemStats;
    static constexpr std::chrono::milliseconds defaultInterval{2000};

    explicit SystemStatsStore(SystemPaths paths, std::chrono::milliseconds interval = defaultInterval,
                              QObject* parent = nullptr);
    ~SystemStatsStore() override;

    // Samples at once, then every interval until stop().
    Q_INVOKABLE void start();
    // Stops sampling; the last reading and stats stay, so the next start compares with
    // the reading taken before the pause.
    Q_INVOKABLE void stop();
    // One sample.
    void refresh();

    const std::optional<SystemStats>& stats() const { return m_stats; }
    const std::optional<std::vector<CPUTicks>>& previousTicks() const { return m_previousTicks; }
    bool hasStats() const { return m_stats.has_value(); }
    bool isSampling() const { return m_timer != nullptr; }
    QVariant statsValue() const { return m_stats ? QVariant::fromValue(*m_stats) : QVariant(); }

    // Colours for the core grid and the GPU bar, for the screens.
    Q_INVOKABLE QVariant loadColour(double load) const;
    Q_INVOKABLE QVariant emptyCoreColour() const;

Q_SIGNALS:
    // Emitted at every published sample, also when its figures did not change.
    void statsChanged();
    void samplingChanged();

private:
    SystemPaths m_paths;
    std::chrono::milliseconds m_interval;
    std::optional<SystemStats> m_stats;
    std::optional<std::vector<CPUTicks>> m_previousTicks;
    QPointer<QTimer> m_timer;
};

}  // namespace tovlin
