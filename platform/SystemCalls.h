#pragma once

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>

#include <cstddef>
#include <sys/types.h>

namespace tovlin::sys {

// The system calls the safe file layer makes, behind one table so that tests can make
// any of them fail (EAGAIN, EXDEV, ELOOP, EMFILE, ENOSPC, ...) without a special file
// system. Each has the system call's own contract: a result, or -1 with errno set.
struct Calls {
    int (*openat2)(int dirFd, const char* path, const open_how* how);
    int (*openat)(int dirFd, const char* path, int flags, mode_t mode);
    int (*statx)(int dirFd, const char* path, int flags, unsigned mask, struct statx* out);
    int (*unlinkat)(int dirFd, const char* path, int flags);
    int (*renameat2)(int fromDirFd, const char* from, int toDirFd, const char* to, unsigned flags);
    long (*getdents64)(int fd, void* buffer, std::size_t size);
    ssize_t (*read)(int fd, void* buffer, std::size_t size);
    int (*fstat)(int fd, struct stat* out);
};

// The real system calls.
const Calls& realCalls();
// The table in use: the real calls unless a test replaced them.
const Calls& calls();

// Replaces the table for the lifetime of the object (tests only; not thread-safe against
// walks already running).
class ScopedCalls {
public:
    explicit ScopedCalls(const Calls& replacement);
    ~ScopedCalls();
    ScopedCalls(const ScopedCalls&) = delete;
    ScopedCalls& operator=(const ScopedCalls&) = delete;

private:
    const Calls* m_previous;
    Calls m_calls;
};

}  // namespace tovlin::sys
