#pragma once

#include "UniqueFd.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace tovlin {

// The few primitives every walk, removal and move of the program is built on. Each works
// from a held folder descriptor and never resolves a path again: a folder swapped for a
// symbolic link, or a mount appearing inside the tree, stops the step instead of taking
// it somewhere else. All system calls go through SystemCalls.h.

// Which file this is: two descriptors (or a descriptor and an earlier stat) name the same
// file when both match.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> identityOf(int fd);

enum class Mounts { stayOn, cross };

// Opens `relative` (components joined by "/"; empty or "." for dirFd itself) below dirFd
// with flags (O_CLOEXEC and O_NOFOLLOW are always added). No symbolic link is followed
// anywhere on the way, ".." cannot leave dirFd, and with Mounts::stayOn no mount point is
// entered (EXDEV). A kernel answer of EAGAIN (a rename raced the lookup) is retried. On
// failure the descriptor is invalid and errno says why.
UniqueFd openBeneath(int dirFd, const QByteArray& relative, int flags, Mounts mounts = Mounts::stayOn);

// Opens the folder at path for reading, where a walk or a removal starts. A symbolic link
// as the path's last component is not followed (the open fails); on failure the
// descriptor is invalid and errno says why.
UniqueFd openFolderNoFollow(const QString& path);

// "." or "..", the two names every folder lists that name no entry of its own.
inline bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Reads a folder's entries straight from the kernel (getdents64, through SystemCalls.h)
// from the descriptor's position on, in the order the file system returns them, leaving
// out "." and "..". The one place that knows the kernel's record layout.
class DirectoryReader {
public:
    struct Entry {
        QByteArrayView name;  // raw bytes, followed by a NUL; valid until the next call
        unsigned char type;   // DT_* (DT_UNKNOWN when the file system does not say)
    };

    explicit DirectoryReader(int dirFd) : m_fd(dirFd) {}
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    // The next entry; nullopt at the end or when the folder cannot be read.
    std::optional<Entry> next();
    // 0 after the end, or the errno of the read that failed.
    int error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
    long m_size = 0;
    long m_offset = 0;
    alignas(8) char m_buffer[32768];
};

struct NameEntry {
    QByteArray name;
    unsigned char type = 0;  // DT_* of the directory entry (DT_UNKNOWN when the file system does not say)
};

// Decides from an entry's raw name and DT_* type whether a listing keeps it; judged
// before anything is copied, so a walk looking for a few names among many does no work
// for the others.
using NameFilter = std::function<bool(QByteArrayView name, unsigned char type)>;

// Every entry of the folder dirFd (opened for reading) except "." and ".." (and those
// keep refuses, when given), in the order the file system returns them; reads from the
// start and moves the descriptor's position. nullopt with errno set when the folder
// cannot be read.
std::optional<std::vector<NameEntry>> listNames(int dirFd, const NameFilter& keep = {});

// A folder a scan started from, and which folder it was then. Work done later on what the
// scan found starts from here again and checks that the folder is still the same one, so
// a folder that was renamed away and replaced (by a link or another folder) in the
// meantime is refused instead of emptied.
struct ScanRoot {
    QString path;
    FileIdentity identity;

    // The folder at path now (a link at path itself is not followed); nullopt when there
    // is none.
    static std::optional<ScanRoot> capture(const QString& path);
    // The same for a folder the caller opened at path already (to walk it).
    static std::optional<ScanRoot> ofOpenFolder(const QString& path, int folderFd);
    bool isSet() const { return !path.isEmpty(); }
    // Opens the folder again. Throws FileError when it is gone or is no longer the folder
    // the scan saw (ESTALE).
    UniqueFd open() const;

    friend bool operator==(const ScanRoot&, const ScanRoot&) = default;
};

// The folder holding an item, opened beneath the item's scan root, and the item's name in
// it. Without a root, the parent is opened by path (a link as the parent's last component
// is refused). Throws FileError (write access) when the parent cannot be reached safely or
// the path is not below the root.
struct OpenedParent {
    UniqueFd folder;
    QByteArray name;
};
OpenedParent openParent(const ScanRoot* root, const QString& path);

}  // namespace tovlin
