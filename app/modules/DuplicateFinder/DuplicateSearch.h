#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <stop_token>
#include <sys/types.h>
#include <vector>

namespace tovlin {

// One set of files with byte-for-byte identical content, in discovery order: the first
// file is the copy that stays. Hard links of one file are one file, named by the path met
// first; the others are left out.
struct DuplicateGroup {
    QString digest;  // SHA-256 of the content, 64 lower-case hex digits
    qint64 size = 0;
    QStringList paths;
    // For each path, what removing it frees: size, or 0 for a file with other hard links
    // (its data stays on the disk under the other names).
    QList<qint64> freedBytes;
};

struct DuplicateSearchOptions {
    qint64 minimumFileSize = 1 << 20;
    int workers = 0;  // threads that read and hash; 0: one per core, at most four
};

// Finds every set of identical regular files of at least minimumFileSize bytes below
// folders (walked in order, depth first, in listing order; hidden files, hidden folders
// and package contents are never visited, symbolic links never followed).
//
// The answer is what hashing every qualifying file in full with SHA-256 and grouping
// by digest gives, but most files are never read whole: a file whose size no other
// file shares cannot have a copy; same-size files are first told apart by a
// fingerprint of their first and last 4 KiB; what is left is read in step, chunk by
// chunk, splitting a set as soon as its members differ, so an impostor is dropped
// where it stops matching. Each surviving set is hashed once (its members agree byte
// for byte, so they share one SHA-256 computation, copied where a set splits).
// Sets are worked on by several threads, each with one reused buffer.
//
// Groups come ordered by their first member's discovery; throws CancellationError
// when stop is requested.
std::vector<DuplicateGroup> findDuplicateGroups(const QStringList& folders, const DuplicateSearchOptions& options,
                                                std::stop_token stop = {});

namespace duplicates {

// Opens path for reading without following a symbolic link and without blocking on a
// FIFO swapped in since the walk; -1 unless it is a regular file.
int openFileToHash(const QByteArray& path);

// Reads until length bytes or end of file; -1 on a read error.
ssize_t readFully(int fd, char* buffer, size_t length);
ssize_t preadFully(int fd, char* buffer, size_t length, off_t offset);

QString hexDigest(const unsigned char* digest);

}  // namespace duplicates

}  // namespace tovlin
