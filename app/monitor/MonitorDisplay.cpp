/*
 * Derives every figure and colour the monitor cards show from raw samples: plain functions over
 * SystemStats, DiskInfo and MemoryStats, with the gadgets' read accessors delegating to them so
 * screens and code compute alike.
 */
#include "MonitorDisplay.h"

#include "ByteCountFormatter.h"

#include <algorithm>
#include <limits>

namespace tovlin {

QString percentText(double fraction)
{
    // %.0f rounds to the nearest whole percent, so 0.994 gives "99%"; values outside [0, 1] are
    // printed as they are.
    return QString::asprintf("%.0f%%", fraction * 100.0);
}

double averageLoad(const QList<double>& cores)
{
    if (cores.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (double load : cores)
        sum += load;
    return sum / double(cores.size());
}

QString averageLoadText(const QList<double>& cores)
{
    return QString::asprintf("avg %.0f%%", averageLoad(cores) * 100.0);
}

int coreGridColumns(qsizetype coreCount)
{
    // Integer ceiling of the square root: no floating-point rounding at perfect squares.
    int columns = 1;
    // For 10 cores: 3 × 3 = 9 < 10, so 4 columns; 0 or 1 core gives 1.
    while (qsizetype(columns) * columns < coreCount)
        ++columns;
    return columns;
}

std::optional<qsizetype> coreAtCell(int row, int column, qsizetype coreCount)
{
    const int columns = coreGridColumns(coreCount);
    if (row < 0 || column < 0 || row >= columns || column >= columns)
        return std::nullopt;
    // Cells are numbered row by row: with 10 cores in a 4-wide grid, row 2 column 1 is core 9,
    // while row 2 column 2 (index 10) is empty.
    const qsizetype index = qsizetype(row) * columns + column;
    if (index >= coreCount)
        return std::nullopt;
    return index;
}

DisplayColour loadColour(double u)
{
    // Low loads share one explicit colour whose opacity grows with the load, from 0.35 at 0 to
    // just under 0.95 near 0.3; u = 0.1 gives 0.55.
    if (u < 0.3)
        return DisplayColour{{}, 0.2, 0.75, 0.6, 2.0 * u + 0.35};
    if (u < 0.6)
        return DisplayColour{QStringLiteral("yellow")};
    if (u < 0.8)
        return DisplayColour{QStringLiteral("orange")};
    return DisplayColour{QStringLiteral("red")};
}

DisplayColour emptyCoreColour()
{
    return DisplayColour{QStringLiteral("secondary"), 0, 0, 0, 0.08};
}

int diskPercent(const DiskInfo& disk)
{
    if (disk.total <= 0 || disk.used <= 0)
        return 0;
    if (disk.used >= disk.total)
        return 100;
    // The 128-bit product keeps used × 100 from overflowing 64 bits on very large volumes; 29 used
    // of 100 gives 2900 / 100 = 29.
    return int((__int128(disk.used) * 100) / disk.total);
}

DisplayColour diskRingColour(double fraction)
{
    if (fraction < 0.7)
        return DisplayColour{{}, 0.06, 0.72, 0.51};
    if (fraction < 0.85)
        return DisplayColour{{}, 0.96, 0.62, 0.04};
    return DisplayColour{{}, 0.94, 0.27, 0.27};
}

std::uint64_t memoryUsedBytes(const MemoryStats& stats)
{
    return stats.freeBytes >= stats.totalBytes ? 0 : stats.totalBytes - stats.freeBytes;
}

QString memoryUsedTotalText(const MemoryStats& stats)
{
    // The formatter takes signed counts; no machine has 8 EiB of memory, but a garbled
    // reading must not turn negative.
    const auto bytes = [](std::uint64_t n) {
        return qint64(std::min<std::uint64_t>(n, std::numeric_limits<qint64>::max()));
    };
    return formatByteCount(bytes(memoryUsedBytes(stats)), ByteCountStyle::Memory) + QStringLiteral(" / ")
        + formatByteCount(bytes(stats.totalBytes), ByteCountStyle::Memory);
}

MemoryPressure memoryPressure(const MemoryStats& stats)
{
    if (stats.totalBytes == 0)
        return MemoryPressure::normal;
    // E.g. 3 GiB compressed of 16 GiB total gives r = 0.1875, elevated; exactly 0.15 still counts
    // as normal.
    const double r = double(stats.compressedBytes) / double(stats.totalBytes);
    if (r <= 0.15)
        return MemoryPressure::normal;
    if (r <= 0.30)
        return MemoryPressure::elevated;
    return MemoryPressure::high;
}

QString memoryPressureKey(MemoryPressure level)
{
    switch (level) {
    case MemoryPressure::normal:
        return QStringLiteral("memory.pressure.normal");
    case MemoryPressure::elevated:
        return QStringLiteral("memory.pressure.elevated");
    case MemoryPressure::high:
        return QStringLiteral("memory.pressure.high");
    }
    // Reached only for a value outside the three enumerators, which falls back to the normal key.
    return QStringLiteral("memory.pressure.normal");
}

MemoryShares memoryShares(const MemoryStats& stats)
{
    if (stats.totalBytes == 0)
        return {};
    const double total = double(stats.totalBytes);
    // Each share is divided by the total on its own, so the four add up to 1 only when the four
    // counts add up to the total.
    return {double(stats.activeBytes) / total, double(stats.inactiveBytes) / total,
            double(stats.compressedBytes) / total, double(stats.freeBytes) / total};
}

// Gadget accessors, so the screens read the same figures as the functions above.

double SystemStats::averageLoad() const
{
    return tovlin::averageLoad(cpuCores);
}

QString SystemStats::averageLoadText() const
{
    return tovlin::averageLoadText(cpuCores);
}

QString SystemStats::gpuLoadText() const
{
    return gpuUsage ? percentText(*gpuUsage) : QString();
}

int SystemStats::gridColumns() const
{
    return coreGridColumns(cpuCores.size());
}

double DiskInfo::fraction() const
{
    if (total <= 0)
        return 0.0;
    // Clamped, so a used figure above the total reads as 1 and a negative one as 0.
    return std::clamp(double(used) / double(total), 0.0, 1.0);
}

QString DiskInfo::percentText() const
{
    return QString::number(diskPercent(*this)) + QLatin1Char('%');
}

}  // namespace tovlin
