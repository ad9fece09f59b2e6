/*
 * Drives UninstallerStore through its phases with a temporary tree and the fake helper. The tests
 * load the application list in the background, search an app's related files into a plan for
 * review, and cancel or replace searches. They also uninstall a plan with a chosen set of related
 * files. Each test checks the phase after each step, the recorded progress and messages, which
 * files are gone afterwards, and which calls reached the helper. Home files are removed locally,
 * while the launch agent unload and the system launch daemon go through the helper.
 */
#include "StoreFixture.h"

#include "FileSystem.h"

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace tovlin;
using tovlin::test::StoreFixture;
using Kind = UninstallerPhase::Kind;

namespace {

// Collects every related file's id, which is the selection that removes everything in the plan.
QSet<QUuid> allIDs(const UninstallPlan& plan)
{
    QSet<QUuid> ids;
    for (const RelatedFile& file : plan.relatedFiles)
        ids.insert(file.id);
    return ids;
}

// Returns the first related file whose path ends with suffix, or nullptr. The pointer points into
// plan and is valid only while plan lives.
const RelatedFile* fileEndingWith(const UninstallPlan& plan, const QString& suffix)
{
    for (const RelatedFile& file : plan.relatedFiles) {
        if (file.path().endsWith(suffix))
            return &file;
    }
    return nullptr;
}

}  // namespace

TEST(UninstallerStore, LoadsTheApplicationListOffTheMainThread)
{
    StoreFixture f;
    f.makeApp(QStringLiteral("Zed"), QStringLiteral("com.z.zed"));
    f.makeApp(QStringLiteral("alpha"), QStringLiteral("com.a.alpha"));
    // A new store starts idle and scans nothing until loadApps is called.
    EXPECT_EQ(f.store->phase().kind, Kind::idle);

    QSignalSpy appsChanged(f.store.get(), &UninstallerStore::appsChanged);
    f.store->loadApps();
    // loadApps returns at once with the phase set to loading.
    EXPECT_EQ(f.store->phase().kind, Kind::loading);
    f.store->loadApps();  // a refresh while loading replaces the first scan
    ASSERT_TRUE(f.waitForPhase(Kind::ready));
    ASSERT_EQ(f.store->apps().size(), 2);
    // alpha comes before Zed, so the list is not in code-point order, where the uppercase Z would
    // come first.
    EXPECT_EQ(f.store->apps().at(0).name, QStringLiteral("alpha"));
    EXPECT_EQ(f.store->apps().at(1).name, QStringLiteral("Zed"));
    // Waits past ready so that a late result of the replaced first scan would have time to emit a
    // second appsChanged.
    QTest::qWait(100);
    EXPECT_EQ(appsChanged.count(), 1);
}

TEST(UninstallerStore, SearchShowsThePlanOfTheApplicationStillBeingSearched)
{
    StoreFixture f;
    f.makeApp(QStringLiteral("Foo"), QStringLiteral("com.example.foo"));
    f.makeApp(QStringLiteral("Bar"), QStringLiteral("com.example.bar"));
    f.tree.writeFile(QStringLiteral("home/Library/Caches/com.example.foo/c"), 10);
    f.tree.writeFile(QStringLiteral("home/Library/Caches/com.example.bar/c"), 20);
    const AppInfo foo = f.loadedApp(QStringLiteral("Foo"));
    const AppInfo bar = f.loadedApp(QStringLiteral("Bar"));

    f.store->selectApp(foo);
    // selectApp switches to searchingRelated at once, before any result arrives.
    EXPECT_EQ(f.store->phase(), UninstallerPhase::searchingRelated(foo));
    ASSERT_TRUE(f.waitForPhase(Kind::reviewing));
    const UninstallPlan plan = f.store->phase().plan;
    EXPECT_EQ(plan.app, foo);
    ASSERT_EQ(plan.relatedFiles.size(), 1);
    // Only the foo cache matches, with the 10 bytes written above.
    EXPECT_EQ(plan.relatedFiles.first().size, 10);

    // Cancelling a search leaves the list shown even when the search ends afterwards.
    f.store->selectApp(foo);
    f.store->cancelReview();
    EXPECT_EQ(f.store->phase().kind, Kind::ready);
    // Long enough for the cancelled search to finish, whose result must then be discarded.
    QTest::qWait(300);
    EXPECT_EQ(f.store->phase().kind, Kind::ready);

    // Cancel, then pick another: the first one's late plan never becomes the review.
    f.store->selectApp(foo);
    f.store->cancelReview();
    f.store->selectApp(bar);
    ASSERT_TRUE(f.waitForPhase(Kind::reviewing));
    QTest::qWait(300);
    ASSERT_EQ(f.store->phase().kind, Kind::reviewing);
    EXPECT_EQ(f.store->phase().plan.app, bar);
    // The 20-byte size confirms that the review holds Bar's plan and not Foo's late one.
    EXPECT_EQ(f.store->phase().plan.relatedFiles.first().size, 20);
}

TEST(UninstallerStore, EmptySelectionStillRemovesTheApplication)
{
    StoreFixture f;
    f.makeApp(QStringLiteral("Foo"), QStringLiteral("com.example.foo"), 4000);
    f.tree.writeFile(QStringLiteral("home/Library/Caches/com.example.foo/c"), 10);
    const AppInfo foo = f.loadedApp(QStringLiteral("Foo"));
    const UninstallPlan plan = f.planFor(foo);

    // An empty selection still removes the bundle, and the related cache stays.
    f.store->uninstall(plan, {});
    // uninstall switches the phase synchronously, before any removal runs.
    EXPECT_EQ(f.store->phase().kind, Kind::uninstalling);
    ASSERT_TRUE(f.waitUntilRemovalEnds());

    EXPECT_EQ(f.store->phase(), UninstallerPhase::complete(foo.size));
    EXPECT_GE(foo.size, 4000);
    // One step in total, so progress goes from 0 of 1 to 1 of 1.
    EXPECT_EQ(f.progress, (std::vector<StatusProgress>{{0, 1}, {1, 1}}));
    EXPECT_EQ(f.messages, QStringList{QStringLiteral("Removing Foo.app\u2026")});
    EXPECT_FALSE(existsFollowingLinks(foo.path()));
    EXPECT_TRUE(existsFollowingLinks(f.home(QStringLiteral("Library/Caches/com.example.foo"))));
    EXPECT_TRUE(f.store->apps().isEmpty());
    // The bundle is writable, so it is removed locally with no helper call, not even a version
    // probe.
    EXPECT_TRUE(f.helper.calls.isEmpty());

    // backToList also clears the status message and progress.
    f.store->backToList();
    EXPECT_EQ(f.store->phase().kind, Kind::ready);
    EXPECT_EQ(f.store->statusMessage(), QString());
    EXPECT_EQ(f.store->statusProgress(), (StatusProgress{0, 0}));
}

TEST(UninstallerStore, ThePlanUnderReviewCanBeHandedBackAsItStands)
{
    // The phase's own plan, passed by reference, outlives the phase change it causes.
    StoreFixture f;
    f.makeApp(QStringLiteral("Foo"), QStringLiteral("com.example.foo"), 4000);
    const AppInfo foo = f.loadedApp(QStringLiteral("Foo"));
    f.planFor(foo);
    ASSERT_EQ(f.store->phase().kind, Kind::reviewing);

    f.store->uninstall(f.store->phase().plan, {});
    ASSERT_TRUE(f.waitUntilRemovalEnds());
    EXPECT_EQ(f.store->phase(), UninstallerPhase::complete(foo.size));
    EXPECT_FALSE(existsFollowingLinks(foo.path()));
}

TEST(UninstallerStore, RemovesSelectedFilesLocallyOrThroughTheHelper)
{
    StoreFixture f;
    f.makeApp(QStringLiteral("Foo 2"), QStringLiteral("com.example.foo"), 1000);
    f.tree.writeFile(QStringLiteral("home/Library/Preferences/com.example.foo.plist"), 50);
    f.tree.writeFile(QStringLiteral("home/Library/LaunchAgents/com.example.foo.plist"), 60);
    f.tree.writeFile(QStringLiteral("home/Library/Caches/com.example.foo/kept"), 70);
    f.tree.writeFile(QStringLiteral("home/Library/Application Support/Example/Foo 2/data"), 300);
    f.tree.writeFile(QStringLiteral("home/Library/Application Support/Example/other"), 100);
    f.tree.writeFile(QStringLiteral("sys/LaunchDaemons/com.example.foo.plist"), 80);
    const AppInfo app = f.loadedApp(QStringLiteral("Foo 2"));
    const UninstallPlan plan = f.planFor(app);

    QSet<QUuid> selected = allIDs(plan);
    const RelatedFile* caches = fileEndingWith(plan, QStringLiteral("Caches/com.example.foo"));
    const RelatedFile* vendor = fileEndingWith(plan, QStringLiteral("Application Support/Example"));
    const RelatedFile* nested = fileEndingWith(plan, QStringLiteral("Application Support/Example/Foo 2"));
    ASSERT_TRUE(caches && vendor && nested);
    // The vendor folder's size covers both of its files (300 + 100). The nested app folder is
    // listed separately with its 300.
    EXPECT_EQ(vendor->size, 400);
    EXPECT_EQ(nested->size, 300);
    // Only the cache is left unselected, so it must survive.
    selected.remove(caches->id);
    const QString agent = f.home(QStringLiteral("Library/LaunchAgents/com.example.foo.plist"));
    bool agentPresentAtUnload = false;
    // Records whether the agent file still existed when the helper was asked to unload it. This
    // shows the unload comes before the deletion.
    f.helper.onUnload = [&](const QString& path) { agentPresentAtUnload = existsFollowingLinks(path); };

    f.store->uninstall(plan, selected);
    ASSERT_TRUE(f.waitUntilRemovalEnds());

    // The vendor folder took its "Foo 2" folder with it: neither a failure nor counted twice.
    // Sizes are the plan's, not what the helper claims (999).
    EXPECT_EQ(f.store->phase(), UninstallerPhase::complete(0 + 0 + 0 + 400 + app.size));
    const QString daemon = f.tree.path(QStringLiteral("sys/LaunchDaemons/com.example.foo.plist"));
    // Only the agent unload and the system daemon reach the helper. Home files and the bundle are
    // removed locally, without a version probe.
    EXPECT_EQ(f.helper.calls, (QStringList{QStringLiteral("unload ") + agent, QStringLiteral("deletePrivileged ") + daemon}));
    EXPECT_TRUE(agentPresentAtUnload);
    EXPECT_FALSE(existsFollowingLinks(agent));
    EXPECT_FALSE(existsFollowingLinks(f.home(QStringLiteral("Library/Preferences/com.example.foo.plist"))));
    EXPECT_FALSE(existsFollowingLinks(f.home(QStringLiteral("Library/Application Support/Example"))));
    EXPECT_TRUE(existsFollowingLinks(f.home(QStringLiteral("Library/Caches/com.example.foo/kept"))));
    EXPECT_TRUE(existsFollowingLinks(daemon));  // the fake helper removes nothing
    EXPECT_FALSE(existsFollowingLinks(app.path()));

    // One step per selected related file, plus one for the bundle.
    const qint64 total = selected.size() + 1;
    ASSERT_FALSE(f.progress.empty());
    EXPECT_EQ(f.progress.front(), (StatusProgress{0, total}));
    EXPECT_EQ(f.progress.back(), (StatusProgress{total, total}));
    // Each progress report advances done by exactly one.
    for (size_t i = 1; i < f.progress.size(); ++i)
        EXPECT_EQ(f.progress[i].done, f.progress[i - 1].done + 1);
    EXPECT_TRUE(f.messages.contains(QStringLiteral("Removing com.example.foo.plist\u2026")));
    EXPECT_TRUE(f.messages.contains(QStringLiteral("Removing Foo 2\u2026")));
    // The bundle is removed last.
    EXPECT_EQ(f.messages.last(), QStringLiteral("Removing Foo 2.app\u2026"));
}

TEST(UninstallerStore, ReportsEachFailureInOrder)
{
    StoreFixture f;
    f.makeApp(QStringLiteral("Foo"), QStringLiteral("com.example.foo"));
    f.tree.writeFile(QStringLiteral("home/Library/Preferences/com.example.foo.plist"), 5);
    f.tree.writeFile(QStringLiteral("sys/LaunchDaemons/com.example.foo.plist"), 5);
    f.tree.writeFile(QStringLiteral("sys/PrivilegedHelperTools/com.example.foo"), 5);
    const AppInfo app = f.loadedApp(QStringLiteral("Foo"));
    const UninstallPlan plan = f.planFor(app);
    ASSERT_EQ(plan.relatedFiles.size(), 3);
    // The helper refuses both system files, so each becomes a failure. The preferences file in the
    // home is still removed locally.
    f.helper.refusedPaths = {f.tree.path(QStringLiteral("sys/LaunchDaemons/com.example.foo.plist")),
                             f.tree.path(QStringLiteral("sys/PrivilegedHelperTools/com.example.foo"))};
    // Gone before the removal: an error the helper cannot help with.
    QDir(app.path()).removeRecursively();

    f.store->uninstall(plan, allIDs(plan));
    ASSERT_TRUE(f.waitUntilRemovalEnds());

    // The bundle's failure is the local "no such file" error for a write, since the bundle was
    // deleted beforehand.
    const QString bundleError =
        FileError::fromErrno(ENOENT, FileError::Access::Write, app.path()).localizedDescription();
    EXPECT_EQ(f.store->phase(),
              UninstallerPhase::error(QStringLiteral("Failed to remove: com.example.foo.plist, com.example.foo, Foo.app (")
                                      + bundleError + QStringLiteral(")")));
    // No version probe happens: a missing bundle is not handed to the helper.
    EXPECT_FALSE(f.helper.calls.contains(QStringLiteral("version")));
    EXPECT_EQ(f.store->apps().size(), 1);  // not removed, still listed
    // Four steps, three related files and the bundle, all counted whether they failed or not.
    EXPECT_EQ(f.progress.back(), (StatusProgress{4, 4}));
}
