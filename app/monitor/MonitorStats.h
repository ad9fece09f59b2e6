#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace tovlin {

// One CPU/GPU sample as the dashboard shows it.
struct SystemStats {
    Q_GADGET
    Q_PROPERTY(QList<double> cpuCores MEMBER cpuCores)
    Q_PROPERTY(QVariant gpuUsage READ gpuUsageValue)
    Q_PROPERTY(double averageLoad READ averageLoad)
    Q_PROPERTY(QString averageLoadText READ averageLoadText)
    Q_PROPERTY(QString gpuLoadText READ gpuLoadText)
    Q_PROPERTY(int gridColumns READ gridColumns)

public:
    QList<double> cpuCores;          // load of each core in [0, 1], kernel core order
    std::optional<double> gpuUsage;  // absent when no accelerator reports a figure

    QVariant gpuUsageValue() const { return gpuUsage ? QVariant(*gpuUsage) : QVariant(); }
    double averageLoad() const;
    QString averageLoadText() const;  // "avg 12%"
    QString gpuLoadText() const;      // "37%", empty when there is no GPU figure
    int gridColumns() const;          // the core grid is gridColumns × gridColumns

    friend bool operator==(const SystemStats&, const SystemStats&) = default;
};

// One memory sample; all counts are bytes.
struct MemoryStats {
    Q_GADGET
    Q_PROPERTY(quint64 totalBytes MEMBER totalBytes)
    Q_PROPERTY(quint64 activeBytes MEMBER activeBytes)
    Q_PROPERTY(quint64 inactiveBytes MEMBER inactiveBytes)
    Q_PROPERTY(quint64 compressedBytes MEMBER compressedBytes)
    Q_PROPERTY(quint64 freeBytes MEMBER freeBytes)

public:
    std::uint64_t totalBytes = 0;
    std::uint64_t activeBytes = 0;
    std::uint64_t inactiveBytes = 0;
    std::uint64_t compressedBytes = 0;
    std::uint64_t freeBytes = 0;

    friend bool operator==(const MemoryStats&, const MemoryStats&) = default;
};

// Capacity and use of the volume holding the home folder.
struct DiskInfo {
    Q_GADGET
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 used MEMBER used)
    Q_PROPERTY(qint64 free READ free)
    Q_PROPERTY(double fraction READ fraction)
    Q_PROPERTY(QString percentText READ percentText)

public:
    std::int64_t total = 0;
    std::int64_t used = 0;

    std::int64_t free() const { return total - used; }
    double fraction() const;     // used / total, within [0, 1]; 0 for an empty volume
    QString percentText() const;  // "84%"

    friend bool operator==(const DiskInfo&, const DiskInfo&) = default;
};

}  // namespace tovlin
