#include "SystemCalls.h"

#include <dirent.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace tovlin::sys {

namespace {

int realOpenat2(int dirFd, const char* path, const open_how* how)
{
    return int(::syscall(SYS_openat2, dirFd, path, how, sizeof *how));
}

int realOpenat(int dirFd, const char* path, int flags, mode_t mode) { return ::openat(dirFd, path, flags, mode); }

int realStatx(int dirFd, const char* path, int flags, unsigned mask, struct statx* out)
{
    return ::statx(dirFd, path, flags, mask, out);
}

int realUnlinkat(int dirFd, const char* path, int flags) { return ::unlinkat(dirFd, path, flags); }

int realRenameat2(int fromDirFd, const char* from, int toDirFd, const char* to, unsigned flags)
{
    return ::renameat2(fromDirFd, from, toDirFd, to, flags);
}

long realGetdents64(int fd, void* buffer, std::size_t size) { return ::syscall(SYS_getdents64, fd, buffer, size); }

ssize_t realRead(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }

int realFstat(int fd, struct stat* out) { return ::fstat(fd, out); }

constexpr Calls real{realOpenat2, realOpenat, realStatx, realUnlinkat, realRenameat2, realGetdents64, realRead, realFstat};

std::atomic<const Calls*> current{&real};

}  // namespace

const Calls& realCalls() { return real; }

const Calls& calls() { return *current.load(std::memory_order_acquire); }

ScopedCalls::ScopedCalls(const Calls& replacement) : m_previous(&calls()), m_calls(replacement)
{
    current.store(&m_calls, std::memory_order_release);
}

ScopedCalls::~ScopedCalls() { current.store(m_previous, std::memory_order_release); }

}  // namespace tovlin::sys
