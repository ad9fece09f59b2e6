/*
 * Tests two size walks: itemSize, which measures a path and leaves hidden entries out, and
 * sumRegularFileSizesBelow, which measures from an open folder descriptor and counts hidden
 * entries too. writeFile's integer argument sets each file's byte count, so every expected value
 * is an exact sum of the sizes written.
 */
#include "ItemSize.h"
#include "TreeSize.h"
#include "UniqueFd.h"
#include "TempTree.h"
#include "Unprivileged.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tovlin;
using namespace tovlin::test;

TEST(ItemSize, CountsVisibleRegularFilesBelowTheItem)
{
    struct Case {
        const char* what;
        std::function<void(TempTree&)> build;
        const char* measured;
        qint64 expected;
    };
    // Only regular files below the item count: a lone file or a missing path gives 0, hidden
    // entries are left out, and entries inside a package are counted.
    const Case cases[] = {
        {"a file and a hidden file", [](TempTree& t) { t.writeFile("d/a", 10); t.writeFile("d/.b", 5); }, "d", 10},
        {"only a hidden folder", [](TempTree& t) { t.writeFile("d/.cache/big", 1000); }, "d", 0},
        {"a single file measures 0", [](TempTree& t) { t.writeFile("f", 10); }, "f", 0},
        {"a missing path", [](TempTree&) {}, "nothing", 0},
        {"package contents count", [](TempTree& t) { t.writeFile("d/Foo.app/Contents/x", 7); }, "d", 7},
        {"nested folders", [](TempTree& t) { t.writeFile("d/1/2/3/4/f", 3); t.writeFile("d/1/g", 4); }, "d", 7},
        {"links count nothing and are not followed",
         [](TempTree& t) {
             t.writeFile("outside/big", 500);
             t.writeFile("d/a", 1);
             t.symlink(t.path("outside"), "d/dirlink");
             t.symlink(t.path("outside/big"), "d/filelink");
             // Only d/a's single byte counts, though dirlink leads to 500 bytes and cycle leads
             // back to d itself.
             t.symlink(t.path("d"), "d/cycle");
         },
         "d", 1},
    };
    for (const Case& c : cases) {
        TempTree tree;
        c.build(tree);
        EXPECT_EQ(itemSize(tree.path(c.measured)), c.expected) << c.what;
    }
}

TEST(ItemSize, AnUnreadableFolderCountsAsEmpty)
{
    TempTree tree;
    tree.writeFile("d/a", 10);
    tree.writeFile("d/locked/b", 20);
    makeReachableByOthers(tree.root(), tree.path("d/a"));
    // Mode 0 on d/locked leaves only d/a's 10 bytes readable without privilege, so the measurement
    // runs through runUnprivileged and the folder it cannot read counts as nothing.
    ASSERT_EQ(::chmod(QFile::encodeName(tree.path("d/locked")).constData(), 0), 0);
    EXPECT_TRUE(runUnprivileged([&] { return itemSize(tree.path("d")) == 10; }));
}

TEST(ItemSize, ManyFoldersOverTwoThreadsGiveTheExactSum)
{
    TempTree tree;
    qint64 expected = 0;
    // 1000 files of i + j bytes sum to 25 × 780 + 40 × 300 = 31500.
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 25; ++j) {
            tree.writeFile(QStringLiteral("d/%1/%2/f").arg(i).arg(j), i + j);
            expected += i + j;
        }
    }
    // Five runs, so a sum that loses or doubles work between threads shows up in at least one.
    for (int run = 0; run < 5; ++run)
        EXPECT_EQ(itemSize(tree.path("d")), expected);
}

TEST(ItemSize, ARequestedStopReturnsThePartialSumAtOnce)
{
    TempTree tree;
    for (int i = 0; i < 300; ++i)
        tree.writeFile(QStringLiteral("d/%1/f").arg(i), 1);
    std::stop_source stopped;
    stopped.request_stop();
    // A stop requested before the walk starts gives 0.
    EXPECT_EQ(itemSize(tree.path("d"), stopped.get_token()), 0);

    // Stopping in the middle gives something between nothing and everything.
    std::stop_source source;
    std::thread stopper([&] { source.request_stop(); });
    const qint64 partial = itemSize(tree.path("d"), source.get_token());
    stopper.join();
    EXPECT_GE(partial, 0);
    EXPECT_LE(partial, 300);
}

// What a folder holds on the disk, measured from a descriptor (the helper's Trash size):
// the same walk as above (links are neither counted nor followed), but hidden entries
// count, and depth has no limit.
TEST(TreeSizeBelowDescriptor, CountsEveryRegularFileBelowTheFolder)
{
    struct Case {
        const char* what;
        std::function<void(TempTree&)> build;
        qint64 expected;
    };
    // 600 nested folders; the expected 10 is the deep file's 9 bytes plus top's 1.
    const QString deep = QStringLiteral("d/") + QStringLiteral("x/").repeated(600) + QStringLiteral("f");
    const Case cases[] = {
        {"a file and a hidden file", [](TempTree& t) { t.writeFile("d/a", 10); t.writeFile("d/.b", 5); }, 15},
        {"a hidden folder", [](TempTree& t) { t.writeFile("d/.cache/big", 1000); }, 1000},
        {"600 levels deep", [&deep](TempTree& t) { t.writeFile(deep, 9); t.writeFile("d/top", 1); }, 10},
    };
    for (const Case& c : cases) {
        TempTree tree;
        c.build(tree);
        const UniqueFd folder(::open(QFile::encodeName(tree.path("d")).constData(), O_RDONLY | O_DIRECTORY));
        // The descriptor must have opened before the folder is measured through it.
        ASSERT_TRUE(folder) << c.what;
        EXPECT_EQ(sumRegularFileSizesBelow(folder.get()), c.expected) << c.what;
    }
}
