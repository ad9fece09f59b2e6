#pragma once

#include <cstdint>
#include <vector>

namespace tovlin {

// Cumulative tick counters of one core since boot. The counters are 32 bits wide and
// wrap around; the load arithmetic below is written for that.
struct CPUTicks {
    std::uint32_t user = 0;
    std::uint32_t system = 0;
    std::uint32_t idle = 0;
    std::uint32_t nice = 0;

    friend bool operator==(const CPUTicks&, const CPUTicks&) = default;
};

// Load of one core between a previous and a current reading, in [0, 1]. The sums are
// taken modulo 2^32 and their difference as a signed 64-bit value, so a counter that
// wrapped between the readings gives 0 for that sample rather than a huge figure.
double coreLoad(const CPUTicks& current, const CPUTicks& previous);

// Loads of the cores both readings have, pairwise in core order.
std::vector<double> coreLoads(const std::vector<CPUTicks>& current, const std::vector<CPUTicks>& previous);

}  // namespace tovlin
