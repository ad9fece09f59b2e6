/*
 * Drives the CPU/GPU and memory stores by hand and through their timers, using files in a
 * temporary tree. SystemStatsStore turns two successive kernel tick readings into per-core loads.
 * Its first refresh only records ticks, and each later refresh publishes the difference from the
 * last good reading. A bad reading changes nothing. MemoryInfoStore calls a provider on start and
 * on every tick and publishes the result, including a failed, empty one. After stop() both stores
 * publish nothing more but keep their last figures.
 */
#include "MemoryInfoStore.h"
#include "MonitorDisplay.h"
#include "SystemStatsStore.h"

#include "TempTree.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tovlin {
namespace {

using namespace std::chrono_literals;
using test::TempTree;

// Short enough that the waits of three intervals below stay brief, while the 2000 ms waits leave
// room for many ticks.
constexpr auto interval = 40ms;

// Two cores; the second reading adds (50, 20, 30, 0) ticks to core 0 and only idle
// ticks to core 1.
const QByteArray firstReading = "cpu  200 0 100 1850\ncpu0 100 0 50 850\ncpu1 100 0 50 1000\nintr 1\n";
const QByteArray secondReading = "cpu  250 0 120 1980\ncpu0 150 0 70 880\ncpu1 100 0 50 1100\nintr 1\n";
// Against secondReading, core 0 gains 100 busy ticks and no idle ticks, and core 1 gains 50 busy
// and 50 idle.
const QByteArray thirdReading = "cpu  400 0 120 2080\ncpu0 250 0 70 880\ncpu1 150 0 50 1150\nintr 1\n";

// Each test gets its own tree. stat starts as firstReading, drm and block exist but are empty, and
// meminfo is only a path until a test writes it.
struct Fixture {
    TempTree tree;
    SystemPaths paths;
    Fixture()
    {
        paths.procStat = tree.writeFile("stat", firstReading);
        paths.drmClassDir = tree.makeDir("drm");
        paths.procMeminfo = tree.path("meminfo");
        paths.blockDeviceDir = tree.makeDir("block");
    }
    // Overwrites the same stat file the store reads, so the next refresh sees the new tick counts.
    void write(const QByteArray& reading) const { tree.writeFile("stat", reading); }
};

// Copies the published per-core loads into a vector so EXPECT_EQ can compare them. The caller must
// first check that stats() is set.
std::vector<double> coresOf(const SystemStatsStore& store)
{
    const auto& cores = store.stats()->cpuCores;
    return {cores.begin(), cores.end()};
}

TEST(SystemStatsStoreTest, FirstSampleOnlyStoresAReadingSecondPublishes)
{
    Fixture f;
    f.tree.writeFile("drm/card0/device/gpu_busy_percent", "37\n");
    SystemStatsStore store(f.paths, interval);
    QSignalSpy published(&store, &SystemStatsStore::statsChanged);

    store.refresh();
    EXPECT_FALSE(store.stats());
    EXPECT_TRUE(store.previousTicks());
    EXPECT_EQ(published.count(), 0);

    f.write(secondReading);
    store.refresh();
    ASSERT_TRUE(store.stats());
    EXPECT_EQ(published.count(), 1);
    // Core 0 went from (100,0,50,850) to (150,0,70,880), so 70 busy ticks of 100 give 0.7. Core 1
    // gained only idle ticks, which gives 0.0.
    EXPECT_EQ(coresOf(store), (std::vector<double>{0.7, 0.0}));
    // The drm file's 37 percent becomes the fraction 0.37.
    EXPECT_EQ(store.stats()->gpuUsage, 0.37);
    EXPECT_EQ(store.statsValue().value<SystemStats>(), *store.stats());
}

TEST(SystemStatsStoreTest, NoGPUFigureStillPublishesTheCores)
{
    Fixture f;
    SystemStatsStore store(f.paths, interval);
    store.refresh();
    f.write(secondReading);
    store.refresh();
    ASSERT_TRUE(store.stats());
    EXPECT_EQ(store.stats()->cpuCores.size(), 2);
    // With no card under drm, the GPU figure stays unset rather than zero.
    EXPECT_FALSE(store.stats()->gpuUsage);
}

TEST(SystemStatsStoreTest, AFailedReadingLeavesEverythingAsItWas)
{
    Fixture f;
    SystemStatsStore store(f.paths, interval);
    store.refresh();
    f.write(secondReading);
    store.refresh();
    const auto stats = store.stats();
    const auto ticks = store.previousTicks();
    QSignalSpy published(&store, &SystemStatsStore::statsChanged);

    f.write("cpu  1 2 3 4\ncpu0 150 0 7");  // cut short
    store.refresh();
    // Neither the published stats nor the stored ticks move, so the failed text never becomes the
    // base of the next difference.
    EXPECT_EQ(store.stats(), stats);
    EXPECT_EQ(store.previousTicks(), ticks);
    EXPECT_EQ(published.count(), 0);

    // The next good reading is compared with the last good one.
    f.write(thirdReading);
    store.refresh();
    // Compared with secondReading, core 0 is all busy (100 of 100, so 1.0) and core 1 is half busy
    // (50 of 100, so 0.5).
    EXPECT_EQ(coresOf(store), (std::vector<double>{1.0, 0.5}));
}

TEST(SystemStatsStoreTest, TimerPublishesUntilStopped)
{
    Fixture f;
    SystemStatsStore store(f.paths, interval);
    QSignalSpy published(&store, &SystemStatsStore::statsChanged);
    QSignalSpy sampling(&store, &SystemStatsStore::samplingChanged);

    // start() samples once before the timer fires, and that sample only stores ticks. The first
    // publication therefore has to come from a timer tick after the file changes.
    store.start();
    EXPECT_TRUE(store.isSampling());
    EXPECT_EQ(sampling.count(), 1);
    EXPECT_TRUE(store.previousTicks());  // the immediate sample
    EXPECT_FALSE(store.stats());

    f.write(secondReading);
    ASSERT_TRUE(published.wait(2000));
    EXPECT_EQ(coresOf(store), (std::vector<double>{0.7, 0.0}));

    store.stop();
    EXPECT_FALSE(store.isSampling());
    EXPECT_EQ(sampling.count(), 2);
    const int count = published.count();
    // A timer still running would fit several ticks into three intervals.
    QTest::qWait(int(interval.count()) * 3);
    EXPECT_EQ(published.count(), count);
    EXPECT_TRUE(store.stats());  // the last sample stays on screen
}

TEST(SystemStatsStoreTest, RestartComparesWithTheReadingBeforeThePause)
{
    Fixture f;
    SystemStatsStore store(f.paths, interval);
    store.start();
    store.stop();
    f.write(thirdReading);

    QSignalSpy published(&store, &SystemStatsStore::statsChanged);
    store.start();  // publishes at once: the average over the pause
    EXPECT_EQ(published.count(), 1);
    ASSERT_TRUE(store.stats());
    // core 0: busy +170 of +200; core 1: busy +50 of +200.
    EXPECT_EQ(coresOf(store), (std::vector<double>{0.85, 0.25}));
    store.stop();
}

TEST(SystemStatsStoreTest, StartingTwiceLeavesNoTimerBehindStop)
{
    Fixture f;
    SystemStatsStore store(f.paths, interval);
    store.start();
    // A second start() must not leave an extra timer that stop() cannot reach. Such a timer would
    // publish the changed reading during the wait.
    store.start();
    store.stop();
    QSignalSpy published(&store, &SystemStatsStore::statsChanged);
    f.write(secondReading);
    QTest::qWait(int(interval.count()) * 3);
    EXPECT_EQ(published.count(), 0);
}

TEST(MemoryInfoStoreTest, SamplesAtOnceThenOnItsTimerAndRestartsFresh)
{
    int calls = 0;
    std::optional<MemoryStats> next = MemoryStats{16, 4, 4, 2, 6};
    MemoryInfoStore store(
        [&] {
            ++calls;
            return next;
        },
        interval);
    QSignalSpy published(&store, &MemoryInfoStore::statsChanged);

    store.start();
    // The provider runs once, synchronously, inside start().
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(published.count(), 1);
    EXPECT_EQ(store.stats(), next);

    next = MemoryStats{16, 8, 4, 2, 2};
    ASSERT_TRUE(published.wait(2000));
    EXPECT_EQ(store.stats(), next);

    store.stop();
    const int count = published.count();
    QTest::qWait(int(interval.count()) * 3);
    EXPECT_EQ(published.count(), count);
    EXPECT_EQ(store.stats(), next);

    // A restart publishes a fresh sample at once, even when nothing changed.
    store.start();
    // The count goes up by one at once, even though next still holds the same value.
    EXPECT_EQ(published.count(), count + 1);
    store.stop();
}

TEST(MemoryInfoStoreTest, AFailedSampleIsPublishedAsNoStats)
{
    std::optional<MemoryStats> next = MemoryStats{16, 4, 4, 2, 6};
    MemoryInfoStore store([&] { return next; }, interval);
    store.start();
    ASSERT_TRUE(store.hasStats());
    // Emptying the optional makes the provider's next sample fail.
    next.reset();
    QSignalSpy published(&store, &MemoryInfoStore::statsChanged);
    ASSERT_TRUE(published.wait(2000));
    EXPECT_FALSE(store.hasStats());
    // A failed sample clears the stats, so the variant is invalid and the text is empty rather
    // than stale.
    EXPECT_FALSE(store.statsValue().isValid());
    EXPECT_EQ(store.usedTotalText(), QString());
    store.stop();
}

TEST(MemoryInfoStoreTest, SystemProviderReadsTheMeminfoFileAndDerivesTheCard)
{
    Fixture f;
    f.tree.writeFile("meminfo", "MemTotal: 16777216 kB\nMemFree: 2097152 kB\nActive: 8388608 kB\n"
                                "Inactive: 4194304 kB\nZswap: 4194304 kB\n");
    // systemProvider reads paths.procMeminfo. Calling start() and then stop() takes exactly one
    // sample without waiting for the timer.
    MemoryInfoStore store(MemoryInfoStore::systemProvider(f.paths));
    store.start();
    store.stop();
    ASSERT_TRUE(store.hasStats());
    // MemTotal is 16 GiB and MemFree is 2 GiB, so the used figure shown is 16 − 2 = 14.
    EXPECT_EQ(store.usedTotalText(), QStringLiteral("14 GB / 16 GB"));
    EXPECT_EQ(store.pressureLevel(), int(MemoryPressure::elevated));  // r = 0.25
    EXPECT_EQ(store.pressureKey(), QStringLiteral("memory.pressure.elevated"));
    // Active is 8 GiB of 16, which gives 0.5. MemFree is 2 GiB of 16, which gives 0.125.
    EXPECT_DOUBLE_EQ(store.activeShare(), 0.5);
    EXPECT_DOUBLE_EQ(store.freeShare(), 0.125);
}

}  // namespace
}  // namespace tovlin
