#include "FileRemoval.h"

#include "FileError.h"
#include "SafeFiles.h"
#include "SystemCalls.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <vector>

namespace tovlin {

namespace {

// Descriptors kept open along the current path; folders further up are reopened through
// ".." (and checked) when the walk climbs back to them.
constexpr std::size_t maxHeldDescriptors = 32;

struct Status {
    bool exists = false;
    bool isDirectory = false;
    FileIdentity identity;
    int error = 0;
};

Status statusAt(int dirFd, const char* name)
{
    struct statx sx {};
    Status status;
    if (sys::calls().statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_INO, &sx) != 0) {
        status.error = errno;
        return status;
    }
    status.exists = true;
    status.isDirectory = S_ISDIR(sx.stx_mode);
    status.identity = {quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor)), quint64(sx.stx_ino)};
    return status;
}

class Remover {
public:
    // Removes name inside parentFd; returns 0 or the first errno met.
    int remove(int parentFd, const QByteArray& name)
    {
        const std::optional<FileIdentity> parent = identityOf(parentFd);
        if (!parent)
            return errno;
        const Status top = statusAt(parentFd, name.constData());
        if (!top.exists)
            return top.error;
        if (!top.isDirectory)
            return unlinkEntry(parentFd, name, 0) ? m_firstError : ENOENT;
        if (top.identity.device != parent->device)
            return EXDEV;  // the item is itself a mount point
        m_device = parent->device;
        if (!descend(parentFd, name, top.identity))
            return m_firstError;
        run(parentFd);
        return m_firstError;
    }

private:
    struct Frame {
        UniqueFd fd;
        FileIdentity identity;
        QByteArray name;  // in the folder above
        std::vector<NameEntry> entries;
        std::size_t next = 0;
    };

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

    // Opens the folder name below dirFd, checks that it is the one examined, reads its
    // names and makes it the current folder.
    bool descend(int dirFd, const QByteArray& name, const FileIdentity& expected)
    {
        UniqueFd fd = openBeneath(dirFd, name, O_RDONLY | O_DIRECTORY, Mounts::stayOn);
        if (!fd) {
            fail(errno);
            return false;
        }
        if (identityOf(fd.get()) != expected) {
            fail(EAGAIN);  // swapped between the look and the open
            return false;
        }
        std::optional<std::vector<NameEntry>> entries = listNames(fd.get());
        if (!entries) {
            fail(errno);
            entries.emplace();
        }
        if (m_path.size() >= maxHeldDescriptors)
            m_path[m_path.size() - maxHeldDescriptors].fd.reset();
        m_path.push_back({std::move(fd), expected, name, std::move(*entries), 0});
        return true;
    }

    void run(int parentFd)
    {
        while (!m_path.empty()) {
            Frame& frame = m_path.back();
            if (frame.next < frame.entries.size()) {
                const NameEntry& entry = frame.entries[frame.next++];
                if (entry.type != DT_DIR && entry.type != DT_UNKNOWN) {
                    unlinkEntry(frame.fd.get(), entry.name, 0);
                    continue;
                }
                const Status status = statusAt(frame.fd.get(), entry.name.constData());
                if (!status.exists) {
                    fail(status.error);
                } else if (!status.isDirectory) {
                    unlinkEntry(frame.fd.get(), entry.name, 0);
                } else if (status.identity.device != m_device) {
                    fail(EXDEV);  // a mount point: left in place
                } else {
                    descend(frame.fd.get(), entry.name, status.identity);
                }
                continue;
            }
            // The folder is done: climb back and remove it from the folder above.
            Frame done = std::move(m_path.back());
            m_path.pop_back();
            int above = parentFd;
            if (!m_path.empty()) {
                Frame& up = m_path.back();
                if (!up.fd && !reopenParent(done, up))
                    return;
                above = up.fd.get();
            }
            done.fd.reset();
            unlinkEntry(above, done.name, AT_REMOVEDIR);
        }
    }

    // Reopens the folder above `child` through "..", which must be the folder the walk came
    // down from; if the tree was moved meanwhile, the removal stops there.
    bool reopenParent(const Frame& child, Frame& up)
    {
        UniqueFd fd(sys::calls().openat(child.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
        if (!fd || identityOf(fd.get()) != up.identity) {
            fail(fd ? EAGAIN : errno);
            m_path.clear();
            return false;
        }
        up.fd = std::move(fd);
        return true;
    }

    std::vector<Frame> m_path;
    quint64 m_device = 0;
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
