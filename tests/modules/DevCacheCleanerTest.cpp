/*
 * Checks DevCacheCleaner and its Docker helpers on temporary homes. Static pieces are tested
 * directly: measureTarget on one table row, minikube log folders, discovery of tool-named cache
 * folders, and parsing of Docker sizes, prune totals and `system df` JSON lines. A generated shell
 * script plays the docker tool; it records each run's arguments in fake/calls, so tests can assert
 * exactly which command ran, or that none did. The last tests run whole scans to fix the order of
 * item sources and the cancelled and empty endings.
 */
#include "DevCacheCleaner.h"
#include "DockerTool.h"
#include "HomeLayouts.h"
#include "StreamCollector.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// A stand-in for the Docker tool: prints `system df` lines and a prune total, and records
// every invocation's arguments, one line per run.
QString makeFakeDocker(const TempTree& tree, const QByteArray& dfOutput, const QByteArray& pruneOutput)
{
    tree.writeFile("fake/df.out", dfOutput);
    tree.writeFile("fake/prune.out", pruneOutput);
    // The script appends its arguments to fake/calls, prints df.out for "system df" and prune.out
    // for any other command. Paths are single-quoted so folders with spaces still work.
    const QByteArray script = "#!/bin/sh\n"
                              "echo \"$@\" >> '" + QFile::encodeName(tree.path("fake/calls")) + "'\n"
                              "case \"$1 $2\" in\n"
                              "  'system df') cat '" + QFile::encodeName(tree.path("fake/df.out")) + "' ;;\n"
                              "  *) cat '" + QFile::encodeName(tree.path("fake/prune.out")) + "' ;;\n"
                              "esac\n";
    const QString path = tree.writeFile("fake/docker", script);
    ::chmod(QFile::encodeName(path).constData(), 0755);
    return path;
}

QString calls(const TempTree& tree)
{
    QFile file(tree.path("fake/calls"));
    // An empty string means the script never ran, which is how the tests assert that no command
    // was issued.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::vector<CleanupItem> scanAll(DevCacheCleaner& cleaner)
{
    // Also checks that the scan ended finished, so every caller gets that check for free.
    auto result = collect(cleaner.scan());
    EXPECT_TRUE(result.end.finished());
    return result.items;
}

}  // namespace

TEST(MeasureTarget, TheFirstExistingFolderDecides)
{
    struct Case {
        const char* what;
        std::function<void(TempTree&)> build;
        const char* expectedPath;  // relative, or nullptr for no item
    };
    // Each case builds the two candidate folders of the Swift PM row in a different state; only
    // the first candidate that exists as a folder is measured.
    const Case cases[] = {
        {"an empty first folder hides a full second one",
         [](TempTree& t) { t.makeDir("Library/Caches/org.swift.swiftpm"); t.writeFile(".swiftpm/cache/f", 100); },
         nullptr},
        {"only the second folder", [](TempTree& t) { t.writeFile(".swiftpm/cache/f", 100); }, ".swiftpm/cache"},
        {"a regular file is passed over",
         [](TempTree& t) { t.writeFile("Library/Caches/org.swift.swiftpm", 5); t.writeFile(".swiftpm/cache/f", 100); },
         ".swiftpm/cache"},
        {"a first folder with only hidden files measures 0",
         [](TempTree& t) { t.writeFile("Library/Caches/org.swift.swiftpm/.x", 5); t.writeFile(".swiftpm/cache/f", 1); },
         nullptr},
        {"neither exists", [](TempTree&) {}, nullptr},
    };
    for (const Case& c : cases) {
        TempTree home;
        c.build(home);
        // Index 7 of the table is the Swift PM row, which the displayName check confirms. Its
        // first candidate is Library/Caches/org.swift.swiftpm and its second is .swiftpm/cache.
        const CacheTarget swiftPM = test::macosPlaces(home.root()).devCacheTargets[7];
        const auto item = DevCacheCleaner::measureTarget(swiftPM);
        // A measured size of 0, or no folder at all, yields no item rather than an empty one.
        if (!c.expectedPath) {
            EXPECT_FALSE(item) << c.what;
            continue;
        }
        ASSERT_TRUE(item) << c.what;
        EXPECT_EQ(item->path.toLocalFile(), home.path(c.expectedPath)) << c.what;
        EXPECT_EQ(item->displayName, "Swift PM cache");
        // Every case that yields an item measures only the 100-byte file, so the size is the same
        // throughout.
        EXPECT_EQ(item->size, 100);
        EXPECT_EQ(item->moduleID, ModuleID::devCache);
    }
}

TEST(MinikubeLogs, OneItemPerMachineWithLogs)
{
    TempTree home;
    home.writeFile(".minikube/machines/dev/logs/a.log", 3'000'000);
    home.makeDir(".minikube/machines/nologs");
    // A machine whose logs folder is empty yields nothing, as does one with no logs folder.
    home.makeDir(".minikube/machines/empty/logs");
    // A plain file among the machines is not a machine.
    home.writeFile(".minikube/machines/stray-file", 10);
    const auto items = DevCacheCleaner::minikubeLogItems(home.root());
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].displayName, "Minikube logs (dev)");
    EXPECT_EQ(items[0].path.toLocalFile(), home.path(".minikube/machines/dev/logs"));
    EXPECT_EQ(items[0].size, 3'000'000);
    // A home without .minikube gives an empty list rather than an error.
    EXPECT_TRUE(DevCacheCleaner::minikubeLogItems(home.path("elsewhere")).isEmpty());
}

TEST(DiscoverToolCaches, OffersToolNamedFoldersThatAreNotTablePaths)
{
    TempTree home;
    home.writeFile("Library/Caches/pip-tools/x", 10);
    home.writeFile("Library/Caches/mypip/x", 10);
    home.writeFile("Library/Caches/com.apple.dt.Xcode/x", 10);
    home.writeFile("Library/Caches/node.log", 10);
    home.makeDir("Library/Caches/node-empty");
    home.writeFile("Library/Logs/gradle-daemon/x", 4);
    const HomeLocations places = test::macosPlaces(home.root());
    // Discovery takes the roots to search, the table's own target paths to leave out and the
    // junk-owned names to skip.
    const auto items = DevCacheCleaner::discoverToolCaches(places.devToolCacheRoots,
                                                           cacheTargetPaths(places.devCacheTargets), places.junkOwnedNames);
    QStringList names;
    for (const CleanupItem& item : items)
        names << item.displayName;
    names.sort();
    // Only pip-tools (under Caches) and gradle-daemon (under Logs) pass. mypip, the Xcode folder,
    // the node.log file and the empty node-empty folder do not.
    EXPECT_EQ(names, QStringList({"gradle-daemon", "pip-tools"}));
}

TEST(ParseDockerSize, UnitsAndBadInput)
{
    struct Case {
        const char* text;
        qint64 bytes;
    } cases[] = {
        {"1.2GB", 1'200'000'000}, {"0B", 0},           {"12kB", 12'000},        {"3KB", 0},
        {"", 0},                  {"512MB (45%)", 512'000'000}, {"1.5TB", 1'500'000'000'000}, {"5XB", 0},
        {"2.5B", 2},              {"abcGB", 0},        {"1e30TB", std::numeric_limits<qint64>::max()},
        {"nanGB", 0},
    };
    // Units are decimal (kB = 1000). Only the lowercase "kB" spelling is accepted, so "3KB" gives
    // 0. A fraction of a byte is truncated (2.5B gives 2). Text after the unit is ignored. Unknown
    // units, non-numbers and NaN give 0, and an overflowing value saturates at qint64's maximum.
    for (const Case& c : cases)
        EXPECT_EQ(parseDockerSize(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

TEST(ParseReclaimedSpace, TheLastTotalLineAndNeverBelowZero)
{
    struct Case {
        const char* output;
        qint64 bytes;
    } cases[] = {
        {"Deleted Images:\nuntagged: x\n\nTotal reclaimed space: 1.5GB\n", 1'500'000'000},
        {"Total: 12kB\n", 12'000},
        {"nothing to report\n", 0},
        {"Total reclaimed space: -3.5GB\n", 0},  // printed by something that is not Docker
    };
    // Totals are read from lines starting with "Total reclaimed space:" or "Total:", a missing
    // total gives 0, and a negative value is clamped to 0.
    for (const Case& c : cases)
        EXPECT_EQ(parseReclaimedSpace(QString::fromUtf8(c.output)), c.bytes) << c.output;
}

TEST(DockerItems, OnlyKnownTypesWithReclaimableSpace)
{
    // Containers and Local Volumes are absent from the expected items even where they report
    // space; a zero amount, a line without Reclaimable, non-JSON text, a JSON array and a blank
    // line are all dropped.
    const QString output = "{\"Type\":\"Images\",\"Reclaimable\":\"1.5GB (60%)\"}\n"
                           "{\"Type\":\"Containers\",\"Reclaimable\":\"200MB\"}\n"
                           "{\"Type\":\"Local Volumes\",\"Reclaimable\":\"0B\"}\n"
                           "{\"Type\":\"Build Cache\",\"Reclaimable\":\"2.3GB\"}\n"
                           "{\"Type\":\"Local Volumes\"}\n"
                           "not json\n[1,2]\n\n";
    const auto items = parseDockerSystemDf(output);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].displayName, "Docker images");
    EXPECT_EQ(items[0].path.toString(), "docker://images");
    EXPECT_EQ(items[0].size, 1'500'000'000);
    EXPECT_EQ(items[1].displayName, "Docker build cache");
    EXPECT_EQ(items[1].path.toString(), "docker://buildcache");
    EXPECT_EQ(items[1].size, 2'300'000'000);
}

TEST(DockerItems, ThroughTheToolFoundAtTheFirstExecutableCandidate)
{
    TempTree tree;
    const QString docker = makeFakeDocker(tree, "{\"Type\":\"Images\",\"Reclaimable\":\"1GB\"}\n", "");
    tree.writeFile("not-executable/docker", QByteArray("#!/bin/sh\n"));
    DockerTool tool({tree.path("missing/docker"), tree.path("not-executable/docker"), docker});
    // The missing candidate and the one without execute permission are skipped in order, and the
    // third is chosen.
    EXPECT_EQ(tool.findExecutable(), docker);
    const auto items = tool.reclaimableItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].size, 1'000'000'000);
    // Finding the executable ran nothing; the only recorded run is the df query.
    EXPECT_EQ(calls(tree), "system df --format {{json .}}\n");
    // With no usable candidate, reclaimableItems is empty rather than an error.
    EXPECT_TRUE(DockerTool({tree.path("missing/docker")}).reclaimableItems().isEmpty());
}

TEST(PruneDocker, RunsTheMatchingPruneAndReturnsWhatDockerReclaimed)
{
    struct Case {
        const char* url;
        const char* pruneOutput;
        const char* expectedCall;  // nullptr: nothing runs
        qint64 freed;
    } cases[] = {
        {"docker://volumes", "Deleted Volumes:\nabc\n\nTotal reclaimed space: 1.2GB\n", "volume prune -f", 1'200'000'000},
        {"docker://images", "Total reclaimed space: 0B\n", "image prune -f", 0},
        {"docker://buildcache", "ID\tRECLAIMABLE\nxyz\ttrue\nTotal:\t2.5GB\n", "builder prune -f", 2'500'000'000},
        {"docker://images", "", "image prune -f", 0},
        {"docker://containers", "Total reclaimed space: 9GB", nullptr, 0},
        {"docker:", "Total reclaimed space: 9GB", nullptr, 0},
    };
    // Each case gets a fresh tree, so the calls file holds only that case's single run.
    for (const Case& c : cases) {
        TempTree tree;
        const QString docker = makeFakeDocker(tree, "", c.pruneOutput);
        DevCacheCleaner cleaner(test::macosPlaces(tree.path("home")), {docker});
        // The item claims 6 GB, yet the freed amount must come from Docker's printed total, not
        // from the item's size.
        const CleanupItem item{QUuid::createUuid(), QUrl(QString::fromUtf8(c.url)), 6'000'000'000, ModuleID::devCache, "x"};
        // Volumes, images and build cache map to their prune commands. The containers URL and a
        // URL naming no kind run nothing and free 0, and empty output frees 0.
        EXPECT_EQ(cleaner.pruneDocker(item), c.freed) << c.url;
        EXPECT_EQ(calls(tree), c.expectedCall ? QString::fromUtf8(c.expectedCall) + "\n" : QString()) << c.url;
    }
    TempTree tree;
    DevCacheCleaner withoutDocker(test::macosPlaces(tree.root()), {tree.path("none")});
    // With no docker at the only candidate path, pruning frees 0.
    EXPECT_EQ(withoutDocker.pruneDocker({QUuid::createUuid(), QUrl("docker://images"), 5, ModuleID::devCache, "x"}), 0);
}

TEST(DevCacheScan, TableThenMinikubeThenDockerThenDiscovery)
{
    TempTree tree;
    // Volumes are reported with 3MB, so one Docker item is expected after the minikube item.
    const QString docker = makeFakeDocker(tree, "{\"Type\":\"Local Volumes\",\"Reclaimable\":\"3MB\"}\n", "");
    tree.writeFile("home/.npm/_cacache/a", 10);
    tree.writeFile("home/Library/Caches/Yarn/v6/a", 20);
    tree.writeFile("home/.minikube/machines/m1/logs/l", 5);
    tree.writeFile("home/Library/Logs/node-gyp-extra/x", 7);
    DevCacheCleaner cleaner(test::macosPlaces(tree.path("home")), {docker});
    const auto items = scanAll(cleaner);
    QStringList names;
    for (const CleanupItem& item : items)
        names << item.displayName;
    // Yarn/v6 (a table row) and its parent Yarn (discovered by name) exist side by side.
    EXPECT_EQ(names, QStringList({"npm cache", "Yarn cache", "Minikube logs (m1)", "Docker volumes", "Yarn",
                                  "node-gyp-extra"}));
}

TEST(DevCacheScan, AnEmptyHomeFinishesWithNothing)
{
    TempTree tree;
    DevCacheCleaner cleaner(test::macosPlaces(tree.root()), {tree.path("no-docker")});
    EXPECT_TRUE(scanAll(cleaner).empty());
}

TEST(DevCacheScan, CancellingEndsTheStreamCancelled)
{
    TempTree tree;
    // Two thousand entries under the npm cache keep the scan busy past the cancel.
    for (int i = 0; i < 2000; ++i)
        tree.writeFile(QStringLiteral("home/.npm/_cacache/%1/f").arg(i), 1);
    // An empty candidate list means no docker is run during this scan.
    DevCacheCleaner cleaner(test::macosPlaces(tree.path("home")), {});
    auto stream = cleaner.scan();
    stream.cancel();
    auto result = collect(stream);
    // The stream must still report its end, and cancelling before any read leaves no items.
    ASSERT_TRUE(result.ended);
    EXPECT_TRUE(result.end.cancelled());
    EXPECT_TRUE(result.items.empty());
}
