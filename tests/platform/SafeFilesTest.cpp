/*
 * Tests two things: openBeneath, which opens a path below a directory descriptor without following
 * symbolic links, leaving that directory or crossing a mount unless Mounts::cross is given; and
 * the path byte helpers decodePath, encodePath and displayPath. FailingOpenat2 is installed
 * through sys::ScopedCalls so that openat2 fails with a chosen errno for a set number of calls.
 * Failing with EAGAIN drives the retry, and failing with ENOSYS drives the walk used on kernels
 * without openat2.
 */
#include "PathBytes.h"
#include "SafeFiles.h"
#include "SystemCalls.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// openat2 answers with a chosen error the first `failures` times, then as the kernel does.
struct FailingOpenat2 {
    static inline int error = 0;
    // A positive value counts down by one per call, a negative value fails every call, and zero
    // passes each call to the real openat2.
    static inline int failures = 0;
    // Counts every call, whether it failed or passed through, so tests can tell retries from a
    // single attempt.
    static inline int calls = 0;
    static int call(int dirFd, const char* path, const open_how* how)
    {
        ++calls;
        if (failures != 0) {
            if (failures > 0)
                --failures;
            errno = error;
            return -1;
        }
        return sys::realCalls().openat2(dirFd, path, how);
    }
};

// Resets the counters, then runs one openBeneath with only openat2 replaced in a copy of the real
// call table; every other system call stays real.
UniqueFd openWith(int error, int failures, int dirFd, const QByteArray& relative)
{
    FailingOpenat2::error = error;
    FailingOpenat2::failures = failures;
    FailingOpenat2::calls = 0;
    sys::Calls calls = sys::realCalls();
    calls.openat2 = &FailingOpenat2::call;
    sys::ScopedCalls scoped(calls);
    return openBeneath(dirFd, relative, O_RDONLY | O_DIRECTORY);
}

}  // namespace

TEST(OpenBeneath, RetriesARacedLookupAndReportsOtherErrors)
{
    TempTree tree;
    tree.makeDir("root/a/b");
    const UniqueFd root(::open(QFile::encodeName(tree.path("root")).constData(), O_RDONLY | O_DIRECTORY));
    ASSERT_TRUE(root);

    // A rename elsewhere on the file system makes the kernel answer EAGAIN; a retry succeeds.
    EXPECT_TRUE(openWith(EAGAIN, 3, root.get(), "a/b"));
    // Three EAGAIN answers, then the real call succeeds on the fourth try.
    EXPECT_EQ(FailingOpenat2::calls, 4);
    // ... but not forever.
    EXPECT_FALSE(openWith(EAGAIN, -1, root.get(), "a/b"));
    // When the retries give up, errno still holds the last EAGAIN.
    EXPECT_EQ(errno, EAGAIN);
    // Other errors are reported as they are.
    for (const int error : {EXDEV, ELOOP, EMFILE, ENOSPC}) {
        EXPECT_FALSE(openWith(error, 1, root.get(), "a/b"));
        EXPECT_EQ(errno, error);
        // A single call shows that these errors are not retried.
        EXPECT_EQ(FailingOpenat2::calls, 1);
    }
}

TEST(OpenBeneath, NeverFollowsALinkOrLeavesTheFolderWithOrWithoutOpenat2)
{
    TempTree tree;
    tree.makeDir("root/a/b");
    tree.makeDir("outside/b");
    tree.symlink(tree.path("outside"), "root/link");
    tree.symlink(QStringLiteral("../outside"), "root/a/up");
    const UniqueFd root(::open(QFile::encodeName(tree.path("root")).constData(), O_RDONLY | O_DIRECTORY));

    // ENOSYS: a kernel without openat2, where the walk goes one component at a time.
    for (const int kernel : {0, ENOSYS}) {
        // With ENOSYS every openat2 call fails, which forces the component-by-component walk; with
        // 0 no call fails.
        const int failures = kernel ? -1 : 0;
        EXPECT_TRUE(openWith(kernel, failures, root.get(), "a/b")) << kernel;
        // An empty relative path still succeeds.
        EXPECT_TRUE(openWith(kernel, failures, root.get(), "")) << kernel;
        // An absolute link, a relative link climbing with .., and plain .. components must each
        // fail in both modes.
        for (const char* escape : {"link/b", "link", "a/up/b", "../outside", "a/../../outside"})
            EXPECT_FALSE(openWith(kernel, failures, root.get(), escape)) << escape << " kernel " << kernel;
    }
}

TEST(OpenBeneath, StopsAtAMountPoint)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    TempTree tree;
    const QString mountPoint = tree.makeDir("root/mnt");
    if (::mount("tovlin-test", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount here";
    tree.makeDir("root/mnt/inner");
    const UniqueFd root(::open(QFile::encodeName(tree.path("root")).constData(), O_RDONLY | O_DIRECTORY));
    for (const int kernel : {0, ENOSYS}) {
        // Both the openat2 lookup and the fallback walk refuse to cross the mount and report
        // EXDEV.
        EXPECT_FALSE(openWith(kernel, kernel ? -1 : 0, root.get(), "mnt/inner")) << kernel;
        EXPECT_EQ(errno, EXDEV) << kernel;
    }
    // Mounts::cross lets the same lookup pass the mount.
    EXPECT_TRUE(openBeneath(root.get(), "mnt/inner", O_RDONLY | O_DIRECTORY, Mounts::cross));
    ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
}

TEST(PathBytes, KeepsEveryByteOfANameAndShowsTheOddOnesEscaped)
{
    const struct {
        QByteArray bytes;
        const char* shown;
    } cases[] = {
        {"plain/ascii", "plain/ascii"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},                 // valid UTF-8 is text
        {"caf\xe9", "caf\\xe9"},                        // Latin-1
        {QByteArray("\xff\xfe/a\\b", 6), "\\xff\\xfe/a\\\\b"},
        {"\xe6\x96", "\\xe6\\x96"},                     // a truncated sequence
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},            // an encoded surrogate is not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                     // an overlong "/"
        {"two\nlines", "two\nlines"},                 // control characters are JSON's to escape
    };
    // Each case must round-trip byte for byte through decodePath and encodePath, whatever
    // displayPath shows.
    for (const auto& c : cases) {
        const QString path = decodePath(c.bytes);
        EXPECT_EQ(encodePath(path), c.bytes) << c.shown;
        EXPECT_EQ(displayPath(path), QString::fromUtf8(c.shown)) << c.shown;
        // No replacement character means no byte was collapsed during decoding.
        EXPECT_FALSE(path.contains(QChar::ReplacementCharacter)) << c.shown;
    }
}
