#pragma once

#include <QString>

namespace tovlin {

struct ScanRoot;

// The bytes a removal freed by its own unlinks: a regular file counts its size when this
// removal's unlink was the one that took its last name. A file another process removed
// first, or one whose data another hard link still holds, counts nothing, so two removals
// racing over one tree count each file once between them, and a hard link frees nothing
// until its last name goes. Links and other special files count nothing.
struct FreedBytes {
    // false: hidden files, and everything inside a hidden folder below the item, count
    // nothing, as an item's size is measured where the scan leaves them out (ItemSize);
    // the item itself counts whatever its name.
    bool countHidden = true;
    qint64 bytes = 0;
};

// Permanent removal of a file, link or folder with everything below it.
//
// A symbolic link is removed, never followed, wherever it appears. Folders are emptied
// through descriptors: each step down opens one name beneath the folder above it, and
// each step back up checks that it arrives in the folder it left, so swapping a folder
// for a link (or moving it) while the removal runs cannot take it outside the tree. The
// walk is iterative and holds a bounded number of descriptors, so any depth the file
// system allows is removed. A mount point below the item (another file system or a bind
// mount) is never entered: it is left in place, and the removal reports EXDEV.
//
// Keeps going past entries it cannot remove and then throws a FileError (write access)
// for the first failure. Entries that vanish meanwhile (another process removing the same
// tree) are not failures; an item that is already gone when the removal starts throws a
// FileError with posixError() == ENOENT, which callers may treat as "nothing to do".
//
// freed, when given, is added to as files go, so it holds what this call removed even
// when it throws afterwards.
void removeItem(const QString& path, FreedBytes* freed = nullptr);

// The same for an item a scan found below root: the item's folder is reached from the
// root beneath it, and a root that is no longer the folder the scan saw is refused.
void removeItem(const ScanRoot& root, const QString& path, FreedBytes* freed = nullptr);

// The same for the entry name (raw bytes) of the already opened folder parentFd.
// Returns 0 or the first errno met (ENOENT when the entry itself is missing).
int removeEntry(int parentFd, const QByteArray& name, FreedBytes* freed = nullptr);

}  // namespace tovlin
