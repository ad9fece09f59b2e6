#include "Trash.h"

#include "FileOperations.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "SafeFiles.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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

// The longest prefix of text whose encoding is at most maxBytes, cut between characters.
QString fitting(const QString& text, qsizetype maxBytes)
{
    qsizetype end = text.size();
    while (end > 0 && encodePath(text.left(end)).size() > maxBytes) {
        --end;
        if (end > 0 && text.at(end).isLowSurrogate() && text.at(end - 1).isHighSurrogate())
            --end;  // never split a pair
    }
    return text.left(end);
}

}  // namespace

Trash::Trash(const TrashPlaces& places) : m_folder(places.filesFolder), m_records(places.infoFolder) {}

QString Trash::candidateName(const QString& name, int attempt, qsizetype maxBytes)
{
    if (attempt <= 1 && encodePath(name).size() <= maxBytes)
        return name;
    // The number goes before the extension, as a person would name a copy; a leading
    // dot starts a hidden name, not an extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString number = attempt <= 1 ? QString() : QStringLiteral(" %1").arg(attempt);
    const QString stem = dot <= 0 ? name : name.left(dot);
    const QString extension = dot <= 0 ? QString() : name.mid(dot);
    const qsizetype room = maxBytes - encodePath(number + extension).size();
    return fitting(stem, std::max<qsizetype>(room, 1)) + number + extension;
}

UniqueFd Trash::openFolder() const
{
    // The desktop's Trash may not exist yet, nor the data folder it lives in.
    const qsizetype slash = m_folder.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash > 0 ? m_folder.left(slash) : QStringLiteral("/");
    const QByteArray name = encodePath(m_folder.mid(slash + 1));
    UniqueFd parentFd(::open(encodePath(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd && errno == ENOENT) {
        createDirectoryWithIntermediates(parent);
        parentFd.reset(::open(encodePath(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!parentFd)
        throw FileError::fromErrno(errno, FileError::Access::Write, m_folder);
    if (::mkdirat(parentFd.get(), name.constData(), 0700) != 0 && errno != EEXIST)
        throw FileError::fromErrno(errno, FileError::Access::Write, m_folder);
    // A link in place of the Trash could send items anywhere; refuse it (ELOOP/ENOTDIR).
    UniqueFd trashFd = openBeneath(parentFd.get(), name, O_RDONLY | O_DIRECTORY, Mounts::cross);
    if (!trashFd)
        throw FileError::fromErrno(errno == ELOOP ? ENOTDIR : errno, FileError::Access::Write, m_folder);
    return trashFd;
}

QString Trash::trashItem(const QString& path) const { return trash(nullptr, path); }

QString Trash::trashItem(const ScanRoot& root, const QString& path) const { return trash(&root, path); }

QString Trash::trash(const ScanRoot* root, const QString& path) const
{
    const OpenedParent source = openParent(root, path);
    struct stat st;
    if (::fstatat(source.folder.get(), source.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        throw FileError::fromErrno(errno, FileError::Access::Write, path);
    const QString name = decodePath(source.name);
    if (!isPlainName(name))
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, path);
    const UniqueFd trashFd = openFolder();

    const TrashInfo info{QDir::cleanPath(QDir(QDir::rootPath()).absoluteFilePath(path)), QDateTime::currentDateTime()};
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        const QString candidate = candidateName(name, attempt, TrashRecords::longestItemName);
        // The record comes first: a crash after the move still knows where the item
        // came from. A name with a record is taken even when its item is gone.
        if (!m_records.create(candidate, info))
            continue;
        if (detail::renameNoReplaceAt(source.folder.get(), source.name.constData(), trashFd.get(),
                                      encodePath(candidate).constData()) == 0)
            return joinPath(m_folder, candidate);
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
        if (::lstat(encodePath(path).constData(), &st) != 0)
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
    if (::lstat(encodePath(trashed).constData(), &st) != 0)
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
