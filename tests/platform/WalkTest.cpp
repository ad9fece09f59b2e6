#include "FileSystem.h"
#include "ParallelWalk.h"
#include "SystemCalls.h"
#include "TempTree.h"
#include "TreeSize.h"
#include "TreeWalk.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

UniqueFd openFolder(const QString& path)
{
    return UniqueFd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

bool namesVictim(QByteArrayView path) { return path == "victim" || path.endsWith("/victim"); }

bool isVictimFolder(int fd)
{
    char link[PATH_MAX];
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link, sizeof link);
    return n > 0 && namesVictim(QByteArrayView(link, n));
}

// Makes one system call fail with a chosen error for every folder (or file) named
// "victim", and lets everything else through to the kernel.
struct Injected {
    static inline int error = 0;
    static int openat2(int dirFd, const char* path, const open_how* how)
    {
        if (namesVictim(path)) {
            errno = error;
            return -1;
        }
        return sys::realCalls().openat2(dirFd, path, how);
    }
    static long getdents64(int fd, void* buffer, std::size_t size)
    {
        if (isVictimFolder(fd)) {
            errno = error;
            return -1;
        }
        return sys::realCalls().getdents64(fd, buffer, size);
    }
    static int statx(int dirFd, const char* path, int flags, unsigned mask, struct statx* out)
    {
        if (namesVictim(path)) {
            errno = error;
            return -1;
        }
        return sys::realCalls().statx(dirFd, path, flags, mask, out);
    }
};

}  // namespace

// The parallel walk meets the failures a real file system gives (a rename racing every
// lookup, no descriptors left, a link loop, a folder that cannot be read, a file that
// cannot be examined): what fails counts as empty, the rest is summed, and the walk ends.
TEST(ParallelWalk, AFolderThatFailsCountsAsEmptyAndTheWalkEnds)
{
    TempTree tree;
    tree.writeFile("d/top", 1);
    tree.writeFile("d/a/f", 10);
    tree.writeFile("d/victim/g", 100);
    tree.writeFile("d/victim/sub/h", 1000);
    tree.writeFile("d/b/victim/i", 10000);
    tree.writeFile("d/b/c/victim", 100000);  // a file with the name: only statx fails on it
    // Enough folders for the walk to take a second thread.
    for (int i = 0; i < 40; ++i)
        tree.writeFile(QStringLiteral("d/many/%1/x").arg(i), 0);

    struct Case {
        const char* what;
        int error;
        void (*inject)(sys::Calls&);
        qint64 expected;
    };
    const Case cases[] = {
        {"openat2 races a rename every time", EAGAIN, [](sys::Calls& c) { c.openat2 = &Injected::openat2; }, 100011},
        {"no descriptors left", EMFILE, [](sys::Calls& c) { c.openat2 = &Injected::openat2; }, 100011},
        {"a link loop", ELOOP, [](sys::Calls& c) { c.openat2 = &Injected::openat2; }, 100011},
        {"a folder that cannot be read", EIO, [](sys::Calls& c) { c.getdents64 = &Injected::getdents64; }, 100011},
        {"a file that cannot be examined", EACCES, [](sys::Calls& c) { c.statx = &Injected::statx; }, 11111},
    };
    for (const Case& c : cases) {
        Injected::error = c.error;
        sys::Calls calls = sys::realCalls();
        c.inject(calls);
        sys::ScopedCalls scoped(calls);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sumRegularFileSizesBelow(openFolder(tree.path("d")).get()), c.expected);
        const auto files = filesInWalkOrder(openFolder(tree.path("d")), {});
        ASSERT_TRUE(files.has_value());
        qint64 listed = 0;
        for (const FoundFile& file : *files)
            listed += file.size;
        EXPECT_EQ(listed, c.expected);
    }
    // The whole tree, without failures.
    EXPECT_EQ(sumRegularFileSizesBelow(openFolder(tree.path("d")).get()), 111111);
}

// Folders are read by several threads, but the files come back in the order the ordered
// walk meets them, also past the depth where the walk rebases its relative paths.
TEST(ParallelWalk, FilesComeInWalkOrderWithTheirPathsAtAnyDepth)
{
    TempTree tree;
    const QString deep = QStringLiteral("deep/") + QStringLiteral("a-long-folder-name/").repeated(150);
    for (int a = 0; a < 5; ++a) {
        tree.writeFile(QStringLiteral("d/f%1").arg(a), a);
        for (int b = 0; b < 8; ++b)
            tree.writeFile(QStringLiteral("d/%1/%2/g").arg(a).arg(b), b);
    }
    tree.writeFile("d/" + deep + "bottom", 7);
    tree.writeFile("d/.hidden/h", 1);
    tree.writeFile("d/Tool.app/Contents/x", 1);
    tree.writeFile("d/small", 0);

    QList<QByteArray> walked;
    walkTree(tree.path("d"), {.skipHidden = true, .skipPackageDescendants = true, .fileNameFilter = {}}, [&](const FileEntry& entry) {
        if (entry.isRegularFile() && entry.size >= 1)
            walked << QFile::encodeName(entry.path.mid(tree.path("d").size() + 1));
        return WalkControl::Continue;
    });
    ASSERT_TRUE(walked.contains(QFile::encodeName(deep + "bottom")));

    const ParallelWalkOptions options{.includeHidden = false, .enterPackages = false, .minimumFileSize = 1};
    for (int run = 0; run < 5; ++run) {
        const auto files = filesInWalkOrder(openFolder(tree.path("d")), options);
        ASSERT_TRUE(files.has_value());
        QList<QByteArray> found;
        for (const FoundFile& file : *files)
            found << file.relativePath;
        EXPECT_EQ(found, walked);
    }
}

TEST(ParallelWalk, AStopRequestedEndsTheWalkWithNothing)
{
    TempTree tree;
    tree.writeFile("d/a/f", 1);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(filesInWalkOrder(openFolder(tree.path("d")), {}, stop.get_token()).has_value());
}

namespace {

// Records the ordered walk's calls, and can fail one step.
class Recorder final : public TreeVisitor {
public:
    std::function<void(const WalkEntry&)> onVisit;
    QStringList events;

    WalkControl visit(const WalkEntry& entry) override
    {
        events << QString::fromUtf8(entry.name);
        if (onVisit)
            onVisit(entry);
        return entry.name == "skipped" ? WalkControl::SkipDescendants : WalkControl::Continue;
    }
    void leave(const WalkEntry& folder, int error) override
    {
        events << QStringLiteral("/%1%2").arg(QString::fromUtf8(folder.name),
                                              error ? QStringLiteral(" ") + QString::fromUtf8(std::strerror(error))
                                                    : QString());
    }
};

}  // namespace

TEST(OrderedWalk, LeavesAFolderAfterItsContentsOrWithWhyItCouldNotBeEntered)
{
    TempTree tree;
    tree.writeFile("d/a/b/file", 1);
    tree.writeFile("d/a/victim/inside", 1);
    tree.writeFile("d/skipped/inside", 1);
    Injected::error = EMFILE;
    sys::Calls calls = sys::realCalls();
    calls.openat2 = &Injected::openat2;
    sys::ScopedCalls scoped(calls);

    Recorder recorder;
    EXPECT_EQ(walkBeneath(openFolder(tree.path("d")), {}, recorder), 0);
    // Listing order is the file system's: compare each folder's part of the record.
    const QStringList& e = recorder.events;
    ASSERT_EQ(e.size(), 8) << e.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(e.contains("skipped"));
    EXPECT_FALSE(e.contains("inside"));
    EXPECT_TRUE(e.contains(QStringLiteral("/victim ") + QString::fromUtf8(std::strerror(EMFILE))));
    EXPECT_LT(e.indexOf("a"), e.indexOf("b"));
    EXPECT_LT(e.indexOf("b"), e.indexOf("file"));
    EXPECT_LT(e.indexOf("file"), e.indexOf("/b"));
    EXPECT_LT(e.indexOf("/b"), e.indexOf("/a"));
    EXPECT_LT(e.indexOf("victim"), e.indexOf("/a"));
}

// A folder moved away while the walk is deep below it: the way back up through ".." no
// longer arrives where the walk came down, and the walk stops there rather than go on in
// the folder that now holds it.
TEST(OrderedWalk, StopsWhenTheWayBackUpLeadsSomewhereElse)
{
    TempTree tree;
    const QString chain = QStringLiteral("c/").repeated(50);
    tree.writeFile("d/first/" + chain + "bottom", 1);
    tree.writeFile("d/zzz-after", 1);
    tree.writeFile("elsewhere/canary", 1);
    const QString moved = tree.path("d/first/" + QStringLiteral("c/").repeated(5).chopped(1));

    Recorder recorder;
    bool movedAway = false;
    recorder.onVisit = [&](const WalkEntry& entry) {
        if (entry.name == "bottom" && !movedAway) {
            movedAway = ::rename(QFile::encodeName(moved).constData(),
                                 QFile::encodeName(tree.path("elsewhere/c")).constData()) == 0;
        }
    };
    EXPECT_EQ(walkBeneath(openFolder(tree.path("d")), {}, recorder), EAGAIN);
    EXPECT_TRUE(movedAway);
    EXPECT_TRUE(recorder.events.contains("bottom"));
    EXPECT_FALSE(recorder.events.contains("canary"));
    EXPECT_FALSE(recorder.events.contains("/first"));
}

TEST(ListDirectory, AFolderThatCannotBeReadIsAnError)
{
    TempTree tree;
    tree.writeFile("victim/file", 1);
    Injected::error = EIO;
    sys::Calls calls = sys::realCalls();
    calls.getdents64 = &Injected::getdents64;
    sys::ScopedCalls scoped(calls);
    const ListResult listing = listDirectory(tree.path("victim"));
    ASSERT_TRUE(listing.error.has_value());
    EXPECT_EQ(listing.error->posixError(), EIO);
    EXPECT_TRUE(listing.entries.empty());
}
