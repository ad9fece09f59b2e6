#include "UninstallerSession.h"

#include "FileSystem.h"
#include "HelperConnection.h"
#include "HelperProtocol.h"
#include "InterruptWatcher.h"
#include "SystemPaths.h"

#include <QEventLoop>

#include <algorithm>

namespace tovlin::cli {

UninstallerSession::UninstallerSession()
    : m_helper(std::make_unique<HelperConnection>(QString::fromLatin1(helper::kSocketPath)))
{
    const SystemPaths paths = SystemPaths::production();
    UninstallerEnvironment environment;
    environment.applicationFolders = paths.applicationFolders;
    environment.roots = {homeDirectory(), paths.systemLibrary};
    m_store = std::make_unique<UninstallerStore>(*m_helper, environment);
}

UninstallerSession::~UninstallerSession() = default;

bool UninstallerSession::waitFor(std::initializer_list<UninstallerPhase::Kind> kinds, bool interruptible)
{
    const auto reached = [&] { return std::find(kinds.begin(), kinds.end(), m_store->phase().kind) != kinds.end(); };
    if (reached())
        return true;
    QEventLoop loop;
    bool interrupted = false;
    InterruptWatcher interrupts;
    if (interruptible) {
        QObject::connect(&interrupts, &InterruptWatcher::interrupted, &loop, [&] {
            interrupted = true;
            loop.quit();
        });
    }
    QObject::connect(m_store.get(), &UninstallerStore::phaseChanged, &loop, [&] {
        if (reached())
            loop.quit();
    });
    loop.exec();
    return !interrupted;
}

}  // namespace tovlin::cli
