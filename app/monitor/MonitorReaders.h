#pragma once

#include "CPUTicks.h"
#include "MonitorStats.h"
#include "SystemPaths.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Readers of the kernel's figures. Each reads its files once per call, spawns nothing,
// and answers "nothing" rather than a guess when a file is missing, truncated or garbled.
namespace tovlin {

// Per-core counters from the "cpuN" lines of a /proc/stat file: user = user,
// nice = nice, system = system + irq + softirq, idle = idle + iowait, each kept modulo
// 2^32. Core N is entry N; a core the kernel does not list (offline) reads as zeros,
// so the other cores keep their places between two readings.
std::optional<std::vector<CPUTicks>> readCPUTicks(const QString& procStatPath);

// What one graphics accelerator reports, by the two figures the load is taken from.
struct AcceleratorStatistics {
    std::optional<std::int64_t> deviceUtilizationPercent;  // 0…100
    std::optional<std::int64_t> gpuCoreUtilization;        // millionths
};

// The load of the first accelerator that reports a figure, in [0, 1].
std::optional<double> gpuUsageFrom(const std::vector<AcceleratorStatistics>& accelerators);

// GPU load from the cards under a DRM class folder (card<N>/device/gpu_busy_percent),
// in card order; nothing when no card reports it.
std::optional<double> readGPUUsage(const QString& drmClassDir);

// Memory counters from the meminfo file (MemTotal, Active, Inactive, MemFree; the
// compressed figure is zswap's pool plus the compressed data of every zram device,
// 0 when neither exists).
std::optional<MemoryStats> sampleMemoryStats(const SystemPaths& paths);

// used = total − free when positive, else 0.
DiskInfo diskInfoFromSizes(std::int64_t total, std::int64_t free);
// The volume holding path; zero sizes when it cannot be read.
DiskInfo readDiskInfo(const QString& path);

}  // namespace tovlin
