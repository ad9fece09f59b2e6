#include "Commands.h"

#include "ByteCountFormatter.h"
#include "CleanupModules.h"
#include "FileSystem.h"
#include "InterruptWatcher.h"
#include "PathBytes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>

namespace tovlin::cli {

namespace {

QString itemLocation(const CleanupItem& item)
{
    // A name that is not UTF-8 is shown with its odd bytes escaped.
    return item.path.isLocalFile() ? displayPath(item.path.toLocalFile()) : item.path.toString();
}

QString validModuleNames()
{
    QStringList names;
    for (ModuleID id : moduleid::allCases)
        names << moduleid::rawValue(id);
    return names.join(QStringLiteral(", "));
}

}  // namespace

int runScan(const Arguments& arguments)
{
    if (arguments.positional.size() != 1) {
        err() << "usage: tovlin-cli scan MODULE [--json]\nmodules: " << validModuleNames() << '\n';
        return ExitUsage;
    }
    const auto id = moduleid::fromRawValue(arguments.positional.first());
    if (!id) {
        err() << "tovlin-cli: unknown module '" << arguments.positional.first() << "'. Valid modules: "
              << validModuleNames() << '\n';
        return ExitUsage;
    }
    if (*id == ModuleID::appUninstaller) {
        err() << "tovlin-cli: appUninstaller is not scanned; use 'tovlin-cli apps'\n";
        return ExitUsage;
    }
    auto modules = makeCleanupModules({homeLocations(), SystemPaths::production()});
    CleanupModule* module = nullptr;
    for (auto& candidate : modules) {
        if (candidate->id() == *id)
            module = candidate.get();
    }
    if (!module) {
        err() << "tovlin-cli: the " << moduleid::rawValue(*id) << " module is not available yet\n";
        return ExitUsage;
    }

    const bool json = arguments.has(QStringLiteral("--json"));
    const bool liveCount = !json && stderrIsTerminal();
    qint64 count = 0;
    qint64 total = 0;
    StreamEnd end;
    QEventLoop loop;
    InterruptWatcher interrupts;

    // Items are printed as they come, flushed at most every so often: a scan that finds
    // hundreds of items quickly would otherwise spend a system call on each.
    QElapsedTimer sinceFlush;
    sinceFlush.start();
    constexpr qint64 flushIntervalMs = 50;

    ItemStream<CleanupItem> stream = module->scan();
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &loop, [&stream] { stream.cancel(); });
    stream.consume(
        &loop,
        [&](std::vector<CleanupItem>&& items) {
            for (const CleanupItem& item : items) {
                ++count;
                total += item.size;
                if (json) {
                    writeJsonLine({{QStringLiteral("id"), item.id.toString(QUuid::WithoutBraces)},
                                   {QStringLiteral("module"), moduleid::rawValue(item.moduleID)},
                                   {QStringLiteral("name"), item.displayName},
                                   {QStringLiteral("path"), itemLocation(item)},
                                   {QStringLiteral("size"), item.size}});
                } else {
                    if (liveCount)
                        err() << "\r\033[K";
                    out() << formatByteCount(item.size).rightJustified(10) << "  " << item.displayName << "  "
                          << itemLocation(item) << '\n';
                }
            }
            if (sinceFlush.elapsed() >= flushIntervalMs) {
                out().flush();
                sinceFlush.restart();
            }
            if (liveCount) {
                err() << "\rScanning… " << count << " items";
                err().flush();
            }
        },
        [&](const StreamEnd& streamEnd) {
            end = streamEnd;
            loop.quit();
        });
    loop.exec();
    if (liveCount)
        err() << "\r\033[K";

    const QString error = end.failed() ? end.errorDescription() : QString();
    if (json) {
        printJsonLine({{QStringLiteral("module"), moduleid::rawValue(*id)},
                       {QStringLiteral("items"), count},
                       {QStringLiteral("totalSize"), total},
                       {QStringLiteral("error"), end.failed() ? QJsonValue(error) : QJsonValue()}});
    } else {
        out() << "Total: " << count << (count == 1 ? " item, " : " items, ") << formatByteCount(total) << '\n';
        if (end.cancelled())
            out() << "Scan cancelled.\n";
        out().flush();
        if (end.failed())
            err() << "tovlin-cli: " << error << '\n';
    }
    if (end.cancelled())
        return ExitInterrupted;
    return end.failed() ? ExitFailed : ExitOk;
}

}  // namespace tovlin::cli
