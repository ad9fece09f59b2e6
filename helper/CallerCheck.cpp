#include "CallerCheck.h"

#include "HelperProtocol.h"

#include <QByteArray>
#include <QFile>
#include <QThread>

#include <array>
#include <cerrno>
#include <mutex>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#ifndef SO_PEERPIDFD
#define SO_PEERPIDFD 77  // Linux 6.5; older headers lack it
#endif

namespace tovlin::helper {

namespace {

int pidfdOpen(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

bool processAlive(int pidfd)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, 0, nullptr, 0) == 0;
}

QByteArray readSmallFile(int dirFd, const char* name)
{
    const int fd = ::openat(dirFd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    UniqueFd file(fd);
    QByteArray content(4096, Qt::Uninitialized);
    const ssize_t n = ::read(file.get(), content.data(), size_t(content.size()));
    return n > 0 ? content.left(n) : QByteArray();
}

// Field 22 of /proc/<pid>/stat: when the process started, in clock ticks since boot.
std::optional<quint64> startTicks(int procDirFd)
{
    const QByteArray stat = readSmallFile(procDirFd, "stat");
    const qsizetype close = stat.lastIndexOf(')');  // the command name may hold anything
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // fields[0] is field 3 (state); the start time is field 22.
    if (fields.size() < 20)
        return std::nullopt;
    bool ok = false;
    const quint64 ticks = fields.at(19).toULongLong(&ok);
    return ok ? std::optional<quint64>(ticks) : std::nullopt;
}

// Everything in a /proc file of the process, up to limit bytes; nullopt when unreadable or
// longer.
std::optional<QByteArray> readProcFile(int procDirFd, const char* name, qsizetype limit)
{
    const int fd = ::openat(procDirFd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    UniqueFd file(fd);
    QByteArray content;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return content;
        content.append(buffer, n);
        if (content.size() > limit)
            return std::nullopt;
    }
}

// The file one mapping of the process maps, as the kernel holds it (no path is looked up
// again, so renaming files meanwhile changes nothing). Where the helper may not open the
// mapping itself (a test build without root), the file at the mapping's path, provided it
// still has the mapping's inode.
std::optional<struct stat> mappedFile(int procDirFd, const QByteArray& range, const QByteArray& path, quint64 inode)
{
    struct stat st {};
    const QByteArray entry = "map_files/" + range;
    const int fd = ::openat(procDirFd, entry.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        UniqueFd file(fd);
        if (::fstat(file.get(), &st) == 0)
            return st;
        return std::nullopt;
    }
    if (errno != EPERM && errno != EACCES)
        return std::nullopt;
    if (!path.startsWith('/') || path.endsWith(" (deleted)") || ::stat(path.constData(), &st) != 0
        || quint64(st.st_ino) != inode)
        return std::nullopt;
    return st;
}

// True when every executable mapping in the process's maps is the executable itself or a
// file owned by root (or by the helper's own account) that nobody else may write to.
// Mappings of no file (the vDSO, code a JIT compiler wrote) are the process's own doing.
bool runsOnlyTrustedCode(int procDirFd, const struct stat& executable)
{
    constexpr qsizetype kMaxMapsBytes = 8 * 1024 * 1024;
    constexpr int kMaxExecutableMappings = 8192;
    const auto maps = readProcFile(procDirFd, "maps", kMaxMapsBytes);
    if (!maps || maps->isEmpty())
        return false;
    int executableMappings = 0;
    for (const QByteArray& line : maps->split('\n')) {
        // start-end perms offset dev inode [path], the path being the rest of the line
        // (spaces and all).
        QByteArray fields[5];
        qsizetype at = 0;
        for (QByteArray& field : fields) {
            while (at < line.size() && line.at(at) == ' ')
                ++at;
            const qsizetype start = at;
            while (at < line.size() && line.at(at) != ' ')
                ++at;
            field = line.mid(start, at - start);
        }
        if (fields[4].isEmpty() || fields[1].size() < 4 || fields[1].at(2) != 'x')
            continue;
        if (++executableMappings > kMaxExecutableMappings)
            return false;
        bool ok = false;
        const quint64 inode = fields[4].toULongLong(&ok);
        if (!ok)
            return false;
        if (inode == 0)
            continue;
        const QByteArray path = line.mid(at).trimmed();
        const auto file = mappedFile(procDirFd, fields[0], path, inode);
        if (!file)
            return false;
        if (file->st_dev == executable.st_dev && file->st_ino == executable.st_ino)
            continue;
        const bool trustedOwner = file->st_uid == 0 || file->st_uid == ::geteuid();
        if (!S_ISREG(file->st_mode) || !trustedOwner || (file->st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return false;
    }
    return true;
}

// Verifying a signature reads and hashes the whole executable, while callers run the same
// few programs over and over. A verdict is kept for the file as it was when it was
// judged: device, inode, size, modification and change time (the change time moves with
// every write and only root can set it back).
class VerdictCache {
public:
    SignatureCheck verify(int fd, const Ed25519PublicKey& key)
    {
        const auto before = identify(fd);
        if (before) {
            std::lock_guard lock(m_mutex);
            for (const auto& [identity, verdict] : m_entries) {
                if (identity == *before && verdict.first == key)
                    return verdict.second;
            }
        }
        SignatureCheck check = verifyCodeSignature(fd, key);
        const auto after = identify(fd);
        if (check.status != SignatureStatus::Unreadable && before && after && *before == *after) {
            std::lock_guard lock(m_mutex);
            if (m_entries.size() >= kCapacity)
                m_entries.erase(m_entries.begin());
            m_entries.push_back({*after, {key, check}});
        }
        return check;
    }

private:
    static constexpr std::size_t kCapacity = 64;
    using Identity = std::array<qint64, 7>;

    static std::optional<Identity> identify(int fd)
    {
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            return std::nullopt;
        return Identity{qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                        qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)};
    }

    std::mutex m_mutex;
    std::vector<std::pair<Identity, std::pair<Ed25519PublicKey, SignatureCheck>>> m_entries;
};

VerdictCache& verdicts()
{
    static VerdictCache cache;
    return cache;
}

}  // namespace

quint64 bootTicksNow()
{
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const long hz = ::sysconf(_SC_CLK_TCK);
    return quint64(now.tv_sec) * quint64(hz) + quint64(now.tv_nsec) / (1000000000ull / quint64(hz));
}

std::optional<PeerIdentity> capturePeer(int socketFd)
{
    PeerIdentity peer;
    peer.acceptedAtTicks = bootTicksNow();
    ucred cred {};
    socklen_t length = sizeof cred;
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || cred.pid <= 0)
        return std::nullopt;
    peer.pid = cred.pid;
    peer.uid = cred.uid;
    peer.gid = cred.gid;

    int pidfd = -1;
    length = sizeof pidfd;
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERPIDFD, &pidfd, &length) == 0 && pidfd >= 0) {
        peer.pidfd = UniqueFd(pidfd);
        peer.pidfdFromSocket = true;
    } else if (errno == ENOPROTOOPT || errno == EINVAL) {
        // Kernels before 6.5: pin the process by number now, and check later that it
        // started before the connection was accepted.
        const int fd = pidfdOpen(cred.pid);
        if (fd >= 0)
            peer.pidfd = UniqueFd(fd);
    }

    std::vector<gid_t> groups(64);
    for (int attempt = 0; attempt < 4; ++attempt) {
        length = socklen_t(groups.size() * sizeof(gid_t));
        if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERGROUPS, groups.data(), &length) == 0) {
            groups.resize(length / sizeof(gid_t));
            peer.groups = std::move(groups);
            break;
        }
        if (errno != ERANGE)
            break;
        groups.resize(length / sizeof(gid_t) + 1);
    }
    return peer;
}

Refusal authorizePeer(const PeerIdentity& peer, const AuthorizationPolicy& policy)
{
    if (policy.delayMs > 0)
        QThread::msleep(ulong(policy.delayMs));

    // The socket's group is the first gate: a signed program run by someone else is not
    // enough, since a same-user process can take a signed client over.
    bool member = peer.uid == 0;
    if (!member && policy.allowedGroup) {
        member = peer.gid == *policy.allowedGroup
            || std::find(peer.groups.begin(), peer.groups.end(), *policy.allowedGroup) != peer.groups.end();
    }
    if (!member)
        return Refusal::NotInGroup;

    if (!peer.pidfd.valid())
        return Refusal::ProcessGone;
    const QByteArray procPath = "/proc/" + QByteArray::number(peer.pid);
    const int proc = ::open(procPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0)
        return Refusal::ProcessGone;
    UniqueFd procDir(proc);
    // The /proc folder was opened under the number; if the pinned process is still alive
    // now, the number was still its own when the folder was opened, so the folder is
    // that process's and stays so (it never turns into a newcomer's).
    if (!processAlive(peer.pidfd.get()))
        return Refusal::ProcessGone;
    if (!peer.pidfdFromSocket) {
        const auto started = startTicks(procDir.get());
        if (!started || *started > peer.acceptedAtTicks)
            return Refusal::ProcessGone;
    }
    const int exe = ::openat(procDir.get(), "exe", O_RDONLY | O_CLOEXEC);
    if (exe < 0)
        return errno == ENOENT || errno == ESRCH ? Refusal::ProcessGone : Refusal::ExecutableUnreadable;
    UniqueFd executable(exe);

    const SignatureCheck check = verdicts().verify(executable.get(), policy.teamKey);
    if (check.status == SignatureStatus::Unreadable)
        return Refusal::ExecutableUnreadable;
    if (!check.isValid())
        return Refusal::NotValidlySigned;
    const QJsonValue team = check.entitlements.value(QLatin1String(kTeamIdentifierEntitlement));
    if (!team.isString() || team.toString().toUtf8() != QByteArray(kTeamIdentifier))
        return Refusal::WrongTeam;

    struct stat executableStat {};
    if (::fstat(executable.get(), &executableStat) != 0)
        return Refusal::ExecutableUnreadable;
    if (!runsOnlyTrustedCode(procDir.get(), executableStat))
        return Refusal::ForeignCode;
    // The maps were read through the folder of the pinned process; it was still that
    // process only if it is still alive now.
    if (!processAlive(peer.pidfd.get()))
        return Refusal::ProcessGone;
    return Refusal::None;
}

}  // namespace tovlin::helper
