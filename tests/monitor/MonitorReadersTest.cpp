/*
 * Checks the readers that parse kernel files placed in a temporary tree: /proc/stat for per-core
 * tick counters, DRM device folders for GPU busy percent, /proc/meminfo plus zram mm_stat for
 * memory, and statvfs for disk size. Each reader returns no value (an all-zero DiskInfo for disks)
 * on a missing, cut or damaged input, never partial figures. The tests fix how kernel columns map
 * to fields, 32-bit truncation, core numbering gaps and the choice among several GPU devices.
 */
#include "MonitorReaders.h"

#include "TempTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/statvfs.h>

namespace tovlin {
namespace {

using test::TempTree;

// A /proc/stat as the kernel writes it: aggregate line, per-core lines with ten
// columns (user nice system idle iowait irq softirq steal guest guest_nice), then the
// other counters.
const QByteArray procStat = "cpu  1300 22 670 4400 60 8 12 0 0 0\n"
                            "cpu0 100 2 50 850 10 3 4 9 0 0\n"
                            "cpu1 1200 20 620 3550 50 5 8 0 0 0\n"
                            "intr 123456 0 0 0 17\n"
                            "ctxt 999\n"
                            "btime 1700000000\n"
                            "processes 4242\n";

TEST(ReadCPUTicksTest, MapsTheKernelColumnsOntoFourCounters)
{
    TempTree tree;
    // The aggregate "cpu" line is skipped, and only numbered core lines become entries.
    const auto ticks = readCPUTicks(tree.writeFile("stat", procStat));
    ASSERT_TRUE(ticks);
    ASSERT_EQ(ticks->size(), 2u);
    // user = user, system = system + irq + softirq, idle = idle + iowait, nice = nice;
    // steal is not counted.
    EXPECT_EQ((*ticks)[0], (CPUTicks{100, 50 + 3 + 4, 850 + 10, 2}));
    // cpu1: system is 620 + 5 + 8 = 633, and idle is 3550 + 50 = 3600.
    EXPECT_EQ((*ticks)[1], (CPUTicks{1200, 620 + 5 + 8, 3550 + 50, 20}));
}

TEST(ReadCPUTicksTest, KeepsTheLowThirtyTwoBitsOfLargeCounters)
{
    TempTree tree;
    // 2^32 + 5 user ticks; system + irq + softirq = 2^32 - 1 + 2 + 0.
    const auto ticks = readCPUTicks(tree.writeFile("stat", "cpu  0 0 0 0\n"
                                                           "cpu0 4294967301 0 4294967295 7 0 2 0\n"));
    ASSERT_TRUE(ticks);
    ASSERT_EQ(ticks->size(), 1u);
    // Here irq is 2 and softirq 0, so system is 2^32 + 1, which keeps 1. Idle is 7 plus an iowait
    // of 0.
    EXPECT_EQ((*ticks)[0], (CPUTicks{5, 1, 7, 0}));
}

TEST(ReadCPUTicksTest, AnOfflineCoreKeepsItsPlace)
{
    TempTree tree;
    // The kernel leaves offline cores out; core 2 must stay core 2.
    const auto ticks = readCPUTicks(tree.writeFile("stat", "cpu  9 9 9 9\n"
                                                           "cpu0 1 0 1 1\n"
                                                           "cpu2 3 0 3 3\n"));
    ASSERT_TRUE(ticks);
    // The size follows the highest core number, so the missing core 1 gets all-zero ticks.
    ASSERT_EQ(ticks->size(), 3u);
    EXPECT_EQ((*ticks)[1], CPUTicks{});
    // A four-column line holds user, nice, system and idle: 3, 0, 3, 3.
    EXPECT_EQ((*ticks)[2], (CPUTicks{3, 3, 3, 0}));
}

TEST(ReadCPUTicksTest, OlderFourColumnLinesAndTheAggregateOnly)
{
    TempTree tree;
    const auto fourColumns = readCPUTicks(tree.writeFile("a", "cpu  1 2 3 4\ncpu0 1 2 3 4\n"));
    ASSERT_TRUE(fourColumns);
    // With no iowait, irq or softirq, system is 3, idle is 4 and nice is 2.
    EXPECT_EQ(fourColumns->front(), (CPUTicks{1, 3, 4, 2}));

    const auto noCores = readCPUTicks(tree.writeFile("b", "cpu  1 2 3 4\nintr 0\n"));
    ASSERT_TRUE(noCores);
    // An aggregate line alone is still a reading, an empty one, unlike a failed read.
    EXPECT_TRUE(noCores->empty());
}

TEST(ReadCPUTicksTest, DamagedFilesGiveNoReading)
{
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"cut inside a core line", "cpu  1 2 3 4\ncpu0 100 2 5"},
        {"cut after the core lines", "cpu  1 2 3 4\ncpu0 100 2 50 850\nintr 12"},
        {"too few columns", "cpu  1 2 3 4\ncpu0 100 2 50\n"},
        {"a word for a number", "cpu  1 2 3 4\ncpu0 100 two 50 850\n"},
        {"negative number", "cpu  1 2 3 4\ncpu0 100 -2 50 850\n"},
        {"number beyond 64 bits", "cpu  1 2 3 4\ncpu0 100 2 50 99999999999999999999\n"},
        {"core named oddly", "cpu  1 2 3 4\ncpuX 100 2 50 850\n"},
        {"core listed twice", "cpu  1 2 3 4\ncpu0 1 2 3 4\ncpu0 1 2 3 4\n"},
        {"absurd core number", "cpu  1 2 3 4\ncpu4000000000 1 2 3 4\n"},
        {"no cpu lines at all", "intr 0\nctxt 1\n"},
        {"binary noise", QByteArray("\x00\xff\x13\n", 4)},
    };
    TempTree tree;
    for (const auto& c : cases)
        EXPECT_FALSE(readCPUTicks(tree.writeFile("stat", c.content))) << c.name;
    EXPECT_FALSE(readCPUTicks(tree.path("missing")));
    // A missing path or a folder instead of a file gives no reading.
    EXPECT_FALSE(readCPUTicks(tree.makeDir("folder")));
}

TEST(GPUUsageTest, FirstAcceleratorWithAFigureWins)
{
    using A = AcceleratorStatistics;
    const struct {
        const char* name;
        std::vector<A> accelerators;
        std::optional<double> usage;
    } cases[] = {
        {"device utilisation percent", {A{37, std::nullopt}}, 0.37},
        {"core utilisation in millionths", {A{std::nullopt, 250'000}}, 0.25},
        {"core utilisation limited to 1", {A{std::nullopt, 2'500'000}}, 1.0},
        {"percent preferred over millionths", {A{50, 900'000}}, 0.5},
        {"service without figures skipped", {A{}, A{std::nullopt, 100'000}, A{90, std::nullopt}}, 0.1},
        {"no accelerator", {}, std::nullopt},
        {"no accelerator with a figure", {A{}, A{}}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto usage = gpuUsageFrom(c.accelerators);
        ASSERT_EQ(usage.has_value(), c.usage.has_value()) << c.name;
        if (usage) {
            EXPECT_DOUBLE_EQ(*usage, *c.usage) << c.name;
        }
    }
}

TEST(GPUUsageTest, ReadsTheFirstCardThatReportsALoad)
{
    TempTree tree;
    const QString drm = tree.makeDir("drm");
    // card0 has no busy figure (many drivers do not offer one); connectors and the
    // render nodes are not cards; card10 sorts after card2.
    tree.makeDir("drm/card0/device");
    // A connector folder (card name plus a dash) and a render node are not cards, so their 99 and
    // 98 are ignored.
    tree.writeFile("drm/card0-HDMI-A-1/device/gpu_busy_percent", "99\n");
    tree.writeFile("drm/renderD128/device/gpu_busy_percent", "98\n");
    tree.writeFile("drm/card10/device/gpu_busy_percent", "80\n");
    // Cards sort by number, so card2 comes before card10 and its 37 wins, giving 0.37.
    tree.writeFile("drm/card2/device/gpu_busy_percent", "37\n");
    const auto usage = readGPUUsage(drm);
    ASSERT_TRUE(usage);
    EXPECT_DOUBLE_EQ(*usage, 0.37);
}

TEST(GPUUsageTest, GarbledOrMissingFiguresGiveNoLoad)
{
    TempTree tree;
    EXPECT_FALSE(readGPUUsage(tree.path("no-drm-here")));
    tree.makeDir("drm");
    EXPECT_FALSE(readGPUUsage(tree.path("drm")));
    tree.writeFile("drm/card0/device/gpu_busy_percent", "busy\n");
    // A word, a value above 100 and an empty file are all rejected, and reading moves on to the
    // next card.
    tree.writeFile("drm/card1/device/gpu_busy_percent", "250\n");
    tree.writeFile("drm/card2/device/gpu_busy_percent", "");
    EXPECT_FALSE(readGPUUsage(tree.path("drm")));
    // A later card with a sound figure is still found.
    tree.writeFile("drm/card3/device/gpu_busy_percent", "0\n");
    // Zero is a valid figure, distinct from no figure.
    EXPECT_EQ(readGPUUsage(tree.path("drm")), 0.0);
}

// Values in kB are multiplied by 1024. Zswap counts as compressed memory; Zswapped does not.
const QByteArray meminfo = "MemTotal:       16384000 kB\n"
                           "MemFree:         2048000 kB\n"
                           "MemAvailable:    9000000 kB\n"
                           "Active:          6000000 kB\n"
                           "Inactive:        4000000 kB\n"
                           "Active(anon):    1000000 kB\n"
                           "Zswap:            300000 kB\n"
                           "Zswapped:         900000 kB\n"
                           "HugePages_Total:       0\n";

SystemPaths memoryPaths(const TempTree& tree)
{
    SystemPaths paths;
    // Only the meminfo file and the block-device folder are pointed into the tree.
    paths.procMeminfo = tree.path("meminfo");
    paths.blockDeviceDir = tree.path("block");
    return paths;
}

TEST(SampleMemoryStatsTest, ReadsTheFourCountsAndTheCompressedPools)
{
    TempTree tree;
    tree.writeFile("meminfo", meminfo);
    // mm_stat: orig_data_size compr_data_size mem_used_total ...; only zram devices count.
    tree.writeFile("block/zram0/mm_stat", "  8192000  1000000  1200000 0 1200000 0 0 0 0\n");
    tree.writeFile("block/zram1/mm_stat", "  4096     24 4096 0 4096 0 0 0 0\n");
    tree.writeFile("block/zram2/mm_stat", "garbage\n");
    tree.writeFile("block/vda/mm_stat", "1 99999999 1\n");
    const auto stats = sampleMemoryStats(memoryPaths(tree));
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->totalBytes, 16384000ull * 1024);
    EXPECT_EQ(stats->freeBytes, 2048000ull * 1024);
    EXPECT_EQ(stats->activeBytes, 6000000ull * 1024);
    EXPECT_EQ(stats->inactiveBytes, 4000000ull * 1024);
    EXPECT_EQ(stats->compressedBytes, 300000ull * 1024 + 1000000 + 24);
}

TEST(SampleMemoryStatsTest, NoZswapNorZramMeansNothingCompressed)
{
    TempTree tree;
    tree.writeFile("meminfo", "MemTotal: 1000 kB\nMemFree: 10 kB\nActive: 20 kB\nInactive: 30 kB\n");
    const auto stats = sampleMemoryStats(memoryPaths(tree));
    ASSERT_TRUE(stats);
    // With no Zswap line and no block folder, compressed is 0. The field order is total, active,
    // inactive, compressed, free.
    EXPECT_EQ(*stats, (MemoryStats{1000 * 1024, 20 * 1024, 30 * 1024, 0, 10 * 1024}));
}

TEST(SampleMemoryStatsTest, DamagedFilesGiveNoSample)
{
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"missing MemFree", "MemTotal: 1000 kB\nActive: 20 kB\nInactive: 30 kB\n"},
        {"cut inside a line", "MemTotal: 1000 kB\nMemFree: 10 kB\nActive: 20 kB\nInactive: 3"},
        {"not a number", "MemTotal: lots kB\nMemFree: 10 kB\nActive: 20 kB\nInactive: 30 kB\n"},
        {"unknown unit", "MemTotal: 1000 MB\nMemFree: 10 kB\nActive: 20 kB\nInactive: 30 kB\n"},
        {"bytes beyond 64 bits", "MemTotal: 18014398509481984 kB\nMemFree: 10 kB\nActive: 20 kB\nInactive: 30 kB\n"},
    };
    TempTree tree;
    for (const auto& c : cases) {
        tree.writeFile("meminfo", c.content);
        EXPECT_FALSE(sampleMemoryStats(memoryPaths(tree))) << c.name;
    }
    QFile::remove(tree.path("meminfo"));
    EXPECT_FALSE(sampleMemoryStats(memoryPaths(tree)));
}

TEST(DiskInfoTest, UsedIsTotalMinusFreeNeverNegative)
{
    const struct {
        std::int64_t total, free, used;
    } cases[] = {
        {500, 120, 380},
        {500, 500, 0},
        {500, 800, 0},  // more free than total
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        const DiskInfo disk = diskInfoFromSizes(c.total, c.free);
        EXPECT_EQ(disk.total, c.total);
        EXPECT_EQ(disk.used, c.used) << c.total << " " << c.free;
    }
}

TEST(DiskInfoTest, ReadsTheVolumeOfAFolderAndZerosWhenItCannot)
{
    TempTree tree;
    struct statvfs info {};
    // Total must equal f_blocks × f_frsize from statvfs on the same folder.
    ASSERT_EQ(statvfs(QFile::encodeName(tree.root()).constData(), &info), 0);
    const DiskInfo disk = readDiskInfo(tree.root());
    EXPECT_EQ(disk.total, std::int64_t(info.f_blocks * info.f_frsize));
    EXPECT_GE(disk.used, 0);
    EXPECT_LE(disk.used, disk.total);

    // A missing folder or an empty path gives an all-zero DiskInfo.
    EXPECT_EQ(readDiskInfo(tree.path("missing")), DiskInfo{});
    EXPECT_EQ(readDiskInfo(QString()), DiskInfo{});
}

}  // namespace
}  // namespace tovlin
