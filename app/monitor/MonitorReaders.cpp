/*
 * Reads CPU, GPU, memory and disk figures straight from kernel files and statvfs. Each text file
 * is read whole under a size cap, walked as newline-terminated lines split into blank-separated
 * words, and parsed with strict unsigned number parsing; a line a parser cannot accept makes the
 * whole reading nothing. Folder readers list entries named a prefix plus a number, such as zramN
 * and cardN, and visit them in numeric order.
 */
#include "MonitorReaders.h"

#include "BoundedFile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include <dirent.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tovlin {

namespace {

// /proc/stat of a machine with thousands of cores is well under this.
constexpr std::size_t maxFileSize = 8 * 1024 * 1024;
// The kernel's own upper bound on CPU numbers; larger indices are garbage.
constexpr std::uint64_t maxCores = 8192;

// The whole content of a (pseudo-)file. Kernel files report size 0: it is read to its end.
std::optional<std::string> readWholeFile(const QByteArray& path)
{
    // A read that is not ok answers nothing, never empty text, so parsers do not mistake a failure
    // for a file without figures.
    const RegularFileContent file = readRegularFile(path, maxFileSize);
    if (!file.ok())
        return std::nullopt;
    return file.bytes.toStdString();
}

std::optional<std::uint64_t> parseUnsigned(std::string_view word)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be digits: "12kB", a sign, a leading blank, an empty word and anything
    // above 2^64 − 1 all give nothing.
    if (error != std::errc() || end != word.data() + word.size() || word.empty())
        return std::nullopt;
    return value;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Splits a line into words separated by blanks; at most N are kept and counted.
template <std::size_t N>
std::size_t splitWords(std::string_view line, std::array<std::string_view, N>& words)
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size())
            break;
        std::size_t j = i;
        while (j < line.size() && !isBlank(line[j]))
            ++j;
        // When a word beyond the N-th exists the count stops at N, so a caller that reserves one
        // slot more than it expects can tell an extra word apart.
        if (count == N)
            return count;
        words[count++] = line.substr(i, j - i);
        i = j;
    }
    return count;
}

// Calls visit(line) for each newline-terminated line; false when the text does not end
// with a newline (a truncated read).
template <typename Visit>
bool forEachLine(std::string_view text, Visit&& visit)
{
    if (text.empty() || text.back() != '\n')
        return false;
    std::size_t start = 0;
    while (start < text.size()) {
        // Since the text ends in a newline, find never returns npos here; a visit that answers
        // false ends the walk and fails the result.
        const std::size_t end = text.find('\n', start);
        if (!visit(text.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<CPUTicks>> parseProcStat(std::string_view text)
{
    std::vector<CPUTicks> cores;
    std::vector<bool> seen;
    bool sawCpuLine = false;
    const bool complete = forEachLine(text, [&](std::string_view line) {
        if (!line.starts_with("cpu"))
            return true;
        // cpuN user nice system idle iowait irq softirq steal guest guest_nice
        // Words past the ones used are left alone: newer kernels append columns.
        std::array<std::string_view, 12> words;
        const std::size_t count = splitWords(line, words);
        // The label plus user, nice, system and idle is the least accepted; a shorter cpu line
        // fails the whole parse.
        if (count < 5)
            return false;
        std::array<std::uint64_t, 7> f{};
        for (std::size_t i = 1; i < count; ++i) {
            const auto value = parseUnsigned(words[i]);
            if (!value)
                return false;
            // Up to eleven figures must parse, but only the first seven are kept; figures a kernel
            // does not write stay 0.
            if (i - 1 < f.size())
                f[i - 1] = *value;
        }
        // The aggregate line alone sets this, so a file listing no single core yields an empty
        // vector rather than nothing.
        sawCpuLine = true;
        if (words[0] == "cpu")  // the sum over all cores
            return true;
        const auto index = parseUnsigned(words[0].substr(3));
        // A label like "cpux" or "cpu+1" fails here, as does an index of 8192 or more, which keeps
        // the resize below bounded.
        if (!index || *index >= maxCores)
            return false;
        if (*index >= cores.size()) {
            // Growing to the highest index fills gaps with zero counters, so cpu0 and cpu2 without
            // cpu1 give three entries.
            cores.resize(*index + 1);
            seen.resize(*index + 1);
        }
        // A core listed twice makes the reading nothing rather than picking one of the lines.
        if (seen[*index])
            return false;
        seen[*index] = true;
        // Sums wrap modulo 2^64, whose low 32 bits are the 32-bit counters' own wrap.
        cores[*index] = CPUTicks{
            .user = std::uint32_t(f[0]),
            .system = std::uint32_t(f[2] + f[5] + f[6]),
            .idle = std::uint32_t(f[3] + f[4]),
            .nice = std::uint32_t(f[1]),
        };
        return true;
    });
    // A truncated file, or one with no cpu line at all, yields nothing.
    if (!complete || !sawCpuLine)
        return std::nullopt;
    return cores;
}

// Names of the entries of dir that are prefix followed by a number, in numeric order.
std::vector<std::pair<std::uint64_t, std::string>> numberedEntries(const QByteArray& dir, std::string_view prefix)
{
    std::vector<std::pair<std::uint64_t, std::string>> entries;
    DIR* stream = ::opendir(dir.constData());
    if (!stream)
        return entries;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(prefix))
            continue;
        // A name whose tail is not purely digits, such as "card0-DP-1", is skipped.
        if (const auto number = parseUnsigned(name.substr(prefix.size())))
            entries.emplace_back(*number, std::string(name));
        // Stops after maxCores + 1 matches so a huge folder cannot grow the list without end.
        if (entries.size() > maxCores)
            break;
    }
    ::closedir(stream);
    // Pairs sort by number first, so card2 comes before card10.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string_view trimmed(std::string_view s)
{
    // A single-value file's trailing newline is stripped along with blanks at both ends.
    while (!s.empty() && (isBlank(s.front()) || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// Compressed data held by the zram devices, from the second figure of each mm_stat.
std::uint64_t zramCompressedBytes(const QString& blockDeviceDir)
{
    const QByteArray dir = QFile::encodeName(blockDeviceDir);
    std::uint64_t sum = 0;
    for (const auto& [number, name] : numberedEntries(dir, "zram")) {
        const auto content = readWholeFile(dir + '/' + QByteArray::fromStdString(name) + "/mm_stat");
        if (!content)
            continue;
        std::array<std::string_view, 2> words;
        // A device whose mm_stat is unreadable or has fewer than two figures adds nothing.
        if (splitWords(trimmed(*content), words) < 2)
            continue;
        if (const auto compressed = parseUnsigned(words[1]))
            sum = saturatingAdd(sum, *compressed);
    }
    return sum;
}

std::optional<MemoryStats> parseMeminfo(std::string_view text)
{
    std::optional<std::uint64_t> total, active, inactive, free, zswap;
    const bool complete = forEachLine(text, [&](std::string_view line) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return true;
        const std::string_view key = line.substr(0, colon);
        std::optional<std::uint64_t>* field = nullptr;
        if (key == "MemTotal")
            field = &total;
        else if (key == "MemFree")
            field = &free;
        else if (key == "Active")
            field = &active;
        else if (key == "Inactive")
            field = &inactive;
        else if (key == "Zswap")
            field = &zswap;
        // Unknown keys are skipped, and a key seen before keeps its first value.
        if (!field || *field)
            return true;
        std::array<std::string_view, 3> words;
        const std::size_t count = splitWords(line.substr(colon + 1), words);
        // Exactly a number and "kB" is accepted; the three-slot array lets a third word show in
        // the count and fail the parse.
        if (count != 2 || words[1] != "kB")
            return false;
        const auto kib = parseUnsigned(words[0]);
        // Rejects counts whose conversion to bytes would exceed 64 bits.
        if (!kib || *kib > std::numeric_limits<std::uint64_t>::max() / 1024)
            return false;
        *field = *kib * 1024;
        return true;
    });
    // Zswap is optional and counts as 0; the other four keys are required.
    if (!complete || !total || !active || !inactive || !free)
        return std::nullopt;
    return MemoryStats{
        .totalBytes = *total,
        .activeBytes = *active,
        .inactiveBytes = *inactive,
        .compressedBytes = zswap.value_or(0),
        .freeBytes = *free,
    };
}

std::int64_t bytesOf(std::uint64_t blocks, std::uint64_t blockSize)
{
    // The 128-bit product cannot overflow; results beyond the signed 64-bit range are clamped to
    // its maximum.
    const unsigned __int128 bytes = (unsigned __int128)blocks * blockSize;
    const auto max = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    return bytes > max ? std::int64_t(max) : std::int64_t(bytes);
}

}  // namespace

std::optional<std::vector<CPUTicks>> readCPUTicks(const QString& procStatPath)
{
    const auto content = readWholeFile(QFile::encodeName(procStatPath));
    if (!content)
        return std::nullopt;
    return parseProcStat(*content);
}

std::optional<double> gpuUsageFrom(const std::vector<AcceleratorStatistics>& accelerators)
{
    for (const AcceleratorStatistics& accelerator : accelerators) {
        std::optional<double> usage;
        // For one accelerator the percent figure wins over the millionths one; a core utilization
        // of 250000 alone gives 0.25.
        if (accelerator.deviceUtilizationPercent)
            usage = double(*accelerator.deviceUtilizationPercent) / 100.0;
        else if (accelerator.gpuCoreUtilization)
            usage = double(*accelerator.gpuCoreUtilization) / 1'000'000.0;
        // The first accelerator with either figure decides, even when later ones also report.
        if (usage)
            return std::clamp(*usage, 0.0, 1.0);
    }
    return std::nullopt;
}

std::optional<double> readGPUUsage(const QString& drmClassDir)
{
    const QByteArray dir = QFile::encodeName(drmClassDir);
    for (const auto& [number, name] : numberedEntries(dir, "card")) {
        const auto content = readWholeFile(dir + '/' + QByteArray::fromStdString(name) + "/device/gpu_busy_percent");
        if (!content)
            continue;
        const auto percent = parseUnsigned(trimmed(*content));
        // A card with an unreadable or out-of-range figure is passed over for the next one.
        if (!percent || *percent > 100)
            continue;
        // Cards are asked one at a time so the walk stops at the first one with a figure.
        if (const auto usage = gpuUsageFrom({AcceleratorStatistics{.deviceUtilizationPercent = std::int64_t(*percent), .gpuCoreUtilization = std::nullopt}}))
            return usage;
    }
    return std::nullopt;
}

std::optional<MemoryStats> sampleMemoryStats(const SystemPaths& paths)
{
    const auto content = readWholeFile(QFile::encodeName(paths.procMeminfo));
    if (!content)
        return std::nullopt;
    auto stats = parseMeminfo(*content);
    // zram's compressed data is added to the Zswap figure, saturating rather than wrapping.
    if (stats)
        stats->compressedBytes = saturatingAdd(stats->compressedBytes, zramCompressedBytes(paths.blockDeviceDir));
    return stats;
}

DiskInfo diskInfoFromSizes(std::int64_t total, std::int64_t free)
{
    // Free space at or above the total reads as nothing used.
    const std::int64_t used = total > free ? total - free : 0;
    return DiskInfo{total, used};
}

DiskInfo readDiskInfo(const QString& path)
{
    struct statvfs info {};
    // An empty path or a failing statvfs gives a DiskInfo with zero total and used.
    if (path.isEmpty() || ::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return DiskInfo{};
    // Free space is what the user can still write (f_bavail), not the blocks kept for root.
    return diskInfoFromSizes(bytesOf(info.f_blocks, info.f_frsize), bytesOf(info.f_bavail, info.f_frsize));
}

}  // namespace tovlin
