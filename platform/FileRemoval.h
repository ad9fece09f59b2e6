#pragma once

#include <QString>

namespace tovlin {

struct RemovalOptions {
    // Refuse to descend into a folder on another file system (a mount inside the tree).
    bool stayOnFileSystem = false;
};

// Permanently removes the file, link or folder at path. A symbolic link is removed,
// never followed, wherever it appears; folders are emptied through held directory
// descriptors (openat + unlinkat), so swapping a folder for a link while the removal
// runs cannot redirect it outside the tree. Keeps going past entries it cannot remove
// and then throws a FileError (write access) for the first failure.
void removeItem(const QString& path, const RemovalOptions& options = {});

// The same, for the entry name inside the already opened folder parentFd.
void removeItemAt(int parentFd, const QString& parentPath, const QString& name, const RemovalOptions& options = {});

}  // namespace tovlin
