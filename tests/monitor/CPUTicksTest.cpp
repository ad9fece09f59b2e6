#include "CPUTicks.h"

#include <gtest/gtest.h>

#include <limits>

namespace tovlin {
namespace {

constexpr std::uint32_t max32 = std::numeric_limits<std::uint32_t>::max();

struct LoadCase {
    const char* name;
    CPUTicks previous;
    CPUTicks current;
    double load;
};

TEST(CoreLoadTest, Table)
{
    // Fields in order: user, system, idle, nice.
    const LoadCase cases[] = {
        {"busy share of the interval", {100, 50, 850, 0}, {150, 70, 880, 0}, 0.7},
        {"nice counts as busy", {0, 0, 0, 0}, {0, 0, 75, 25}, 0.25},
        {"identical readings", {100, 50, 850, 7}, {100, 50, 850, 7}, 0.0},
        {"all busy", {10, 10, 10, 10}, {60, 10, 10, 10}, 1.0},
        {"counters went backwards", {200, 100, 900, 0}, {100, 50, 850, 0}, 0.0},
        // Idle grew while busy fell (a core's counters were reset): the negative busy
        // difference is clamped to 0.
        {"busy fell, total grew", {100, 100, 100, 0}, {50, 50, 300, 0}, 0.0},
        // The 32-bit sum of the current reading wrapped past zero: its total is now
        // smaller than the previous one, so this sample reads 0 instead of a huge figure.
        {"total wrapped between readings", {max32 - 100, 0, 50, 0}, {max32 - 100, 0, 200, 0}, 0.0},
        // Each counter below 2^32 but their sum wraps in both readings: the 32-bit
        // differences still give the true interval.
        {"sums wrap in both readings", {max32 - 1000, 0, 2000, 0}, {max32 - 900, 0, 2300, 0}, 0.25},
    };
    for (const LoadCase& c : cases)
        EXPECT_DOUBLE_EQ(coreLoad(c.current, c.previous), c.load) << c.name;
}

TEST(CoreLoadTest, PairsOnlyTheCommonCores)
{
    const std::vector<CPUTicks> previous = {{100, 50, 850, 0}, {0, 0, 100, 0}};
    const std::vector<CPUTicks> current = {{150, 70, 880, 0}, {50, 0, 150, 0}, {999, 0, 1, 0}};
    const std::vector<double> loads = coreLoads(current, previous);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_DOUBLE_EQ(loads[0], 0.7);
    EXPECT_DOUBLE_EQ(loads[1], 0.5);
    EXPECT_EQ(coreLoads(previous, current).size(), 2u);
    EXPECT_TRUE(coreLoads({}, current).empty());
}

}  // namespace
}  // namespace tovlin
