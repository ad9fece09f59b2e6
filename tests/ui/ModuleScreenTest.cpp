// A module screen through its states, driven by the scan store.
#include "AppContext.h"
#include "Navigation.h"
#include "QmlHarness.h"
#include "ScanStore.h"
#include "SystemCalls.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace tovlin::ui::test {
namespace {

using Ending = fixture::ScriptedModule::Ending;

// Each screen is opened through the application's navigation, exactly as the sidebar opens it, and
// the settle lets its bindings run before any check.
class ModuleScreen : public WindowTest {
protected:
    void open(ModuleID id) { world().context().navigation()->showModule(int(id)); settle(); }
    ScanStore& store() { return world().scanStore(); }
};

// The screen follows only scans of its own module: a scan of devCache leaves the junk screen idle
// whether that scan is held open or has finished.
TEST_F(ModuleScreen, ShowsOnlyTheScansStartedForItsOwnModule)
{
    open(ModuleID::junk);
    // Another module's scan, started without navigating (as the smart scan could).
    scan(ModuleID::devCache, 6, Ending::hold);
    EXPECT_TRUE(shows("scanButton"));
    EXPECT_FALSE(shows("scanningView"));
    // Ends the held scan, so the second devCache scan can run through to results.
    store().cancelScan();
    scan(ModuleID::devCache, 6);
    // The store is in results while the junk screen still offers its scan button, because the
    // results belong to another module.
    EXPECT_EQ(store().stateKind(), ScanStore::StateKind::results);
    EXPECT_TRUE(shows("scanButton"));
    EXPECT_FALSE(shows("resultsView"));
}

TEST_F(ModuleScreen, TheScanButtonScansThisModuleAndTheScanningScreenNamesIt)
{
    open(ModuleID::mail);
    world().module(ModuleID::mail).items = fixture::sampleItems(ModuleID::mail, world().home(), 2);
    // Holding keeps the scanning view open long enough for its titles to be read.
    world().module(ModuleID::mail).ending = Ending::hold;
    EXPECT_EQ(text("scanButton"), "Scan Mail Attachments");
    click("scanButton");
    // The scan starts from the button and the view may come up only after the click's own settle,
    // so it is polled.
    ASSERT_TRUE(waitFor([&] { return shows("scanningView"); }));
    EXPECT_EQ(text("scanningTitle"), "Scanning…");
    EXPECT_EQ(text("scanningSubtitle"), "Looking through Mail Attachments");
    click("cancelScanButton");
    // Cancelling puts the store back in idle at once; no wait is needed.
    EXPECT_EQ(store().stateKind(), ScanStore::StateKind::idle);
    EXPECT_TRUE(shows("scanButton"));
}

TEST_F(ModuleScreen, AFailureBeforeAnyItemShowsTheErrorAndAfterItemsTheResults)
{
    open(ModuleID::mail);
    // With no items found before the failure, the error view shows; its text is matched with the
    // typographic apostrophe.
    scan(ModuleID::mail, 0, Ending::fail);
    ASSERT_TRUE(shows("errorView"));
    EXPECT_TRUE(find("errorView")->property("text").toString().contains("couldn’t be opened"));

    // Three items came in before the same failure, so the results view shows instead of the error.
    scan(ModuleID::mail, 3, Ending::fail);
    EXPECT_FALSE(shows("errorView"));
    EXPECT_TRUE(shows("resultsView"));
}

TEST_F(ModuleScreen, AScanThatFindsNothingShowsTheEmptyScreenWhichScansAgain)
{
    open(ModuleID::dmg);
    scan(ModuleID::dmg, 0);
    ASSERT_TRUE(shows("emptyView"));
    // The items are set only after the empty scan, so the second scan started by scanAgainButton
    // finds these two.
    world().module(ModuleID::dmg).items = fixture::sampleItems(ModuleID::dmg, world().home(), 2);
    click("scanAgainButton");
    EXPECT_TRUE(waitFor([&] { return shows("resultsView"); }));
}

TEST_F(ModuleScreen, AfterACleanupEachRecordCanBePutBackAndDoneReturnsToIdle)
{
    open(ModuleID::screenshots);
    // Real files, so the cleanup really moves them to the Trash of the test home.
    QList<CleanupItem> items;
    for (const QString name : {"Shot 1.png", "Shot 2.png", "Shot 3.png"}) {
        // Three real 1000-byte files under the test home's Desktop; each item gives the same size
        // and the file name as its display name.
        const QString path = world().home() + "/Desktop/" + name;
        QDir().mkpath(world().home() + "/Desktop");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'x'));
        items << CleanupItem::forFile(ModuleID::screenshots, path, 1000, name);
    }
    world().module(ModuleID::screenshots).items = items;
    store().startScan(ModuleID::screenshots);
    ASSERT_TRUE(world().waitForScanState(int(ScanState::Kind::results)));
    store().cleanup();
    // The cleanup actually moves the files, so the complete state is awaited rather than assumed.
    ASSERT_TRUE(world().waitForScanState(int(ScanState::Kind::complete)));
    settle();
    ASSERT_TRUE(shows("completionView"));
    // Every move succeeded, so no failures section shows.
    EXPECT_FALSE(shows("failuresSection"));
    auto* list = find("deletedList");
    // The deleted list may fill after the state change, so its count is polled.
    ASSERT_TRUE(waitFor([&] { return list->property("count").toInt() == 3; }));

    // The moves run in parallel, so the records come in any order.
    const DeletedItemRecord record = store().deletedItems().first();
    // The file must be gone before the restore, or the check that it comes back would prove
    // nothing.
    ASSERT_FALSE(QFile::exists(record.originalURL.toLocalFile()));
    store().restore(record.id);
    EXPECT_TRUE(waitFor([&] { return list->property("count").toInt() == 2; }));
    // The list shrinks to two for the restored record.
    EXPECT_TRUE(waitFor([&] { return QFile::exists(record.originalURL.toLocalFile()); }));  // moved back on a worker

    click("doneButton");
    EXPECT_TRUE(shows("scanButton"));
    // Done clears the deleted records along with returning the screen to idle.
    EXPECT_EQ(store().deletedItemCount(), 0);
}

// The disk is full for every move of a name starting "full", and permission is refused for
// names starting "locked".
int renameWithFailures(int fromDirFd, const char* from, int toDirFd, const char* to, unsigned flags)
{
    // Only the prefix of the from name is tested: "full 1.png" fails with ENOSPC, "locked.png"
    // with EACCES, and "Shot.png" passes on to the real renameat2 with the same arguments.
    if (std::strncmp(from, "full", 4) == 0 || std::strncmp(from, "locked", 6) == 0) {
        errno = from[0] == 'f' ? ENOSPC : EACCES;
        return -1;
    }
    return sys::realCalls().renameat2(fromDirFd, from, toDirFd, to, flags);
}

// Five files: three "full", one "locked", one that moves. The failures are grouped by cause in
// order of first appearance, and each group shows its first file as the example.
TEST_F(ModuleScreen, ItemsLeftBehindAreToldByCauseWithTheFirstOfEach)
{
    open(ModuleID::screenshots);
    QList<CleanupItem> items;
    QDir().mkpath(world().home() + "/Desktop");
    for (const QString name : {"full 1.png", "Shot.png", "full 2.png", "locked.png", "full 3.png"}) {
        const QString path = world().home() + "/Desktop/" + name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'x'));
        items << CleanupItem::forFile(ModuleID::screenshots, path, 1000, name);
    }
    world().module(ModuleID::screenshots).items = items;
    store().startScan(ModuleID::screenshots);
    ASSERT_TRUE(world().waitForScanState(int(ScanState::Kind::results)));
    {
        // Starting from the real calls means only renameat2 is replaced; every other call behaves
        // as usual.
        sys::Calls calls = sys::realCalls();
        calls.renameat2 = &renameWithFailures;
        sys::ScopedCalls failing(calls);
        store().cleanup();
        // The wait stays inside the block so that the replaced calls remain in place while the
        // cleanup's moves run.
        ASSERT_TRUE(world().waitForScanState(int(ScanState::Kind::complete)));
    }
    settle();
    ASSERT_TRUE(shows("failuresSection"));
    auto* list = find("failureList");
    // Two rows, one per cause, although four items failed.
    ASSERT_TRUE(waitFor([&] { return list->property("count").toInt() == 2; }));
    EXPECT_EQ(text("failureReason"), QString::fromUtf8("There isn’t enough space on the disk."));
    const CleanupFailuresModel& model = *world().context().cleanupFailures();
    // The disk-space row counts its three items, with "full 1.png", the first of them in found
    // order, as its example.
    EXPECT_EQ(model.data(model.index(0), CleanupFailuresModel::SummaryRole).toString(), "Not moved to the Trash (3)");
    EXPECT_EQ(model.data(model.index(0), CleanupFailuresModel::ExampleRole).toString(),
              "For example: " + world().home() + "/Desktop/full 1.png");
    EXPECT_EQ(model.data(model.index(1), CleanupFailuresModel::ReasonRole).toString(),
              QString::fromUtf8("You don’t have permission."));
    // The permission row has a single item; its example is the bare path with no "For example:"
    // prefix.
    EXPECT_EQ(model.data(model.index(1), CleanupFailuresModel::ExampleRole).toString(),
              world().home() + "/Desktop/locked.png");
    // Only "Shot.png" moved, so 1000 bytes are freed and shown as 1 KB.
    EXPECT_EQ(find("freedText")->property("text").toString(), "1 KB freed");
}

}  // namespace
}  // namespace tovlin::ui::test
