/*
 * Runs JunkScanner on a temporary macOS-style home and checks which entries under Library/Caches
 * and Library/Logs are offered, how each is sized and in what order. It also checks how missing
 * folders and a stop request end the scan. scan() output is drained with test::collect into items
 * and an end state, while findJunk is called directly where a per-item callback or a stop token is
 * needed. The last test hooks unlinkat through sys::ScopedCalls so the Caches folder is renamed
 * away and replaced by a link to another folder at the first delete. It then checks that nothing
 * in that other folder is removed.
 */
#include "JunkScanner.h"

#include "CleanupPlan.h"
#include "HomeLayouts.h"
#include "StreamCollector.h"
#include "SystemCalls.h"
#include "TempTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileInfo>

#include <map>
#include <unistd.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// Keyed by display name, so two items with the same name would keep only the last size; the
// expected maps here rely on names being unique.
std::map<QString, qint64> sizesByName(const std::vector<CleanupItem>& items)
{
    std::map<QString, qint64> sizes;
    for (const CleanupItem& item : items)
        sizes[item.displayName] = item.size;
    return sizes;
}

TEST(JunkScanner, OffersUnownedCacheAndLogEntriesWithTheirSizes)
{
    TempTree home;
    // Each writeFile below also creates its parent folders, so every path makes one cache folder
    // holding one file.
    const QString caches = QStringLiteral("Library/Caches/");
    // Owned by the browser-cache module, media apps or developer caches: never offered.
    for (const char* owned : {"Google", "Firefox", "com.apple.Safari", "com.apple.Music", "com.apple.AppleMediaServices",
                              "com.apple.dt.Xcode", "node-gyp", "org.python.python", "JetBrains", "pythonic-cache",
                              "go-build", "pypoetry"})
        home.writeFile(caches + QString::fromLatin1(owned) + QStringLiteral("/data"), 100);
    // Names that only look like owned ones.
    home.writeFile(caches + QStringLiteral("google/data"), 100);
    // "google" is offered because ownership is matched case-sensitively against "Google"; "mynode"
    // is offered because the matcher needs node at the start or after a separator.
    home.writeFile(caches + QStringLiteral("mynode/data"), 7);
    // A folder counts its visible files at any depth; hidden files and hidden folders count nothing.
    home.writeFile(caches + QStringLiteral("com.example.app/a"), 10);
    // com.example.app measures 10 + 20 = 30; the 5-byte .hidden file and the 1000 bytes under .git
    // are left out.
    home.writeFile(caches + QStringLiteral("com.example.app/deep/er/b"), 20);
    home.writeFile(caches + QStringLiteral("com.example.app/.hidden"), 5);
    home.writeFile(caches + QStringLiteral("com.example.app/.git/objects/c"), 1000);
    // Folders that measure 0 are not offered.
    home.writeFile(caches + QStringLiteral("AllHidden/.a"), 50);
    home.writeFile(caches + QStringLiteral("AllHidden/.b/c"), 50);
    home.makeDir(caches + QStringLiteral("Empty"));
    // Top-level files are offered by their own size, hidden ones included; empty ones are not.
    home.writeFile(caches + QStringLiteral(".hidden-cache.db"), 3);
    home.writeFile(caches + QStringLiteral("empty.db"), 0);
    home.writeFile(QStringLiteral("Library/Logs/app.log"), 10);
    // DiagnosticReports is offered as one folder item of 42 bytes, not as crash.ips on its own.
    home.writeFile(QStringLiteral("Library/Logs/DiagnosticReports/crash.ips"), 42);

    JunkScanner scanner(test::macosPlaces(home.root()));
    auto result = test::collect(scanner.scan());

    // ASSERT on ended first so the end state is only read once the stream has reported its end.
    ASSERT_TRUE(result.ended);
    EXPECT_TRUE(result.end.finished());
    EXPECT_EQ(sizesByName(result.items), (std::map<QString, qint64>{
                                              {QStringLiteral("google"), 100},
                                              {QStringLiteral("mynode"), 7},
                                              {QStringLiteral("com.example.app"), 30},
                                              {QStringLiteral(".hidden-cache.db"), 3},
                                              {QStringLiteral("app.log"), 10},
                                              {QStringLiteral("DiagnosticReports"), 42},
                                          }));
    // Every item must belong to the junk module, be a local file URL whose last component equals
    // its display name, and have a non-null id.
    for (const CleanupItem& item : result.items) {
        EXPECT_EQ(item.moduleID, ModuleID::junk);
        EXPECT_TRUE(item.path.isLocalFile());
        EXPECT_EQ(item.path.fileName(), item.displayName);
        EXPECT_FALSE(item.id.isNull());
    }
}

TEST(JunkScanner, CacheEntriesComeBeforeLogEntries)
{
    TempTree home;
    home.writeFile(QStringLiteral("Library/Logs/a.log"), 1);
    home.writeFile(QStringLiteral("Library/Logs/b.log"), 1);
    home.writeFile(QStringLiteral("Library/Caches/x/data"), 1);
    home.writeFile(QStringLiteral("Library/Caches/y/data"), 1);

    JunkScanner scanner(test::macosPlaces(home.root()));
    auto result = test::collect(scanner.scan());

    // Two cache items must come first and two log items after them; the order within each group is
    // not checked.
    ASSERT_EQ(result.items.size(), 4u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(result.items[i].path.toLocalFile().contains(QStringLiteral("/Library/Caches/")));
    for (size_t i = 2; i < 4; ++i)
        EXPECT_TRUE(result.items[i].path.toLocalFile().contains(QStringLiteral("/Library/Logs/")));
}

TEST(JunkScanner, MissingFoldersFinishNormally)
{
    TempTree withoutLogs;
    withoutLogs.writeFile(QStringLiteral("Library/Caches/app/data"), 4);
    TempTree withoutLibrary;

    // Without Library/Logs the scan finishes normally with the cache item only; without Library at
    // all it finishes with nothing rather than an error.
    auto onlyCaches = test::collect(JunkScanner(test::macosPlaces(withoutLogs.root())).scan());
    EXPECT_TRUE(onlyCaches.end.finished());
    EXPECT_EQ(sizesByName(onlyCaches.items), (std::map<QString, qint64>{{QStringLiteral("app"), 4}}));

    auto nothing = test::collect(JunkScanner(test::macosPlaces(withoutLibrary.root())).scan());
    EXPECT_TRUE(nothing.end.finished());
    EXPECT_TRUE(nothing.items.empty());
}

TEST(JunkScanner, StopDuringTheWalkEndsWithCancellation)
{
    TempTree home;
    for (int i = 0; i < 5; ++i)
        home.writeFile(QStringLiteral("Library/Caches/app%1/data").arg(i), 10);

    // The stop is requested inside the callback for the first item, so findJunk must throw
    // CancellationError before yielding any of the other four.
    std::stop_source stop;
    int yielded = 0;
    EXPECT_THROW(JunkScanner::findJunk(
                     JunkScanner::placesFor(test::macosPlaces(home.root())),
                     [&](CleanupItem) {
                         ++yielded;
                         stop.request_stop();
                     },
                     stop.get_token()),
                 CancellationError);
    EXPECT_EQ(yielded, 1);
}

}  // namespace

namespace {

// Swaps ~/Library/Caches for a link to another folder at the first unlink of a clean, as
// a hostile process racing the clean would.
struct RootSwap {
    // Static so the plain function pointer installed as unlinkat, which cannot capture, can read
    // its setup from here.
    static inline QString caches;
    static inline QString target;
    static inline bool done = false;

    static int unlinkat(int dirFd, const char* path, int flags)
    {
        // done limits the swap to the first unlinkat of the clean; later calls go straight to the
        // real unlinkat.
        if (!done) {
            done = true;
            ::rename(QFile::encodeName(caches).constData(), QFile::encodeName(caches + QStringLiteral(".away")).constData());
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(caches).constData());
        }
        // The call that triggered the swap still runs, with the same dirFd and path.
        return sys::realCalls().unlinkat(dirFd, path, flags);
    }
};

}  // namespace

TEST(JunkScanner, ACacheFolderSwappedForALinkDuringTheCleanRemovesNothingElsewhere)
{
    TempTree home;
    for (const char* name : {"a", "b", "c"}) {
        home.writeFile(QStringLiteral("Library/Caches/%1/data").arg(QLatin1String(name)), 10);
        home.writeFile(QStringLiteral("victim/%1/data").arg(QLatin1String(name)), 10);
    }
    std::vector<CleanupItem> found;
    // Scans with an empty stop token before any hook is installed, so all three items are found
    // through the real Caches folder.
    JunkScanner::findJunk(JunkScanner::placesFor(test::macosPlaces(home.root())), [&](CleanupItem item) { found.push_back(std::move(item)); }, {});
    ASSERT_EQ(found.size(), 3u);

    RootSwap::caches = home.path(QStringLiteral("Library/Caches"));
    RootSwap::target = home.path(QStringLiteral("victim"));
    RootSwap::done = false;
    // Only unlinkat is hooked; every other call stays real.
    sys::Calls hooked = sys::realCalls();
    hooked.unlinkat = &RootSwap::unlinkat;
    int failed = 0;
    {
        // Kept in its own block so the hook is gone before the checks below read the file system.
        sys::ScopedCalls scoped(hooked);
        performRemovals(planCleanup(QList<CleanupItem>(found.begin(), found.end())), {},
                        [&](RemovalEvent event) { failed += event.failed; });
    }
    // Confirms the hook fired, so the checks below test a real swap and not an untouched tree.
    ASSERT_TRUE(RootSwap::done);
    EXPECT_EQ(failed, 2);  // the items after the swap are refused
    // All three victim files must remain, including the one whose name matches the item being
    // deleted when the swap happened.
    for (const char* name : {"a", "b", "c"})
        EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("victim/%1/data").arg(QLatin1String(name))))) << name;
}
