#pragma once

#include "UniqueFd.h"

#include <QByteArray>
#include <QString>

namespace tovlin {

// Opening and reading a file that must be a regular file: a settings file, a record, a
// file to hash, a kernel status file. The open never blocks, so a FIFO or a device put
// where a file is expected is refused at once instead of holding the reader; what is read
// is bounded, so a file grown huge (or growing while it is read) costs no more memory
// than the caller allows. System calls go through SystemCalls.h.

// Why a file could not be opened or read; none when it could.
enum class RegularFileFailure {
    none,
    system,      // the open, stat or read failed: posixError says why
    notRegular,  // a folder, FIFO, device or socket
    tooLarge,    // more bytes than the caller's limit
};

struct RegularFileOptions {
    // false: a symbolic link as the path's last component is refused (ELOOP), not followed.
    bool followLinks = true;
};

struct OpenedRegularFile {
    UniqueFd fd;      // open for reading, in blocking mode
    qint64 size = 0;  // when it was opened; kernel files (/proc, /sys) say 0 or a page
    RegularFileFailure failure = RegularFileFailure::none;
    int posixError = 0;
    explicit operator bool() const { return fd.valid(); }
};

// Opens path for reading if it is a regular file. An interrupted open is tried again;
// EAGAIN (a lease on the file being broken) is reported rather than waited for.
OpenedRegularFile openRegularFile(const QByteArray& path, const RegularFileOptions& options = {});
OpenedRegularFile openRegularFile(const QString& path, const RegularFileOptions& options = {});
// The same for a path relative to the held folder dirFd (a record beside its item, read
// without resolving the folder's path again).
OpenedRegularFile openRegularFileAt(int dirFd, const QByteArray& path, const RegularFileOptions& options = {});

struct RegularFileContent {
    QByteArray bytes;
    RegularFileFailure failure = RegularFileFailure::none;
    int posixError = 0;
    bool ok() const { return failure == RegularFileFailure::none; }
};

// The whole content of the regular file at path, read to its end (not to the size it
// reports), or tooLarge when that is more than maxBytes: never a part of it.
RegularFileContent readRegularFile(const QByteArray& path, qint64 maxBytes, const RegularFileOptions& options = {});
RegularFileContent readRegularFile(const QString& path, qint64 maxBytes, const RegularFileOptions& options = {});
RegularFileContent readRegularFileAt(int dirFd, const QByteArray& path, qint64 maxBytes,
                                     const RegularFileOptions& options = {});

}  // namespace tovlin
