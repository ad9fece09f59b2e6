#include "TrashInfo.h"

#include "BoundedFile.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "SafeFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin {

namespace {

const QLatin1StringView recordSuffix(".trashinfo");
const QString dateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
// A record is a few hundred bytes; a larger file is not one of ours to read.
constexpr qint64 maxRecordBytes = 64 * 1024;

ParsedTrashInfo refused(const QString& reason) { return {std::nullopt, reason}; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Percent-decoding that refuses what a lenient decoder lets through as a stray byte: an
// escape that is not two hex digits ("%zz", "%4", a lone "%"). The bad escape, when any,
// is put in badEscape.
std::optional<QByteArray> percentDecoded(const QByteArray& text, QByteArray& badEscape)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            badEscape = text.mid(i, 3);
            return std::nullopt;
        }
        bytes += char(high * 16 + low);
        i += 2;
    }
    return bytes;
}

// DeletionDate's "yyyy-MM-ddTHH:mm:ss", read by hand: a format-driven parse costs more than
// everything else a restore of a large Trash does per item. Invalid for any other text.
QDateTime parseDate(const QByteArray& text)
{
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return {};
    auto number = [&text](qsizetype at, qsizetype digits) {
        int value = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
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

ParsedTrashInfo TrashInfo::parse(const QByteArray& text)
{
    bool inGroup = false;
    bool sawGroup = false;
    std::optional<QByteArray> value;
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
        if (key == "Path" && !value)
            value = line.mid(equals + 1).trimmed();
        else if (key == "DeletionDate" && !date.isValid())
            date = parseDate(line.mid(equals + 1).trimmed());
    }
    if (!sawGroup)
        return refused(QStringLiteral("it is not a Trash record (no [Trash Info] group)"));
    if (!value || value->isEmpty())
        return refused(QStringLiteral("it names no original place (no Path)"));
    QByteArray badEscape;
    const std::optional<QByteArray> bytes = percentDecoded(*value, badEscape);
    if (!bytes)
        return refused(QStringLiteral("its Path holds an invalid escape \"%1\"").arg(displayPath(decodePath(badEscape))));
    // The system would take the path as ending at the NUL: another place than the one written.
    if (bytes->contains('\0'))
        return refused(QStringLiteral("its Path holds a NUL byte"));
    // The home Trash keeps absolute paths only; relative ones belong to a Trash on
    // another volume, which this one is not.
    if (!bytes->startsWith('/'))
        return refused(QStringLiteral("its Path is not absolute"));
    QByteArray clean;
    for (const QByteArray& component : bytes->split('/')) {
        if (component.isEmpty())
            continue;
        if (component == "." || component == "..")
            return refused(QStringLiteral("its Path climbs with \"%1\"").arg(QString::fromLatin1(component)));
        clean += '/' + component;
    }
    if (clean.isEmpty())
        return refused(QStringLiteral("its Path names no item"));
    return {TrashInfo{decodePath(clean), date}, {}};
}

QByteArray TrashRecords::recordName(const QString& name)
{
    return encodePath(name + recordSuffix);
}

QString TrashRecords::recordPath(const QString& name) const
{
    return joinPath(m_display, name + recordSuffix);
}

bool TrashRecords::create(const QString& name, const TrashInfo& info) const
{
    const QByteArray record = recordName(name);
    const int fd = ::openat(m_fd, record.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        throw FileError::fromErrno(errno, FileError::Access::Write, recordPath(name));
    }
    // On disk before the item moves: a crash right after the move still leaves the
    // record that says where the item came from.
    const bool written = writeAll(fd, info.serialized()) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!written) {
        ::unlinkat(m_fd, record.constData(), 0);
        throw FileError::fromErrno(error, FileError::Access::Write, recordPath(name));
    }
    ::fsync(m_fd);
    return true;
}

void TrashRecords::remove(const QString& name) const
{
    if (::unlinkat(m_fd, recordName(name).constData(), 0) != 0 && errno != ENOENT)
        throw FileError::fromErrno(errno, FileError::Access::Write, recordPath(name));
}

std::optional<ParsedTrashInfo> TrashRecords::read(const QString& name) const
{
    const RegularFileContent content = readRegularFileAt(m_fd, recordName(name), maxRecordBytes, {.followLinks = false});
    switch (content.failure) {
    case RegularFileFailure::none: return TrashInfo::parse(content.bytes);
    case RegularFileFailure::notRegular: return refused(QStringLiteral("it is not a regular file"));
    case RegularFileFailure::tooLarge: return refused(QStringLiteral("it is larger than a record can be"));
    case RegularFileFailure::system: break;
    }
    if (content.posixError == ENOENT)
        return std::nullopt;
    if (content.posixError == ELOOP)
        return refused(QStringLiteral("it is a symbolic link"));
    return refused(QStringLiteral("it cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(content.posixError))));
}

std::vector<TrashRecords::Entry> TrashRecords::list() const
{
    std::vector<Entry> entries;
    const QByteArrayView suffix(recordSuffix.data(), recordSuffix.size());
    const auto names = listNames(m_fd, [&suffix](QByteArrayView name, unsigned char) {
        return name.size() > suffix.size() && name.endsWith(suffix);
    });
    if (!names)
        throw FileError::fromErrno(errno, FileError::Access::Read, m_display);
    entries.reserve(names->size());
    for (const NameEntry& entry : *names) {
        const QString name = decodePath(entry.name.left(entry.name.size() - suffix.size()));
        if (std::optional<ParsedTrashInfo> record = read(name))
            entries.push_back({name, std::move(*record)});
    }
    return entries;
}

}  // namespace tovlin
