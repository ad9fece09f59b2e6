/*
 * Runs one module's scan in a ScanSession and streams what the store appends: each item as a text
 * line or a JSON line, then a total. A terminal stderr gets a live count that is cleared before
 * each batch and at the end. Ctrl-C cancels the scan and ends with the interrupted status, which
 * wins over a module error.
 */
#include "Commands.h"

#include "ByteCountFormatter.h"
#include "ScanSession.h"

#include <QElapsedTimer>
#include <QJsonObject>

namespace tovlin::cli {

int runScan(const CommandLine& commandLine)
{
    const std::optional<ModuleID> id = cleanupModuleArgument(commandLine);
    // Both checks have already printed their message.
    if (!id)
        return ExitUsage;
    ScanSession session;
    if (!session.checkAvailable(*id))
        return ExitUsage;
    ScanStore& store = session.store();

    const bool json = commandLine.isSet(QStringLiteral("json"));
    // The count is redrawn with a carriage return and an erase-line escape, so it is only drawn in
    // text mode with stderr on a terminal.
    const bool liveCount = !json && stderrIsTerminal();
    qint64 total = 0;
    // Items are printed as the store takes them in, batch by batch, flushed at most every
    // so often: a scan that finds hundreds of items quickly would otherwise spend a system
    // call on each.
    QElapsedTimer sinceFlush;
    sinceFlush.start();
    constexpr qint64 flushIntervalMs = 50;
    QObject::connect(&store, &ScanStore::itemsAppended, &store, [&](int first, int count) {
        if (liveCount)
            err() << "\r\033[K";
        // first and count locate the new batch in the store's items; total adds only these, so
        // each item is counted once.
        for (const CleanupItem& item : store.items().sliced(first, count)) {
            total += item.size;
            if (json) {
                writeJsonLine({{QStringLiteral("id"), item.id.toString(QUuid::WithoutBraces)},
                               {QStringLiteral("module"), moduleid::rawValue(item.moduleID)},
                               {QStringLiteral("name"), item.displayName},
                               {QStringLiteral("path"), displayPath(itemLocation(item.path))},
                               {QStringLiteral("size"), item.size}});
            } else {
                out() << itemLine(item) << '\n';
            }
        }
        // A batch arriving within 50 ms of the last flush stays buffered for a later one.
        if (sinceFlush.elapsed() >= flushIntervalMs) {
            out().flush();
            sinceFlush.restart();
        }
        if (liveCount) {
            err() << "\rScanning… " << store.items().size() << " items";
            err().flush();
        }
    });

    store.startScan(*id);
    // false means Ctrl-C ended the wait before results came, so the scan is stopped before the
    // totals are printed.
    const bool interrupted = !session.waitForState(ScanState::Kind::results, true);
    if (interrupted)
        store.cancelScan();
    if (liveCount)
        err() << "\r\033[K";

    const qsizetype count = store.items().size();
    const auto failure = store.moduleErrors().find(*id);
    const bool failed = failure != store.moduleErrors().end();
    const QString error = failed ? describeException(failure->second) : QString();
    if (json) {
        printJsonLine({{QStringLiteral("module"), moduleid::rawValue(*id)},
                       {QStringLiteral("items"), count},
                       {QStringLiteral("totalSize"), total},
                       {QStringLiteral("error"), failed ? QJsonValue(error) : QJsonValue()}});
    } else {
        out() << "Total: " << count << (count == 1 ? " item, " : " items, ") << formatByteCount(total) << '\n';
        if (interrupted)
            out() << "Scan cancelled.\n";
        out().flush();
        if (failed)
            err() << "tovlin-cli: " << printable(error) << '\n';
    }
    if (interrupted)
        return ExitInterrupted;
    return failed ? ExitFailed : ExitOk;
}

}  // namespace tovlin::cli
