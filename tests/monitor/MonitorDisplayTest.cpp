/*
 * Checks the pure helpers that turn monitor samples into display values: CPU average and GPU
 * texts, the square grid of per-core cells, load colours by threshold, disk-ring fraction, percent
 * and colour, and memory-pressure levels with their catalogue keys. It also checks used memory,
 * its text and per-kind shares, and checks zero, negative and oversized inputs where each helper
 * meets them.
 */
#include "MonitorDisplay.h"

#include "Catalogue.h"

#include <gtest/gtest.h>

namespace tovlin {
namespace {

constexpr std::uint64_t GiB = 1024ull * 1024 * 1024;

TEST(CPUFiguresTest, AverageAndGPUTexts)
{
    // The text averages all core loads: {0.1, 0.2, 0.3, 0.4} gives 25%. An empty list gives 0%
    // without dividing by zero.
    const struct {
        QList<double> cores;
        const char* text;
    } cases[] = {
        {{}, "avg 0%"},
        {{0.7}, "avg 70%"},
        {{0.1, 0.2, 0.3, 0.4}, "avg 25%"},
        {{1.0, 1.0}, "avg 100%"},
        {{0.123, 0.0}, "avg 6%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(averageLoadText(c.cores), QLatin1String(c.text));

    SystemStats stats{{0.5}, 0.37};
    // A GPU usage of 0.37 reads "37%". Once the usage is reset, the text is empty.
    EXPECT_EQ(stats.gpuLoadText(), QStringLiteral("37%"));
    stats.gpuUsage.reset();
    EXPECT_EQ(stats.gpuLoadText(), QString());
}

TEST(CoreGridTest, SquareGridWithEmptyTrailingCells)
{
    const struct {
        qsizetype cores;
        int columns;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {16, 4}, {17, 5}, {64, 8}, {65, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(coreGridColumns(c.cores), c.columns) << c.cores;

    // Ten cores: a 4 × 4 grid, filled row by row, the last six cells empty.
    int filled = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const auto core = coreAtCell(row, column, 10);
            // Cells are filled row by row, so the core index is row × 4 + column.
            const int index = row * 4 + column;
            if (index < 10) {
                ASSERT_TRUE(core);
                EXPECT_EQ(*core, index);
                ++filled;
            } else {
                EXPECT_FALSE(core) << index;
            }
        }
    }
    EXPECT_EQ(filled, 10);
    EXPECT_EQ(coreAtCell(0, 0, 1), 0);
    EXPECT_FALSE(coreAtCell(0, 1, 1));
    // With no cores, not even the first cell holds a core.
    EXPECT_FALSE(coreAtCell(0, 0, 0));
}

TEST(LoadColourTest, Thresholds)
{
    const struct {
        double load;
        const char* name;  // empty: the teal colour
        double opacity;
    } cases[] = {
        {0.0, "", 0.35}, {0.29, "", 0.93},   {0.3, "yellow", 1.0}, {0.59, "yellow", 1.0},
        {0.6, "orange", 1.0}, {0.79, "orange", 1.0}, {0.8, "red", 1.0}, {1.0, "red", 1.0},
    };
    for (const auto& c : cases) {
        const DisplayColour colour = loadColour(c.load);
        EXPECT_EQ(colour.name, QLatin1String(c.name)) << c.load;
        EXPECT_NEAR(colour.opacity, c.opacity, 1e-12) << c.load;
        // Only the unnamed teal carries its own red, green and blue values.
        if (!colour.isNamed()) {
            EXPECT_DOUBLE_EQ(colour.red, 0.2);
            EXPECT_DOUBLE_EQ(colour.green, 0.75);
            EXPECT_DOUBLE_EQ(colour.blue, 0.6);
        }
    }
    EXPECT_EQ(emptyCoreColour().name, QStringLiteral("secondary"));
    EXPECT_DOUBLE_EQ(emptyCoreColour().opacity, 0.08);
}

TEST(DiskRingTest, FractionPercentAndColour)
{
    const DisplayColour green{{}, 0.06, 0.72, 0.51};
    const DisplayColour amber{{}, 0.96, 0.62, 0.04};
    const DisplayColour red{{}, 0.94, 0.27, 0.27};
    const struct {
        DiskInfo disk;
        double fraction;
        const char* percent;
        DisplayColour colour;
    } cases[] = {
        {{0, 0}, 0.0, "0%", green},
        {{-5, 3}, 0.0, "0%", green},
        {{100, 29}, 0.29, "29%", green},  // 0.29 × 100 is 28.999… in floating point
        {{1000, 699}, 0.699, "69%", green},
        {{100, 70}, 0.7, "70%", amber},
        {{100, 84}, 0.84, "84%", amber},
        {{100, 85}, 0.85, "85%", red},
        {{100, 100}, 1.0, "100%", red},
        {{100, 150}, 1.0, "100%", red},
        {{std::int64_t(8) << 50, (std::int64_t(8) << 50) / 2}, 0.5, "50%", green},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.disk.fraction(), c.fraction) << c.percent;
        EXPECT_EQ(c.disk.percentText(), QLatin1String(c.percent));
        EXPECT_EQ(diskRingColour(c.disk.fraction()), c.colour) << c.percent;
    }
    // Free is total minus used: 500 − 120 = 380.
    EXPECT_EQ((DiskInfo{500, 120}).free(), 380);
}

TEST(MemoryFiguresTest, PressureLevels)
{
    const struct {
        std::uint64_t total, compressed;
        MemoryPressure level;
    } cases[] = {
        {16 * GiB, 0, MemoryPressure::normal},
        {100, 15, MemoryPressure::normal},  // r = 0.15 exactly
        {16 * GiB, 2576980377, MemoryPressure::normal},  // 2.4 GiB of 16
        {100, 16, MemoryPressure::elevated},
        {16 * GiB, 4 * GiB, MemoryPressure::elevated},  // r = 0.25
        {100, 30, MemoryPressure::elevated},  // r = 0.30 exactly
        {16 * GiB, 5 * GiB, MemoryPressure::high},  // r ≈ 0.31
        {0, 0, MemoryPressure::normal},
        {0, 5 * GiB, MemoryPressure::normal},  // no total: no division
    };
    for (const auto& c : cases) {
        MemoryStats stats;
        stats.totalBytes = c.total;
        stats.compressedBytes = c.compressed;
        EXPECT_EQ(memoryPressure(stats), c.level) << c.total << " " << c.compressed;
    }
    EXPECT_EQ(memoryPressureKey(MemoryPressure::normal), QStringLiteral("memory.pressure.normal"));
    EXPECT_EQ(memoryPressureKey(MemoryPressure::elevated), QStringLiteral("memory.pressure.elevated"));
    EXPECT_EQ(memoryPressureKey(MemoryPressure::high), QStringLiteral("memory.pressure.high"));
    // Each key must exist in the Catalogue, so every level has a display text.
    for (MemoryPressure level : {MemoryPressure::normal, MemoryPressure::elevated, MemoryPressure::high})
        EXPECT_TRUE(Catalogue::hasKey(memoryPressureKey(level))) << memoryPressureKey(level).toStdString();
}

TEST(MemoryFiguresTest, UsedTotalTextAndShares)
{
    // The fields are total, active, inactive, compressed and free. Used is total minus free, 16 −
    // 2 = 14 GiB. The shares are active, inactive, compressed and free over total: 8/16, 4/16,
    // 2/16, 2/16.
    const MemoryStats stats{16 * GiB, 8 * GiB, 4 * GiB, 2 * GiB, 2 * GiB};
    EXPECT_EQ(memoryUsedBytes(stats), 14 * GiB);
    EXPECT_EQ(memoryUsedTotalText(stats), QStringLiteral("14 GB / 16 GB"));
    EXPECT_EQ(memoryShares(stats), (MemoryShares{0.5, 0.25, 0.125, 0.125}));

    MemoryStats moreFreeThanTotal = stats;
    moreFreeThanTotal.freeBytes = 20 * GiB;
    // Free is above total, so used is clamped to 0, not wrapped.
    EXPECT_EQ(memoryUsedBytes(moreFreeThanTotal), 0u);
    EXPECT_EQ(memoryUsedTotalText(moreFreeThanTotal), QStringLiteral("Zero KB / 16 GB"));

    // A sample without a total must not divide by it: every share is 0.
    const MemoryStats noTotal{0, 1 * GiB, 1 * GiB, 1 * GiB, 1 * GiB};
    EXPECT_EQ(memoryShares(noTotal), MemoryShares{});
}

}  // namespace
}  // namespace tovlin
