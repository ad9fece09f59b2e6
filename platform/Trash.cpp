#include "Trash.h"

#include "FileOperations.h"
#include "PosixPath.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace tovlin {

namespace {
// Beyond this many taken names the Trash is treated as unusable rather than looping on.
constexpr int maxAttempts = 10000;

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/'));
}
}  // namespace

Trash::Trash(const TrashPlaces& places) : m_folder(places.filesFolder), m_records(places.infoFolder) {}

QString Trash::candidateName(const QString& name, int attempt)
{
    if (attempt <= 1)
        return name;
    // The number goes before the extension, as a person would name a copy; a leading
    // dot starts a hidden name, not an extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString number = QStringLiteral(" %1").arg(attempt);
    if (dot <= 0)
        return name + number;
    return name.left(dot) + number + name.mid(dot);
}

void Trash::ensureFolder() const
{
    const QByteArray encoded = QFile::encodeName(m_folder);
    struct stat st;
    if (::lstat(encoded.constData(), &st) == 0) {
        // A link in place of the Trash could send items anywhere; refuse it.
        if (!S_ISDIR(st.st_mode))
            throw FileError::fromErrno(ENOTDIR, FileError::Access::Write, m_folder);
        return;
    }
    if (errno != ENOENT)
        throw FileError::fromErrno(errno, FileError::Access::Write, m_folder);
    // The desktop's Trash may not exist yet, nor the data folder it lives in.
    const qsizetype slash = m_folder.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        createDirectoryWithIntermediates(m_folder.left(slash));
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        throw FileError::fromErrno(errno, FileError::Access::Write, m_folder);
    if (::lstat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw FileError::fromErrno(ENOTDIR, FileError::Access::Write, m_folder);
}

QString Trash::trashItem(const QString& path) const
{
    const QByteArray source = QFile::encodeName(path);
    struct stat st;
    if (::lstat(source.constData(), &st) != 0)
        throw FileError::fromErrno(errno, FileError::Access::Write, path);
    const QString name = lastPathComponent(path);
    if (!isPlainName(name))
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, path);
    ensureFolder();

    const TrashInfo info{QDir::cleanPath(QDir(QDir::rootPath()).absoluteFilePath(path)), QDateTime::currentDateTime()};
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        const QString candidate = candidateName(name, attempt);
        // The record comes first: a crash after the move still knows where the item
        // came from. A name with a record is taken even when its item is gone.
        if (!m_records.create(candidate, info))
            continue;
        const QString target = joinPath(m_folder, candidate);
        const QByteArray destination = QFile::encodeName(target);
        if (detail::renameNoReplace(source.constData(), destination.constData()) == 0)
            return target;
        const int error = errno;
        // No record may point at nothing.
        try {
            m_records.remove(candidate);
        } catch (const FileError&) {
        }
        if (error != EEXIST && error != ENOTEMPTY)
            throw FileError::fromErrno(error, FileError::Access::Write, path);
    }
    throw FileError::fromErrno(EEXIST, FileError::Access::Write, path);
}

std::vector<Trash::TrashedItem> Trash::trashedItems() const
{
    std::vector<TrashedItem> items;
    for (TrashRecords::Entry& record : m_records.list()) {
        if (!isPlainName(record.name))
            continue;
        const QString path = joinPath(m_folder, record.name);
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        items.push_back({record.name, path, std::move(record.info.originalPath), record.info.deletionDate});
    }
    return items;
}

QString Trash::restoreItem(const QString& name, const std::optional<QString>& originalPath) const
{
    if (!isPlainName(name))
        throw FileError::fromErrno(ENOENT, FileError::Access::Read, name);
    const QString trashed = joinPath(m_folder, name);
    struct stat st;
    if (::lstat(QFile::encodeName(trashed).constData(), &st) != 0)
        throw FileError::fromErrno(errno, FileError::Access::Read, trashed);
    QString original;
    if (originalPath) {
        original = *originalPath;
    } else if (const auto info = m_records.read(name)) {
        original = info->originalPath;
    } else {
        throw FileError::fromErrno(ENOENT, FileError::Access::Read, m_records.recordPath(name));
    }
    original = QDir::cleanPath(original);
    const qsizetype slash = original.lastIndexOf(QLatin1Char('/'));
    if (!original.startsWith(QLatin1Char('/')) || slash < 0 || original == QLatin1String("/"))
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, original);
    createDirectoryWithIntermediates(slash == 0 ? QStringLiteral("/") : original.left(slash));
    // Never onto something that has taken the item's place meanwhile.
    moveItem(trashed, original);
    try {
        m_records.remove(name);
    } catch (const FileError&) {
        // The item is back; a record left behind names nothing and is passed over.
    }
    return original;
}

void Trash::forgetItem(const QString& trashedPath) const
{
    const QString path = QDir::cleanPath(trashedPath);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || path.left(slash) != QDir::cleanPath(m_folder))
        return;
    try {
        m_records.remove(path.mid(slash + 1));
    } catch (const FileError&) {
    }
}

}  // namespace tovlin
