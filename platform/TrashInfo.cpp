#include "TrashInfo.h"

#include "BoundedFile.h"
#include "FileSystem.h"
#include "PathBytes.h"
#include "PosixPath.h"


#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin {

namespace {

const QLatin1StringView recordSuffix(".trashinfo");
const QString dateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
// A record is a few hundred bytes; a larger file is not one of ours to read.
constexpr qint64 maxRecordBytes = 64 * 1024;

// Creates folder (and missing parents) private to the user; a link in its place is refused.
void ensurePrivateFolder(const QString& folder)
{
    const QByteArray encoded = encodePath(folder);
    struct stat st;
    if (::lstat(encoded.constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw FileError::fromErrno(ENOTDIR, FileError::Access::Write, folder);
        return;
    }
    if (errno != ENOENT)
        throw FileError::fromErrno(errno, FileError::Access::Write, folder);
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        ensurePrivateFolder(folder.left(slash));
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        throw FileError::fromErrno(errno, FileError::Access::Write, folder);
    if (::lstat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw FileError::fromErrno(ENOTDIR, FileError::Access::Write, folder);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

QByteArray TrashInfo::serialized() const
{
    // Reserved characters are percent-encoded, "/" kept, as the desktop's file managers write it.
    QByteArray text = QByteArrayLiteral("[Trash Info]\nPath=");
    text += encodePath(originalPath).toPercentEncoding("/");
    text += QByteArrayLiteral("\nDeletionDate=");
    text += deletionDate.toLocalTime().toString(dateFormat).toLatin1();
    text += '\n';
    return text;
}

std::optional<TrashInfo> TrashInfo::parse(const QByteArray& text)
{
    bool inGroup = false;
    bool sawGroup = false;
    std::optional<QString> path;
    QDateTime date;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inGroup = line == "[Trash Info]";
            sawGroup = sawGroup || inGroup;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "Path" && !path)
            path = decodePath(QByteArray::fromPercentEncoding(value));
        else if (key == "DeletionDate" && !date.isValid())
            date = QDateTime::fromString(QString::fromLatin1(value), dateFormat);
    }
    // The home Trash keeps absolute paths only.
    if (!sawGroup || !path || !path->startsWith(QLatin1Char('/')))
        return std::nullopt;
    return TrashInfo{*path, date};
}

QString TrashRecords::recordPath(const QString& name) const
{
    return joinPath(m_folder, name + recordSuffix);
}

bool TrashRecords::create(const QString& name, const TrashInfo& info) const
{
    ensurePrivateFolder(m_folder);
    const QString path = recordPath(name);
    const QByteArray encoded = encodePath(path);
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        throw FileError::fromErrno(errno, FileError::Access::Write, path);
    }
    // On disk before the item moves: a crash right after the move still leaves the
    // record that says where the item came from.
    const bool written = writeAll(fd, info.serialized()) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!written) {
        ::unlink(encoded.constData());
        throw FileError::fromErrno(error, FileError::Access::Write, path);
    }
    const int folder = ::open(encodePath(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void TrashRecords::remove(const QString& name) const
{
    const QString path = recordPath(name);
    if (::unlink(encodePath(path).constData()) != 0 && errno != ENOENT)
        throw FileError::fromErrno(errno, FileError::Access::Write, path);
}

std::optional<TrashInfo> TrashRecords::read(const QString& name) const
{
    const RegularFileContent record = readRegularFile(recordPath(name), maxRecordBytes, {.followLinks = false});
    return record.bytes.isEmpty() ? std::nullopt : TrashInfo::parse(record.bytes);
}

std::vector<TrashRecords::Entry> TrashRecords::list() const
{
    std::vector<Entry> entries;
    const ListResult listing = listDirectory(m_folder, {.skipHidden = false, .withAttributes = false});
    for (const FileEntry& entry : listing.entries) {
        if (!entry.name.endsWith(recordSuffix) || entry.name.size() == recordSuffix.size())
            continue;
        const QString name = entry.name.left(entry.name.size() - recordSuffix.size());
        if (auto info = read(name))
            entries.push_back({name, std::move(*info)});
    }
    return entries;
}

}  // namespace tovlin
