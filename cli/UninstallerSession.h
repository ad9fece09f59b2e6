#pragma once

#include "AppContainer.h"
#include "UninstallerStore.h"

#include <memory>

namespace tovlin::cli {

// The uninstaller store as the command line uses it: the production folders, the
// helper client, and waiting on the event loop for the store to reach a phase.
class UninstallerSession {
public:
    UninstallerSession();
    ~UninstallerSession();

    UninstallerStore& store() { return m_container->uninstallerStore(); }
    // Runs the event loop until the store's phase is one of kinds; false when Ctrl-C came first.
    bool waitFor(std::initializer_list<UninstallerPhase::Kind> kinds, bool interruptible = true);

private:
    std::unique_ptr<AppContainer> m_container;
};

}  // namespace tovlin::cli
