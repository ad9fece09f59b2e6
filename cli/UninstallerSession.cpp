#include "UninstallerSession.h"

#include "FileSystem.h"
#include "HelperError.h"
#include "InterruptWatcher.h"
#include "SystemPaths.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace tovlin::cli {

namespace {

// Until the command line holds a connection to the privileged helper, every helper call
// ends the way the client's calls end when no connection can be made.
class UnreachableHelper final : public HelperConnecting {
public:
    void deleteItems(const QStringList&, HelperCompletion<qint64> completion) override { refuse(std::move(completion)); }
    void trashSize(const QString&, HelperCompletion<qint64> completion) override { refuse(std::move(completion)); }
    void emptyTrash(const QString&, HelperCompletion<qint64> completion) override { refuse(std::move(completion)); }
    void getVersion(HelperCompletion<QString> completion) override { refuse(std::move(completion)); }
    void unloadLaunchAgent(const QString&, std::function<void()> completion) override
    {
        QTimer::singleShot(0, &m_context, std::move(completion));
    }
    void deletePrivilegedHelper(const QString&, HelperCompletion<qint64> completion) override
    {
        refuse(std::move(completion));
    }

private:
    template <typename T>
    void refuse(HelperCompletion<T> completion)
    {
        QTimer::singleShot(0, &m_context, [completion = std::move(completion)] {
            completion(HelperOutcome<T>::failure(std::make_exception_ptr(HelperError::callerNotAuthorized())));
        });
    }
    QObject m_context;
};

}  // namespace

UninstallerSession::UninstallerSession() : m_helper(std::make_unique<UnreachableHelper>())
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
