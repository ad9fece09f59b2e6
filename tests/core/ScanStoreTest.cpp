/*
 * Tests the scan store's life cycle from scan through selection, cleanup and restore, and checks
 * how planCleanup groups selected items. Each test builds a ScanStore over fake modules in a
 * temporary home that has its own defaults database and Trash, and can add a fake photo library.
 * Fakes that must pause share a Gate, so a test can hold a scan stream or a Docker prune open, act
 * on the store meanwhile, then open the gate. Waits poll the store's state through
 * QTest::qWaitFor, which keeps the event loop running while work finishing off the test thread
 * reaches the store.
 */
#include "AppSettings.h"
#include "CleanupPlan.h"
#include "DefaultsDatabase.h"
#include "DockerPruning.h"
#include "PhotoLibraryPort.h"
#include "ScanStore.h"
#include "HomeLayouts.h"
#include "TempTree.h"
#include "Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// A door a fake producer or removal waits at until the test opens it.
class Gate {
public:
    // The flag is set under the lock before notifying, so a waiter that checks the predicate
    // afterwards still sees it and no wake-up is lost.
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Returns false when stop was requested first.
    bool wait(std::stop_token stop = {})
    {
        // The gate is marked as waited on before blocking, so someoneWaiting tells the test a
        // thread is parked here. The stop-aware wait returns the predicate's value: false only
        // when stop came before open, and a default token never stops.
        std::unique_lock lock(m_mutex);
        m_waiting = true;
        return m_changed.wait(lock, stop, [this] { return m_open; });
    }
    // Lets a test poll until a producer or removal has reached the gate before it acts, for
    // example resetting the store while a prune is blocked.
    bool someoneWaiting()
    {
        std::lock_guard lock(m_mutex);
        return m_waiting;
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_open = false;
    bool m_waiting = false;
};

// The fixed text lets tests compare the recorded module error exactly.
class ScanFailure final : public Error {
public:
    QString localizedDescription() const override { return QStringLiteral("The scan failed."); }
};

// Yields its items, then optionally waits at a gate, then optionally fails.
class FakeModule : public CleanupModule {
public:
    FakeModule(ModuleID id, QList<CleanupItem> items) : m_id(id), m_items(std::move(items)) {}
    ModuleID id() const override { return m_id; }
    // Counts each call, so a test can prove that a start was ignored because no stream was asked
    // for.
    ItemStream<CleanupItem> scan() override
    {
        ++scans;
        // Items, gate and failAtEnd are copied when scan is called, so setting failAtEnd between
        // scans affects only the next stream, never one already running.
        return ItemStream<CleanupItem>::run([items = m_items, gate = gate, fail = failAtEnd](auto& sink) {
            for (const CleanupItem& item : items) {
                // Cancellation is checked before each item, so a cancelled stream yields nothing
                // more.
                sink.checkCancelled();
                sink.yield(item);
            }
            // The wait uses the sink's stop token: cancelling the scan makes wait return false and
            // the stream ends in CancellationError instead of hanging at the gate.
            if (gate && !gate->wait(sink.stopToken()))
                throw CancellationError();
            // The failure comes only after every item was yielded, so the store already holds them
            // when the error arrives.
            if (fail)
                throw ScanFailure();
        });
    }
    // When set, the stream pauses after its items until the test opens the gate.
    std::shared_ptr<Gate> gate;
    bool failAtEnd = false;
    int scans = 0;

private:
    ModuleID m_id;
    QList<CleanupItem> m_items;
};

// The developer-cache module's Docker side: records each prune and returns set amounts.
class FakeDockerModule final : public FakeModule, public DockerPruning {
public:
    using FakeModule::FakeModule;
    // Blocks at pruneGate with no stop token, so the prune finishes only once the test opens it.
    // It then records the URL and returns the configured reclaimed bytes, 0 for a URL not in
    // reclaimed.
    qint64 pruneDocker(const CleanupItem& item) const override
    {
        if (pruneGate)
            pruneGate->wait();
        // The prune runs away from the test thread while pruned() reads from it, hence the lock;
        // both methods are const, so the mutex and list are mutable.
        std::lock_guard lock(m_mutex);
        m_pruned << item.path.toString();
        return reclaimed.value(item.path.toString(), 0);
    }
    QStringList pruned() const
    {
        std::lock_guard lock(m_mutex);
        return m_pruned;
    }
    QHash<QString, qint64> reclaimed;
    std::shared_ptr<Gate> pruneGate;

private:
    mutable std::mutex m_mutex;
    mutable QStringList m_pruned;
};

class FakePhotoLibrary final : public PhotoLibraryPort {
public:
    PhotoAuthorizationStatus authorizationStatus() const override { return status; }
    // Each requested identifier removes at most one entry from existing, so a repeated or unknown
    // identifier deletes nothing more.
    QStringList deleteAssets(const QStringList& identifiers) override
    {
        ++calls;
        QStringList deleted;
        // Matches without regard to case and answers with its own spelling, as the
        // catalogue does.
        for (const QString& identifier : identifiers) {
            for (const QString& known : std::as_const(existing)) {
                if (known.compare(identifier, Qt::CaseInsensitive) == 0) {
                    deleted << known;
                    // Removing from the set being walked is followed at once by break, so the
                    // inner loop never advances over the changed set.
                    existing.remove(known);
                    break;
                }
            }
        }
        return deleted;
    }
    PhotoAuthorizationStatus status = PhotoAuthorizationStatus::authorized;
    QSet<QString> existing;
    std::atomic<int> calls = 0;
};

// The display name is the path's last component, so "/a" gives "a".
CleanupItem fileItem(ModuleID module, const QString& path, qint64 size)
{
    return CleanupItem::forFile(module, path, size, QFileInfo(path).fileName());
}

CleanupItem urlItem(ModuleID module, const QString& url, qint64 size)
{
    // Each call makes a fresh id, and the URL text doubles as the display name.
    return {QUuid::createUuid(), QUrl(url), size, module, url};
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file just fails a content
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ScanStoreTest : public ::testing::Test {
protected:
    // Members are built in order: the temporary tree, home inside it, a defaults database at
    // home's standard path, then settings on that database. The store comes last, so it is
    // destroyed before the settings and the tree it uses.
    TempTree tree;
    QString home = tree.makeDir(QStringLiteral("home"));
    DefaultsDatabase defaults{DefaultsDatabase::standardPath(home)};
    AppSettings settings{defaults};
    std::unique_ptr<ScanStore> store;

    // Calling build again replaces the store, which destroys the previous store together with its
    // modules.
    template <typename... Modules>
    void build(std::shared_ptr<PhotoLibraryPort> photos, Modules*... modules)
    {
        // Each raw module pointer is wrapped in a unique_ptr in argument order and the store takes
        // ownership. The test keeps the raw pointers to inspect or change the fakes while the
        // store lives.
        std::vector<std::unique_ptr<CleanupModule>> list;
        (list.push_back(std::unique_ptr<CleanupModule>(modules)), ...);
        // trashPath relies on this Trash being home/.Trash.
        store = std::make_unique<ScanStore>(std::move(list), settings, Trash(test::macosPlaces(home).trash), std::move(photos));
    }

    // Returns false once the timeout passes, 10 seconds by default.
    bool waitForState(ScanState::Kind kind, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return store->state().kind == kind; }, timeoutMs);
    }

    void scanToResults(ModuleID id)
    {
        store->startScan(id);
        ASSERT_TRUE(waitForState(ScanState::Kind::results));
    }

    void cleanToComplete()
    {
        store->cleanup();
        ASSERT_TRUE(waitForState(ScanState::Kind::complete));
    }

    QString trashPath(const QString& name) const { return joinPathLocal(home, QStringLiteral(".Trash/") + name); }
    static QString joinPathLocal(const QString& a, const QString& b) { return a + QLatin1Char('/') + b; }
};

}  // namespace

// Items /a (10) and /b (32) add up to 42, which is both the selected size and the recorded scan
// total.
TEST_F(ScanStoreTest, AScanSelectsEverythingAndRecordsItsTotal)
{
    auto* module = new FakeModule(ModuleID::junk, {fileItem(ModuleID::junk, QStringLiteral("/a"), 10),
                                                   fileItem(ModuleID::junk, QStringLiteral("/b"), 32)});
    build(nullptr, module);
    EXPECT_TRUE(store->lastScanMode().isSmart());
    QSignalSpy stateChanges(store.get(), &ScanStore::stateChanged);

    store->startScan(ModuleID::junk);
    // The scanning state is already reported when startScan returns.
    EXPECT_EQ(store->state(), ScanState::scanning());
    ASSERT_TRUE(waitForState(ScanState::Kind::results));

    ASSERT_EQ(store->items().size(), 2);
    EXPECT_EQ(store->items()[0].path.toLocalFile(), QStringLiteral("/a"));  // arrival order
    EXPECT_EQ(store->selectedIDs().size(), 2);
    EXPECT_EQ(store->selectedSize(), 42);
    EXPECT_EQ(store->currentModuleID(), ModuleID::junk);
    EXPECT_EQ(store->lastScanMode(), ScanMode::forModule(ModuleID::junk));
    EXPECT_EQ(settings.lastScanTotalSize(), 42);
    ASSERT_TRUE(settings.lastScanDate());
    EXPECT_LE(settings.lastScanDate()->secsTo(QDateTime::currentDateTimeUtc()), 10);
    // Two state changes: scanning, then results.
    EXPECT_EQ(stateChanges.count(), 2);

    // Selection operations.
    store->toggleSelection(store->items()[0].id);
    // Deselecting /a leaves 32; selecting it again and deselecting /b leaves 10.
    EXPECT_EQ(store->selectedSize(), 32);
    store->toggleSelection(store->items()[0].id);
    store->toggleSelection(store->items()[1].id);
    EXPECT_EQ(store->selectedSize(), 10);
    store->selectAll();
    EXPECT_EQ(store->selectedSize(), 42);
    // The total counts every found item, selected or not.
    store->toggleSelection(store->items()[1].id);
    scanToResults(ModuleID::junk);
    EXPECT_EQ(settings.lastScanTotalSize(), 42);
}

TEST_F(ScanStoreTest, ASecondStartWhileScanningIsIgnored)
{
    auto* module = new FakeModule(ModuleID::junk, {fileItem(ModuleID::junk, QStringLiteral("/a"), 1)});
    // The gate keeps the stream open after its one item, so the store is still scanning when the
    // extra starts arrive.
    module->gate = std::make_shared<Gate>();
    auto* other = new FakeModule(ModuleID::dmg, {});
    build(nullptr, module, other);

    store->startScan(ModuleID::junk);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->items().size() == 1; }));
    // A repeated start and a start for another module are both dropped: junk is scanned once, dmg
    // never, and the scan mode stays on junk.
    store->startScan(ModuleID::junk);
    store->startScan(ModuleID::dmg);
    EXPECT_EQ(module->scans, 1);
    EXPECT_EQ(other->scans, 0);
    EXPECT_EQ(store->items().size(), 1);
    EXPECT_EQ(store->lastScanMode(), ScanMode::forModule(ModuleID::junk));

    module->gate->open();
    ASSERT_TRUE(waitForState(ScanState::Kind::results));
    EXPECT_EQ(store->items().size(), 1);
}

TEST_F(ScanStoreTest, AModuleThatIsNotThereEndsAtOnceWithNothing)
{
    build(nullptr, new FakeModule(ModuleID::junk, {fileItem(ModuleID::junk, QStringLiteral("/a"), 1)}));
    // appUninstaller is not among the built modules, so the empty results arrive at once with no
    // current module, while the scan mode is still recorded.
    store->startScan(ModuleID::appUninstaller);
    EXPECT_EQ(store->state(), ScanState::results());
    EXPECT_TRUE(store->items().isEmpty());
    EXPECT_FALSE(store->currentModuleID());
    EXPECT_EQ(store->lastScanMode(), ScanMode::forModule(ModuleID::appUninstaller));
}

TEST_F(ScanStoreTest, AFailingModuleKeepsWhatArrivedAndRecordsItsError)
{
    auto* module = new FakeModule(ModuleID::mail, {fileItem(ModuleID::mail, QStringLiteral("/a"), 1),
                                                   fileItem(ModuleID::mail, QStringLiteral("/b"), 2)});
    module->failAtEnd = true;
    build(nullptr, module);

    // Items /a (1) and /b (2) arrive before the failure, so the total is 3 and the error is keyed
    // by the module's integer id.
    scanToResults(ModuleID::mail);
    EXPECT_EQ(store->items().size(), 2);
    ASSERT_EQ(store->moduleErrors().size(), 1u);
    EXPECT_EQ(store->moduleErrorDescription(int(ModuleID::mail)), QStringLiteral("The scan failed."));
    EXPECT_EQ(settings.lastScanTotalSize(), 3);

    // The next scan starts with no errors.
    module->failAtEnd = false;
    scanToResults(ModuleID::mail);
    EXPECT_TRUE(store->moduleErrors().empty());
}

TEST_F(ScanStoreTest, CancellingKeepsItemsAndLeavesTheSettingsAlone)
{
    auto* module = new FakeModule(ModuleID::junk, {fileItem(ModuleID::junk, QStringLiteral("/a"), 1),
                                                   fileItem(ModuleID::junk, QStringLiteral("/b"), 2)});
    // The gate holds the stream after both items, so the cancel lands mid-scan.
    module->gate = std::make_shared<Gate>();
    build(nullptr, module);
    settings.setLastScanTotalSize(99);

    store->startScan(ModuleID::junk);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->items().size() == 2; }));
    // Stopping also makes the gate's wait return false, so the stream ends in a cancellation that
    // arrives after the store is already idle.
    store->cancelScan();
    EXPECT_EQ(store->state(), ScanState::idle());

    QTest::qWait(50);  // a late end of the cancelled stream must change nothing
    EXPECT_EQ(store->state(), ScanState::idle());
    EXPECT_EQ(store->items().size(), 2);
    EXPECT_EQ(store->selectedIDs().size(), 2);
    // With no scan date and the total still 99, the cancelled scan wrote nothing to the settings.
    EXPECT_FALSE(settings.lastScanDate());
    EXPECT_EQ(settings.lastScanTotalSize(), 99);
}

TEST_F(ScanStoreTest, AJunkItemThatCannotBeRemovedIsPassedOver)
{
    const QString a = tree.writeFile(QStringLiteral("junk/a"), 5);
    const QString c = tree.writeFile(QStringLiteral("junk/c/inner"), 7);
    // "gone" was removed by someone else meanwhile: neither freed nor failed. "plain/x"
    // cannot be reached (its parent is a file): failed.
    tree.writeFile(QStringLiteral("junk/plain"), 1);
    build(nullptr, new FakeModule(ModuleID::junk, {fileItem(ModuleID::junk, a, 5),
                                                   fileItem(ModuleID::junk, tree.path(QStringLiteral("junk/gone")), 6),
                                                   fileItem(ModuleID::junk, tree.path(QStringLiteral("junk/plain/x")), 8),
                                                   fileItem(ModuleID::junk, tree.path(QStringLiteral("junk/c")), 7)}));
    scanToResults(ModuleID::junk);
    // a (5) plus the folder c (7) frees 12; "gone" adds nothing; plain/x is the one failure. Junk
    // is removed without the Trash, so no record is kept.
    cleanToComplete();

    EXPECT_EQ(store->state(), ScanState::complete(12));
    EXPECT_EQ(store->lastCleanupFailures(), 1);
    EXPECT_TRUE(store->deletedItems().isEmpty());  // removed for good: nothing to undo
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(c));
    EXPECT_TRUE(QDir(home + QStringLiteral("/.Trash")).isEmpty());
    EXPECT_EQ(settings.lastFreedSize(), 12);
    EXPECT_EQ(store->items().size(), 4);  // the list stays until the next scan
}

TEST_F(ScanStoreTest, TrashedItemsAreRecordedAndRestoreAllPutsThemBack)
{
    const QString one = tree.writeFile(QStringLiteral("home/Desktop/Shot 1.png"), QByteArrayLiteral("one"));
    const QString two = tree.writeFile(QStringLiteral("home/Desktop/Shot 2.png"), QByteArrayLiteral("two"));
    // An older "Shot 1.png" already sits in the Trash, so the trashed screenshot must be named
    // "Shot 1 2.png" and the old file stays untouched.
    tree.writeFile(QStringLiteral("home/.Trash/Shot 1.png"), QByteArrayLiteral("older"));
    build(nullptr, new FakeModule(ModuleID::screenshots, {fileItem(ModuleID::screenshots, one, 3),
                                                          fileItem(ModuleID::screenshots, two, 3)}));
    scanToResults(ModuleID::screenshots);
    cleanToComplete();

    EXPECT_EQ(store->state(), ScanState::complete(6));
    ASSERT_EQ(store->deletedItems().size(), 2);
    // Records follow the items' ids and order.
    const DeletedItemRecord& first = store->deletedItems()[0];
    EXPECT_EQ(first.id, store->items()[0].id);
    EXPECT_EQ(first.displayName, QStringLiteral("Shot 1.png"));
    EXPECT_EQ(first.originalURL, QUrl::fromLocalFile(one));
    EXPECT_EQ(first.trashURL, QUrl::fromLocalFile(trashPath(QStringLiteral("Shot 1 2.png"))));
    EXPECT_EQ(first.size, 3);
    EXPECT_EQ(first.moduleID, ModuleID::screenshots);
    EXPECT_FALSE(QFileInfo::exists(one));

    QSignalSpy finished(store.get(), &ScanStore::restoreFinished);
    // restoreAll empties the record list at once; each restore ends later with restoreFinished,
    // whose second argument is the success flag.
    store->restoreAll();
    EXPECT_TRUE(store->deletedItems().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }));
    EXPECT_TRUE(finished[0][1].toBool());
    EXPECT_EQ(readAll(one), "one");
    EXPECT_EQ(readAll(two), "two");
    EXPECT_EQ(readAll(trashPath(QStringLiteral("Shot 1.png"))), "older");
}

TEST_F(ScanStoreTest, RestoreRecreatesAMissingParentAndNeverOverwrites)
{
    const QString lost = tree.writeFile(QStringLiteral("home/Downloads/old/disk.dmg"), QByteArrayLiteral("disk"));
    const QString taken = tree.writeFile(QStringLiteral("home/Downloads/other.dmg"), QByteArrayLiteral("other"));
    build(nullptr, new FakeModule(ModuleID::dmg, {fileItem(ModuleID::dmg, lost, 4), fileItem(ModuleID::dmg, taken, 5)}));
    scanToResults(ModuleID::dmg);
    cleanToComplete();
    ASSERT_EQ(store->deletedItems().size(), 2);

    // Deleting the parent folder and writing other.dmg again sets up two cases: one restore must
    // recreate Downloads/old, the other finds its destination taken.
    QDir(tree.path(QStringLiteral("home/Downloads/old"))).removeRecursively();
    tree.writeFile(QStringLiteral("home/Downloads/other.dmg"), QByteArrayLiteral("a new file"));

    QSignalSpy finished(store.get(), &ScanStore::restoreFinished);
    // The first call drops its record at once, so this second call's deletedItems()[0] is already
    // the other.dmg record. Results therefore come true, then false.
    store->restore(store->deletedItems()[0].id);
    store->restore(store->deletedItems()[0].id);
    store->restore(QUuid::createUuid());  // unknown: nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }));

    EXPECT_TRUE(finished[0][1].toBool());
    EXPECT_EQ(readAll(lost), "disk");
    EXPECT_FALSE(finished[1][1].toBool());
    // The taken destination keeps its new content and the trashed copy stays in the Trash, yet the
    // failed restore's record is still dropped.
    EXPECT_EQ(readAll(taken), "a new file");
    EXPECT_EQ(readAll(trashPath(QStringLiteral("other.dmg"))), "other");  // still in the Trash
    EXPECT_TRUE(store->deletedItems().isEmpty());
}

TEST_F(ScanStoreTest, LastFreedSizeIsTheLastCleanupsTotal)
{
    auto* module = new FakeModule(ModuleID::junk, {});
    build(nullptr, module);
    // Two cleanups free 5 and then 3 bytes, and the setting keeps the last total, 3, not the sum
    // 8. Assigning over the fake swaps in a new one-item list while the store's owned pointer
    // stays valid.
    for (qint64 size : {5, 3}) {
        const QString file = tree.writeFile(QStringLiteral("f%1").arg(size), size);
        *module = FakeModule(ModuleID::junk, {fileItem(ModuleID::junk, file, size)});
        scanToResults(ModuleID::junk);
        cleanToComplete();
    }
    EXPECT_EQ(settings.lastFreedSize(), 3);
    // finishWrites flushes the settings, so a new database opened on the same file reads back 3 as
    // a qint64.
    settings.finishWrites();
    EXPECT_EQ(DefaultsDatabase(defaults.filePath()).object(QStringLiteral("lastFreedSize")), QVariant(qint64(3)));
}

TEST_F(ScanStoreTest, AnEmptySelectionEndsWithNothingFreedAndCleanupOutsideResultsIsIgnored)
{
    const QString file = tree.writeFile(QStringLiteral("f"), 4);
    build(nullptr, new FakeModule(ModuleID::junk, {fileItem(ModuleID::junk, file, 4)}));
    // A cleanup from idle is ignored.
    store->cleanup();
    EXPECT_EQ(store->state(), ScanState::idle());

    scanToResults(ModuleID::junk);
    // Deselecting the only item leaves an empty selection. The cleanup still completes, frees 0
    // and leaves the file in place.
    store->toggleSelection(store->items()[0].id);
    cleanToComplete();
    EXPECT_EQ(store->state(), ScanState::complete(0));
    EXPECT_TRUE(QFileInfo::exists(file));
    store->cleanup();  // from complete: ignored
    EXPECT_EQ(store->state(), ScanState::complete(0));
}

TEST_F(ScanStoreTest, DockerItemsArePrunedInOrderAndCountWhatDockerReports)
{
    auto* docker = new FakeDockerModule(ModuleID::devCache, {urlItem(ModuleID::devCache, QStringLiteral("docker://images"), 10),
                                                             urlItem(ModuleID::devCache, QStringLiteral("docker://volumes"), 20),
                                                             urlItem(ModuleID::devCache, QStringLiteral("other://x"), 40)});
    docker->reclaimed = {{QStringLiteral("docker://images"), 7}, {QStringLiteral("docker://volumes"), 11}};
    build(nullptr, new FakeModule(ModuleID::junk, {}), docker);
    scanToResults(ModuleID::devCache);
    cleanToComplete();

    // Pruned in the order the items were found.
    EXPECT_EQ(docker->pruned(), (QStringList{QStringLiteral("docker://images"), QStringLiteral("docker://volumes")}));
    EXPECT_EQ(store->state(), ScanState::complete(18));
}

TEST_F(ScanStoreTest, ResetWhileCleaningLetsTheRemovalFinishAndShowItsEnd)
{
    auto* docker = new FakeDockerModule(ModuleID::devCache, {urlItem(ModuleID::devCache, QStringLiteral("docker://images"), 10)});
    docker->reclaimed = {{QStringLiteral("docker://images"), 10}};
    docker->pruneGate = std::make_shared<Gate>();
    build(nullptr, docker);
    scanToResults(ModuleID::devCache);
    store->cleanup();
    // Waits until the prune is blocked at the gate, so reset lands mid-cleanup.
    ASSERT_TRUE(QTest::qWaitFor([&] { return docker->pruneGate->someoneWaiting(); }));

    // reset clears the visible scan at once, but the removal goes on; once it ends, both the state
    // and lastFreedSize show its 10 bytes.
    store->reset();
    EXPECT_EQ(store->state(), ScanState::idle());
    EXPECT_TRUE(store->items().isEmpty());
    EXPECT_TRUE(store->selectedIDs().isEmpty());
    EXPECT_FALSE(store->currentModuleID());

    docker->pruneGate->open();
    ASSERT_TRUE(waitForState(ScanState::Kind::complete));
    EXPECT_EQ(store->state(), ScanState::complete(10));
    EXPECT_EQ(settings.lastFreedSize(), 10);
}

TEST_F(ScanStoreTest, ACutOffCleanupDoesNotTakeOverALaterScan)
{
    auto* docker = new FakeDockerModule(ModuleID::devCache, {urlItem(ModuleID::devCache, QStringLiteral("docker://images"), 10)});
    docker->reclaimed = {{QStringLiteral("docker://images"), 10}};
    docker->pruneGate = std::make_shared<Gate>();
    const QString file = tree.writeFile(QStringLiteral("junk"), 4);
    build(nullptr, new FakeModule(ModuleID::junk, {fileItem(ModuleID::junk, file, 4)}), docker);
    scanToResults(ModuleID::devCache);
    store->cleanup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return docker->pruneGate->someoneWaiting(); }));

    store->reset();
    scanToResults(ModuleID::junk);
    // A second cleanup waits for the first instead of running beside it.
    store->cleanup();
    // The store goes to cleaning at once, yet 50 ms later the junk file still exists, so this
    // removal is waiting behind the blocked prune.
    EXPECT_EQ(store->state(), ScanState::cleaning());
    QTest::qWait(50);
    EXPECT_TRUE(QFileInfo::exists(file));

    docker->pruneGate->open();
    ASSERT_TRUE(waitForState(ScanState::Kind::complete));
    // Only the later cleanup's 4 bytes show, in the state and in lastFreedSize, even though the
    // earlier prune freed 10.
    EXPECT_EQ(store->state(), ScanState::complete(4));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(settings.lastFreedSize(), 4);
}

TEST_F(ScanStoreTest, ACutOffCleanupEndingAfterANewScanLeavesTheStateAlone)
{
    auto* docker = new FakeDockerModule(ModuleID::devCache, {urlItem(ModuleID::devCache, QStringLiteral("docker://images"), 10)});
    docker->reclaimed = {{QStringLiteral("docker://images"), 10}};
    docker->pruneGate = std::make_shared<Gate>();
    // The junk path need not exist, because this test only scans it.
    build(nullptr, new FakeModule(ModuleID::junk, {fileItem(ModuleID::junk, QStringLiteral("/nothing"), 4)}), docker);
    scanToResults(ModuleID::devCache);
    store->cleanup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return docker->pruneGate->someoneWaiting(); }));

    store->reset();
    scanToResults(ModuleID::junk);
    docker->pruneGate->open();
    // The prune's 10 bytes still reach lastFreedSize, but the state stays on the newer scan's
    // results with its one item; the short wait gives any late state change time to show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.lastFreedSize() == 10; }));
    QTest::qWait(20);
    EXPECT_EQ(store->state(), ScanState::results());
    EXPECT_EQ(store->items().size(), 1);
}

TEST_F(ScanStoreTest, ANestedSelectionIsRemovedOnceWithItsOuterItem)
{
    tree.writeFile(QStringLiteral("home/Library/Caches/Yarn/v6/pkg"), 6);
    tree.writeFile(QStringLiteral("home/Library/Caches/Yarn/meta"), 4);
    const QString outer = tree.path(QStringLiteral("home/Library/Caches/Yarn"));
    const QString inner = tree.path(QStringLiteral("home/Library/Caches/Yarn/v6"));
    const QString sibling = tree.writeFile(QStringLiteral("home/Library/Caches/YarnX"), 1);  // not inside: "Yarn" is no prefix by components
    // inner (6) lies inside outer (10), so only outer and sibling are removed and recorded: 10 + 1
    // = 11. outer comes first even though inner was found first.
    build(nullptr, new FakeModule(ModuleID::devCache, {fileItem(ModuleID::devCache, inner, 6),
                                                       fileItem(ModuleID::devCache, outer, 10),
                                                       fileItem(ModuleID::devCache, sibling, 1)}));
    scanToResults(ModuleID::devCache);
    cleanToComplete();

    EXPECT_EQ(store->state(), ScanState::complete(11));
    ASSERT_EQ(store->deletedItems().size(), 2);
    EXPECT_EQ(store->deletedItems()[0].originalURL, QUrl::fromLocalFile(outer));

    QSignalSpy finished(store.get(), &ScanStore::restoreFinished);
    store->restoreAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }));
    // Restoring outer also brings back inner's file inside it.
    EXPECT_EQ(QFileInfo(inner + QStringLiteral("/pkg")).size(), 6);
    EXPECT_EQ(QFileInfo(outer + QStringLiteral("/meta")).size(), 4);
    EXPECT_TRUE(QFileInfo::exists(sibling));
}

TEST_F(ScanStoreTest, PhotoDeletionCountsOnlyWhatTheLibraryDeleted)
{
    const QList<CleanupItem> items = {urlItem(ModuleID::photoLibrary, QStringLiteral("photos://ASSET-1/L0/001"), 100),
                                      urlItem(ModuleID::photoLibrary, QStringLiteral("photos://ASSET-2/L0/001"), 200),
                                      urlItem(ModuleID::photoLibrary, QStringLiteral("photos://gone/L0/001"), 400)};
    // For each authorisation status: the bytes freed, the number of deleteAssets calls and the
    // failures counted.
    const struct {
        const char* what;
        PhotoAuthorizationStatus status;
        qint64 freed;
        int calls;
        int failures;
    } cases[] = {
        {"authorised", PhotoAuthorizationStatus::authorized, 300, 1, 1},
        {"limited", PhotoAuthorizationStatus::limited, 0, 0, 3},
        {"denied", PhotoAuthorizationStatus::denied, 0, 0, 3},
    };
    // Authorised: ASSET-1 (100) + ASSET-2 (200) frees 300 in one call, and "gone", unknown to the
    // library, is the one failure. Limited and denied make no call and fail all three items.
    for (const auto& c : cases) {
        // Each case gets a fresh library and store, because a deletion empties existing.
        auto photos = std::make_shared<FakePhotoLibrary>();
        photos->status = c.status;
        photos->existing = {QStringLiteral("ASSET-1/L0/001"), QStringLiteral("ASSET-2/L0/001")};
        build(photos, new FakeModule(ModuleID::photoLibrary, items));
        scanToResults(ModuleID::photoLibrary);
        cleanToComplete();
        EXPECT_EQ(store->state(), ScanState::complete(c.freed)) << c.what;
        EXPECT_EQ(photos->calls, c.calls) << c.what;
        EXPECT_EQ(store->lastCleanupFailures(), c.failures) << c.what;
        // Photos are deleted through the library and never trashed, so there is nothing to
        // restore.
        EXPECT_TRUE(store->deletedItems().isEmpty()) << c.what;
    }
    // No photo library wired: nothing is deleted or counted.
    build(nullptr, new FakeModule(ModuleID::photoLibrary, items));
    scanToResults(ModuleID::photoLibrary);
    cleanToComplete();
    EXPECT_EQ(store->state(), ScanState::complete(0));
}

TEST_F(ScanStoreTest, ExcludedFoldersAreNotOffered)
{
    const QString kept = tree.makeDir(QStringLiteral("home/Projects"));
    tree.symlink(kept, QStringLiteral("home/ProjectsLink"));
    const QString excludedByLink = tree.makeDir(QStringLiteral("home/Real"));
    tree.symlink(excludedByLink, QStringLiteral("home/Alias"));
    // One exclusion is the folder itself and the other a symlink to home/Real.
    settings.setExcludedFolders({kept, tree.path(QStringLiteral("home/Alias"))});
    auto item = [&](const char* relative) { return fileItem(ModuleID::junk, tree.path(QString::fromUtf8(relative)), 1); };
    // Expected: Projects and everything below it is dropped, including the path through
    // ProjectsLink. Real/cache is dropped because Alias leads to Real. ProjectsX is not inside
    // Projects by path components, so it stays, as do Other and the Docker URL.
    build(nullptr, new FakeModule(ModuleID::junk, {item("home/Projects"), item("home/Projects/x/cache"),
                                                   item("home/ProjectsX/cache"), item("home/ProjectsLink/cache"),
                                                   item("home/Real/cache"), item("home/Other/cache"),
                                                   urlItem(ModuleID::junk, QStringLiteral("docker://images"), 1)}));
    scanToResults(ModuleID::junk);

    QStringList offered;
    // Local paths are shown relative to the tree root, other URLs as their text.
    for (const CleanupItem& found : store->items())
        offered << (found.path.isLocalFile() ? found.path.toLocalFile().mid(tree.root().size() + 1) : found.path.toString());
    EXPECT_EQ(offered, (QStringList{QStringLiteral("home/ProjectsX/cache"), QStringLiteral("home/Other/cache"),
                                    QStringLiteral("docker://images")}));
    // Only the three offered items, one byte each, count toward the total.
    EXPECT_EQ(settings.lastScanTotalSize(), 3);
}

TEST(CleanupPlan, GroupsInTheFixedOrderKeepingItemOrder)
{
    auto file = [](ModuleID module, const char* path) { return fileItem(module, QString::fromUtf8(path), 1); };
    const QList<CleanupItem> selected = {
        file(ModuleID::duplicates, "/d1"),
        file(ModuleID::junk, "/j1"),
        file(ModuleID::trash, "/t1"),
        urlItem(ModuleID::devCache, QStringLiteral("docker://volumes"), 1),
        urlItem(ModuleID::photoLibrary, QStringLiteral("photos://p1"), 1),
        file(ModuleID::dmg, "/g1"),
        file(ModuleID::screenshots, "/s1"),
        file(ModuleID::browserCache, "/b1"),
        file(ModuleID::devCache, "/c1"),
        file(ModuleID::mail, "/m2"),
        file(ModuleID::mail, "/m1"),
        urlItem(ModuleID::devCache, QStringLiteral("docker://images"), 1),
        urlItem(ModuleID::devCache, QStringLiteral("ftp://x"), 1),
        file(ModuleID::appUninstaller, "/u1"),
    };
    QStringList order;
    for (const CleanupStep& step : planCleanup(selected)) {
        QStringList names;
        // Each step prints as its route number followed by its items.
        for (const CleanupItem& item : step.items)
            names << (item.path.isLocalFile() ? item.path.toLocalFile() : item.path.toString());
        order << QStringLiteral("%1:%2").arg(int(step.route)).arg(names.join(QLatin1Char(',')));
    }
    EXPECT_EQ(order, (QStringList{
                         QStringLiteral("0:/m2,/m1"),
                         QStringLiteral("0:/c1"),
                         QStringLiteral("0:/b1"),
                         QStringLiteral("0:/s1"),
                         QStringLiteral("0:/g1"),
                         QStringLiteral("1:photos://p1"),
                         QStringLiteral("2:docker://volumes,docker://images"),
                         QStringLiteral("3:/t1"),
                         QStringLiteral("3:/j1"),
                         QStringLiteral("3:/d1"),
                     }));
}
