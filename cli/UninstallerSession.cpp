/*
 * Builds the container that holds the uninstaller store from the production home, system paths and
 * helper socket. It then blocks on a local event loop until the store reaches one of the requested
 * phases.
 */
#include "UninstallerSession.h"

#include "AppContainer.h"
#include "Cli.h"
#include "HelperProtocol.h"
#include "InterruptWatcher.h"

#include <QEventLoop>

#include <algorithm>

namespace tovlin::cli {

UninstallerSession::UninstallerSession()
    : m_container(std::make_unique<AppContainer>(
          ContainerEnvironment{homeLocations(), SystemPaths::production(), QString::fromLatin1(helper::kSocketPath)}))
{
}

UninstallerSession::~UninstallerSession() = default;

bool UninstallerSession::waitFor(std::initializer_list<UninstallerPhase::Kind> kinds, bool interruptible)
{
    const auto reached = [&] { return std::find(kinds.begin(), kinds.end(), store().phase().kind) != kinds.end(); };
    // A phase already reached returns at once, instead of running a loop that would wait for a
    // change that may never come.
    if (reached())
        return true;
    QEventLoop loop;
    bool interrupted = false;
    InterruptWatcher interrupts;
    // Without interruptible, only reaching a phase ends the wait, so the result is then always
    // true.
    if (interruptible) {
        QObject::connect(&interrupts, &InterruptWatcher::interrupted, &loop, [&] {
            interrupted = true;
            loop.quit();
        });
    }
    QObject::connect(&store(), &UninstallerStore::phaseChanged, &loop, [&] {
        if (reached())
            loop.quit();
    });
    loop.exec();
    return !interrupted;
}

}  // namespace tovlin::cli
