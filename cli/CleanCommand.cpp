#include "Commands.h"

#include "ByteCountFormatter.h"
#include "CleanupStores.h"
#include "FileSystem.h"
#include "InterruptWatcher.h"
#include "PathBytes.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>

namespace tovlin::cli {

namespace {

QString location(const QUrl& url) { return url.isLocalFile() ? displayPath(url.toLocalFile()) : url.toString(); }

// Runs the event loop until the store's state is kind, or until Ctrl-C when cancellable.
bool waitForState(ScanStore& store, ScanState::Kind kind, InterruptWatcher& interrupts, bool cancellable)
{
    if (store.state().kind == kind)
        return true;
    QEventLoop loop;
    bool interrupted = false;
    QObject::connect(&store, &ScanStore::stateChanged, &loop, [&] {
        if (store.state().kind == kind)
            loop.quit();
    });
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &loop, [&] {
        if (cancellable) {
            interrupted = true;
            loop.quit();
        } else {
            err() << "\nRemoval under way; it finishes before the program ends.\n";
            err().flush();
        }
    });
    loop.exec();
    return !interrupted;
}

bool askOnStderr(const QString& question)
{
    err() << question << " [y/N] ";
    err().flush();
    QTextStream in(stdin);
    return in.readLine().trimmed().startsWith(QLatin1Char('y'), Qt::CaseInsensitive);
}

}  // namespace

int runClean(const Arguments& arguments)
{
    static const char* usageLine = "usage: tovlin-cli clean MODULE [--yes] [--json]\n";
    if (arguments.positional.size() != 1) {
        err() << usageLine;
        return ExitUsage;
    }
    for (const QString& flag : arguments.flags) {
        if (flag != QLatin1String("--yes") && flag != QLatin1String("--json")) {
            err() << "tovlin-cli: unknown option '" << flag << "'\n" << usageLine;
            return ExitUsage;
        }
    }
    const auto id = moduleid::fromRawValue(arguments.positional.first());
    if (!id || *id == ModuleID::appUninstaller) {
        err() << "tovlin-cli: '" << arguments.positional.first() << "' is not a cleanup module; see 'tovlin-cli modules'\n";
        return ExitUsage;
    }
    const bool json = arguments.has(QStringLiteral("--json"));
    const bool yes = arguments.has(QStringLiteral("--yes"));
    // Refuse before anything is scanned or written when nobody can be asked.
    if (!yes && !stdinIsTerminal()) {
        err() << "tovlin-cli: not a terminal; pass --yes to remove without asking. Nothing was removed.\n";
        return ExitUsage;
    }

    CleanupStores stores = makeCleanupStores({homeLocations(), SystemPaths::production()});
    ScanStore& store = *stores.scanStore;
    bool available = false;
    for (const auto& module : store.modules())
        available = available || module->id() == *id;
    if (!available) {
        err() << "tovlin-cli: the " << moduleid::rawValue(*id) << " module is not available yet\n";
        return ExitUsage;
    }

    InterruptWatcher interrupts;
    QTextStream& listing = json ? err() : out();
    store.startScan(*id);
    if (!waitForState(store, ScanState::Kind::results, interrupts, true)) {
        store.cancelScan();
        err() << "Scan cancelled. Nothing was removed.\n";
        return ExitInterrupted;
    }
    for (const auto& [module, error] : store.moduleErrors())
        err() << "tovlin-cli: " << moduleid::rawValue(module) << ": " << describeException(error) << '\n';

    if (!yes) {
        for (const CleanupItem& item : store.items())
            listing << formatByteCount(item.size).rightJustified(10) << "  " << item.displayName << "  "
                    << location(item.path) << '\n';
        listing.flush();
        const QString question = QStringLiteral("Remove %1 item(s), %2?")
                                     .arg(store.items().size())
                                     .arg(formatByteCount(store.selectedSize()));
        if (!(json ? askOnStderr(question) : confirm(question))) {
            err() << "Nothing was removed.\n";
            return ExitUsage;
        }
    }

    store.cleanup();
    waitForState(store, ScanState::Kind::complete, interrupts, false);
    const qint64 freed = store.state().freed;
    const int failed = store.lastCleanupFailures();

    if (json) {
        QJsonArray deleted;
        for (const DeletedItemRecord& record : store.deletedItems()) {
            deleted.append(QJsonObject{{QStringLiteral("id"), record.id.toString(QUuid::WithoutBraces)},
                                       {QStringLiteral("name"), record.displayName},
                                       {QStringLiteral("original"), location(record.originalURL)},
                                       {QStringLiteral("trash"), location(record.trashURL)},
                                       {QStringLiteral("size"), record.size}});
        }
        printJsonLine({{QStringLiteral("module"), moduleid::rawValue(*id)},
                       {QStringLiteral("freed"), freed},
                       {QStringLiteral("deleted"), deleted},
                       {QStringLiteral("failed"), failed}});
    } else {
        for (const DeletedItemRecord& record : store.deletedItems())
            out() << "Moved to Trash: " << record.displayName << "  " << location(record.originalURL) << " -> "
                  << location(record.trashURL) << '\n';
        out() << "Freed " << formatByteCount(freed) << '\n';
        if (failed > 0)
            out() << failed << (failed == 1 ? " item" : " items") << " could not be removed.\n";
        out().flush();
    }
    return failed > 0 ? ExitFailed : ExitOk;
}

}  // namespace tovlin::cli
