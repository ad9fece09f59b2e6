#pragma once

#include "FileError.h"

#include <QString>

namespace tovlin {

// Moves the item at from (never followed when it is a symbolic link) to to, on the same
// volume. Never replaces anything: when to exists, the move fails with WriteFileExists
// and nothing changes. Throws FileError.
void moveItem(const QString& from, const QString& to);

// Creates the folder at path with any missing parent folders (mode 0755 before the
// umask). An existing folder, or a link to one, is fine; a file in the way is an error.
// Throws FileError.
void createDirectoryWithIntermediates(const QString& path);

namespace detail {
// rename(2) that fails with EEXIST instead of replacing an existing destination.
// Returns 0 or -1 with errno set, like the system call.
int renameNoReplace(const char* from, const char* to);
// The same between two held folders (names relative to fromDirFd and toDirFd).
int renameNoReplaceAt(int fromDirFd, const char* from, int toDirFd, const char* to);
}  // namespace detail

}  // namespace tovlin
