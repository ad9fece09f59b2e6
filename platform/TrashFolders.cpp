/*
 * Opens the Trash's folders as held descriptors and guards them with an exclusive lock. open()
 * splits the items and records folders into components below a base folder and opens the base by
 * path. It then walks down component by component without following links, creating missing
 * folders with mode 0700 when asked. lock() takes a flock on the Trash's own folder. The returned
 * Lock releases it but borrows that descriptor, so the TrashFolders must outlive every Lock it
 * hands out.
 */
#include "TrashFolders.h"

#include "FileOperations.h"
#include "LocalizedText.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "SafeFiles.h"
#include "SystemCalls.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tovlin {

namespace {

// An explicit base wins; otherwise it is the items folder's parent, so "/home/a/.Trash" gives
// "/home/a". A folder with no parent other than the root gives "/".
QString baseOf(const TrashPlaces& places)
{
    if (!places.base.isEmpty())
        return QDir::cleanPath(places.base);
    const QString files = QDir::cleanPath(places.filesFolder);
    const qsizetype slash = files.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : files.left(slash);
}

// folder's components below base; empty when folder is not strictly below it.
QStringList componentsBelow(const QString& base, const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    // For example, base "/home/a/.local/share" and folder "/home/a/.local/share/Trash/files" give
    // ["Trash", "files"]; the base itself gives nothing.
    if (clean == base || !isSameOrInside(clean, base))
        return {};
    return clean.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// openFolderChain for a folder of the Trash: a link on the way is told as such.
UniqueFd openFolderBelow(int baseFd, const QString& base, const QStringList& components,
                         TrashFolders::Missing missing)
{
    // Only ELOOP is turned into a TrashLinkError, so the user is told the folder is a link; every
    // other error passes through unchanged.
    try {
        return openFolderChain(baseFd, base, components,
                               missing == TrashFolders::Missing::create ? std::optional<mode_t>(0700) : std::nullopt);
    } catch (const FileError& error) {
        if (error.posixError() == ELOOP)
            throw TrashLinkError(error.path());
        throw;
    }
}

}  // namespace

// Each component is opened relative to the previous descriptor, so a folder renamed or swapped
// meanwhile cannot redirect the walk. dirPath only names folders in errors. No components gives an
// empty descriptor.
UniqueFd openFolderChain(int dirFd, const QString& dirPath, const QStringList& components,
                         std::optional<mode_t> makeMode)
{
    UniqueFd current;
    QString path = dirPath;
    for (const QString& component : components) {
        path = joinPath(path, component);
        const int at = current ? current.get() : dirFd;
        const QByteArray name = encodePath(component);
        UniqueFd next = openBeneath(at, name, O_RDONLY | O_DIRECTORY, Mounts::cross);
        if (!next && errno == ENOENT && makeMode) {
            // EEXIST is accepted because another process may have made the folder in between; the
            // reopen then checks what is really there.
            if (::mkdirat(at, name.constData(), *makeMode) != 0 && errno != EEXIST)
                throw FileError::fromErrno(errno, FileError::Access::Write, path);
            next = openBeneath(at, name, O_RDONLY | O_DIRECTORY, Mounts::cross);
        }
        if (!next) {
            // Without makeMode, a missing folder means "no Trash yet" rather than an error.
            if (errno == ENOENT && !makeMode)
                return {};
            // errno is saved before fstatat can overwrite it; a link on the way becomes ELOOP so
            // callers can say so.
            const int error = errno;
            struct stat st {};
            const bool link = ::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
            throw FileError::fromErrno(link ? ELOOP : error, FileError::Access::Write, path);
        }
        current = std::move(next);
    }
    return current;
}

QString TrashLinkError::localizedDescription() const
{
    return localizedText("error.trash.link",
                         "The Trash folder “%1” is a symbolic link; nothing was read from it or moved into it.")
        .arg(displayPath(m_path));
}

TrashFolders TrashFolders::open(const TrashPlaces& places, Missing missing)
{
    // The items folder must lie strictly below the base; the records folder is optional but must
    // follow the same rule when given.
    const QString base = baseOf(places);
    const QStringList filesBelow = componentsBelow(base, places.filesFolder);
    if (filesBelow.isEmpty())
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, places.filesFolder);
    const QStringList infoBelow = places.infoFolder.isEmpty() ? QStringList() : componentsBelow(base, places.infoFolder);
    if (!places.infoFolder.isEmpty() && infoBelow.isEmpty())
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, places.infoFolder);

    // The folder the Trash lives in is a place of the environment, judged where the places
    // are chosen; from there on nothing is a link.
    UniqueFd baseFd(sys::calls().openat(AT_FDCWD, encodePath(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!baseFd && errno == ENOENT && missing == Missing::create) {
        createDirectoryWithIntermediates(base);
        baseFd.reset(sys::calls().openat(AT_FDCWD, encodePath(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    }
    TrashFolders folders;
    // Set before any early return, so lock() can name the Trash in its error.
    folders.m_trashPath = joinPath(base, filesBelow.first());
    if (!baseFd) {
        // A missing base with Missing::leave yields folders holding no descriptors, so exists() is
        // false.
        if (errno == ENOENT && missing == Missing::leave)
            return folders;
        throw FileError::fromErrno(errno, FileError::Access::Write, base);
    }
    // The Trash's own folder first, then the two inside it (for the macos layout the
    // items' folder is the Trash's own folder, and the records live elsewhere).
    folders.m_trash = openFolderBelow(baseFd.get(), base, filesBelow.mid(0, 1), missing);
    if (!folders.m_trash)
        return folders;
    // With one component (the macos ~/.Trash layout) the items folder is the Trash folder itself,
    // reopened through "." to get its own descriptor.
    folders.m_files = filesBelow.size() == 1
        ? UniqueFd(sys::calls().openat(folders.m_trash.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0))
        : openFolderBelow(folders.m_trash.get(), folders.m_trashPath, filesBelow.mid(1), missing);
    if (!infoBelow.isEmpty())
        folders.m_info = openFolderBelow(baseFd.get(), base, infoBelow, missing);
    return folders;
}

TrashFolders::Lock::Lock(int fd) : m_fd(fd) {}

// The moved-from Lock gets -1, so only one destructor unlocks.
TrashFolders::Lock::Lock(Lock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

TrashFolders::Lock::~Lock()
{
    if (m_fd >= 0)
        ::flock(m_fd, LOCK_UN);
}

TrashFolders::Lock TrashFolders::lock() const
{
    if (!m_trash)
        throw FileError::fromErrno(ENOENT, FileError::Access::Write, m_trashPath);
    // Blocks until the lock is exclusive, and retries when a signal interrupts the wait.
    while (::flock(m_trash.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            throw FileError::fromErrno(errno, FileError::Access::Write, m_trashPath);
    }
    return Lock(m_trash.get());
}

}  // namespace tovlin
