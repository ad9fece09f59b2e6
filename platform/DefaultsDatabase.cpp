#include "DefaultsDatabase.h"

#include "FileError.h"
#include "FileOperations.h"
#include "PosixPath.h"
#include "PropertyList.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin {

namespace {

QString parentFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// An exclusive advisory lock on the folder holding the file. The file itself cannot
// carry the lock because every write replaces it with a new inode.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
    {
        m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0)
            throw FileError::fromErrno(errno, FileError::Access::Write, folder);
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const int error = errno;
                ::close(m_fd);
                throw FileError::fromErrno(error, FileError::Access::Write, folder);
            }
        }
    }
    ~FolderLock() { ::close(m_fd); }  // closing releases the lock
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

void writeAll(int fd, const QByteArray& data, const QString& path)
{
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::fromErrno(errno, FileError::Access::Write, path);
        }
        p += n;
        left -= n;
    }
}

}  // namespace

DefaultsDatabase::DefaultsDatabase(QString filePath) : m_path(std::move(filePath))
{
    reload();
}

QString DefaultsDatabase::standardPath(const QString& home)
{
    return joinPath(home, QStringLiteral("Library/Preferences/com.tovlinsoft.tovlin.plist"));
}

QVariant DefaultsDatabase::object(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_values.value(key);
}

QVariantMap DefaultsDatabase::dictionary() const
{
    std::lock_guard lock(m_mutex);
    return m_values;
}

std::optional<QString> DefaultsDatabase::setAsidePath() const
{
    std::lock_guard lock(m_mutex);
    return m_setAside;
}

void DefaultsDatabase::reload()
{
    std::lock_guard lock(m_mutex);
    std::optional<FolderLock> folderLock;
    try {
        folderLock.emplace(parentFolder(m_path));
    } catch (const FileError&) {
        // No folder yet (nothing stored) or one we cannot open: read without the lock.
    }
    m_values = readLocked().value_or(QVariantMap());
}

std::optional<QVariantMap> DefaultsDatabase::readLocked()
{
    const QByteArray encoded = QFile::encodeName(m_path);
    struct stat st;
    if (::stat(encoded.constData(), &st) != 0 && errno == ENOENT)
        return QVariantMap();
    try {
        const QVariant root = plist::readFile(m_path);
        if (root.typeId() == QMetaType::QVariantMap)
            return root.toMap();
    } catch (const Error&) {
    }
    // Unreadable, malformed, or not a dictionary: keep it for the user under a name that
    // says what happened, and start from nothing.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    for (int attempt = 1; attempt < 1000; ++attempt) {
        QString aside = m_path + QStringLiteral(".corrupt-") + stamp;
        if (attempt > 1)
            aside += QStringLiteral("-%1").arg(attempt);
        const QByteArray target = QFile::encodeName(aside);
        if (detail::renameNoReplace(encoded.constData(), target.constData()) == 0) {
            m_setAside = aside;
            break;
        }
        if (errno != EEXIST)
            break;
    }
    return std::nullopt;
}

void DefaultsDatabase::writeLocked(const QVariantMap& values)
{
    const QString folder = parentFolder(m_path);
    const QByteArray data = plist::toXml(values);
    QByteArray pattern = QFile::encodeName(m_path) + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(errno, FileError::Access::Write, m_path);
    const QString temporary = QFile::decodeName(pattern);
    try {
        ::fchmod(fd, 0600);
        writeAll(fd, data, temporary);
        if (::fsync(fd) != 0)
            throw FileError::fromErrno(errno, FileError::Access::Write, temporary);
    } catch (...) {
        ::close(fd);
        ::unlink(pattern.constData());
        throw;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(pattern.constData());
        throw FileError::fromErrno(error, FileError::Access::Write, temporary);
    }
    if (::rename(pattern.constData(), QFile::encodeName(m_path).constData()) != 0) {
        const int error = errno;
        ::unlink(pattern.constData());
        throw FileError::fromErrno(error, FileError::Access::Write, m_path);
    }
    // Make the rename itself durable.
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void DefaultsDatabase::setObject(const QString& key, const QVariant& value)
{
    std::lock_guard lock(m_mutex);
    if (value.isValid())
        m_values.insert(key, value);
    else
        m_values.remove(key);

    const QString folder = parentFolder(m_path);
    createDirectoryWithIntermediates(folder);
    FolderLock folderLock(folder);
    // Start from what is on disk now, so that another writer's keys survive.
    // A file found corrupt here was set aside; what this store last knew is the best base.
    QVariantMap current = readLocked().value_or(m_values);
    if (value.isValid())
        current.insert(key, value);
    else
        current.remove(key);
    writeLocked(current);
    m_values = std::move(current);
}

}  // namespace tovlin
