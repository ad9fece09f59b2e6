#include "FileRemoval.h"

#include "FileError.h"
#include "SafeFiles.h"
#include "SystemCalls.h"
#include "TreeWalk.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tovlin {

namespace {

// Empties a folder with the ordered walk and removes what it held: every entry that is
// not a folder where it is met, every folder once its contents are gone.
class Remover final : public TreeVisitor {
public:
    // Removes name inside parentFd; returns 0 or the first errno met.
    int remove(int parentFd, const QByteArray& name)
    {
        struct statx sx {};
        if (sys::calls().statx(parentFd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) != 0)
            return errno;
        if (!S_ISDIR(sx.stx_mode))
            return unlinkEntry(parentFd, name, 0) ? m_firstError : ENOENT;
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
        if (entry.type == DT_DIR)
            return WalkControl::Continue;  // emptied first, removed in leave()
        // Files, links and the rest; an entry that could not be examined is tried too,
        // so that the reason it cannot go is the one reported.
        unlinkEntry(entry.folderFd, entry.name, 0);
        return WalkControl::SkipDescendants;
    }

    void leave(const WalkEntry& folder, int error) override
    {
        if (error == 0)
            unlinkEntry(folder.folderFd, folder.name, AT_REMOVEDIR);
        else if (error == ENOTDIR || error == ELOOP)
            unlinkEntry(folder.folderFd, folder.name, 0);  // swapped for a file or a link since the listing
        else
            fail(error);  // not entered (a mount point: EXDEV); it stays
    }

private:
    void fail(int error)
    {
        if (error != ENOENT && !m_firstError)
            m_firstError = error;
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

    int m_firstError = 0;
};

void removeFromParent(OpenedParent parent, const QString& path)
{
    const int error = removeEntry(parent.folder.get(), parent.name);
    if (error != 0)
        throw FileError::fromErrno(error, FileError::Access::Write, path);
}

}  // namespace

int removeEntry(int parentFd, const QByteArray& name)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
        return EINVAL;
    return Remover().remove(parentFd, name);
}

void removeItem(const QString& path)
{
    removeFromParent(openParent(nullptr, path), path);
}

void removeItem(const ScanRoot& root, const QString& path)
{
    removeFromParent(openParent(&root, path), path);
}

}  // namespace tovlin
