#include "Trash.h"

#include "FileOperations.h"
#include "FileRemoval.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "SafeFiles.h"
#include "SystemCalls.h"
#include "TreeSize.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace tovlin {

namespace {
// Beyond this many taken names the Trash is treated as unusable rather than looping on.
constexpr int maxAttempts = 10000;
// A record is written just before its item moves in. A record without its item younger
// than this may be such a move in flight, by a program that does not take our lock.
constexpr time_t recordInFlightSeconds = 60;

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

bool entryExists(int dirFd, const QByteArray& name)
{
    struct stat st {};
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

QString cleanHome(const QString& home) { return home.isEmpty() ? QString() : QDir::cleanPath(home); }

}  // namespace

QString TrashRecordError::localizedDescription() const
{
    return QStringLiteral("its record is not followed: %1").arg(m_reason);
}

Trash::Trash(const TrashPlaces& places) : m_places(places) {}

OpenTrash Trash::open(TrashFolders::Missing missing) const
{
    return OpenTrash(m_places, TrashFolders::open(m_places, missing));
}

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

QString Trash::refusalOfOriginal(const QString& path, const QString& home)
{
    if (!path.startsWith(QLatin1Char('/')))
        return QStringLiteral("its original place is not an absolute path");
    for (const QStringView component : QStringView(path).tokenize(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (component == QLatin1String(".") || component == QLatin1String(".."))
            return QStringLiteral("its original place climbs with \"%1\"").arg(component);
    }
    const QString clean = QDir::cleanPath(path);
    const QString base = cleanHome(home);
    if (base.isEmpty() || clean == base || !isSameOrInside(clean, base))
        return QStringLiteral("its original place %1 is not inside the home folder").arg(displayPath(clean));
    return {};
}

QString Trash::trashItem(const QString& path) const { return trash(nullptr, path); }

QString Trash::trashItem(const ScanRoot& root, const QString& path) const { return trash(&root, path); }

QString Trash::trash(const ScanRoot* root, const QString& path) const
{
    return open(TrashFolders::Missing::create).moveIn(root, path);
}

std::vector<Trash::TrashedItem> Trash::trashedItems() const
{
    return open().list().items;
}

QString Trash::restoreItem(const QString& name, const std::optional<QString>& originalPath) const
{
    return open().restore(name, originalPath);
}

void Trash::removeItem(const ScanRoot& root, const QString& path, FreedBytes* freed) const
{
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    // Only an entry of the items' folder itself is the Trash's to remove.
    if (slash <= 0 || clean.left(slash) != QDir::cleanPath(m_places.filesFolder) || !isPlainName(clean.mid(slash + 1)))
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, path);
    const OpenTrash opened = open();
    if (!opened.exists())
        throw FileError::fromErrno(ENOENT, FileError::Access::Write, path);
    opened.removeForGood(root, encodePath(clean.mid(slash + 1)), freed);
}

OpenTrash::OpenTrash(const TrashPlaces& places, TrashFolders folders)
    : m_places(places), m_folders(std::move(folders)), m_records(m_folders.info(), places.infoFolder)
{
}

QString OpenTrash::moveIn(const ScanRoot* root, const QString& path) const
{
    const OpenedParent source = openParent(root, path);
    struct stat st;
    if (::fstatat(source.folder.get(), source.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        throw FileError::fromErrno(errno, FileError::Access::Write, path);
    const QString name = decodePath(source.name);
    if (!isPlainName(name))
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, path);

    const TrashInfo info{QDir::cleanPath(QDir(QDir::rootPath()).absoluteFilePath(path)), QDateTime::currentDateTime()};
    const TrashFolders::Lock lock = m_folders.lock();
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        const QString candidate = Trash::candidateName(name, attempt, TrashRecords::longestItemName);
        // The record comes first: a crash after the move still knows where the item
        // came from. A name with a record is taken even when its item is gone.
        if (!m_records.create(candidate, info))
            continue;
        if (detail::renameNoReplaceAt(source.folder.get(), source.name.constData(), m_folders.files(),
                                      encodePath(candidate).constData()) == 0)
            return joinPath(m_places.filesFolder, candidate);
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

void OpenTrash::dropIfOrphan(const QString& name) const
{
    struct stat st {};
    const QByteArray record = TrashRecords::recordName(name);
    if (::fstatat(m_folders.info(), record.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (st.st_mtime > std::time(nullptr) - recordInFlightSeconds)
        return;
    ::unlinkat(m_folders.info(), record.constData(), 0);
}

Trash::Listing OpenTrash::list() const
{
    Trash::Listing listing;
    if (!exists() || m_folders.info() < 0)
        return listing;
    // Held while records are read and dropped: a move in or out by another of our
    // processes is then never seen half done.
    const TrashFolders::Lock lock = m_folders.lock();
    for (TrashRecords::Entry& entry : m_records.list()) {
        if (!isPlainName(entry.name))
            continue;
        if (!entryExists(m_folders.files(), encodePath(entry.name))) {
            dropIfOrphan(entry.name);
            continue;
        }
        if (entry.record) {
            TrashInfo& info = *entry.record.info;
            const QString refusal = Trash::refusalOfOriginal(info.originalPath, m_places.home);
            if (refusal.isEmpty()) {
                listing.items.push_back({entry.name, joinPath(m_places.filesFolder, entry.name),
                                         std::move(info.originalPath), info.deletionDate});
                continue;
            }
            entry.record.refusal = refusal;
        }
        listing.refused.push_back({entry.name, entry.record.refusal});
    }
    return listing;
}

qint64 OpenTrash::itemSize(const QString& name, std::stop_token stop) const
{
    if (!exists() || !isPlainName(name))
        return 0;
    const QByteArray entry = encodePath(name);
    struct stat st {};
    if (::fstatat(m_folders.files(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    if (!S_ISDIR(st.st_mode))
        return qint64(st.st_size);
    const UniqueFd folder = openBeneath(m_folders.files(), entry, O_RDONLY | O_DIRECTORY, Mounts::stayOn);
    return folder ? sumRegularFileSizesBelow(folder.get(), stop) : 0;
}

namespace {

// The folder original goes back into, reached from homeFd (the folder at home) one
// component at a time without following a link; missing folders are made as a person
// would make them (0755 before the umask). Throws FileError: ELOOP for a link on the way.
UniqueFd openOriginalParent(int homeFd, const QString& home, const QStringList& components)
{
    // Most items go back into a folder that is there: one lookup.
    UniqueFd parent = openBeneath(homeFd, encodePath(components.join(QLatin1Char('/'))), O_RDONLY | O_DIRECTORY,
                                  Mounts::cross);
    if (parent)
        return parent;
    return openFolderChain(homeFd, home, components, 0755);
}

}  // namespace

QString OpenTrash::restore(const QString& name, const std::optional<QString>& originalPath) const
{
    if (!isPlainName(name) || !exists())
        throw FileError::fromErrno(ENOENT, FileError::Access::Read, joinPath(m_places.filesFolder, name));
    const QByteArray entry = encodePath(name);
    const TrashFolders::Lock lock = m_folders.lock();
    // Looked up under the lock: an item emptied meanwhile is gone, not half gone.
    if (!entryExists(m_folders.files(), entry))
        throw FileError::fromErrno(errno, FileError::Access::Read, joinPath(m_places.filesFolder, name));
    QString original;
    if (originalPath) {
        original = *originalPath;
    } else {
        const std::optional<ParsedTrashInfo> record =
            m_folders.info() >= 0 ? m_records.read(name) : std::optional<ParsedTrashInfo>();
        if (!record)
            throw FileError::fromErrno(ENOENT, FileError::Access::Read, m_records.recordPath(name));
        if (!*record)
            throw TrashRecordError(name, record->refusal);
        original = record->info->originalPath;
    }
    if (const QString refusal = Trash::refusalOfOriginal(original, m_places.home); !refusal.isEmpty())
        throw TrashRecordError(name, refusal);

    const QString home = cleanHome(m_places.home);
    original = QDir::cleanPath(original);
    QStringList components = original.mid(home.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString leaf = components.takeLast();
    const UniqueFd homeFd(sys::calls().openat(AT_FDCWD, encodePath(home).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!homeFd)
        throw FileError::fromErrno(errno, FileError::Access::Write, home);
    const UniqueFd parent = components.isEmpty()
        ? UniqueFd(sys::calls().openat(homeFd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0))
        : openOriginalParent(homeFd.get(), home, components);
    // Never onto something that has taken the item's place meanwhile.
    if (detail::renameNoReplaceAt(m_folders.files(), entry.constData(), parent.get(), encodePath(leaf).constData()) != 0)
        throw FileError::fromErrno(errno, FileError::Access::Write, original);
    try {
        if (m_folders.info() >= 0)
            m_records.remove(name);
    } catch (const FileError&) {
        // The item is back; a record left behind names nothing and is dropped later.
    }
    return original;
}

void OpenTrash::removeForGood(const ScanRoot& root, const QByteArray& name, FreedBytes* freed) const
{
    const QString path = joinPath(m_places.filesFolder, decodePath(name));
    if (!exists())
        throw FileError::fromErrno(ENOENT, FileError::Access::Write, path);
    if (root.isSet() && identityOf(m_folders.files()) != root.identity)
        throw FileError::fromErrno(ESTALE, FileError::Access::Write, path);
    const TrashFolders::Lock lock = m_folders.lock();
    if (const int error = removeEntry(m_folders.files(), name, freed); error != 0)
        throw FileError::fromErrno(error, FileError::Access::Write, path);
    // An item emptied from the Trash takes its record with it.
    try {
        if (m_folders.info() >= 0)
            m_records.remove(decodePath(name));
    } catch (const FileError&) {
    }
}

}  // namespace tovlin
