#include "SafeRemoval.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace tovlin::helper {

namespace {

// Folders nested deeper than this are refused rather than walked: every level holds a
// descriptor, and a hostile tree could be made arbitrarily deep.
constexpr int kMaxDepth = 512;

int openat2Beneath(int dirFd, const char* path, int flags)
{
    open_how how {};
    how.flags = quint64(flags | O_CLOEXEC | O_NOFOLLOW);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV | RESOLVE_NO_MAGICLINKS;
    for (;;) {
        const long fd = ::syscall(SYS_openat2, dirFd, path, &how, sizeof how);
        if (fd >= 0)
            return int(fd);
        if (errno != EINTR && errno != EAGAIN)
            return -errno;
    }
}

// The names in the folder (without "." and ".."), read in full before anything is
// removed: unlinking while readdir runs may skip entries.
std::optional<std::vector<QByteArray>> listNames(int dirFd)
{
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return std::nullopt;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return std::nullopt;
    }
    std::vector<QByteArray> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        errno = readError;
        return std::nullopt;
    }
    return names;
}

int removeEntryAt(int parentFd, const QByteArray& name, int depth)
{
    struct stat st {};
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ::unlinkat(parentFd, name.constData(), 0) == 0 ? 0 : errno;
    if (depth >= kMaxDepth)
        return ELOOP;

    // Opening by name again is safe: a link swapped in is refused (ELOOP), a mount point
    // is refused (EXDEV), and the open cannot leave the parent.
    const int opened = openat2Beneath(parentFd, name.constData(), O_RDONLY | O_DIRECTORY);
    if (opened < 0)
        return -opened;
    UniqueFd dir(opened);
    int firstError = 0;
    const auto names = listNames(dir.get());
    if (!names) {
        firstError = errno ? errno : EIO;
    } else {
        for (const QByteArray& child : *names) {
            const int error = removeEntryAt(dir.get(), child, depth + 1);
            if (error && !firstError)
                firstError = error;
        }
    }
    dir = UniqueFd();
    if (::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) != 0 && !firstError)
        firstError = errno;
    return firstError;
}

qint64 sumBelow(int dirFd, int depth)
{
    if (depth >= kMaxDepth)
        return 0;
    const auto names = listNames(dirFd);
    if (!names)
        return 0;
    qint64 total = 0;
    for (const QByteArray& name : *names) {
        struct stat st {};
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode)) {
            total += st.st_size;
        } else if (S_ISDIR(st.st_mode)) {
            const int fd = openat2Beneath(dirFd, name.constData(), O_RDONLY | O_DIRECTORY);
            if (fd >= 0) {
                UniqueFd child(fd);
                total += sumBelow(child.get(), depth + 1);
            }
        }
    }
    return total;
}

}  // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int openBeneath(int baseFd, const QByteArray& relative, int flags)
{
    return openat2Beneath(baseFd, relative.isEmpty() ? "." : relative.constData(), flags);
}

int removeEntry(int parentFd, const QByteArray& name)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
        return EINVAL;
    return removeEntryAt(parentFd, name, 0);
}

qint64 regularFileBytesBelow(int dirFd)
{
    return sumBelow(dirFd, 0);
}

}  // namespace tovlin::helper
