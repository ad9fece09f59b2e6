/*
 * Checks how BrowserCacheCleaner turns a temporary home laid out like macOS into cleanup items,
 * one per cache folder inside a browser profile. Each test builds files under a TempTree, runs a
 * full scan through the Home helper and compares display names, sizes and paths. The tests pin
 * which profiles count and when a profile's name appears, which folder names count as caches, and
 * the order items come in. They also cover linked roots and linked Firefox caches, which must be
 * offered only once.
 */
#include "BrowserCacheCleaner.h"

#include "HomeLayouts.h"
#include "ScanResults.h"
#include "TempTree.h"

#include <gtest/gtest.h>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// Holds a temporary home; scan() points the cleaner at the browser cache roots that macosPlaces
// derives from the tree's root, and collects every item together with how the stream ended.
struct Home {
    TempTree tree;
    QString caches() const { return tree.path("Library/Caches"); }
    QString appSupport() const { return tree.path("Library/Application Support"); }
    Collected<CleanupItem> scan() const
    {
        return collect(BrowserCacheCleaner(macosPlaces(tree.root()).browserCaches).scan());
    }
};

// The separator between the browser name and the cache folder name in a display name, for example
// "Google Chrome – Cache".
const QString dash = QStringLiteral(" \u2013 ");

}  // namespace

TEST(BrowserCacheCleaner, ASingleProfileIsNotNamed)
{
    Home home;
    home.tree.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_0", 100);
    home.tree.writeFile("Library/Caches/Google/Chrome/Default/Code Cache/js/abc", 50);
    auto result = home.scan();
    ASSERT_TRUE(result.end.finished());
    // With only Default present, the names carry no profile. The two folders come in name order,
    // so "Cache" precedes "Code Cache".
    EXPECT_EQ(displayNames(result.items),
              QStringList({"Google Chrome" + dash + "Cache", "Google Chrome" + dash + "Code Cache"}));
    EXPECT_EQ(result.items[0].size, 100);
    // The item is the whole cache folder, sized from the one file inside it, not the file itself.
    EXPECT_EQ(result.items[0].path.toLocalFile(), home.tree.path("Library/Caches/Google/Chrome/Default/Cache"));
    EXPECT_EQ(result.items[0].moduleID, ModuleID::browserCache);
}

TEST(BrowserCacheCleaner, SeveralProfilesAreNamedAndOnlyRealProfilesCount)
{
    Home home;
    // Of these six folders only Default and Profile 1 are expected as profiles; a bare "Profile",
    // the System and Guest profiles and a dot-prefixed name never count.
    for (const char* profile : {"Default", "Profile 1", "Profile", "System Profile", "Guest Profile", ".Profile 2"})
        home.tree.writeFile(QStringLiteral("Library/Caches/Google/Chrome/%1/Cache/f").arg(QLatin1String(profile)), 10);
    home.tree.writeFile("Library/Caches/Google/Chrome/Profile 3", 10);  // a file, not a folder
    // A link to Default named like a profile must not add a second Default item.
    home.tree.symlink(home.tree.path("Library/Caches/Google/Chrome/Default"), "Library/Caches/Google/Chrome/Profile 4");
    auto result = home.scan();
    // Sorted on both sides, because only membership is asserted across profiles, not their order.
    EXPECT_EQ(sorted(displayNames(result.items)),
              sorted({"Google Chrome (Default)" + dash + "Cache", "Google Chrome (Profile 1)" + dash + "Cache"}));
}

TEST(BrowserCacheCleaner, CacheFoldersInOrderAndOnlyWithVisibleBytes)
{
    Home home;
    const QString profile = QStringLiteral("Library/Application Support/Arc/User Data/Default/");
    home.tree.writeFile(profile + "image_cache/a", 1);
    home.tree.writeFile(profile + "ShaderCache/a", 2);
    home.tree.writeFile(profile + "GPUCache/a", 3);
    home.tree.writeFile(profile + "Code Cache/.hidden", 500);  // only hidden files
    home.tree.writeFile(profile + "Cache/empty", 0);          // only empty files
    home.tree.writeFile(profile + "Cache/sub/empty", 0);
    // Other holds visible bytes but is not a cache folder name, so it never becomes an item.
    home.tree.writeFile(profile + "Other/a", 10);
    auto result = home.scan();
    // The order is plain byte order, with uppercase before lowercase, which puts image_cache after
    // ShaderCache.
    EXPECT_EQ(displayNames(result.items),
              QStringList({"Arc" + dash + "GPUCache", "Arc" + dash + "ShaderCache", "Arc" + dash + "image_cache"}));
}

TEST(BrowserCacheCleaner, ALinkedRootIsWalkedOnce)
{
    Home home;
    home.tree.writeFile("Library/Application Support/Vivaldi/Default/Cache/f", 10);
    home.tree.makeDir("Library/Caches");
    // The Caches root for Vivaldi resolves to the Application Support folder, so a walk of both
    // roots reaches the same profile twice.
    home.tree.symlink(home.tree.path("Library/Application Support/Vivaldi"), "Library/Caches/Vivaldi");
    auto result = home.scan();
    // The shared folder yields one item, not one per root.
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].displayName, "Vivaldi" + dash + "Cache");
}

TEST(BrowserCacheCleaner, EdgeRootsInCachesAndApplicationSupportAreBothWalked)
{
    Home home;
    home.tree.writeFile("Library/Caches/Microsoft Edge/Default/Cache/f", 10);
    home.tree.writeFile("Library/Application Support/Microsoft Edge/Default/Cache/f", 20);
    auto result = home.scan();
    // Edge is looked for under both roots, and the two distinct folders give two items with the
    // same display name.
    ASSERT_EQ(result.items.size(), 2u);
    EXPECT_EQ(result.items[0].displayName, result.items[1].displayName);
    // The Caches root is walked before Application Support, so the 10-byte item comes first.
    EXPECT_EQ(result.items[0].size, 10);
    EXPECT_EQ(result.items[1].size, 20);
}

TEST(BrowserCacheCleaner, SafariAndFirefox)
{
    Home home;
    home.tree.writeFile("Library/Caches/com.apple.Safari/Cache.db", 40);
    home.tree.writeFile("Library/Caches/Firefox/Profiles/abc.default/cache2/entries/1", 7);
    home.tree.writeFile("Library/Application Support/Firefox/Profiles/abc.default/cache2/entries/1", 8);
    home.tree.writeFile("Library/Application Support/Firefox/Profiles/nocache.default/prefs.js", 8);
    auto result = home.scan();
    // Safari gives one profile-less item. Firefox gives one item per profile that has a cache2
    // folder, Caches first (7 bytes) and then Application Support (8). The profile with only
    // prefs.js gives nothing.
    EXPECT_EQ(displayNames(result.items),
              QStringList({"Safari cache", "Firefox cache (abc.default)", "Firefox cache (abc.default)"}));
    EXPECT_EQ(result.items[1].size, 7);
    EXPECT_EQ(result.items[2].size, 8);
}

TEST(BrowserCacheCleaner, ALinkedFirefoxCacheIsOfferedOnceAsTheRealFolder)
{
    struct Case {
        const char* real;
        const char* link;
    };
    // Both directions of the link: the real cache under either root, with the link under the
    // other.
    const Case cases[] = {
        {"Library/Caches/Firefox/Profiles/p/cache2", "Library/Application Support/Firefox/Profiles/p/cache2"},
        {"Library/Application Support/Firefox/Profiles/p/cache2", "Library/Caches/Firefox/Profiles/p/cache2"},
    };
    for (const Case& c : cases) {
        Home home;
        home.tree.writeFile(QString::fromLatin1(c.real) + "/entries/1", 9);
        home.tree.symlink(home.tree.path(c.real), c.link);
        auto result = home.scan();
        ASSERT_EQ(result.items.size(), 1u) << c.link;
        EXPECT_EQ(result.items[0].displayName, "Firefox cache (p)");
        // The offered path is the real folder whatever the link's side, and its 9 bytes are
        // counted once.
        EXPECT_EQ(result.items[0].path.toLocalFile(), home.tree.path(c.real));
        EXPECT_EQ(result.items[0].size, 9);
    }
}

// With no browser folders at all, the scan still ends as finished rather than failing.
TEST(BrowserCacheCleaner, NothingInstalledFinishesEmpty)
{
    Home home;
    auto result = home.scan();
    EXPECT_TRUE(result.end.finished());
    EXPECT_TRUE(result.items.empty());
}
