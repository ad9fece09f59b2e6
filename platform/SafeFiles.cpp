#include "SafeFiles.h"

#include "FileError.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "SystemCalls.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin {

namespace {

// How many times a lookup that raced a rename (EAGAIN) is tried again before giving up.
constexpr int maxRaceRetries = 64;

// A record of getdents64, as the kernel lays it out.
struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

// Without openat2 (kernels before 5.6): one component at a time, each opened without
// following a link and checked against the mount of the folder above it.
UniqueFd openComponentwise(int dirFd, const QByteArray& relative, int flags, Mounts mounts)
{
    const QList<QByteArray> parts = relative.split('/');
    UniqueFd current;
    int at = dirFd;
    struct stat above {};
    if (::fstat(dirFd, &above) != 0)
        return {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray& part = parts[i];
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            errno = EXDEV;
            return {};
        }
        const bool last = i == parts.size() - 1;
        const int partFlags = (last ? flags : O_RDONLY | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC;
        UniqueFd next(sys::calls().openat(at, part.constData(), partFlags, 0));
        if (!next)
            return {};
        struct stat st {};
        if (::fstat(next.get(), &st) != 0)
            return {};
        if (mounts == Mounts::stayOn && st.st_dev != above.st_dev) {
            errno = EXDEV;
            return {};
        }
        above = st;
        current = std::move(next);
        at = current.get();
    }
    if (!current)
        return UniqueFd(sys::calls().openat(dirFd, ".", flags | O_CLOEXEC, 0));
    return current;
}

}  // namespace

std::optional<FileIdentity> identityOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino)};
}

UniqueFd openBeneath(int dirFd, const QByteArray& relative, int flags, Mounts mounts)
{
    const QByteArray path = relative.isEmpty() ? QByteArrayLiteral(".") : relative;
    open_how how{};
    how.flags = quint64(flags | O_CLOEXEC | O_NOFOLLOW);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    if (mounts == Mounts::stayOn)
        how.resolve |= RESOLVE_NO_XDEV;
    int races = 0;
    for (;;) {
        const int fd = sys::calls().openat2(dirFd, path.constData(), &how);
        if (fd >= 0)
            return UniqueFd(fd);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN && ++races < maxRaceRetries)
            continue;
        if (errno == ENOSYS)
            return openComponentwise(dirFd, path, flags, mounts);
        return {};
    }
}

std::optional<DirectoryReader::Entry> DirectoryReader::next()
{
    for (;;) {
        if (m_offset >= m_size) {
            const long n = sys::calls().getdents64(m_fd, m_buffer, sizeof m_buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_error = n < 0 ? errno : 0;
                m_size = m_offset = 0;
                return std::nullopt;
            }
            m_size = n;
            m_offset = 0;
        }
        const auto* d = reinterpret_cast<const LinuxDirent64*>(m_buffer + m_offset);
        m_offset += d->d_reclen;
        if (!isDotOrDotDot(d->d_name))
            return Entry{QByteArrayView(d->d_name, qsizetype(std::strlen(d->d_name))), d->d_type};
    }
}

std::optional<std::vector<NameEntry>> listNames(int dirFd, const NameFilter& keep)
{
    if (::lseek(dirFd, 0, SEEK_SET) != 0)
        return std::nullopt;
    std::vector<NameEntry> names;
    DirectoryReader reader(dirFd);
    while (const std::optional<DirectoryReader::Entry> entry = reader.next()) {
        if (!keep || keep(entry->name, entry->type))
            names.push_back({entry->name.toByteArray(), entry->type});
    }
    if (const int error = reader.error()) {
        errno = error;
        return std::nullopt;
    }
    return names;
}

UniqueFd openFolderNoFollow(const QString& path)
{
    return UniqueFd(sys::calls().openat(AT_FDCWD, encodePath(path).constData(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
}

std::optional<ScanRoot> ScanRoot::capture(const QString& path)
{
    const UniqueFd fd = openFolderNoFollow(path);
    if (!fd)
        return std::nullopt;
    return ofOpenFolder(path, fd.get());
}

std::optional<ScanRoot> ScanRoot::ofOpenFolder(const QString& path, int folderFd)
{
    const std::optional<FileIdentity> identity = identityOf(folderFd);
    if (!identity)
        return std::nullopt;
    return ScanRoot{path, *identity};
}

UniqueFd ScanRoot::open() const
{
    UniqueFd fd = openFolderNoFollow(path);
    if (!fd)
        throw FileError::fromErrno(errno, FileError::Access::Write, path);
    if (identityOf(fd.get()) != identity)
        throw FileError::fromErrno(ESTALE, FileError::Access::Write, path);
    return fd;
}

OpenedParent openParent(const ScanRoot* root, const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QString name = lastPathComponent(clean);
    if (!clean.startsWith(QLatin1Char('/')) || name.isEmpty() || name == QLatin1String("/")
        || name == QLatin1String(".") || name == QLatin1String(".."))
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, path);
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash == 0 ? QStringLiteral("/") : clean.left(slash);

    OpenedParent opened{UniqueFd(), encodePath(name)};
    if (!root || !root->isSet()) {
        opened.folder = openFolderNoFollow(parent);
        if (!opened.folder)
            throw FileError::fromErrno(errno, FileError::Access::Write, path);
        return opened;
    }
    const QString rootPath = QDir::cleanPath(root->path);
    if (clean == rootPath || !isSameOrInside(clean, rootPath))
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, path);
    const UniqueFd rootFd = root->open();
    QString relative = parent.mid(rootPath.size());
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    opened.folder = openBeneath(rootFd.get(), encodePath(relative), O_RDONLY | O_DIRECTORY);
    if (!opened.folder)
        throw FileError::fromErrno(errno, FileError::Access::Write, path);
    return opened;
}

}  // namespace tovlin
