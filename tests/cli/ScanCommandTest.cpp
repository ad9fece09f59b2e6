/*
 * Runs the command-line program as a child process against a throwaway home folder and checks the
 * exit codes and output of scan, modules, clean, exclude, help and usage errors. The local runCli
 * wrapper reduces a run to an exit code, output lines and error bytes, and drops lines for
 * machine-dependent items so line counts match on any host. JSON output is read as one object per
 * line, with a summary last. Several tests also check the filesystem afterwards, to show that a
 * refused command left files alone.
 */
#include "CliProcess.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QFile>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using tovlin::test::TempTree;

namespace {

struct ScanRun {
    int exitCode = -1;
    QList<QByteArray> lines;
    QByteArray error;
};

// Inside this file, an unqualified runCli with a home and a word list resolves to this wrapper and
// yields a filtered ScanRun. The fully qualified tovlin::test::runCli calls get the raw CliRun,
// with its output, jsonLines and setup overload.
ScanRun runCli(const QString& home, const QStringList& arguments)
{
    const tovlin::test::CliRun output = tovlin::test::runCli(home, arguments);
    ScanRun run{output.exitCode, output.lines(), output.error};
    // Docker's items depend on the machine (a real Docker may be installed); leave them out.
    run.lines.removeIf([](const QByteArray& line) { return line.contains("docker://"); });
    return run;
}

}  // namespace

// Two cache files give two item lines, so the summary is the third line. The test expects the npm
// cache on the first line, and a null error in the summary for a scan that completed.
TEST(ScanCommand, JsonLinesPerItemThenASummary)
{
    TempTree home;
    home.writeFile(".npm/_cacache/a", 300);
    home.writeFile("Library/Caches/pip-tools/b", 5000);
    const ScanRun run = runCli(home.root(), {"scan", "devCache", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    ASSERT_EQ(run.lines.size(), 3);
    const QJsonObject first = QJsonDocument::fromJson(run.lines[0]).object();
    EXPECT_EQ(first.value("module").toString(), "devCache");
    EXPECT_EQ(first.value("name").toString(), "npm cache");
    EXPECT_EQ(first.value("path").toString(), home.path(".npm/_cacache"));
    EXPECT_EQ(first.value("size").toInteger(), 300);
    EXPECT_FALSE(first.value("id").toString().isEmpty());
    const QJsonObject summary = QJsonDocument::fromJson(run.lines[2]).object();
    EXPECT_GE(summary.value("items").toInteger(), 2);
    EXPECT_TRUE(summary.value("error").isNull());
}

TEST(ScanCommand, HumanOutputEndsWithATotal)
{
    TempTree home;
    home.writeFile(".npm/_cacache/a", 1500);
    const ScanRun run = runCli(home.root(), {"scan", "devCache"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 2);
    EXPECT_TRUE(run.lines[0].contains("npm cache"));
    EXPECT_TRUE(run.lines.last().startsWith("Total: "));
}

// The word lists are an unknown module, a missing module, an unknown command, and a module that
// scan does not accept. Each must exit with 2 and write to stderr, and the unknown-module message
// must also name a valid module.
TEST(ScanCommand, UsageErrorsExitWithTwo)
{
    TempTree home;
    for (const QStringList& arguments : {QStringList{"scan", "Junk"}, QStringList{"scan"}, QStringList{"frobnicate"},
                                         QStringList{"scan", "appUninstaller"}}) {
        const ScanRun run = runCli(home.root(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.error.isEmpty());
    }
    EXPECT_TRUE(runCli(home.root(), {"scan", "Junk"}).error.contains("devCache"));
}

// One JSON line per module. The third is expected to be appUninstaller with two permissions, so
// the listing order is fixed.
TEST(ModulesCommand, ListsTheTenModules)
{
    TempTree home;
    const ScanRun run = runCli(home.root(), {"modules", "--json"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 10);
    const QJsonObject uninstaller = QJsonDocument::fromJson(run.lines[2]).object();
    EXPECT_EQ(uninstaller.value("id").toString(), "appUninstaller");
    EXPECT_EQ(uninstaller.value("permissions").toArray().size(), 2);
}

// The folder name ends in the single byte 0xE9, which is not valid UTF-8 on its own, so raw POSIX
// calls on a byte path create it. JSON must still parse, showing the byte as the text \xe9, with
// size 5 from the one data file. Cleaning must then remove the real folder.
TEST(ScanCommand, ANameThatIsNotUtf8IsShownEscapedAndCanBeCleaned)
{
    TempTree home;
    home.makeDir("Library/Caches");
    const QByteArray folder = QFile::encodeName(home.path("Library/Caches")) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const int fd = ::open((folder + "/data").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "12345", 5), 5);
    ::close(fd);

    const ScanRun scan = runCli(home.root(), {"scan", "junk", "--json"});
    ASSERT_EQ(scan.exitCode, 0) << scan.error.toStdString();
    // One item line and the summary.
    ASSERT_EQ(scan.lines.size(), 2);
    QJsonParseError parseError;
    const QJsonObject item = QJsonDocument::fromJson(scan.lines[0], &parseError).object();
    EXPECT_EQ(parseError.error, QJsonParseError::NoError);
    EXPECT_EQ(item.value("path").toString(), home.path("Library/Caches") + "/caf\\xe9");
    EXPECT_EQ(item.value("size").toInteger(), 5);

    const ScanRun clean = runCli(home.root(), {"clean", "junk", "--yes", "--json"});
    EXPECT_EQ(clean.exitCode, 0) << clean.error.toStdString();
    EXPECT_NE(::access(folder.constData(), F_OK), 0);
}

// Every command pays for each library the program loads before it starts: the network
// library (and the Kerberos and proxy libraries it brings) has no business there, since
// the helper is reached through a local socket of our own; libcrypto and libsqlite3 are
// opened by the few commands that hash or read a photo library, when they do.
TEST(ScanCommand, TheProgramLoadsOnlyWhatEveryCommandNeeds)
{
    // The dynamic loader lists what it loads, and stops.
    const tovlin::test::CliRun run = tovlin::test::runCli(
        {}, tovlin::test::CliSetup{.layout = {}, .environment = {{"LD_TRACE_LOADED_OBJECTS", "1"}}});
    // With LD_TRACE_LOADED_OBJECTS set, the glibc loader prints the shared libraries and exits 0
    // without running main. Qt Core must appear, which shows the list is real before the absent
    // libraries are checked.
    ASSERT_EQ(run.exitCode, 0);
    const QByteArray& loaded = run.output;
    ASSERT_TRUE(loaded.contains("libQt6Core")) << loaded.constData();
    EXPECT_FALSE(loaded.contains("libQt6Network")) << loaded.constData();
    EXPECT_FALSE(loaded.contains("libgssapi")) << loaded.constData();
    EXPECT_FALSE(loaded.contains("libcrypto")) << loaded.constData();
    EXPECT_FALSE(loaded.contains("libsqlite3")) << loaded.constData();
}

// For each command, --help must succeed with a usage line that starts with the command name. The
// misspelt --jsno must exit 2 with empty stdout and name the bad option. The surviving image and
// the absent preferences file show that nothing ran.
TEST(CommandLine, EveryCommandHasHelpAndRefusesAnUnknownOptionBeforeDoingAnything)
{
    TempTree home;
    const QString image = home.writeFile("Downloads/a.dmg", 100);
    for (const QString command : {"modules", "scan", "clean", "exclude", "apps", "uninstall", "photos-access", "stats",
                                  "security", "restore"}) {
        SCOPED_TRACE(command.toStdString());
        const tovlin::test::CliRun help = tovlin::test::runCli(home.root(), {command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.output.startsWith("usage: tovlin-cli " + command.toUtf8())) << help.output.toStdString();
        EXPECT_TRUE(help.output.contains("-h, --help"));

        // Arguments a real run would take, so that only the misspelt option is wrong.
        QStringList words{command, "--jsno"};
        if (command == "scan" || command == "clean")
            words << "dmg";
        if (command == "clean")
            words << "--yes";
        const tovlin::test::CliRun misuse = tovlin::test::runCli(home.root(), words);
        EXPECT_EQ(misuse.exitCode, 2);
        EXPECT_TRUE(misuse.output.isEmpty()) << misuse.output.toStdString();
        EXPECT_TRUE(misuse.error.startsWith("tovlin-cli " + command.toUtf8() + ": Unknown option 'jsno'."))
            << misuse.error.toStdString();
        EXPECT_TRUE(misuse.error.contains("usage: tovlin-cli " + command.toUtf8()));
    }
    EXPECT_TRUE(QFileInfo::exists(image));
    EXPECT_FALSE(QFileInfo::exists(home.path("Library/Preferences/com.tovlinsoft.tovlin.plist")));

    const tovlin::test::CliRun overview = tovlin::test::runCli(home.root(), {"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    EXPECT_TRUE(overview.output.contains("tovlin-cli exclude list [--json]"));
    const tovlin::test::CliRun nothing = tovlin::test::runCli(home.root(), {});
    EXPECT_EQ(nothing.exitCode, 2);
    EXPECT_TRUE(nothing.error.startsWith("usage: tovlin-cli COMMAND"));
}

// k.dmg is under an excluded folder, so only n.dmg (300) and r.dmg (200) are listed, for a total
// of 500. keep-not shares the prefix keep without being inside it, so exclusion must match whole
// path components.
TEST(ScanCommand, ShowsWhatCleanWouldRemoveLeavingOutExcludedFolders)
{
    TempTree home;
    home.writeFile("Downloads/keep/k.dmg", 100);
    home.writeFile("Downloads/keep-not/n.dmg", 300);
    const QString removed = home.writeFile("Downloads/r.dmg", 200);
    ASSERT_EQ(runCli(home.root(), {"exclude", "add", home.path("Downloads/keep")}).exitCode, 0);

    const ScanRun scan = runCli(home.root(), {"scan", "dmg", "--json"});
    ASSERT_EQ(scan.exitCode, 0) << scan.error.toStdString();
    QStringList listed;
    for (const QByteArray& line : scan.lines) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.contains("path"))
            listed << object.value("path").toString();
    }
    listed.sort();
    EXPECT_EQ(listed, (QStringList{home.path("Downloads/keep-not/n.dmg"), removed}));
    EXPECT_EQ(QJsonDocument::fromJson(scan.lines.last()).object().value("totalSize").toInteger(), 500);

    // clean --json prints one whole JSON document, not one object per line. Its deleted array must
    // name exactly the paths the scan listed.
    const tovlin::test::CliRun clean = tovlin::test::runCli(home.root(), {"clean", "dmg", "--yes", "--json"});
    ASSERT_EQ(clean.exitCode, 0) << clean.error.toStdString();
    QStringList cleaned;
    for (const QJsonValue record : QJsonDocument::fromJson(clean.output.trimmed()).object().value("deleted").toArray())
        cleaned << record.toObject().value("original").toString();
    cleaned.sort();
    EXPECT_EQ(cleaned, listed);
}

// Names holding a newline and ESC and BEL bytes must appear in the text output as backslash
// escapes. That keeps the output to three lines, and no raw control byte reaches the terminal.
TEST(ScanCommand, TextOutputEscapesControlCharactersInNames)
{
    TempTree home;
    home.writeFile("Downloads/two\nlines.dmg", 10);
    home.writeFile("Downloads/\x1b]0;owned\x07\x1b[2J.dmg", 20);
    const tovlin::test::CliRun run = tovlin::test::runCli(home.root(), {"scan", "dmg"});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_FALSE(run.output.contains('\x1b'));
    EXPECT_FALSE(run.output.contains('\x07'));
    const QList<QByteArray> lines = run.lines();
    ASSERT_EQ(lines.size(), 3);  // two items and the total
    EXPECT_TRUE(run.output.contains("two\\nlines.dmg  " + home.path("Downloads/two\\nlines.dmg").toUtf8()));
    EXPECT_TRUE(run.output.contains("\\x1b]0;owned\\x07\\x1b[2J.dmg"));

    // JSON carries the exact names.
    const QList<QJsonObject> json = tovlin::test::runCli(home.root(), {"scan", "dmg", "--json"}).jsonLines();
    QStringList names;
    for (const QJsonObject& object : json)
        names << object.value("name").toString();
    EXPECT_TRUE(names.contains("two\nlines.dmg"));
}

TEST(CommandLine, ARelativeHomeIsRefusedBeforeAnythingIsReadOrWritten)
{
    TempTree folder;
    folder.writeFile("home/Downloads/a.dmg", 10);
    for (const QStringList& words : {QStringList{"clean", "dmg", "--yes"}, QStringList{"exclude", "list"}}) {
        const tovlin::test::CliRun run = tovlin::test::runCli(
            words, tovlin::test::CliSetup{.home = "home", .workingDirectory = folder.root()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.error.contains("HOME is set to \"home\", which is not an absolute path."))
            << run.error.toStdString();
        EXPECT_TRUE(run.output.isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(folder.path("home/Downloads/a.dmg")));
    EXPECT_FALSE(QFileInfo::exists(folder.path("home/Library")));
    EXPECT_FALSE(QFileInfo::exists(folder.path("home/.Trash")));
}
