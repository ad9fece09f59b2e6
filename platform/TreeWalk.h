#pragma once

#include "SafeFiles.h"
#include "UniqueFd.h"

#include <QByteArray>

#include <cstddef>

namespace tovlin {

// What a visit tells the walk to do next. On an entry that is not a folder, Continue and
// SkipDescendants mean the same.
enum class WalkControl { Continue, SkipDescendants, Stop };

// One entry met by an ordered walk, seen from the folder that lists it.
struct WalkEntry {
    int folderFd;         // the folder listing the entry, open for the duration of the call
    const QByteArray& name;  // the entry's name, raw bytes
    // DT_* type from the listing, or from statx where the listing did not say;
    // DT_UNKNOWN only when the entry could not be examined (it vanished, say).
    unsigned char type;
    std::size_t depth;    // 0 for the entries of the top folder
};

class TreeVisitor {
public:
    virtual ~TreeVisitor() = default;
    // Every entry below the top folder, depth first, each folder's entries in listing
    // order, a folder before its contents. Continue on a folder enters it.
    virtual WalkControl visit(const WalkEntry& entry) = 0;
    // After a folder that visit() asked to enter: error is 0 once its contents have all
    // been visited, or why it could not be entered or read (EXDEV for a mount point the
    // walk does not cross). folder.folderFd is the folder above it, open again.
    virtual void leave(const WalkEntry& folder, int error)
    {
        (void)folder;
        (void)error;
    }
};

struct TreeWalkOptions {
    Mounts mounts = Mounts::stayOn;
    // Entries it refuses are dropped while listing: never visited, never entered.
    NameFilter keep;
};

// Walks everything below the folder top, in order, without recursion and with a bounded
// number of descriptors open, so that any depth the file system allows is walked. Each
// step down opens one name beneath the folder above it, never following a symbolic link
// (and, unless asked, never entering a mount point); each folder's names are read whole
// when it is entered, so that its descriptor can be closed while the walk is far below
// and opened again through ".." on the way back, where it is checked to be the folder
// the walk came down from.
//
// Returns 0 when the walk is done or a visit stopped it, or the error that ended it
// early: EAGAIN when the way back up arrived in another folder (the tree was moved
// while being walked), or why ".." could not be opened.
int walkBeneath(UniqueFd top, const TreeWalkOptions& options, TreeVisitor& visitor);

}  // namespace tovlin
