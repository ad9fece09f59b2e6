#include "FileRemoval.h"

#include "FileError.h"
#include "SafeFiles.h"
#include "SystemCalls.h"
#include "TreeWalk.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tovlin {

namespace {

// Empties a folder with the ordered walk and removes what it held: every entry that is
// not a folder where it is met, every folder once its contents are gone.
class Remover final : public TreeVisitor {
public:
    explicit Remover(FreedBytes* freed) : m_freed(freed) {}

    // Removes name inside parentFd; returns 0 or the first errno met.
    int remove(int parentFd, const QByteArray& name)
    {
        struct statx sx {};
        if (sys::calls().statx(parentFd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) != 0)
            return errno;
        if (!S_ISDIR(sx.stx_mode))
            return unlinkFile(parentFd, name, true) ? m_firstError : ENOENT;
        // Opened beneath its folder like every folder below it: EXDEV when the item is
        // itself a mount point.
        UniqueFd folder = openBeneath(parentFd, name, O_RDONLY | O_DIRECTORY, Mounts::stayOn);
        if (!folder)
            return errno;
        if (const int lost = walkBeneath(std::move(folder), {.mounts = Mounts::stayOn, .keep = {}}, *this)) {
            fail(lost);  // the tree moved while being emptied: what is left stays
            return m_firstError;
        }
        unlinkEntry(parentFd, name, AT_REMOVEDIR);
        return m_firstError;
    }

    WalkControl visit(const WalkEntry& entry) override
    {
        if (entry.type == DT_DIR) {
            if (m_freed && m_uncountedFolderDepth == noFolder && !counts(entry.name))
                m_uncountedFolderDepth = entry.depth;
            return WalkControl::Continue;  // emptied first, removed in leave()
        }
        // Files, links and the rest; an entry that could not be examined is tried too,
        // so that the reason it cannot go is the one reported.
        const bool counted = entry.type == DT_REG || entry.type == DT_UNKNOWN;
        unlinkFile(entry.folderFd, entry.name, counted && m_uncountedFolderDepth == noFolder && counts(entry.name));
        return WalkControl::SkipDescendants;
    }

    void leave(const WalkEntry& folder, int error) override
    {
        if (folder.depth == m_uncountedFolderDepth)
            m_uncountedFolderDepth = noFolder;
        if (error == 0)
            unlinkEntry(folder.folderFd, folder.name, AT_REMOVEDIR);
        else if (error == ENOTDIR || error == ELOOP)
            unlinkEntry(folder.folderFd, folder.name, 0);  // swapped for a file or a link since the listing
        else
            fail(error);  // not entered (a mount point: EXDEV); it stays
    }

private:
    static constexpr std::size_t noFolder = SIZE_MAX;

    // Whether an entry of this name (and, for a folder, what it holds) counts.
    bool counts(const QByteArray& name) const { return m_freed && (m_freed->countHidden || !name.startsWith('.')); }

    void fail(int error)
    {
        if (error != ENOENT && !m_firstError)
            m_firstError = error;
    }

    // Unlinks a file, counting its bytes when asked and this unlink frees them: the size
    // is taken just before, and only a last link counts, so an entry another removal
    // takes first (its unlink then fails here) or a hard link still named elsewhere adds
    // nothing. False when it was already gone.
    bool unlinkFile(int dirFd, const QByteArray& name, bool counted)
    {
        struct statx sx {};
        const bool measured = counted && m_freed
            && sys::calls().statx(dirFd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                                  STATX_TYPE | STATX_SIZE | STATX_NLINK, &sx) == 0
            && S_ISREG(sx.stx_mode) && sx.stx_nlink == 1;
        if (sys::calls().unlinkat(dirFd, name.constData(), 0) == 0) {
            if (measured)
                m_freed->bytes += qint64(sx.stx_size);
            return true;
        }
        if (errno == ENOENT)
            return false;
        fail(errno);
        return true;
    }

    // Unlinks one entry; false when it was already gone.
    bool unlinkEntry(int dirFd, const QByteArray& name, int flags)
    {
        if (sys::calls().unlinkat(dirFd, name.constData(), flags) == 0)
            return true;
        if (errno == ENOENT)
            return false;
        fail(errno);
        return true;
    }

    FreedBytes* m_freed;
    // The depth of the folder the walk is inside whose contents count nothing (a hidden one).
    std::size_t m_uncountedFolderDepth = noFolder;
    int m_firstError = 0;
};

void removeFromParent(OpenedParent parent, const QString& path, FreedBytes* freed)
{
    const int error = removeEntry(parent.folder.get(), parent.name, freed);
    if (error != 0)
        throw FileError::fromErrno(error, FileError::Access::Write, path);
}

}  // namespace

int removeEntry(int parentFd, const QByteArray& name, FreedBytes* freed)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
        return EINVAL;
    return Remover(freed).remove(parentFd, name);
}

void removeItem(const QString& path, FreedBytes* freed)
{
    removeFromParent(openParent(nullptr, path), path, freed);
}

void removeItem(const ScanRoot& root, const QString& path, FreedBytes* freed)
{
    removeFromParent(openParent(&root, path), path, freed);
}

}  // namespace tovlin
