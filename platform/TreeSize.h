#pragma once

#include <QString>

#include <stop_token>

namespace tovlin {

// Sum of the sizes of the regular files below root, leaving out hidden files and
// everything inside hidden folders. root itself is never counted, symbolic links
// contribute nothing and are never followed, unreadable folders count as empty.
// When stop is requested the walk ends at once and returns what it summed so far.
// Folders are read by the parallel walk of ParallelWalk.h.
qint64 sumVisibleRegularFileSizes(const QString& root, std::stop_token stop = {});

// The same walk below the already opened folder dirFd, counting hidden files and folders
// too (what a folder holds on the disk). Like the walk above it never follows a link,
// never crosses into another file system and counts unreadable folders as empty; it
// reaches every folder beneath dirFd, so a folder renamed meanwhile cannot take it
// outside, and it walks any depth.
qint64 sumRegularFileSizesBelow(int dirFd, std::stop_token stop = {});

}  // namespace tovlin
