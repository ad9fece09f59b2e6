/*
 * Carries out one request for one caller: handle dispatches on the operation and stamps the reply
 * with the request id. Each operation reports a Reply, with any failure as a WireError. resolve()
 * charges all path resolution in a request to a shared step budget, m_requestSteps. Paths are
 * accepted only under an allowed prefix of the rules, or as the caller's own Trash. Removals go
 * through descriptors opened beneath a known directory and check the final entry without following
 * links.
 */
#include "HelperService.h"

#include "FileError.h"
#include "FileRemoval.h"
#include "HelperError.h"
#include "HelperInfo.h"
#include "PathBytes.h"
#include "SafeFiles.h"
#include "TreeSize.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tovlin::helper {

namespace {

WireError wire(const BridgedError& error)
{
    return WireError{error.domain(), error.code(), error.localizedDescription()};
}

WireError wire(const HelperError& error)
{
    return wire(error.bridged());
}

// Defaults to write access, the case of a failed removal; read and stat failures pass Read
// instead.
WireError deletionFailed(const QString& path, int posixError, FileError::Access access = FileError::Access::Write)
{
    return wire(HelperError::deletionFailed(path, FileError::fromErrno(posixError, access, path)));
}

Reply bytesReply(qint64 bytes, std::optional<WireError> error)
{
    Reply reply;
    reply.bytes = bytes;
    reply.error = std::move(error);
    return reply;
}

// The caller's Trash folder opened for reading, or why not. A Trash that is a symbolic
// link is refused outright: following it would let the caller aim root anywhere.
struct OpenedTrash {
    UniqueFd fd;
    // An invalid fd with refused false means the Trash is missing or could not be opened. Callers
    // then report 0 bytes and no error.
    bool refused = false;  // the path is not the caller's own Trash
};

}  // namespace

HelperService::HelperService(const ServiceSettings& settings, const Caller& caller)
    : m_settings(settings), m_caller(caller)
{
}

// A non-empty homeOverride replaces the lookup. Otherwise the caller's passwd entry is read into a
// 16 KiB buffer, and any failure gives an empty string, which openCallerTrash refuses.
QString HelperService::callerHome() const
{
    if (!m_settings.homeOverride.isEmpty())
        return m_settings.homeOverride;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(m_caller.uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return decodePath(found->pw_dir);
}

// Hands resolvePath at most kMaxResolutionSteps of the request's remaining steps, then deducts
// what it used; a negative remainder counts as all used. Example: 100 steps left and a larger cap:
// budget ending at 70 leaves 70, and at -5 leaves 0.
Resolution HelperService::resolve(const QString& path) const
{
    const qint64 given = std::min(kMaxResolutionSteps, std::max<qint64>(0, m_requestSteps));
    qint64 budget = given;
    Resolution resolution = resolvePath(path, budget);
    m_requestSteps -= given - std::max<qint64>(0, budget);
    return resolution;
}

// A path that failed for a reason other than the budget is not allowed. One over budget once the
// request's steps are gone gets the too-many-links message. One over only its own cap gets ELOOP.
std::optional<WireError> HelperService::resolutionError(const Resolution& resolution, const QString& path) const
{
    if (!resolution.overBudget)
        return wire(HelperError::pathNotAllowed(path));
    if (m_requestSteps <= 0)
        return wire(HelperError::deletionFailed(
            path, QStringLiteral("The request names too many links to resolve at once; send fewer items.")));
    return deletionFailed(path, ELOOP, FileError::Access::Read);
}

Reply HelperService::handle(const Request& request) const
{
    Reply reply;
    switch (request.operation) {
    case Operation::DeleteItems:
        reply = deleteItems(request.paths);
        break;
    case Operation::TrashSize:
        reply = trashSize(request.paths.at(0));
        break;
    case Operation::EmptyTrash:
        reply = emptyTrash(request.paths.at(0));
        break;
    case Operation::GetVersion:
        reply = getVersion();
        break;
    case Operation::UnloadLaunchAgent:
        reply = unloadLaunchAgent(request.paths.at(0));
        break;
    case Operation::DeletePrivilegedHelper:
        reply = deletePrivilegedHelper(request.paths.at(0));
        break;
    }
    reply.id = request.id;
    return reply;
}

// Each path is handled on its own, and a failure only records lastError, so just the last failure
// is reported. total still sums every entry removed, and a directory adds only its own st_size.
Reply HelperService::deleteItems(const std::vector<WirePath>& paths) const
{
    qint64 total = 0;
    std::optional<WireError> lastError;
    for (const WirePath& path : paths) {
        // The acceptance rule judges the resolved path...
        const Resolution resolution = resolve(path.text);
        if (!resolution.path) {
            lastError = resolutionError(resolution, path.text);
            continue;
        }
        const auto& resolved = resolution.path;
        const auto prefix = m_settings.rules.allowedPrefixFor(*resolved);
        if (!prefix) {
            lastError = wire(HelperError::pathNotAllowed(path.text));
            continue;
        }
        struct stat received {};
        // The path as received must not itself be a link, even when its target lies under a
        // prefix.
        if (::lstat(path.bytes.constData(), &received) != 0) {
            lastError = deletionFailed(path.text, errno, FileError::Access::Read);
            continue;
        }
        if (S_ISLNK(received.st_mode)) {
            lastError = wire(HelperError::pathNotAllowed(path.text));
            continue;
        }

        // ...and what is removed is that resolved object, reached beneath its allowed
        // prefix without following any link, so renaming a folder of the path in the
        // meantime cannot redirect the removal outside the prefix.
        const QByteArray relative = encodePath(resolved->mid(prefix->size()));
        const qsizetype slash = relative.lastIndexOf('/');
        const QByteArray parentRelative = slash < 0 ? QByteArray() : relative.left(slash);
        const QByteArray name = slash < 0 ? relative : relative.mid(slash + 1);
        const int base = ::open(encodePath(*prefix).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (base < 0) {
            lastError = deletionFailed(path.text, errno);
            continue;
        }
        UniqueFd baseFd(base);
        const UniqueFd parentFd = openBeneath(baseFd.get(), parentRelative, O_PATH | O_DIRECTORY);
        if (!parentFd) {
            lastError = deletionFailed(path.text, errno);
            continue;
        }
        struct stat target {};
        // The entry is checked again at its final place, without following it, just before
        // removal.
        if (::fstatat(parentFd.get(), name.constData(), &target, AT_SYMLINK_NOFOLLOW) != 0) {
            lastError = deletionFailed(path.text, errno, FileError::Access::Read);
            continue;
        }
        if (S_ISLNK(target.st_mode)) {
            lastError = wire(HelperError::pathNotAllowed(path.text));
            continue;
        }
        if (const int error = removeEntry(parentFd.get(), name)) {
            lastError = deletionFailed(path.text, error);
            continue;
        }
        total += qint64(target.st_size);
    }
    return bytesReply(total, std::move(lastError));
}

namespace {

// Refuses when the home is unknown or the path is not the caller's Trash. The resolved home is
// opened from a "/" descriptor, with its leading slash dropped to make it relative. Later failures
// leave refused false and no fd.
OpenedTrash openCallerTrash(const QString& given, const QString& home)
{
    OpenedTrash trash;
    if (home.isEmpty() || !isTrashPath(given, home)) {
        trash.refused = true;
        return trash;
    }
    const auto resolvedHome = resolvePath(home);
    if (!resolvedHome)
        return trash;
    const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return trash;
    UniqueFd rootFd(root);
    const UniqueFd home_ = openBeneath(rootFd.get(), encodePath(resolvedHome->mid(1)), O_PATH | O_DIRECTORY);
    if (!home_)
        return trash;
    struct stat st {};
    // A missing Trash is not an error; the callers report 0 bytes.
    if (::fstatat(home_.get(), ".Trash", &st, AT_SYMLINK_NOFOLLOW) != 0)
        return trash;
    if (S_ISLNK(st.st_mode)) {
        trash.refused = true;
        return trash;
    }
    // Opened for reading rather than with O_PATH, because the entries are listed or summed through
    // this descriptor.
    trash.fd = openBeneath(home_.get(), QByteArrayLiteral(".Trash"), O_RDONLY | O_DIRECTORY);
    return trash;
}

}  // namespace

Reply HelperService::trashSize(const WirePath& trashPath) const
{
    OpenedTrash trash = openCallerTrash(trashPath.text, callerHome());
    if (trash.refused)
        return bytesReply(0, wire(HelperError::pathNotAllowed(trashPath.text)));
    if (!trash.fd.valid())
        return bytesReply(0, std::nullopt);
    return bytesReply(sumRegularFileSizesBelow(trash.fd.get()), std::nullopt);
}

Reply HelperService::emptyTrash(const WirePath& trashPath) const
{
    OpenedTrash trash = openCallerTrash(trashPath.text, callerHome());
    if (trash.refused)
        return bytesReply(0, wire(HelperError::pathNotAllowed(trashPath.text)));
    if (!trash.fd.valid())
        return bytesReply(0, std::nullopt);

    // Read in full before anything is removed: unlinking while the folder is read may
    // skip entries.
    const std::optional<std::vector<NameEntry>> entries = listNames(trash.fd.get());
    // An unreadable listing reports 0 bytes and no error.
    if (!entries)
        return bytesReply(0, std::nullopt);

    qint64 total = 0;
    std::optional<WireError> lastError;
    for (const NameEntry& entry : *entries) {
        const QByteArray& name = entry.name;
        struct stat st {};
        // Stat'ed before removal, since the entry is gone afterwards. Only non-directories add to
        // the total, so files inside removed folders are not counted.
        const bool known = ::fstatat(trash.fd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        const QString entryPath = trashPath.text + QLatin1Char('/') + decodePath(name);
        if (const int error = removeEntry(trash.fd.get(), name)) {
            lastError = deletionFailed(entryPath, error);
            continue;
        }
        if (known && !S_ISDIR(st.st_mode))
            total += qint64(st.st_size);
    }
    return bytesReply(total, std::move(lastError));
}

Reply HelperService::getVersion() const
{
    Reply reply;
    reply.version = shortVersionString(helperInfoDictionary());
    return reply;
}

Reply HelperService::unloadLaunchAgent(const WirePath& plistPath) const
{
    Reply reply;
    const Resolution resolution = resolve(plistPath.text);
    if (!resolution.path) {
        reply.error = resolutionError(resolution, plistPath.text);
        return reply;
    }
    const auto& resolved = resolution.path;
    if (!m_settings.rules.allowedPrefixFor(*resolved)) {
        reply.error = wire(HelperError::pathNotAllowed(plistPath.text));
        return reply;
    }
    // The command is given the resolved path that passed the rules, so a folder renamed
    // after the check cannot make it read a different property list by the same name.
    const QByteArray program = QFile::encodeName(m_settings.launchctl);
    const QByteArray argument = encodePath(*resolved);
    // argv[0] is the configured program path. posix_spawn runs it by that path, with no PATH
    // search, and passes the helper's environment.
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("unload"),
                    const_cast<char*>(argument.constData()), nullptr};
    pid_t child = 0;
    const int spawnError = ::posix_spawn(&child, program.constData(), nullptr, nullptr, argv, environ);
    if (spawnError != 0) {
        const FileError error = FileError::fromErrno(spawnError, FileError::Access::Read, m_settings.launchctl);
        reply.error = WireError{QStringLiteral("NSCocoaErrorDomain"), error.code(), error.localizedDescription()};
        return reply;
    }
    int status = 0;
    // Retries only on EINTR; any other waitpid failure is reported as launchctlFailed(-1).
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            reply.error = wire(HelperError::launchctlFailed(-1));
            return reply;
        }
    }
    // The exit status, else the signal number, else -1; any nonzero value is an error. Example:
    // exit 1 and death by signal 1 both report 1.
    const int termination = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    if (termination != 0)
        reply.error = wire(HelperError::launchctlFailed(termination));
    return reply;
}

Reply HelperService::deletePrivilegedHelper(const WirePath& path) const
{
    // deleteItems judges the path by the same rules; it is the only check there is.
    return deleteItems({path});
}

}  // namespace tovlin::helper
