/*
 * Holds the cleanup stores and interrupt watcher for a command that scans a module, with helpers
 * called in order: cleanupModuleArgument and checkAvailable reject a bad module with a message,
 * and waitForState runs a local event loop until the scan store reaches a state or Ctrl-C arrives.
 */
#include "ScanSession.h"

#include "ByteCountFormatter.h"
#include "Cli.h"

#include <QEventLoop>

namespace tovlin::cli {

ScanSession::ScanSession() : m_stores(makeCleanupStores({homeLocations(), SystemPaths::production()})) {}

std::optional<ModuleID> cleanupModuleArgument(const CommandLine& commandLine)
{
    // first() relies on the parser: scan and clean take exactly one word.
    const QString& name = commandLine.arguments().first();
    const auto id = moduleid::fromRawValue(name);
    if (id && *id == ModuleID::appUninstaller) {
        commandLine.usageError(QStringLiteral("appUninstaller is not scanned; use 'tovlin-cli apps'"));
        return std::nullopt;
    }
    if (!id) {
        commandLine.usageError(QStringLiteral("unknown module '%1'").arg(printable(name)));
        return std::nullopt;
    }
    return id;
}

bool ScanSession::checkAvailable(ModuleID id) const
{
    for (const auto& module : m_stores.scanStore->modules()) {
        if (module->id() == id)
            return true;
    }
    err() << "tovlin-cli: the " << moduleid::rawValue(id) << " module is not available yet\n";
    err().flush();
    return false;
}

bool ScanSession::waitForState(ScanState::Kind kind, bool cancellable)
{
    ScanStore& scanStore = store();
    // Already there: stateChanged would not fire again, so the loop would never quit.
    if (scanStore.state().kind == kind)
        return true;
    QEventLoop loop;
    bool interrupted = false;
    QObject::connect(&scanStore, &ScanStore::stateChanged, &loop, [&] {
        if (scanStore.state().kind == kind)
            loop.quit();
    });
    // Without cancellable, Ctrl-C only prints a notice and the wait goes on until the state is
    // reached.
    QObject::connect(&m_interrupts, &InterruptWatcher::interrupted, &loop, [&] {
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

QString itemLocation(const QUrl& url) { return url.isLocalFile() ? url.toLocalFile() : url.toString(); }

QString itemLine(const CleanupItem& item)
{
    // The size right-justified to 10 characters keeps the names in one column.
    return formatByteCount(item.size).rightJustified(10) + QStringLiteral("  ") + printable(item.displayName) +
           QStringLiteral("  ") + printable(itemLocation(item.path));
}

}  // namespace tovlin::cli
