#pragma once

#include <QString>

namespace tovlin {

struct ScanRoot;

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
void removeItem(const QString& path);

// The same for an item a scan found below root: the item's folder is reached from the
// root beneath it, and a root that is no longer the folder the scan saw is refused.
void removeItem(const ScanRoot& root, const QString& path);

// The same for the entry name (raw bytes) of the already opened folder parentFd;
// displayPath names the item in errors. Returns 0 or the first errno met (ENOENT when the
// entry itself is missing).
int removeEntry(int parentFd, const QByteArray& name);

}  // namespace tovlin
