#include "DefaultsDatabase.h"

#include "BoundedFile.h"
#include "FileError.h"
#include "FileOperations.h"
#include "PosixPath.h"
#include "PathBytes.h"
#include "PropertyList.h"
#include "SafeFiles.h"

#include <QDateTime>

#include <algorithm>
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
    // Whether a folder that does not exist is an error or means nothing to lock.
    enum class IfMissing { fail, skip };

    explicit FolderLock(const QString& folder, IfMissing ifMissing = IfMissing::fail)
    {
        m_fd = ::open(encodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0 && errno == ENOENT && ifMissing == IfMissing::skip)
            return;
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
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);  // closing releases the lock
    }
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

// Temporary files "<name>.XXXXXX" of the folder. Writers create them only while holding
// the folder lock, which the caller holds: any found now belongs to a writer that died.
void removeStaleTemporaries(const QString& folder, const QString& name)
{
    const QByteArray prefix = encodePath(name) + '.';
    const UniqueFd dir(::open(encodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir)
        return;
    const std::optional<std::vector<NameEntry>> entries = listNames(dir.get());
    if (!entries)
        return;
    for (const NameEntry& entry : *entries) {
        if (entry.name.size() != prefix.size() + 6 || !entry.name.startsWith(prefix))
            continue;
        const QByteArray suffix = entry.name.mid(prefix.size());
        const bool temporaryName = std::all_of(suffix.begin(), suffix.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
        struct stat st;
        if (temporaryName && ::fstatat(dir.get(), entry.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode))
            ::unlinkat(dir.get(), entry.name.constData(), 0);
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
        // No folder yet is the first run (nothing stored): not an error, and not worth one.
        folderLock.emplace(parentFolder(writeTarget()), FolderLock::IfMissing::skip);
    } catch (const FileError&) {
        // A folder we cannot open: read without the lock.
    }
    m_values = readLocked().value_or(QVariantMap());
}

std::optional<QString> DefaultsDatabase::asideName(const std::function<bool(const QByteArray&)>& place)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    for (int attempt = 1; attempt < 1000; ++attempt) {
        QString aside = m_path + QStringLiteral(".corrupt-") + stamp;
        if (attempt > 1)
            aside += QStringLiteral("-%1").arg(attempt);
        if (place(encodePath(aside))) {
            m_setAside = aside;
            return aside;
        }
        if (errno != EEXIST)
            break;
    }
    return std::nullopt;
}

std::optional<QVariantMap> DefaultsDatabase::readLocked()
{
    const QByteArray encoded = encodePath(m_path);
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
    asideName([&](const QByteArray& target) { return detail::renameNoReplace(encoded.constData(), target.constData()) == 0; });
    return std::nullopt;
}

std::optional<QString> DefaultsDatabase::keepCopyAside()
{
    std::lock_guard lock(m_mutex);
    // What is copied is what the reader accepted: a file that has since grown past the
    // reader's limit, or been replaced by something that is not a file, is not copied.
    const RegularFileContent original = readRegularFile(m_path, plist::Limits{}.maxBytes);
    if (!original.ok())
        return std::nullopt;
    const QByteArray& content = original.bytes;
    return asideName([&](const QByteArray& target) {
        const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        bool written = true;
        try {
            writeAll(fd, content, decodePath(target));
            written = ::fsync(fd) == 0;
        } catch (const FileError&) {
            written = false;
        }
        ::close(fd);
        if (!written)
            ::unlink(target.constData());
        return written;
    });
}

QString DefaultsDatabase::writeTarget() const
{
    struct stat st;
    if (::lstat(encodePath(m_path).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return m_path;
    // A link, perhaps to a link: the file at the end of the chain is the one replaced.
    char* resolved = ::realpath(encodePath(m_path).constData(), nullptr);
    if (!resolved) {
        // A dangling link: its target does not exist yet but the folder it names may.
        const QByteArray link = encodePath(m_path);
        QByteArray target(4096, '\0');
        const ssize_t n = ::readlink(link.constData(), target.data(), size_t(target.size()));
        if (n <= 0)
            return m_path;
        target.truncate(n);
        const QString text = decodePath(target);
        return text.startsWith(QLatin1Char('/')) ? text : joinPath(parentFolder(m_path), text);
    }
    const QString target = decodePath(resolved);
    ::free(resolved);
    return target;
}

void DefaultsDatabase::writeLocked(const QVariantMap& values)
{
    const QString target = writeTarget();
    const QString folder = parentFolder(target);
    // XML, which people read and edit; the binary form when a value holds text XML cannot
    // carry (a folder name with a control character), rather than a file no one can read.
    const QByteArray data = plist::fitsXml(values) ? plist::toXml(values) : plist::toBinary(values);
    QByteArray pattern = encodePath(target) + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(errno, FileError::Access::Write, m_path);
    const QString temporary = decodePath(pattern);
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
    if (::rename(pattern.constData(), encodePath(target).constData()) != 0) {
        const int error = errno;
        ::unlink(pattern.constData());
        throw FileError::fromErrno(error, FileError::Access::Write, m_path);
    }
    // Make the rename itself durable.
    const int dirFd = ::open(encodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void DefaultsDatabase::modify(const std::function<void(QVariantMap& values)>& change)
{
    std::lock_guard lock(m_mutex);
    // Kept in memory for this run even when the write below fails.
    QVariantMap remembered = m_values;
    change(remembered);
    m_values = std::move(remembered);
    if (!m_writesRefused.isEmpty())
        throw WritesRefusedError(m_writesRefused);

    const QString folder = parentFolder(m_path);
    createDirectoryWithIntermediates(folder);
    const QString target = writeTarget();
    FolderLock folderLock(parentFolder(target));
    removeStaleTemporaries(parentFolder(target), lastPathComponent(target));
    // Start from what is on disk now, so that another writer's changes survive.
    // A file found corrupt here was set aside; what this store last knew is the best base.
    const std::optional<QVariantMap> onDisk = readLocked();
    QVariantMap current = onDisk.value_or(m_values);
    const QVariantMap before = current;
    change(current);
    if (current != before || !onDisk)
        writeLocked(current);
    m_values = std::move(current);
}

void DefaultsDatabase::refuseWrites(QString reason)
{
    std::lock_guard lock(m_mutex);
    m_writesRefused = std::move(reason);
}

void DefaultsDatabase::setObject(const QString& key, const QVariant& value)
{
    modify([&](QVariantMap& values) {
        if (value.isValid())
            values.insert(key, value);
        else
            values.remove(key);
    });
}

}  // namespace tovlin
