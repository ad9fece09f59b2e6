/*
 * Tests SecurityStore's state machine, driven by a scripted scanner, an in-memory ignore list and
 * a folder standing in for the Trash. ScriptedScanner copies its script and settings when scan is
 * called, so a test can change them for the next scan while the current one runs. It can also hold
 * the producer at one finding until release or cancellation. The tests call startScan, cancelScan
 * and the remediate calls, then wait with QTest::qWaitFor on the store's state, findings, ignore
 * list and the files moved into the trash folder.
 */
#include "SecurityStore.h"
#include "FileError.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <condition_variable>
#include <mutex>

#include <cstdio>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// Builds a finding with no identifier. The affected path is set only for a non-empty path, and a
// remediation hint only when the finding cannot be remediated.
ThreatFinding finding(ThreatSeverity severity, ThreatCategory category, const QString& title,
                      const QString& path = {}, bool canRemediate = false)
{
    ThreatFinding f;
    f.severity = severity;
    f.category = category;
    f.title = title;
    if (!path.isEmpty())
        f.affectedPath = QUrl::fromLocalFile(path);
    f.canRemediate = canRemediate;
    if (!canRemediate)
        f.remediationHint = QStringLiteral("by hand");
    return f;
}

// Yields its findings with fresh identifiers; may hold after `holdAfter` findings until
// released, and may end with an error.
class ScriptedScanner final : public SecurityModule {
public:
    std::vector<ThreatFinding> script;
    int holdAfter = -1;
    bool fail = false;
    std::shared_ptr<std::pair<std::mutex, std::condition_variable>> sync = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    std::shared_ptr<bool> released = std::make_shared<bool>(false);
    int scans = 0;

    SecurityModuleID id() const override { return SecurityModuleID::malwareScan; }
    ItemStream<ThreatFinding> scan() override
    {
        ++scans;
        // The lambda copies the script, hold point and failure flag but shares sync and released
        // through shared pointers. So release() reaches a producer already running, while later
        // edits to the script do not.
        return ItemStream<ThreatFinding>::run([script = script, holdAfter = holdAfter, fail = fail, sync = sync,
                                               released = released](StreamSink<ThreatFinding>& sink) {
            for (int i = 0; i < int(script.size()); ++i) {
                // Holds before yielding the finding at index holdAfter; with -1 it never holds.
                // The wait polls every 10 ms, so a cancellation ends it even without a notify.
                if (i == holdAfter) {
                    std::unique_lock lock(sync->first);
                    while (!*released && !sink.isCancelled())
                        sync->second.wait_for(lock, std::chrono::milliseconds(10));
                }
                sink.checkCancelled();
                ThreatFinding f = script[i];
                // A new identifier on every yield, so findings from two scans of the same script
                // never share one.
                f.id = QUuid::createUuid();
                sink.yield(std::move(f));
            }
            // The error comes after every finding was yielded, so the stream ends in failure with
            // its findings already delivered.
            if (fail)
                throw std::runtime_error("scan broke");
        });
    }
    void release()
    {
        // The flag is set under the mutex that the waiting producer holds between its checks, so
        // the producer sees it on its next check.
        std::lock_guard lock(sync->first);
        *released = true;
        sync->second.notify_all();
    }
};

// Keeps ignored signatures in memory; the tests read and edit the set directly.
class MemoryIgnoreList final : public ThreatIgnoreList {
public:
    QSet<QString> ignored;
    QSet<QString> ignoredThreatSignatures() const override { return ignored; }
    void ignoreThreatSignature(const QString& signature) override { ignored.insert(signature); }
};

// Renames into a folder, refusing like the real Trash when that is impossible.
class FolderTrash final : public ThreatTrash {
public:
    explicit FolderTrash(QString folder) : m_folder(std::move(folder)) {}
    // std::rename fails when the source is gone, which is how a test makes the move fail; errno
    // becomes a FileError for write access on the source path.
    void moveToTrash(const QString& path) const override
    {
        const QString target = m_folder + QLatin1Char('/') + QFileInfo(path).fileName();
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
            throw FileError::fromErrno(errno, FileError::Access::Write, path);
    }

private:
    QString m_folder;
};

struct StoreFixture {
    TempTree tree;
    std::shared_ptr<ScriptedScanner> scanner = std::make_shared<ScriptedScanner>();
    MemoryIgnoreList settings;
    // Declared after tree, scanner and settings because the store is built from them; the trash
    // folder is created inside the tree as the store is constructed.
    SecurityStore store{scanner, settings, std::make_shared<FolderTrash>(tree.makeDir(QStringLiteral("Trash")))};

    bool waitForState(SecurityStore::StateKind kind, int ms = 10000)
    {
        // qWaitFor keeps processing events while it polls, so deliveries queued from the scan
        // thread reach the store.
        return QTest::qWaitFor([&] { return store.stateKind() == kind; }, ms);
    }
    QStringList titles() const
    {
        QStringList list;
        for (const ThreatFinding& f : store.findings())
            list << f.title;
        return list;
    }
};

}  // namespace

TEST(SecurityStore, ScanPublishesFindingsAndLabels)
{
    StoreFixture fx;
    // Six findings in five categories; the repeated configuration-profile finding adds no new
    // label.
    fx.scanner->script = {finding(ThreatSeverity::critical, ThreatCategory::launchAgent, QStringLiteral("a")),
                          finding(ThreatSeverity::warning, ThreatCategory::appSignature, QStringLiteral("b")),
                          finding(ThreatSeverity::warning, ThreatCategory::browserExtension, QStringLiteral("c")),
                          finding(ThreatSeverity::info, ThreatCategory::behavioralAnomaly, QStringLiteral("d")),
                          finding(ThreatSeverity::info, ThreatCategory::configProfile, QStringLiteral("e")),
                          finding(ThreatSeverity::info, ThreatCategory::configProfile, QStringLiteral("f"))};
    QStringList labels;
    // Only labels seen while scanning are kept, so the label shown with the results is left out.
    QObject::connect(&fx.store, &SecurityStore::stateChanged, &fx.store, [&] {
        if (fx.store.stateKind() == SecurityStore::StateKind::scanning)
            labels << fx.store.progress();
    });
    fx.store.startScan();
    ASSERT_TRUE(fx.waitForState(SecurityStore::StateKind::results));
    EXPECT_EQ(fx.titles(), (QStringList{"a", "b", "c", "d", "e", "f"}));
    // One label per category after the opening one, in the order each category's first finding
    // arrived.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Starting\u2026"), QStringLiteral("Checking LaunchAgents\u2026"),
                                   QStringLiteral("Verifying app signatures\u2026"),
                                   QStringLiteral("Checking browser extensions\u2026"),
                                   QStringLiteral("Checking system configuration\u2026"),
                                   QStringLiteral("Checking configuration profiles\u2026")}));
    // Only severity counts: one critical, two warnings, and the three info findings count toward
    // neither.
    EXPECT_EQ(fx.store.criticalCount(), 1);
    EXPECT_EQ(fx.store.warningCount(), 2);
    EXPECT_EQ(fx.store.findingList().size(), 6);
}

TEST(SecurityStore, IgnoredFindingsAreFilteredBySnapshot)
{
    StoreFixture fx;
    // A finding with a path is ignored by its path, and one without by its raw category and title
    // joined with a colon; both forms are listed here.
    fx.settings.ignored = {QStringLiteral("/x/agent.plist"), QStringLiteral("behavioralAnomaly:Non-standard DNS resolver")};
    fx.scanner->script = {
        finding(ThreatSeverity::critical, ThreatCategory::launchAgent, QStringLiteral("a"), QStringLiteral("/x/agent.plist")),
        finding(ThreatSeverity::warning, ThreatCategory::behavioralAnomaly, QStringLiteral("Non-standard DNS resolver")),
    };
    // Holding before the second finding gives the test a point inside the running scan where it
    // can change the ignore list.
    fx.scanner->holdAfter = 1;
    QStringList labels;
    QObject::connect(&fx.store, &SecurityStore::stateChanged, &fx.store, [&] { labels << fx.store.progress(); });
    fx.store.startScan();
    // Ignoring during the scan does not change what this scan filters.
    fx.settings.ignored.clear();
    fx.scanner->release();
    ASSERT_TRUE(fx.waitForState(SecurityStore::StateKind::results));
    EXPECT_TRUE(fx.store.findings().empty());
    // Only the opening label and an empty one at the end: findings that were filtered out bring no
    // category label.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Starting\u2026"), QString()}));
}

TEST(SecurityStore, CancelKeepsFindingsAndRestartDropsTheOldScan)
{
    StoreFixture fx;
    fx.scanner->script = {finding(ThreatSeverity::warning, ThreatCategory::launchAgent, QStringLiteral("old1")),
                          finding(ThreatSeverity::warning, ThreatCategory::launchAgent, QStringLiteral("old2"))};
    fx.scanner->holdAfter = 1;
    fx.store.startScan();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.store.findings().size() == 1; }, 10000));
    // Cancelling returns to idle at once and keeps the finding already received.
    fx.store.cancelScan();
    EXPECT_EQ(fx.store.stateKind(), SecurityStore::StateKind::idle);
    fx.scanner->release();
    // After release, the held producer can send its second finding; waiting gives it time to
    // arrive, and old2 must still be missing.
    QTest::qWait(100);
    EXPECT_EQ(fx.titles(), QStringList{QStringLiteral("old1")});
    EXPECT_EQ(fx.store.stateKind(), SecurityStore::StateKind::idle);

    // A new scan while the previous one is still producing.
    *fx.scanner->released = false;
    fx.store.startScan();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.store.findings().size() == 1; }, 10000));
    // These changes apply to the third scan only, because the running one copied its script when
    // it started.
    fx.scanner->script = {finding(ThreatSeverity::info, ThreatCategory::configProfile, QStringLiteral("new"))};
    fx.scanner->holdAfter = -1;
    // Starts while the second scan is held. Releasing afterwards lets that old scan continue, and
    // its late old2 must not appear among the results.
    fx.store.startScan();
    fx.scanner->release();
    ASSERT_TRUE(fx.waitForState(SecurityStore::StateKind::results));
    // Extra time for any late finding of the replaced scan to arrive before the titles are
    // checked.
    QTest::qWait(100);
    EXPECT_EQ(fx.titles(), QStringList{QStringLiteral("new")});
}

TEST(SecurityStore, FailedScanEndsInResults)
{
    StoreFixture fx;
    fx.scanner->script = {finding(ThreatSeverity::warning, ThreatCategory::launchAgent, QStringLiteral("a"))};
    fx.scanner->fail = true;
    fx.store.startScan();
    ASSERT_TRUE(fx.waitForState(SecurityStore::StateKind::results));
    // The failure still ends in results and keeps what arrived before it.
    EXPECT_EQ(fx.titles(), QStringList{QStringLiteral("a")});
}

TEST(SecurityStore, RemediateMovesUserAgentsAndIgnoresTheRest)
{
    StoreFixture fx;
    const QString agent = fx.tree.writeFile(QStringLiteral("LaunchAgents/com.bad.plist"), QByteArray("x"));
    // The two DNS findings are identical and share one signature. This shows the difference
    // between removal by identifier and filtering by signature.
    fx.scanner->script = {
        finding(ThreatSeverity::critical, ThreatCategory::launchAgent, QStringLiteral("agent"), agent, true),
        finding(ThreatSeverity::warning, ThreatCategory::behavioralAnomaly, QStringLiteral("Non-standard DNS resolver")),
        finding(ThreatSeverity::warning, ThreatCategory::behavioralAnomaly, QStringLiteral("Non-standard DNS resolver")),
        finding(ThreatSeverity::info, ThreatCategory::configProfile, QStringLiteral("keep")),
    };
    fx.store.startScan();
    ASSERT_TRUE(fx.waitForState(SecurityStore::StateKind::results));
    const auto ids = [&] {
        std::vector<QUuid> v;
        for (const auto& f : fx.store.findings())
            v.push_back(f.id);
        return v;
    }();

    QList<SecurityStore::StateKind> states;
    QObject::connect(&fx.store, &SecurityStore::stateChanged, &fx.store, [&] { states << fx.store.stateKind(); });
    bool done = false;
    fx.store.remediate(ids[0], [&] { done = true; });
    // The state turns to remediating before remediate returns; the move finishes later, signalled
    // by the callback.
    EXPECT_EQ(fx.store.stateKind(), SecurityStore::StateKind::remediating);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    // Exactly two state changes: into remediating and back to results.
    EXPECT_EQ(states, (QList{SecurityStore::StateKind::remediating, SecurityStore::StateKind::results}));
    EXPECT_FALSE(QFile::exists(agent));
    EXPECT_TRUE(QFile::exists(fx.tree.path(QStringLiteral("Trash/com.bad.plist"))));
    // A file moved to the trash is not added to the ignore list.
    EXPECT_TRUE(fx.settings.ignored.isEmpty());

    // For a finding that cannot be remediated, remediate ignores its signature and removes the
    // finding before returning.
    fx.store.remediate(ids[1]);
    EXPECT_EQ(fx.settings.ignored, QSet<QString>{QStringLiteral("behavioralAnomaly:Non-standard DNS resolver")});
    // Only the chosen DNS finding is removed, by identifier; its twin stays until the next scan
    // filters it.
    EXPECT_EQ(fx.titles(), (QStringList{QStringLiteral("Non-standard DNS resolver"), QStringLiteral("keep")}));
    fx.store.remediate(QUuid::createUuid());  // gone: nothing happens
    EXPECT_EQ(fx.store.findings().size(), 2u);

    // The next scan leaves out every DNS finding.
    fx.store.startScan();
    ASSERT_TRUE(fx.waitForState(SecurityStore::StateKind::results));
    // The agent reappears because the scripted scanner never looks at the disk. Both DNS findings
    // are dropped by the stored signature.
    EXPECT_EQ(fx.titles(), (QStringList{QStringLiteral("agent"), QStringLiteral("keep")}));
}

TEST(SecurityStore, FailedMoveToTrashLeavesTheFinding)
{
    StoreFixture fx;
    // The path is never created, so moving it to the trash fails.
    const QString gone = fx.tree.path(QStringLiteral("LaunchAgents/vanished.plist"));
    fx.scanner->script = {finding(ThreatSeverity::critical, ThreatCategory::launchAgent, QStringLiteral("agent"), gone, true)};
    fx.store.startScan();
    ASSERT_TRUE(fx.waitForState(SecurityStore::StateKind::results));
    QSignalSpy failures(&fx.store, &SecurityStore::remediationFailed);
    bool done = false;
    // The completion callback runs even when the move fails.
    fx.store.remediate(fx.store.findings().front().id, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_EQ(fx.store.stateKind(), SecurityStore::StateKind::results);
    EXPECT_EQ(fx.titles(), QStringList{QStringLiteral("agent")});
    ASSERT_EQ(failures.size(), 1);
    // The signal's first argument is the path that could not be moved; the finding stays and
    // nothing is ignored.
    EXPECT_EQ(failures[0][0].toString(), gone);
    EXPECT_TRUE(fx.settings.ignored.isEmpty());
}

TEST(SecurityStore, RemediateSelectedResolvesEachAndClearsSelection)
{
    StoreFixture fx;
    const QString a = fx.tree.writeFile(QStringLiteral("LaunchAgents/a.plist"), QByteArray("x"));
    const QString b = fx.tree.writeFile(QStringLiteral("LaunchAgents/b.plist"), QByteArray("x"));
    fx.scanner->script = {
        finding(ThreatSeverity::critical, ThreatCategory::launchAgent, QStringLiteral("a"), a, true),
        finding(ThreatSeverity::warning, ThreatCategory::appSignature, QStringLiteral("app"), QStringLiteral("/Applications/X.app")),
        finding(ThreatSeverity::critical, ThreatCategory::launchAgent, QStringLiteral("b"), b, true),
        finding(ThreatSeverity::info, ThreatCategory::configProfile, QStringLiteral("left")),
    };
    fx.store.startScan();
    ASSERT_TRUE(fx.waitForState(SecurityStore::StateKind::results));
    QSet<QUuid> selected;
    // Selects a, app and b, the first three findings in the order the store published them.
    for (int i = 0; i < 3; ++i)
        selected.insert(fx.store.findings()[i].id);
    fx.store.setSelectedFindingIDs(selected);
    bool done = false;
    fx.store.remediateSelected([&] { done = true; });
    // The selection is cleared before remediateSelected returns, not when the work finishes.
    EXPECT_TRUE(fx.store.selectedFindingIDs().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_EQ(fx.titles(), QStringList{QStringLiteral("left")});
    // The app finding cannot be remediated, so its path becomes an ignored signature, while the
    // two agents move to the trash.
    EXPECT_EQ(fx.settings.ignored, QSet<QString>{QStringLiteral("/Applications/X.app")});
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_EQ(fx.store.stateKind(), SecurityStore::StateKind::results);
}
