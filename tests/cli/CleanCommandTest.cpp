/*
 * Runs the command-line program against throwaway home directories and checks its exit codes, its
 * text and JSON output, the files it trashes or keeps, and the preferences plist it writes.
 * Several tests start many processes at once to check that concurrent exclusion edits and
 * concurrent cleans stay consistent. Others make the trash unusable or fill the disk, to check how
 * those failures are reported.
 */
#include "CliProcess.h"
#include "PropertyList.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <unistd.h>
#include <vector>

using tovlin::test::CliRun;
using tovlin::test::runCli;
using tovlin::test::TempTree;

namespace {

QVariantMap storedDefaults(const TempTree& home)
{
    // This is the same plist path the first test expects to stay absent.
    return tovlin::plist::readFile(home.path("Library/Preferences/com.tovlinsoft.tovlin.plist")).toMap();
}

}  // namespace

TEST(CleanCommand, WithoutATerminalOrYesNothingIsScannedOrRemoved)
{
    TempTree home;
    const QString image = home.writeFile("Downloads/a.dmg", 3000);
    const CliRun run = runCli(home.root(), {"clean", "dmg", "--json"});
    // Exit code 2 with empty stdout and no preferences file shows the refusal comes before any
    // scan or settings write.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(image));
    EXPECT_FALSE(QFileInfo::exists(home.path("Library/Preferences/com.tovlinsoft.tovlin.plist")));
}

TEST(CleanCommand, YesTrashesEverythingFoundAndReportsIt)
{
    TempTree home;
    const QString image = home.writeFile("Downloads/a.dmg", 3000);
    const CliRun run = runCli(home.root(), {"clean", "dmg", "--yes", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();

    const QJsonObject report = QJsonDocument::fromJson(run.output.trimmed()).object();
    EXPECT_EQ(report.value("module").toString(), "dmg");
    EXPECT_EQ(report.value("freed").toInteger(), 3000);
    EXPECT_EQ(report.value("failed").toInteger(), 0);
    const QJsonArray deleted = report.value("deleted").toArray();
    ASSERT_EQ(deleted.size(), 1);
    const QJsonObject record = deleted[0].toObject();
    EXPECT_EQ(record.value("name").toString(), "a.dmg");
    EXPECT_EQ(record.value("original").toString(), image);
    // With the default layout, the trash is .Trash directly under the temporary home.
    EXPECT_EQ(record.value("trash").toString(), home.path(".Trash/a.dmg"));
    EXPECT_EQ(record.value("size").toInteger(), 3000);
    EXPECT_FALSE(record.value("id").toString().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(image));
    EXPECT_TRUE(QFileInfo::exists(home.path(".Trash/a.dmg")));

    // The totals land where the application keeps them.
    const QVariantMap defaults = storedDefaults(home);
    EXPECT_EQ(defaults.value("lastFreedSize"), QVariant(qint64(3000)));
    EXPECT_EQ(defaults.value("lastScanTotalSize"), QVariant(qint64(3000)));
    // Only the stored type of lastScanDate is checked, since its value depends on when the test
    // runs.
    EXPECT_EQ(defaults.value("lastScanDate").typeId(), QMetaType::QDateTime);
}

TEST(CleanCommand, SimultaneousExclusionsAreAllKept)
{
    TempTree home;
    std::vector<std::unique_ptr<QProcess>> processes;
    QStringList folders;
    // All 20 processes are started before any is awaited, so their exclusion edits overlap.
    // Comparing the sorted lists then shows that none of the 20 folders was lost.
    for (int i = 0; i < 20; ++i) {
        folders << home.makeDir(QStringLiteral("f%1").arg(i));
        auto process = std::make_unique<QProcess>();
        tovlin::test::startCli(*process, home.root(), {"exclude", "add", folders.last()});
        processes.push_back(std::move(process));
    }
    for (auto& process : processes)
        EXPECT_EQ(tovlin::test::finishProgram(*process, 60000).exitCode, 0);
    QStringList listed = QString::fromUtf8(runCli(home.root(), {"exclude", "list"}).output).split('\n', Qt::SkipEmptyParts);
    listed.sort();
    folders.sort();
    EXPECT_EQ(listed, folders);
}

TEST(CleanCommand, SettingsThatCannotBeSavedOrReadAreReported)
{
    TempTree home;
    const QString folder = home.makeDir("Projects");
    // A plain file named Library means Library/Preferences cannot be created, so saving fails with
    // exit code 1 and nothing on stdout.
    home.writeFile("Library", 1);  // no preferences folder can be made below a file
    const CliRun failed = runCli(home.root(), {"exclude", "add", folder});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.error.contains("could not be saved")) << failed.error.toStdString();
    EXPECT_TRUE(failed.output.isEmpty());

    // A damaged file is set aside and the user is told; listing writes nothing back.
    TempTree other;
    const QString prefs = other.writeFile("Library/Preferences/com.tovlinsoft.tovlin.plist", QByteArray("<plist>damaged"));
    const CliRun listed = runCli(other.root(), {"exclude", "list"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_TRUE(listed.error.contains("kept as")) << listed.error.toStdString();
    // The damaged plist is gone from its path because it was set aside, and listing does not write
    // a new one in its place.
    EXPECT_FALSE(QFileInfo::exists(prefs));
}

TEST(CleanCommand, ExcludedFoldersAreEditedAndHonoured)
{
    TempTree home;
    const QString kept = home.writeFile("Downloads/keep/k.dmg", 100);
    const QString removed = home.writeFile("Downloads/r.dmg", 200);
    const QString folder = home.path("Downloads/keep");

    EXPECT_EQ(runCli(home.root(), {"exclude", "add", folder}).exitCode, 0);
    // The trailing-slash form names the same folder, so the add succeeds without a second entry,
    // as the list check below shows. A folder that does not exist is refused with exit code 2.
    EXPECT_EQ(runCli(home.root(), {"exclude", "add", folder + "/"}).exitCode, 0);  // already listed
    EXPECT_EQ(runCli(home.root(), {"exclude", "add", home.path("missing")}).exitCode, 2);
    EXPECT_EQ(runCli(home.root(), {"exclude", "list"}).output, (folder + "\n").toUtf8());

    const CliRun clean = runCli(home.root(), {"clean", "dmg", "--yes", "--json"});
    ASSERT_EQ(clean.exitCode, 0) << clean.error.toStdString();
    // Only r.dmg (200 bytes) is freed; k.dmg sits inside the excluded folder and stays.
    EXPECT_EQ(QJsonDocument::fromJson(clean.output.trimmed()).object().value("freed").toInteger(), 200);
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_FALSE(QFileInfo::exists(removed));

    EXPECT_EQ(runCli(home.root(), {"exclude", "remove", folder}).exitCode, 0);
    // Removing a folder that is no longer listed gives exit code 1.
    EXPECT_EQ(runCli(home.root(), {"exclude", "remove", folder}).exitCode, 1);
    EXPECT_TRUE(runCli(home.root(), {"exclude", "list"}).output.isEmpty());
    // After the last removal, excludedFolders is stored as an empty list rather than being absent.
    EXPECT_EQ(storedDefaults(home).value("excludedFolders"), QVariant(QVariantList()));
}

TEST(CleanCommand, TwoCleansAtOnceTogetherFreeNoMoreThanThereWas)
{
    // Each round, two processes clean the same junk at the same time; whichever removes a
    // file counts it, so between them they never report more than the junk held.
    constexpr int rounds = 8;
    int overlappingRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        TempTree home;
        qint64 total = 0;
        for (int item = 0; item < 6; ++item) {
            for (int file = 0; file < 250; ++file) {
                // Each size is 10 + n mod 113, where n counts files across all items, so sizes run
                // from 10 to 122 bytes. Example: item 1, file 0 has n = 250; 250 mod 113 = 24,
                // giving size 34. That makes 1,500 files, ten subfolders per app.
                const qint64 size = 10 + (item * 250 + file) % 113;
                home.writeFile(QStringLiteral("Library/Caches/app%1/d%2/f%3").arg(item).arg(file % 10).arg(file), size);
                total += size;
            }
        }
        QProcess first;
        QProcess second;
        tovlin::test::startCli(first, home.root(), {"clean", "junk", "--yes", "--json"});
        tovlin::test::startCli(second, home.root(), {"clean", "junk", "--yes", "--json"});
        const CliRun one = tovlin::test::finishProgram(first, 60000);
        const CliRun two = tovlin::test::finishProgram(second, 60000);
        ASSERT_EQ(one.exitCode, 0) << one.error.toStdString();
        ASSERT_EQ(two.exitCode, 0) << two.error.toStdString();
        const qint64 freedOne = QJsonDocument::fromJson(one.output.trimmed()).object().value("freed").toInteger();
        const qint64 freedTwo = QJsonDocument::fromJson(two.output.trimmed()).object().value("freed").toInteger();
        // If the two processes together report no more than the total, no file removed by both was
        // counted twice.
        EXPECT_LE(freedOne + freedTwo, total) << "round " << round << ": " << freedOne << " + " << freedTwo;
        // The whole app0 cache folder must be gone once both processes finish.
        EXPECT_FALSE(QFileInfo::exists(home.path("Library/Caches/app0")));
        overlappingRounds += freedOne > 0 && freedTwo > 0 ? 1 : 0;
    }
    // Not asserted (two processes need not meet), but shown when the test is read.
    RecordProperty("overlapping_rounds", overlappingRounds);
}

TEST(CleanCommand, ATrashThatCannotBeUsedIsNamedOnStderr)
{
    TempTree home;
    const QString image = home.writeFile("Downloads/a.dmg", 3000);
    home.makeDir("elsewhere");
    home.makeDir(".local/share/Trash/info");
    // Trash/files is a symlink to another folder. The program must refuse it rather than move
    // items through the link, so elsewhere stays empty and the image stays where it was.
    home.symlink(home.path("elsewhere"), ".local/share/Trash/files");

    // The linux layout makes the program use .local/share/Trash under the home.
    const CliRun run = runCli(home.root(), {"clean", "dmg", "--yes"}, QStringLiteral("linux"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.error.contains("1 item could not be moved to the Trash: ")) << run.error.toStdString();
    EXPECT_TRUE(run.error.contains(image.toUtf8())) << run.error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(image));
    EXPECT_TRUE(QDir(home.path("elsewhere")).isEmpty());

    // The JSON report carries the same causes.
    const CliRun json = runCli(home.root(), {"clean", "dmg", "--yes", "--json"}, QStringLiteral("linux"));
    EXPECT_EQ(json.exitCode, 1);
    const QJsonObject report = QJsonDocument::fromJson(json.output.trimmed()).object();
    EXPECT_EQ(report.value("failed").toInteger(), 1);
    const QJsonArray failures = report.value("failures").toArray();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].toObject().value("count").toInteger(), 1);
    EXPECT_EQ(failures[0].toObject().value("example").toString(), image);
    EXPECT_FALSE(failures[0].toObject().value("reason").toString().isEmpty());
}

TEST(CleanCommand, AFullDiskIsNamedOnceForAllTheItemsItStopped)
{
    // The home is a small file system of its own, filled up before the clean, in a mount
    // namespace of the test's own so nothing outside sees it.
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    if (QStandardPaths::findExecutable("unshare").isEmpty())
        GTEST_SKIP() << "no unshare";
    TempTree outside;
    const QString home = outside.makeDir("home");
    // Mounts a 2 MiB tmpfs over the home and writes 40 files of 1,000 bytes. A 4,000,000-byte
    // filler cannot fit, so head fails once the disk is full, and || true keeps set -e from
    // stopping the script. exec "$0" runs the CLI, which sh -c receives as $0 from the argument
    // after the script.
    const QString script = QStringLiteral(
        "set -e\n"
        "mount -t tmpfs -o size=2m tovlin-full-home \"$HOME\"\n"
        "mkdir -p \"$HOME/Downloads\" \"$HOME/.local/share/Trash/files\" \"$HOME/.local/share/Trash/info\"\n"
        "for i in $(seq 1 40); do head -c 1000 /dev/zero > \"$HOME/Downloads/image-$i.dmg\"; done\n"
        "head -c 4000000 /dev/zero > \"$HOME/filler\" 2>/dev/null || true\n"
        "exec \"$0\" clean dmg --yes\n");
    const CliRun run = tovlin::test::runProgram(
        QStringLiteral("unshare"),
        {"--mount", "--propagation", "private", "sh", "-c", script, QStringLiteral(TOVLIN_CLI_PATH)},
        {.home = home, .layout = QStringLiteral("linux")});
    // If the script could not mount here, the run's outcome says nothing about the program, so the
    // test skips instead of failing.
    if (run.exitCode != 1 && run.error.contains("mount"))
        GTEST_SKIP() << "cannot mount here: " << run.error.toStdString();
    EXPECT_EQ(run.exitCode, 1) << run.error.toStdString();
    EXPECT_TRUE(run.output.contains("Freed Zero KB")) << run.output.toStdString();
    // Exactly one failure line must cover all 40 items, naming the cause once and giving one
    // example path.
    EXPECT_EQ(run.error.count("could not be moved"), 1) << run.error.toStdString();
    EXPECT_TRUE(run.error.contains(QString::fromUtf8("40 items could not be moved to the Trash: There isn’t enough space "
                                                     "on the disk.").toUtf8()))
        << run.error.toStdString();
    EXPECT_TRUE(run.error.contains("for example " + home.toUtf8() + "/Downloads/image-")) << run.error.toStdString();
}
