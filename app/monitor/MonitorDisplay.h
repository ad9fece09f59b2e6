#pragma once

#include "MonitorStats.h"

#include <QList>
#include <QString>

#include <optional>

// The figures the dashboard's monitor cards show, computed here once so the screens only
// bind to them.
namespace tovlin {

// A colour of the monitor cards: either a named colour of the platform palette
// ("yellow", "orange", "red", "secondary") or an explicit one (red/green/blue in [0, 1]),
// drawn at opacity.
struct DisplayColour {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isNamed READ isNamed)
    Q_PROPERTY(double red MEMBER red)
    Q_PROPERTY(double green MEMBER green)
    Q_PROPERTY(double blue MEMBER blue)
    Q_PROPERTY(double opacity MEMBER opacity)

public:
    QString name;  // empty for an explicit colour
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1.0;

    bool isNamed() const { return !name.isEmpty(); }
    friend bool operator==(const DisplayColour&, const DisplayColour&) = default;
};

// fraction × 100 with no decimals and a percent sign: 0.37 → "37%".
QString percentText(double fraction);

// Mean of the core loads, 0 for no cores.
double averageLoad(const QList<double>& cores);
// "avg 12%"
QString averageLoadText(const QList<double>& cores);

// The core grid is square: columns = rows = max(⌈√n⌉, 1).
int coreGridColumns(qsizetype coreCount);
// The core shown in a cell, or nothing for the empty cells past the last core.
std::optional<qsizetype> coreAtCell(int row, int column, qsizetype coreCount);

// Colour of a core cell or of the GPU bar for a load u.
DisplayColour loadColour(double u);
// A core cell without a value.
DisplayColour emptyCoreColour();

// Whole percent of the disk in use, rounded down: 29 of 100 bytes is "29%" (integer
// arithmetic, so no floating-point step turns 29 into 28).
int diskPercent(const DiskInfo& disk);
// Ring colour: green below 0.7, amber below 0.85, red from 0.85.
DisplayColour diskRingColour(double fraction);

// Memory in use: total − free, 0 when free exceeds total.
std::uint64_t memoryUsedBytes(const MemoryStats& stats);
// "5.2 GB / 16 GB" in the memory byte style.
QString memoryUsedTotalText(const MemoryStats& stats);

enum class MemoryPressure { normal, elevated, high };
// By r = compressed / total: normal up to 0.15, elevated up to 0.30, high above;
// normal when total is 0.
MemoryPressure memoryPressure(const MemoryStats& stats);
QString memoryPressureKey(MemoryPressure level);

// Widths of the four bar segments as shares of the total; all 0 when the total is 0.
struct MemoryShares {
    double active = 0;
    double inactive = 0;
    double compressed = 0;
    double free = 0;
    friend bool operator==(const MemoryShares&, const MemoryShares&) = default;
};
MemoryShares memoryShares(const MemoryStats& stats);

}  // namespace tovlin
