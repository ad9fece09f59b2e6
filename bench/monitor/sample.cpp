// Cost of one monitor sample on this machine. The "CPU" column is process CPU time
// (user + system), which is what a sample costs the machine every 2 or 3 seconds.
#include "FileSystem.h"
#include "MemoryInfoStore.h"
#include "MonitorReaders.h"
#include "SystemStatsStore.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tovlin;

const SystemPaths paths = SystemPaths::production();

void readCPUTicksOnce(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readCPUTicks(paths.procStat));
}
BENCHMARK(readCPUTicksOnce)->Unit(benchmark::kMicrosecond);

void readGPUUsageOnce(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readGPUUsage(paths.drmClassDir));
}
BENCHMARK(readGPUUsageOnce)->Unit(benchmark::kMicrosecond);

// What the CPU/GPU store does at each timer firing: read the counters, form the loads
// against the previous reading, read the GPU figure, publish.
void cpuGpuSample(benchmark::State& state)
{
    SystemStatsStore store(paths);
    store.refresh();
    for (auto _ : state)
        store.refresh();
    if (!store.stats())
        state.SkipWithError("no CPU sample");
}
BENCHMARK(cpuGpuSample)->Unit(benchmark::kMicrosecond);

// What the memory store does at each timer firing.
void memorySample(benchmark::State& state)
{
    const MemoryInfoStore::StatsProvider provider = MemoryInfoStore::systemProvider(paths);
    std::optional<MemoryStats> stats;
    for (auto _ : state)
        benchmark::DoNotOptimize(stats = provider());
    if (!stats)
        state.SkipWithError("no memory sample");
}
BENCHMARK(memorySample)->Unit(benchmark::kMicrosecond);

void diskReading(benchmark::State& state)
{
    const QString home = homeDirectory();
    for (auto _ : state)
        benchmark::DoNotOptimize(readDiskInfo(home));
}
BENCHMARK(diskReading)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
