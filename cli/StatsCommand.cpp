/*
 * Prints CPU, GPU, memory and disk figures once, or repeatedly with --watch, either as JSON lines
 * or as a text table. The CPU and memory stores sample on their own and signal each new reading. A
 * shared show step combines their latest readings with a disk reading taken once at start into one
 * frame. Without --watch the first complete frame ends the event loop, and Ctrl-C ends it in
 * either mode. Figures that cannot be read appear as null or as a "no figure" line and make the
 * command exit with a failure.
 */
#include "Commands.h"

#include "ByteCountFormatter.h"
#include "FileSystem.h"
#include "InterruptWatcher.h"
#include "MemoryInfoStore.h"
#include "MonitorDisplay.h"
#include "MonitorReaders.h"
#include "SystemStatsStore.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>

#include <limits>

namespace tovlin::cli {

namespace {

// Clamps to the largest qint64 so that JSON and the byte formatter, which take signed values,
// never see a wrapped negative number: 2^64−1 bytes becomes 9223372036854775807.
qint64 signedBytes(std::uint64_t bytes)
{
    return qint64(std::min<std::uint64_t>(bytes, std::numeric_limits<qint64>::max()));
}

QString pressureName(MemoryPressure level)
{
    switch (level) {
    case MemoryPressure::normal:
        return QStringLiteral("normal");
    case MemoryPressure::elevated:
        return QStringLiteral("elevated");
    case MemoryPressure::high:
        return QStringLiteral("high");
    }
    // Reached only with a value outside the three enumerators, which then reads as normal.
    return QStringLiteral("normal");
}

QJsonObject frameJson(const std::optional<SystemStats>& cpu, const std::optional<MemoryStats>& memory,
                      const DiskInfo& disk)
{
    QJsonObject frame;
    // Every key is present in each frame. A missing CPU sample sets the three CPU keys to null,
    // and a missing memory sample sets memory to null, so each line has the same shape.
    if (cpu) {
        QJsonArray cores;
        for (double load : cpu->cpuCores)
            cores.append(load);
        frame.insert(QStringLiteral("cpuCores"), cores);
        frame.insert(QStringLiteral("cpuAverage"), cpu->averageLoad());
        frame.insert(QStringLiteral("gpuUsage"), cpu->gpuUsage ? QJsonValue(*cpu->gpuUsage) : QJsonValue());
    } else {
        frame.insert(QStringLiteral("cpuCores"), QJsonValue());
        frame.insert(QStringLiteral("cpuAverage"), QJsonValue());
        frame.insert(QStringLiteral("gpuUsage"), QJsonValue());
    }
    if (memory) {
        frame.insert(QStringLiteral("memory"),
                     QJsonObject{
                         {QStringLiteral("totalBytes"), signedBytes(memory->totalBytes)},
                         {QStringLiteral("usedBytes"), signedBytes(memoryUsedBytes(*memory))},
                         {QStringLiteral("activeBytes"), signedBytes(memory->activeBytes)},
                         {QStringLiteral("inactiveBytes"), signedBytes(memory->inactiveBytes)},
                         {QStringLiteral("compressedBytes"), signedBytes(memory->compressedBytes)},
                         {QStringLiteral("freeBytes"), signedBytes(memory->freeBytes)},
                         {QStringLiteral("pressure"), pressureName(memoryPressure(*memory))},
                     });
    } else {
        frame.insert(QStringLiteral("memory"), QJsonValue());
    }
    // Disk figures are always present, taken from the single reading made at start.
    frame.insert(QStringLiteral("disk"), QJsonObject{{QStringLiteral("total"), qint64(disk.total)},
                                                     {QStringLiteral("used"), qint64(disk.used)},
                                                     {QStringLiteral("free"), qint64(disk.free())}});
    return frame;
}

void printFrame(const std::optional<SystemStats>& cpu, const std::optional<MemoryStats>& memory,
                const DiskInfo& disk)
{
    QTextStream& o = out();
    if (cpu) {
        o << "CPU         " << cpu->averageLoadText() << '\n';
        // One line per core, numbered from 0, with the load right-aligned in five columns.
        for (qsizetype i = 0; i < cpu->cpuCores.size(); ++i)
            o << "  core " << QString::number(i).leftJustified(4) << percentText(cpu->cpuCores[i]).rightJustified(5)
              << '\n';
        o << "GPU         " << (cpu->gpuUsage ? percentText(*cpu->gpuUsage) : QStringLiteral("no GPU figure")) << '\n';
    } else {
        o << "CPU         no figure (the kernel's counters cannot be read)\n";
    }
    if (memory) {
        // The pressure word is the translated text for the level's message key, not the raw name
        // used in JSON.
        const QString pressure = qtTrId(memoryPressureKey(memoryPressure(*memory)).toUtf8().constData());
        o << "Memory      " << memoryUsedTotalText(*memory) << "   pressure: " << pressure << '\n';
        // Prints one memory row, with its name padded to 12 columns and its byte count
        // right-aligned in 10.
        const auto part = [&o](const char* name, std::uint64_t bytes) {
            o << "  " << QString::fromLatin1(name).leftJustified(12)
              << formatByteCount(signedBytes(bytes), ByteCountStyle::Memory).rightJustified(10) << '\n';
        };
        part("active", memory->activeBytes);
        part("inactive", memory->inactiveBytes);
        part("compressed", memory->compressedBytes);
        part("free", memory->freeBytes);
    } else {
        o << "Memory      no sample\n";
    }
    o << "Disk        " << formatByteCount(disk.used) << " used, " << formatByteCount(disk.free()) << " free of "
      << formatByteCount(disk.total) << '\n';
    o.flush();
}

}  // namespace

int runStats(const CommandLine& commandLine)
{
    const bool json = commandLine.isSet(QStringLiteral("json"));
    const bool watch = commandLine.isSet(QStringLiteral("watch"));

    const SystemPaths paths = SystemPaths::production();
    SystemStatsStore cpu(paths);
    MemoryInfoStore memory(MemoryInfoStore::systemProvider(paths));
    // Like the dashboard, the disk is read once when the figures come on screen.
    const DiskInfo disk = readDiskInfo(homeDirectory());

    QEventLoop loop;
    InterruptWatcher interrupts;
    bool interrupted = false;
    // Decides whether a blank line separates text frames; the first frame has none before it.
    bool printedOnce = false;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &loop, [&] {
        interrupted = true;
        loop.quit();
    });

    const auto show = [&] {
        // CPU loads need two readings; until the second one arrives there is nothing to
        // show unless the counters cannot be read at all.
        if (!cpu.stats() && cpu.previousTicks())
            return;
        if (json) {
            printJsonLine(frameJson(cpu.stats(), memory.stats(), disk));
        } else {
            if (printedOnce)
                out() << '\n';
            printFrame(cpu.stats(), memory.stats(), disk);
        }
        printedOnce = true;
        // Without --watch one frame is all that is wanted, so printing it ends the loop.
        if (!watch)
            loop.quit();
    };
    memory.start();
    cpu.start();
    // Connected after both starts, so the memory store's immediate sample does not
    // print a frame before the CPU's first reading exists.
    QObject::connect(&cpu, &SystemStatsStore::statsChanged, &loop, show);
    if (watch)
        QObject::connect(&memory, &MemoryInfoStore::statsChanged, &loop, show);
    // Previous ticks after start mean the counters could be read once. Without them the CPU can
    // never produce a figure, so a frame with the CPU marked missing is printed straight away.
    const bool cpuReadable = cpu.previousTicks().has_value();
    if (!cpuReadable)
        show();
    // When the counters are unreadable and --watch is not set, that single frame is already
    // printed and the loop never runs. Otherwise the loop waits for readings or Ctrl-C.
    if (watch || cpuReadable)
        loop.exec();
    // Both stores are stopped whichever way the loop ended.
    cpu.stop();
    memory.stop();

    if (interrupted)
        return ExitInterrupted;
    // A frame may already have been printed, but a missing CPU or memory figure still makes the
    // exit status a failure.
    if (!cpuReadable || !memory.stats()) {
        err() << "tovlin-cli: some figures could not be read\n";
        return ExitFailed;
    }
    return ExitOk;
}

}  // namespace tovlin::cli
