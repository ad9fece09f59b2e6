#include "FileRemoval.h"

#include "FileError.h"
#include "PosixPath.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace tovlin {

namespace {

class Remover {
public:
    explicit Remover(const RemovalOptions& options) : m_options(options) {}

    void removeAt(int parentFd, const std::string& name, const QString& displayPath)
    {
        struct stat st {};
        if (fstatat(parentFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            fail(errno, displayPath);
            return;
        }
        if (!S_ISDIR(st.st_mode)) {
            if (unlinkat(parentFd, name.c_str(), 0) != 0)
                fail(errno, displayPath);
            return;
        }
        if (m_rootDevice && st.st_dev != *m_rootDevice && m_options.stayOnFileSystem) {
            fail(EXDEV, displayPath);
            return;
        }
        if (!m_rootDevice)
            m_rootDevice = st.st_dev;

        const int fd = openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            fail(errno, displayPath);
            return;
        }
        // The folder we opened must be the one we examined: a swap in between is refused.
        struct stat opened {};
        if (fstat(fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
            ::close(fd);
            fail(EAGAIN, displayPath);
            return;
        }
        emptyFolder(fd, displayPath);
        ::close(fd);
        if (unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) != 0)
            fail(errno, displayPath);
    }

    void throwIfFailed() const
    {
        if (m_firstError)
            throw FileError::fromErrno(m_firstError->first, FileError::Access::Write, m_firstError->second);
    }

private:
    void emptyFolder(int fd, const QString& displayPath)
    {
        // Read all names first: unlinking while readdir runs may skip entries.
        std::vector<std::string> names;
        const int listFd = dup(fd);
        if (listFd < 0) {
            fail(errno, displayPath);
            return;
        }
        DIR* dir = fdopendir(listFd);
        if (!dir) {
            ::close(listFd);
            fail(errno, displayPath);
            return;
        }
        while (const dirent* d = readdir(dir)) {
            if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0)
                continue;
            names.emplace_back(d->d_name);
        }
        closedir(dir);
        for (const std::string& name : names)
            removeAt(fd, name, joinPath(displayPath, QFile::decodeName(name.c_str())));
    }

    void fail(int error, const QString& path)
    {
        if (!m_firstError)
            m_firstError.emplace(error, path);
    }

    RemovalOptions m_options;
    std::optional<dev_t> m_rootDevice;
    std::optional<std::pair<int, QString>> m_firstError;
};

}  // namespace

void removeItemAt(int parentFd, const QString& parentPath, const QString& name, const RemovalOptions& options)
{
    Remover remover(options);
    remover.removeAt(parentFd, QFile::encodeName(name).toStdString(), joinPath(parentPath, name));
    remover.throwIfFailed();
}

void removeItem(const QString& path, const RemovalOptions& options)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const QString name = lastPathComponent(trimmed);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || trimmed == QLatin1String("/"))
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, path);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : trimmed.left(slash));
    const int parentFd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        throw FileError::fromErrno(errno, FileError::Access::Write, path);
    try {
        removeItemAt(parentFd, parent, name, options);
    } catch (...) {
        ::close(parentFd);
        throw;
    }
    ::close(parentFd);
}

}  // namespace tovlin
