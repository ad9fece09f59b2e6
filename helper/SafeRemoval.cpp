#include "SafeRemoval.h"

#include "FileRemoval.h"
#include "SafeFiles.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace tovlin::helper {

namespace {

// Folders nested deeper than this are not measured: every level holds a descriptor.
constexpr int kMaxDepth = 512;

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
            UniqueFd child = tovlin::openBeneath(dirFd, name, O_RDONLY | O_DIRECTORY);
            if (child) {
                total += sumBelow(child.get(), depth + 1);
            }
        }
    }
    return total;
}

}  // namespace

// Opening and removal are the platform's (SafeFiles.h, FileRemoval.h): never leaving the
// folder or crossing a mount, iterative, with a bounded number of descriptors.

int openBeneath(int baseFd, const QByteArray& relative, int flags)
{
    UniqueFd fd = tovlin::openBeneath(baseFd, relative, flags, Mounts::stayOn);
    return fd ? fd.release() : -errno;
}

int removeEntry(int parentFd, const QByteArray& name)
{
    return tovlin::removeEntry(parentFd, name);
}

qint64 regularFileBytesBelow(int dirFd)
{
    return sumBelow(dirFd, 0);
}

}  // namespace tovlin::helper
