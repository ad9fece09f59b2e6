/*
 * Runs the clean command: scans one cleanup module, lists the items found and asks before removing
 * them unless --yes is given, then removes them and reports what was freed and what failed. With
 * --json the listing and the question go to stderr, so stdout carries only the final JSON object.
 * Failures are printed grouped by reason, from the store's failure groups.
 */
#include "Commands.h"

#include "ByteCountFormatter.h"
#include "ScanSession.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tovlin::cli {

namespace {

// Same prompt as confirm, but on stderr so stdout stays pure JSON; only an answer starting with y
// or Y counts, and an empty line means no.
bool askOnStderr(const QString& question)
{
    err() << question << " [y/N] ";
    err().flush();
    QTextStream in(stdin);
    return in.readLine().trimmed().startsWith(QLatin1Char('y'), Qt::CaseInsensitive);
}

// Past-tense wording for each removal route in failure messages; the trailing return covers a
// value outside the listed cases.
const char* routeVerb(RemovalRoute route)
{
    switch (route) {
    case RemovalRoute::moveToTrash: return "moved to the Trash";
    case RemovalRoute::deletePhotos: return "deleted from the photo library";
    case RemovalRoute::pruneDocker: return "pruned";
    case RemovalRoute::removeForever: return "removed";
    }
    return "removed";
}

// Why items could not be removed: one line per cause with the number of items it held
// back and the first of them, so that hundreds of items failing for one reason read once.
void reportFailures(const CleanupFailures& failures)
{
    for (const CleanupFailures::Group& group : failures.groups()) {
        // For a removeForever group of 3 with an empty reason this prints "3 items could not be
        // removed: unknown reason" and then "for example" with the path; a single item drops "for
        // example".
        err() << "tovlin-cli: " << group.count << (group.count == 1 ? " item" : " items") << " could not be "
              << routeVerb(group.route) << ": "
              << printable(group.reason.isEmpty() ? QStringLiteral("unknown reason") : group.reason) << '\n'
              << "tovlin-cli:   " << (group.count == 1 ? "" : "for example ") << printable(group.example) << '\n';
    }
    err().flush();
}

// The same groups as reportFailures, for the JSON result; the route is left out and an empty
// reason stays empty.
QJsonArray failuresJson(const CleanupFailures& failures)
{
    QJsonArray array;
    for (const CleanupFailures::Group& group : failures.groups()) {
        array.append(QJsonObject{{QStringLiteral("count"), group.count},
                                 {QStringLiteral("reason"), group.reason},
                                 {QStringLiteral("example"), group.example}});
    }
    return array;
}

}  // namespace

int runClean(const CommandLine& commandLine)
{
    const std::optional<ModuleID> id = cleanupModuleArgument(commandLine);
    if (!id)
        return ExitUsage;
    const bool json = commandLine.isSet(QStringLiteral("json"));
    const bool yes = commandLine.isSet(QStringLiteral("yes"));
    // Refuse before anything is scanned or written when nobody can be asked.
    if (!yes && !stdinIsTerminal()) {
        err() << "tovlin-cli: not a terminal; pass --yes to remove without asking. Nothing was removed.\n";
        return ExitUsage;
    }

    ScanSession session;
    if (!session.checkAvailable(*id))
        return ExitUsage;
    ScanStore& store = session.store();

    // In JSON mode the item listing goes to stderr, keeping stdout for the single result line.
    QTextStream& listing = json ? err() : out();
    store.startScan(*id);
    // If the wait does not report results, the scan is cancelled and nothing is removed.
    if (!session.waitForState(ScanState::Kind::results, true)) {
        store.cancelScan();
        err() << "Scan cancelled. Nothing was removed.\n";
        return ExitInterrupted;
    }
    // Module errors are reported but do not stop the cleanup; they only change the exit status at
    // the end.
    for (const auto& [module, error] : store.moduleErrors())
        err() << "tovlin-cli: " << moduleid::rawValue(module) << ": " << printable(describeException(error)) << '\n';

    if (!yes) {
        for (const CleanupItem& item : store.items())
            listing << itemLine(item) << '\n';
        listing.flush();
        const QString question = QStringLiteral("Remove %1 item(s), %2?")
                                     .arg(store.items().size())
                                     .arg(formatByteCount(store.selectedSize()));
        if (!(json ? askOnStderr(question) : confirm(question))) {
            err() << "Nothing was removed.\n";
            // A declined question exits with the usage status, as a refusal that changed nothing.
            return ExitUsage;
        }
    }

    store.cleanup();
    // The wait's result is ignored: freed bytes and failures are read from the store whatever
    // state it ended in.
    session.waitForState(ScanState::Kind::complete, false);
    const qint64 freed = store.state().freed;
    const int failed = store.lastCleanupFailures();

    if (json) {
        QJsonArray deleted;
        for (const DeletedItemRecord& record : store.deletedItems()) {
            deleted.append(QJsonObject{{QStringLiteral("id"), record.id.toString(QUuid::WithoutBraces)},
                                       {QStringLiteral("name"), record.displayName},
                                       {QStringLiteral("original"), displayPath(itemLocation(record.originalURL))},
                                       {QStringLiteral("trash"), displayPath(itemLocation(record.trashURL))},
                                       {QStringLiteral("size"), record.size}});
        }
        printJsonLine({{QStringLiteral("module"), moduleid::rawValue(*id)},
                       {QStringLiteral("freed"), freed},
                       {QStringLiteral("deleted"), deleted},
                       {QStringLiteral("failed"), failed},
                       {QStringLiteral("failures"), failuresJson(store.lastCleanupFailureGroups())}});
    } else {
        for (const DeletedItemRecord& record : store.deletedItems())
            out() << "Moved to Trash: " << printable(record.displayName) << "  "
                  << printable(itemLocation(record.originalURL)) << " -> " << printable(itemLocation(record.trashURL))
                  << '\n';
        out() << "Freed " << formatByteCount(freed) << '\n';
        out().flush();
    }
    // Failure groups go to stderr in both modes, after the result.
    reportFailures(store.lastCleanupFailureGroups());
    // A module that could not be scanned was not cleaned either: that is a failure, not
    // an empty module.
    const bool scanFailed = store.moduleErrors().contains(*id);
    return failed > 0 || scanFailed ? ExitFailed : ExitOk;
}

}  // namespace tovlin::cli
