#pragma once

#include "UniqueFd.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>

namespace tovlin::helper {

using tovlin::UniqueFd;

// Removal that a concurrent rename cannot redirect.
//
// Everything is reached through held directory descriptors: each step down opens one
// component with openat2(RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV)
// relative to the folder above it, entries are removed with unlinkat on that descriptor,
// a symbolic link is removed as a link and never followed, and a mount point (another file
// system, or a bind mount of the same one) is never entered. Swapping a folder for a link
// while this runs makes the step fail instead of leaving the tree.

// Opens the folder `relative` (components joined by "/", may be empty for the base
// itself) below base. -errno on failure.
int openBeneath(int baseFd, const QByteArray& relative, int flags);

// Removes the entry `name` of the folder parentFd with everything below it. Keeps going
// past entries it cannot remove; 0 on success, else the first errno met.
int removeEntry(int parentFd, const QByteArray& name);

// Sum of st_size of the regular files below the folder dirFd (not following links, not
// crossing mounts); unreadable folders count as empty.
qint64 regularFileBytesBelow(int dirFd);

}  // namespace tovlin::helper
