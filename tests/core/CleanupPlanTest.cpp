/*
 * Drives performRemovals over a planned cleanup with renameat2 and unlinkat replaced by versions
 * that fail for chosen names, then checks the freed byte count, the Trash records and how failures
 * are grouped. perform installs the hooks through ScopedCalls for one run and folds every
 * RemovalEvent into an Outcome, so each test reads only totals. One test checks that items failing
 * on the same route for the same cause collapse into one group with a count and an example path.
 * The other checks that the freed figure is the bytes actually removed, capped at the scanned
 * size.
 */
#include "CleanupFailures.h"
#include "CleanupPlan.h"
#include "FileError.h"
#include "SystemCalls.h"
#include "TempTree.h"
#include "Trash.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// The disk fills up for every move into the Trash of a name starting "full", and the
// volume turns read only for every file named "frozen" being removed.
int renameFillingTheDisk(int fromDirFd, const char* from, int toDirFd, const char* to, unsigned flags)
{
    // Only the first four bytes are compared, so "full-1.dmg" fails while "kept.dmg" is moved for
    // real.
    if (std::strncmp(from, "full", 4) == 0) {
        errno = ENOSPC;
        return -1;
    }
    return sys::realCalls().renameat2(fromDirFd, from, toDirFd, to, flags);
}

int unlinkOnAFrozenVolume(int dirFd, const char* path, int flags)
{
    // Exact comparison: only an entry named "frozen" fails, so "melted" beside it is really
    // unlinked and its folder ends half removed.
    if (std::strcmp(path, "frozen") == 0) {
        errno = EROFS;
        return -1;
    }
    return sys::realCalls().unlinkat(dirFd, path, flags);
}

struct Outcome {
    qint64 freed = 0;
    int records = 0;
    CleanupFailures failures;
};

Outcome perform(const QList<CleanupItem>& items, const RemovalServices& services)
{
    // Starts from the real calls so every entry except the two replaced keeps working; scoped
    // holds the replacements until the function returns.
    sys::Calls calls = sys::realCalls();
    calls.renameat2 = &renameFillingTheDisk;
    calls.unlinkat = &unlinkOnAFrozenVolume;
    sys::ScopedCalls scoped(calls);
    Outcome outcome;
    performRemovals(planCleanup(items), services, [&](RemovalEvent event) {
        outcome.freed += event.freed;
        outcome.records += event.record ? 1 : 0;
        // An event must carry a failure exactly when it reports failed items, so no failed item
        // goes without a cause and no cause is given without one.
        EXPECT_EQ(event.failed > 0, event.failure.has_value());
        if (event.failure)
            outcome.failures.add(*event.failure, event.failed);
    });
    return outcome;
}

}  // namespace

TEST(PerformRemovals, FailuresSayWhyAndItemsFailingForOneCauseAreToldOnce)
{
    TempTree home;
    // The Trash folders are made inside the temporary home, so nothing moved by the test leaves
    // it.
    const auto trash = std::make_shared<Trash>(TrashPlaces{home.makeDir(".Trash"), home.makeDir("info"), false});
    QList<CleanupItem> items;
    for (const char* name : {"full-1.dmg", "full-2.dmg", "kept.dmg", "full-3.dmg"})
        items << CleanupItem::forFile(ModuleID::dmg, home.writeFile(QStringLiteral("Downloads/%1").arg(name), 100), 100, name);
    home.writeFile("Caches/thaw/frozen", 10);
    home.writeFile("Caches/thaw/melted", 20);
    // The folder is scanned at 30 = 10 + 20 bytes; removing it deletes "melted" but stops on
    // "frozen", so it is one failed item that still frees 20.
    items << CleanupItem::forFile(ModuleID::junk, home.path("Caches/thaw"), 30, "thaw");
    // This path is never written, so the item names something already gone, which the checks below
    // count neither as freed nor as failed.
    items << CleanupItem::forFile(ModuleID::junk, home.path("Caches/gone-already"), 50, "gone-already");

    const Outcome outcome = perform(items, {trash, nullptr, nullptr, nullptr});

    // The one item that went to the Trash, and what the half-removed folder let go.
    EXPECT_EQ(outcome.records, 1);
    // 100 bytes from kept.dmg moved to the Trash, plus 20 from melted; the three full-* files free
    // nothing.
    EXPECT_EQ(outcome.freed, 100 + 20);
    // Three items stopped by a full disk read as one cause; the read-only file as another;
    // the item already gone is no failure.
    EXPECT_EQ(outcome.failures.itemCount(), 4);
    const auto& groups = outcome.failures.groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].route, RemovalRoute::moveToTrash);
    EXPECT_EQ(groups[0].count, 3);
    // The grouped reason is the FileError text for ENOSPC on write access, the same text a single
    // failure would show.
    EXPECT_EQ(groups[0].reason, FileError::fromErrno(ENOSPC, FileError::Access::Write, {}).localizedReason());
    EXPECT_EQ(groups[0].reason, QString::fromUtf8("There isn’t enough space on the disk."));
    // The example is the first failing item in list order, full-1.dmg, not a later one.
    EXPECT_EQ(groups[0].example, home.path("Downloads/full-1.dmg"));
    EXPECT_EQ(groups[1].route, RemovalRoute::removeForever);
    EXPECT_EQ(groups[1].count, 1);
    EXPECT_EQ(groups[1].reason, QStringLiteral("The volume is read only."));
    EXPECT_EQ(groups[1].example, home.path("Caches/thaw"));
    // A failed move leaves the file where it was.
    EXPECT_TRUE(QFileInfo::exists(home.path("Downloads/full-2.dmg")));
}

TEST(PerformRemovals, TheFreedFigureIsWhatWasRemovedAndNeverMoreThanTheScannedSize)
{
    struct Case {
        const char* what;
        qint64 scanned;
        qint64 expected;
    };
    // The folder holds 300 visible bytes and 1,000 hidden ones when it is removed.
    for (const Case& c : {Case{"grown since the scan", 200, 200}, Case{"as scanned", 300, 300},
                          Case{"shrunk since the scan", 900, 300}}) {
        TempTree home;
        home.writeFile("Caches/app/a", 100);
        home.writeFile("Caches/app/b/c", 200);
        home.writeFile("Caches/app/.state/d", 1000);
        // No services are given; the exists check below still requires the whole folder, hidden
        // part included, to be gone.
        const Outcome outcome = perform({CleanupItem::forFile(ModuleID::junk, home.path("Caches/app"), c.scanned, "app")}, {});
        EXPECT_EQ(outcome.freed, c.expected) << c.what;
        EXPECT_EQ(outcome.failures.itemCount(), 0) << c.what;
        EXPECT_FALSE(QFileInfo::exists(home.path("Caches/app"))) << c.what;
    }
}
