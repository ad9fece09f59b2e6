/*
 * Checks readRegularFile and openRegularFile. These open a path only when it names a regular file,
 * read it up to a byte limit, and report any failure as a RegularFileFailure plus an errno value.
 * One test drives both functions from a table of files, folders, links, a FIFO and a device built
 * in a TempTree. Other tests swap system calls through sys::ScopedCalls to fake a stale fstat
 * size, interrupted or refused opens and reads, and short reads. Injected keeps its error,
 * remaining failures and call count in static members, so Injected::with has to run before each
 * case's hooks are installed.
 */
#include "BoundedFile.h"
#include "SystemCalls.h"
#include "TempTree.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

using Failure = RegularFileFailure;

// Gives the enumerator's name so EXPECT_STREQ prints readable text on a mismatch instead of a bare
// number; the final return covers any value outside the four listed.
const char* nameOf(Failure failure)
{
    switch (failure) {
    case Failure::none: return "none";
    case Failure::system: return "system";
    case Failure::notRegular: return "notRegular";
    case Failure::tooLarge: return "tooLarge";
    }
    return "?";
}

// The system calls answer with a chosen error the first `failures` times (all of them
// when negative), then as the kernel does.
struct Injected {
    // The errno value set each time fail() decides to fail.
    static inline int error = 0;
    // How many calls are still to fail: 0 lets every call through, a positive count runs down by
    // one per call, and a negative count never changes, so every call fails.
    static inline int failures = 0;
    // Counts every call through fail(), failed or not; with() sets it back to 0.
    static inline int calls = 0;
    // Counts the call, then fails while the count lasts: with failures at 3, the first three calls
    // set errno and return true and the fourth goes to the real call; at -1 every call fails.
    static bool fail()
    {
        ++calls;
        if (failures == 0)
            return false;
        if (failures > 0)
            --failures;
        errno = error;
        return true;
    }
    // A failing call answers -1 with errno set, the shape of a real openat failure.
    static int openat(int dirFd, const char* path, int flags, mode_t mode)
    {
        return fail() ? -1 : sys::realCalls().openat(dirFd, path, flags, mode);
    }
    static ssize_t read(int fd, void* buffer, std::size_t size)
    {
        // A short read each time, so that a retry must carry on where the last one ended.
        return fail() ? -1 : sys::realCalls().read(fd, buffer, std::min<std::size_t>(size, 3));
    }
    // Resets all three statics and returns the real calls unchanged; the caller then swaps in only
    // openat or read, so every other call stays real.
    static sys::Calls with(int injectedError, int count)
    {
        error = injectedError;
        failures = count;
        calls = 0;
        return sys::realCalls();
    }
};

}  // namespace

// Every case goes through both functions. openRegularFile must succeed just where reading got as
// far as opening, that is for none and tooLarge, since only reading applies the limit.
TEST(BoundedFile, OpensAndReadsOnlyRegularFilesWithinTheLimit)
{
    TempTree tree;
    tree.writeFile(QStringLiteral("file"), QByteArray("twelve bytes"));
    tree.writeFile(QStringLiteral("empty"), QByteArray());
    tree.makeDir(QStringLiteral("folder"));
    tree.symlink(tree.path(QStringLiteral("file")), QStringLiteral("link"));
    tree.symlink(tree.path(QStringLiteral("folder")), QStringLiteral("folderLink"));
    // The FIFO has mode 0600; the assertion stops the test at once if the system cannot make one
    // here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.path(QStringLiteral("fifo"))).constData(), 0600), 0);

    // bytes is empty on every failure row: for example the 11-byte limit against the 12-byte file
    // gives tooLarge and no partial content.
    const struct {
        const char* what;
        QString path;
        qint64 limit;
        bool followLinks;
        Failure failure;
        int posixError;
        QByteArray bytes;
    } cases[] = {
        {"regular file", tree.path(QStringLiteral("file")), 100, true, Failure::none, 0, "twelve bytes"},
        {"exactly at the limit", tree.path(QStringLiteral("file")), 12, true, Failure::none, 0, "twelve bytes"},
        {"one byte over the limit", tree.path(QStringLiteral("file")), 11, true, Failure::tooLarge, 0, {}},
        {"empty file", tree.path(QStringLiteral("empty")), 0, true, Failure::none, 0, ""},
        // Opening a FIFO for reading waits for a writer unless told not to.
        {"FIFO", tree.path(QStringLiteral("fifo")), 100, true, Failure::notRegular, 0, {}},
        {"folder", tree.path(QStringLiteral("folder")), 100, true, Failure::notRegular, 0, {}},
        {"device", QStringLiteral("/dev/null"), 100, true, Failure::notRegular, 0, {}},
        {"link followed", tree.path(QStringLiteral("link")), 100, true, Failure::none, 0, "twelve bytes"},
        {"link refused", tree.path(QStringLiteral("link")), 100, false, Failure::system, ELOOP, {}},
        {"link to a folder", tree.path(QStringLiteral("folderLink")), 100, true, Failure::notRegular, 0, {}},
        {"missing", tree.path(QStringLiteral("none")), 100, true, Failure::system, ENOENT, {}},
        {"empty path", QString(), 100, true, Failure::system, ENOENT, {}},
        // Embedded NUL: the system would open "file" instead.
        {"NUL in the path", tree.path(QStringLiteral("file")) + QChar(0) + QStringLiteral("x"), 100, true,
         Failure::system, EINVAL, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // followLinks is passed by designated initializer; the "link refused" row expects ELOOP
        // when it is false and the last path component is a link.
        const RegularFileContent content = readRegularFile(c.path, c.limit, {.followLinks = c.followLinks});
        EXPECT_STREQ(nameOf(content.failure), nameOf(c.failure));
        EXPECT_EQ(content.posixError, c.posixError);
        EXPECT_EQ(content.bytes, c.bytes);

        const OpenedRegularFile file = openRegularFile(c.path, {.followLinks = c.followLinks});
        // Opening applies no limit, so a file too large to read still opens.
        const bool opens = c.failure == Failure::none || c.failure == Failure::tooLarge;
        EXPECT_EQ(bool(file), opens);
        EXPECT_STREQ(nameOf(file.failure), nameOf(opens ? Failure::none : c.failure));
        if (file) {
            // Only the "empty" row yields 0; every other opening row reaches the 12-byte file
            // directly or through the link.
            EXPECT_EQ(file.size, c.path.endsWith(QStringLiteral("empty")) ? 0 : 12);
            // Left blocking: a reader handed the descriptor never sees EAGAIN.
            EXPECT_EQ(::fcntl(file.fd.get(), F_GETFL) & O_NONBLOCK, 0);
            // Close-on-exec is expected to be set, so the descriptor is not inherited by programs
            // started later.
            EXPECT_NE(::fcntl(file.fd.get(), F_GETFD) & FD_CLOEXEC, 0);
        }
    }
}

// Files under /proc report a size of 0 yet have content, so the reader has to keep reading until
// end of file. The 1 << 20 limit (1 MiB) is far above the status file's length.
TEST(BoundedFile, KernelFilesAreReadToTheirEndNotToTheSizeTheyReport)
{
    // Reads the calling process's own status file through a QByteArray path.
    const RegularFileContent status = readRegularFile(QByteArrayLiteral("/proc/self/status"), 1 << 20);
    ASSERT_TRUE(status.ok()) << status.posixError;
    EXPECT_TRUE(status.bytes.contains("\nPid:"));
    // Over the limit is noticed while reading, since the size said nothing.
    EXPECT_EQ(readRegularFile(QByteArrayLiteral("/proc/self/status"), 16).failure, Failure::tooLarge);
}

// fstat is swapped to report 4 bytes while the file holds 64. With a 16-byte limit the read must
// still end in tooLarge once more than 16 bytes arrive. With a 64-byte limit all 64 bytes come
// back, so the reported size neither caps the content nor bypasses the limit.
TEST(BoundedFile, TheLimitHoldsForWhatIsReadWhenTheFileGrewAfterItsSizeWasTaken)
{
    TempTree tree;
    // The int overload writes a file of that many bytes, 64 here, as the final size check relies
    // on.
    const QString path = tree.writeFile(QStringLiteral("growing"), 64);
    sys::Calls calls = sys::realCalls();
    calls.fstat = [](int fd, struct stat* out) {
        const int rc = sys::realCalls().fstat(fd, out);
        out->st_size = 4;  // as it was a moment before the writer added the rest
        return rc;
    };
    // Both reads below see the replaced fstat while scoped lives.
    sys::ScopedCalls scoped(calls);
    EXPECT_EQ(readRegularFile(path, 16).failure, Failure::tooLarge);
    const RegularFileContent whole = readRegularFile(path, 64);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.bytes.size(), 64);
}

// The injected read also returns at most 3 bytes per call, so "twelve bytes" arrives in four
// pieces and a retry must append rather than start over. EINTR and EAGAIN on read are retried, so
// three failures still give the whole text. A read that answers EAGAIN forever must end as a
// system failure rather than loop. On open, only EINTR is retried.
TEST(BoundedFile, InterruptedCallsAreRetriedAndABrokenLeaseIsReported)
{
    TempTree tree;
    const QString path = tree.writeFile(QStringLiteral("file"), QByteArray("twelve bytes"));
    const struct {
        const char* what;
        bool onOpen;
        int error;
        int failures;
        Failure failure;
        int posixError;
    } cases[] = {
        {"open interrupted", true, EINTR, 3, Failure::none, 0},
        // A non-blocking open of a leased file answers EAGAIN while the lease is broken:
        // waiting for it is what the open must not do.
        {"open on a lease being broken", true, EAGAIN, 1, Failure::system, EAGAIN},
        {"open refused", true, EMFILE, 1, Failure::system, EMFILE},
        {"read interrupted", false, EINTR, 3, Failure::none, 0},
        {"read asked to try again", false, EAGAIN, 3, Failure::none, 0},
        {"read never ready", false, EAGAIN, -1, Failure::system, EAGAIN},
        {"read failing", false, EIO, 1, Failure::system, EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the shared counters for this case; without it a count left by an earlier case
        // would carry into this one.
        sys::Calls calls = Injected::with(c.error, c.failures);
        if (c.onOpen)
            calls.openat = &Injected::openat;
        else
            calls.read = &Injected::read;
        sys::ScopedCalls scoped(calls);
        const RegularFileContent content = readRegularFile(path, 100);
        EXPECT_STREQ(nameOf(content.failure), nameOf(c.failure));
        EXPECT_EQ(content.posixError, c.posixError);
        // Only successful cases have known bytes; failed ones are checked by failure and errno
        // alone.
        if (c.failure == Failure::none) {
            EXPECT_EQ(content.bytes, QByteArray("twelve bytes"));
        }
    }
}

// chmod 0 removes every permission bit from the file. The tree root is made reachable by other
// users so an unprivileged process can get as far as the file. There the denial must come back as
// system with EACCES and no bytes, and runUnprivileged carries that boolean out.
TEST(BoundedFile, AFileTheUserMayNotReadIsAFailureOfTheSystem)
{
    TempTree tree;
    const QString path = tree.writeFile(QStringLiteral("secret"), QByteArray("x"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    test::makeReachableByOthers(tree.root(), tree.root());
    // Root reads anything: the check runs without it.
    EXPECT_TRUE(test::runUnprivileged([&] {
        const RegularFileContent content = readRegularFile(path, 100);
        return content.failure == Failure::system && content.posixError == EACCES && content.bytes.isEmpty();
    }));
}
