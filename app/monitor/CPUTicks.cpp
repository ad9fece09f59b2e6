/*
 * Turns two tick readings per core into loads in [0, 1]: the all-ticks and busy sums are taken
 * modulo 2^32, differenced as signed 64-bit values, and busy change over total change is clamped;
 * coreLoads pairs cores by index.
 */
#include "CPUTicks.h"

#include <algorithm>

namespace tovlin {

namespace {

std::uint32_t total(const CPUTicks& t)
{
    return static_cast<std::uint32_t>(t.user + t.system + t.idle + t.nice);
}

std::uint32_t busy(const CPUTicks& t)
{
    return static_cast<std::uint32_t>(t.user + t.system + t.nice);
}

}  // namespace

double coreLoad(const CPUTicks& current, const CPUTicks& previous)
{
    // E.g. totals 1000 then 1400 and busy 300 then 400 give 100 / 400 = 0.25; a busy change above
    // the total change is capped at 1.
    const std::int64_t dt = std::int64_t(total(current)) - std::int64_t(total(previous));
    const std::int64_t db = std::int64_t(busy(current)) - std::int64_t(busy(previous));
    if (dt <= 0)
        return 0.0;
    const double load = std::min(double(db) / double(dt), 1.0);
    return load < 0.0 ? 0.0 : load;
}

std::vector<double> coreLoads(const std::vector<CPUTicks>& current, const std::vector<CPUTicks>& previous)
{
    const std::size_t n = std::min(current.size(), previous.size());
    std::vector<double> loads;
    loads.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        loads.push_back(coreLoad(current[i], previous[i]));
    return loads;
}

}  // namespace tovlin
