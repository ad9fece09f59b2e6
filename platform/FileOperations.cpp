#include "FileOperations.h"

#include "PathBytes.h"
#include "SystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin {

namespace detail {

int renameNoReplaceAt(int fromDirFd, const char* from, int toDirFd, const char* to)
{
    if (sys::calls().renameat2(fromDirFd, from, toDirFd, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // Some file systems (older network and overlay mounts) do not know the flag. A hard
    // link also refuses an existing destination atomically; it works for everything but
    // folders, which then get a plain rename after a check. That check leaves a short
    // window, accepted only on such file systems.
    struct stat st;
    if (::fstatat(fromDirFd, from, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return -1;
    if (!S_ISDIR(st.st_mode)) {
        if (::linkat(fromDirFd, from, toDirFd, to, 0) != 0)
            return -1;
        if (::unlinkat(fromDirFd, from, 0) != 0) {
            const int saved = errno;
            ::unlinkat(toDirFd, to, 0);
            errno = saved;
            return -1;
        }
        return 0;
    }
    struct stat existing;
    if (::fstatat(toDirFd, to, &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(fromDirFd, from, toDirFd, to);
}

int renameNoReplace(const char* from, const char* to) { return renameNoReplaceAt(AT_FDCWD, from, AT_FDCWD, to); }

}  // namespace detail

void moveItem(const QString& from, const QString& to)
{
    const QByteArray source = encodePath(from);
    const QByteArray destination = encodePath(to);
    if (detail::renameNoReplace(source.constData(), destination.constData()) != 0) {
        const int error = errno;
        // A missing source is reported against the source, anything else against the target.
        const bool sourceMissing = error == ENOENT && ::access(source.constData(), F_OK) != 0;
        throw FileError::fromErrno(error, FileError::Access::Write, sourceMissing ? from : to);
    }
}

void createDirectoryWithIntermediates(const QString& path)
{
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        throw FileError(FileError::WriteUnknown, EINVAL, path);
    const QByteArray encoded = encodePath(path);
    struct stat st;
    if (::stat(encoded.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return;
        throw FileError::fromErrno(EEXIST, FileError::Access::Write, path);
    }
    // Create each missing component from the top down; a component another process
    // creates meanwhile is fine.
    qsizetype slash = 0;
    while (true) {
        slash = path.indexOf(QLatin1Char('/'), slash + 1);
        const QString prefix = slash < 0 ? path : path.left(slash);
        if (!prefix.isEmpty() && prefix != QLatin1String("/")) {
            const QByteArray component = encodePath(prefix);
            if (::mkdir(component.constData(), 0755) != 0 && errno != EEXIST)
                throw FileError::fromErrno(errno, FileError::Access::Write, prefix);
            if (::stat(component.constData(), &st) != 0)
                throw FileError::fromErrno(errno, FileError::Access::Write, prefix);
            if (!S_ISDIR(st.st_mode))
                throw FileError::fromErrno(ENOTDIR, FileError::Access::Write, prefix);
        }
        if (slash < 0)
            return;
    }
}

}  // namespace tovlin
