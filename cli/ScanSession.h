#pragma once

#include "CleanupStores.h"
#include "CommandLine.h"
#include "InterruptWatcher.h"

#include <optional>

namespace tovlin::cli {

// The scan store as the application builds it (settings, excluded folders, Trash),
// driven from the command line: scan and clean go through it exactly as the window
// does, so what scan lists is what clean removes.
class ScanSession {
public:
    ScanSession();

    ScanStore& store() { return *m_stores.scanStore; }

    // False, after saying so, when this build has no such module wired.
    bool checkAvailable(ModuleID id) const;

    // Spins the event loop until the store's state is kind. Ctrl-C ends the wait (false)
    // when cancellable; otherwise it only says that the work finishes first.
    bool waitForState(ScanState::Kind kind, bool cancellable);

private:
    CleanupStores m_stores;
    InterruptWatcher m_interrupts;
};

// The cleanup module named by the command's first word, or nothing after a usage error
// has been printed.
std::optional<ModuleID> cleanupModuleArgument(const CommandLine& commandLine);

// A found item's place: the file's path, or the item's URL ("docker://…", "photos://…"),
// unescaped: JSON output passes it through displayPath, text output through printable.
QString itemLocation(const QUrl& url);

// One item as text output shows it: size, name, place.
QString itemLine(const CleanupItem& item);

}  // namespace tovlin::cli
