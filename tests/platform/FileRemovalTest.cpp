#include "FileError.h"
#include "FileRemoval.h"
#include "FileSystem.h"
#include "PathBytes.h"
#include "SafeFiles.h"
#include "SystemCalls.h"
#include "TempTree.h"
#include "TreeSize.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <atomic>
#include <functional>
#include <pthread.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tovlin;
using namespace tovlin::test;

namespace {
bool exists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
}  // namespace

TEST(RemoveItem, RemovesFilesFoldersAndLinksWithoutFollowingLinks)
{
    TempTree tree;
    tree.writeFile("keep/precious", 100);
    tree.writeFile("victim/a/b/c", 10);
    tree.writeFile("victim/.hidden", 1);
    tree.symlink(tree.path("keep"), "victim/a/to-keep");
    tree.symlink(tree.path("keep/precious"), "victim/file-link");
    tree.symlink(tree.path("keep"), "top-link");

    removeItem(tree.path("victim"));
    EXPECT_FALSE(exists(tree.path("victim")));
    removeItem(tree.path("top-link"));
    EXPECT_FALSE(exists(tree.path("top-link")));
    EXPECT_TRUE(exists(tree.path("keep/precious")));
    EXPECT_EQ(QFileInfo(tree.path("keep/precious")).size(), 100);
}

TEST(RemoveItem, AMissingItemIsAnError)
{
    TempTree tree;
    EXPECT_THROW(removeItem(tree.path("nothing")), FileError);
    EXPECT_THROW(removeItem(QStringLiteral("/")), FileError);
}

TEST(RemoveItem, KeepsGoingPastWhatItCannotRemoveAndReportsIt)
{
    TempTree tree;
    tree.writeFile("d/locked/x", 1);
    tree.writeFile("d/free", 3);
    for (const char* open : {"", "d"})
        ::chmod(QFile::encodeName(tree.path(open)).constData(), 0777);
    ::chmod(QFile::encodeName(tree.path("d/locked")).constData(), 0555);
    const QString d = tree.path("d");
    const QString lockedFile = d + "/locked/x";
    EXPECT_TRUE(runUnprivileged([&] {
        try {
            removeItem(lockedFile);  // a single file the folder does not let go
            return false;
        } catch (const FileError& error) {
            if (error.code() != FileError::WriteNoPermission)
                return false;
        }
        // What went before the failure is counted all the same.
        FreedBytes freed;
        try {
            removeItem(d, &freed);
            return false;
        } catch (const FileError& error) {
            return error.code() == FileError::WriteNoPermission && !exists(d + "/free") && exists(d + "/locked/x")
                && freed.bytes == 3;
        }
    }));
    ::chmod(QFile::encodeName(tree.path("d/locked")).constData(), 0700);
}

namespace {

// A chain of `depth` folders below parent, each with a long name, and a file of fileSize
// bytes at the bottom; built from descriptors, so that no path is ever resolved whole.
const char* const levelName = "a-folder-name-long-enough-to-make-deep-paths-long-quickly";

void makeDeepChain(const QString& parent, int depth, qint64 fileSize)
{
    int fd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int i = 0; i < depth; ++i) {
        ASSERT_EQ(::mkdirat(fd, levelName, 0755), 0) << "level " << i;
        const int next = ::openat(fd, levelName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        ASSERT_GE(next, 0);
        fd = next;
    }
    const int file = ::openat(fd, "bottom", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::ftruncate(file, fileSize), 0);
    ::close(file);
    ::close(fd);
}

// Lowers the descriptor limit for the lifetime of the object.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    rlimit m_saved {};
};

// Runs work on a thread with a small stack, as a worker thread of a clean has.
void onSmallStack(const std::function<void()>& work)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 128 * 1024);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

}  // namespace

TEST(RemoveItem, AnyDepthIsMeasuredWalkedAndRemovedWithFewDescriptors)
{
    // 600 levels: far more than the descriptors allowed below, and paths of 35,000 bytes,
    // far past the longest path the kernel resolves.
    TempTree tree;
    const QString item = tree.makeDir("item");
    makeDeepChain(item, 600, 5);
    qint64 measured = -1;
    int walkedFiles = 0;
    bool removed = false;
    {
        DescriptorLimit limit(64);
        onSmallStack([&] {
            measured = sumVisibleRegularFileSizes(item);
            walkTree(item, {}, [&](const FileEntry& entry) {
                walkedFiles += entry.isRegularFile() ? 1 : 0;
                return WalkControl::Continue;
            });
            try {
                removeItem(item);
                removed = true;
            } catch (const FileError&) {
            }
        });
    }
    EXPECT_EQ(measured, 5);
    EXPECT_EQ(walkedFiles, 1);
    EXPECT_TRUE(removed);
    EXPECT_FALSE(exists(item));
}

TEST(RemoveItem, AnItemAlreadyGoneIsReportedAsMissing)
{
    TempTree tree;
    try {
        removeItem(tree.path("gone"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.posixError(), ENOENT);
    }
}

TEST(RemoveItem, AReplacedScanRootIsRefused)
{
    TempTree tree;
    tree.writeFile("Caches/a/file", 10);
    tree.writeFile("elsewhere/a/file", 10);
    const ScanRoot root = *ScanRoot::capture(tree.path("Caches"));

    // The root swapped for a link to another folder with the same names.
    ASSERT_EQ(::rename(QFile::encodeName(tree.path("Caches")).constData(),
                       QFile::encodeName(tree.path("Caches.old")).constData()), 0);
    tree.symlink(tree.path("elsewhere"), "Caches");
    EXPECT_THROW(removeItem(root, tree.path("Caches/a")), FileError);
    EXPECT_TRUE(exists(tree.path("elsewhere/a/file")));

    // ... or for another real folder.
    ::unlink(QFile::encodeName(tree.path("Caches")).constData());
    tree.writeFile("Caches/a/file", 10);
    try {
        removeItem(root, tree.path("Caches/a"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.posixError(), ESTALE);
    }
    EXPECT_TRUE(exists(tree.path("Caches/a/file")));

    // The folder the scan saw, wherever it is now, is still cleaned through the root.
    const ScanRoot moved = *ScanRoot::capture(tree.path("Caches.old"));
    removeItem(moved, tree.path("Caches.old/a"));
    EXPECT_FALSE(exists(tree.path("Caches.old/a")));
}

TEST(RemoveItem, AMountPointInsideTheItemIsLeftInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    TempTree tree;
    tree.writeFile("item/own", 1);
    const QString mountPoint = tree.makeDir("item/mounted");
    if (::mount("tovlin-test", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount here";
    tree.writeFile("item/mounted/other-file-system", 1);
    try {
        removeItem(tree.path("item"));
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.posixError(), EXDEV);
    }
    EXPECT_TRUE(exists(tree.path("item/mounted/other-file-system")));
    EXPECT_FALSE(exists(tree.path("item/own")));
    ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);

    // An item that is itself a mount point is not emptied either.
    const QString top = tree.makeDir("top");
    ASSERT_EQ(::mount("tovlin-test", QFile::encodeName(top).constData(), "tmpfs", 0, "size=1m"), 0);
    tree.writeFile("top/file", 1);
    EXPECT_THROW(removeItem(top), FileError);
    EXPECT_TRUE(exists(tree.path("top/file")));
    ::umount2(QFile::encodeName(top).constData(), MNT_DETACH);
}

TEST(RemoveItem, NamesThatAreNotUtf8AreRemoved)
{
    TempTree tree;
    const QByteArray name("caf\xe9-\xff", 6);
    const QByteArray folder = QFile::encodeName(tree.makeDir("d"));
    const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString path = decodePath(folder + '/' + name);
    EXPECT_EQ(encodePath(path), folder + '/' + name);
    removeItem(path);
    EXPECT_EQ(::access((folder + '/' + name).constData(), F_OK), -1);
}

TEST(RemoveItem, CountsTheBytesItUnlinkedTheWayTheItemWasMeasured)
{
    struct Case {
        const char* what;
        bool countHidden;
        qint64 expected;
    };
    // visible 100 + 20, a hidden file 7, a hidden folder's 5, two hard links of one 40-byte
    // file inside the item (freed once, when the second name goes), a link to a file outside
    // (nothing), a hard link to a file outside (nothing: its data stays).
    for (const Case& c : {Case{"leaving hidden files out", false, 100 + 20 + 40},
                          Case{"counting hidden files", true, 100 + 20 + 7 + 5 + 40}}) {
        TempTree tree;
        tree.writeFile("item/a", 100);
        tree.writeFile("item/sub/b", 20);
        tree.writeFile("item/.hidden", 7);
        tree.writeFile("item/.cache/c", 5);
        tree.writeFile("item/twin-1", 40);
        ASSERT_EQ(::link(QFile::encodeName(tree.path("item/twin-1")).constData(),
                         QFile::encodeName(tree.path("item/sub/twin-2")).constData()), 0);
        tree.writeFile("outside", 1000);
        tree.symlink(tree.path("outside"), "item/soft");
        ASSERT_EQ(::link(QFile::encodeName(tree.path("outside")).constData(),
                         QFile::encodeName(tree.path("item/hard")).constData()), 0);

        FreedBytes freed{.countHidden = c.countHidden};
        removeItem(tree.path("item"), &freed);
        EXPECT_FALSE(exists(tree.path("item"))) << c.what;
        EXPECT_EQ(freed.bytes, c.expected) << c.what;
        EXPECT_EQ(QFileInfo(tree.path("outside")).size(), 1000) << c.what;
    }

    // A single file counts its size whatever its name; a last hard link counts, a link does not.
    TempTree tree;
    FreedBytes freed{.countHidden = false};
    removeItem(tree.writeFile(".hidden-file", 30), &freed);
    EXPECT_EQ(freed.bytes, 30);
    removeItem(tree.symlink(tree.writeFile("target", 9), "link"), &freed);
    EXPECT_EQ(freed.bytes, 30);
}

namespace {

// Two removals of one item started together on two threads, each reporting a figure.
struct RacedRemoval {
    qint64 freed[2] = {0, 0};    // what each counted itself unlinking
    qint64 claimed[2] = {0, 0};  // the scanned size whenever its removal ended without an error
};

RacedRemoval raceTwoRemovals(const QString& item, qint64 scannedSize)
{
    RacedRemoval result;
    std::atomic<int> ready{0};
    auto remove = [&](int index) {
        ready.fetch_add(1);
        while (ready.load() < 2) {
        }
        FreedBytes freed{.countHidden = false};
        try {
            removeItem(item, &freed);
            result.claimed[index] = scannedSize;
        } catch (const FileError&) {
        }
        result.freed[index] = freed.bytes;
    };
    std::thread first(remove, 0);
    std::thread second(remove, 1);
    first.join();
    second.join();
    return result;
}

}  // namespace

TEST(RemoveItem, TwoRemovalsRacingOverOneTreeCountEachFileOnce)
{
    constexpr int rounds = 30;
    int overClaimedRounds = 0;
    int sharedRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        TempTree tree;
        qint64 total = 0;
        for (int folder = 0; folder < 20; ++folder) {
            for (int file = 0; file < 30; ++file) {
                const qint64 size = 1 + (folder * 30 + file) % 97;
                tree.writeFile(QStringLiteral("item/f%1/%2").arg(folder).arg(file), size);
                total += size;
            }
        }
        ASSERT_EQ(sumVisibleRegularFileSizes(tree.path("item")), total);

        const RacedRemoval race = raceTwoRemovals(tree.path("item"), total);
        EXPECT_FALSE(exists(tree.path("item")));
        // Every byte was freed by exactly one of the two.
        EXPECT_EQ(race.freed[0] + race.freed[1], total) << "round " << round;
        sharedRounds += race.freed[0] > 0 && race.freed[1] > 0 ? 1 : 0;
        // The control: taking the scanned size for every removal that ended well counts
        // the item twice whenever both ran into each other.
        overClaimedRounds += race.claimed[0] + race.claimed[1] > total ? 1 : 0;
    }
    EXPECT_GT(sharedRounds, 0) << "the two removals never overlapped";
    EXPECT_GT(overClaimedRounds, 0) << "the control never over-counted";
}
