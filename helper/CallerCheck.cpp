#include "CallerCheck.h"

#include "HelperProtocol.h"

#include <QByteArray>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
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

    const SignatureCheck check = verifyCodeSignature(executable.get(), policy.teamKey);
    if (check.status == SignatureStatus::Unreadable)
        return Refusal::ExecutableUnreadable;
    if (!check.isValid())
        return Refusal::NotValidlySigned;
    const QJsonValue team = check.entitlements.value(QLatin1String(kTeamIdentifierEntitlement));
    if (!team.isString() || team.toString().toUtf8() != QByteArray(kTeamIdentifier))
        return Refusal::WrongTeam;
    return Refusal::None;
}

}  // namespace tovlin::helper
