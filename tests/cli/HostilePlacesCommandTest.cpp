/*
 * Runs the command-line program against a throwaway desktop home whose environment or settings
 * point at places it must not touch. It checks that the program ignores or refuses those places
 * and still works on the rest. DesktopHome builds the same four files in a fresh tree and starts
 * the program with the linux layout. offeredPaths collects the path field from the program's JSON
 * lines. The cases cover a system folder or the home itself as cache home, and user folders set to
 * system folders. They also cover a user-dirs file that is a FIFO, a link to a device or a huge
 * sparse file, and root acting on a home owned by another user.
 */
#include "CliProcess.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using tovlin::test::CliRun;
using tovlin::test::CliSetup;
using tovlin::test::TempTree;

namespace {

// A desktop home whose caches, documents and pictures all hold something.
struct DesktopHome {
    // Each DesktopHome has its own tree, so cases that build one per loop pass all start from the
    // same four files.
    TempTree tree;
    DesktopHome()
    {
        // The cache file is the only one a junk scan may offer or a clean remove. The document,
        // picture and settings file are the ones the clean tests check are kept.
        tree.writeFile(QStringLiteral(".cache/app/blob"), 4096);
        tree.writeFile(QStringLiteral("Documents/thesis.tex"), QByteArray("\\documentclass{article}"));
        tree.writeFile(QStringLiteral("Pictures/holiday.jpg"), 5000);
        tree.writeFile(QStringLiteral(".config/app/settings"), 10);
    }
    // Every run uses this home and the linux layout, plus the extra environment and the time limit
    // in milliseconds given here.
    CliRun run(const QStringList& arguments, QMap<QString, QString> environment = {}, int timeoutMs = 60000) const
    {
        return tovlin::test::runCli(arguments,
            CliSetup { .home = tree.root(),
                .layout = QStringLiteral("linux"),
                .environment = std::move(environment),
                .timeoutMs = timeoutMs });
    }
};

// Takes the path field of every JSON line that has one, in output order; lines without it are
// passed over.
QStringList offeredPaths(const CliRun& run)
{
    QStringList paths;
    for (const QJsonObject& line : run.jsonLines()) {
        if (line.contains(QLatin1String("path")))
            paths << line.value(QLatin1String("path")).toString();
    }
    return paths;
}

}  // namespace

TEST(HostilePlacesCommand, ASystemFolderAsCacheHomeIsIgnoredAndNamedOnceOnStderr)
{
    const DesktopHome home;
    // With /etc as cache home, the scan must fall back to the home's own .cache, so the only offer
    // is the app's cache folder. The notice must name both the rejected value and the folder used
    // instead, exactly once.
    const CliRun run = home.run({ "scan", "junk", "--json" }, { { "XDG_CACHE_HOME", "/etc" } });
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(offeredPaths(run), QStringList({ home.tree.path(QStringLiteral(".cache/app")) }));
    const QByteArray notice = "ignoring XDG_CACHE_HOME=\"/etc\": it is a system folder; using "
        + home.tree.path(QStringLiteral(".cache")).toUtf8() + " instead";
    EXPECT_TRUE(run.error.contains(notice)) << run.error.toStdString();
    EXPECT_EQ(run.error.count("XDG_CACHE_HOME"), 1) << run.error.toStdString();
}

// The home as cache home, however it is written, once had clean junk remove the user's
// documents and pictures for good.
TEST(HostilePlacesCommand, TheHomeAsCacheHomeCleansOnlyTheCaches)
{
    // Each suffix spells the home itself another way: plain, with a trailing slash, through a
    // child folder and back with '..', and with '.'. Every spelling must be recognised as the
    // home.
    for (const QString& suffix :
        { QString(), QStringLiteral("/"), QStringLiteral("/Documents/.."), QStringLiteral("/./") }) {
        // A fresh home for each spelling, since a successful clean removes .cache/app.
        const DesktopHome home;
        const QString value = home.tree.root() + suffix;
        const CliRun clean = home.run({ "clean", "junk", "--yes", "--json" }, { { "XDG_CACHE_HOME", value } });
        EXPECT_EQ(clean.exitCode, 0) << clean.error.toStdString();
        // Exit 0 with a notice: the bad value is ignored, and the clean still runs on the real
        // cache, which the last check shows is gone.
        EXPECT_TRUE(clean.error.contains("is the home folder or holds it")) << value.toStdString();
        for (const char* kept : { "Documents/thesis.tex", "Pictures/holiday.jpg", ".config/app/settings" })
            EXPECT_TRUE(QFileInfo::exists(home.tree.path(QString::fromLatin1(kept)))) << value.toStdString() << kept;
        EXPECT_FALSE(QFileInfo::exists(home.tree.path(QStringLiteral(".cache/app")))) << value.toStdString();
    }
}

TEST(HostilePlacesCommand, UserFoldersInTheSystemAreNotSearchedForDuplicates)
{
    const DesktopHome home;
    // Both entries name system folders. Each must be reported on stderr, and the two identical
    // 2,000,000-byte reports in the home must still be paired, with only the Downloads copy
    // offered.
    home.tree.writeFile(QStringLiteral(".config/user-dirs.dirs"),
        QByteArray("XDG_DOCUMENTS_DIR=\"/usr\"\nXDG_DOWNLOAD_DIR=\"/usr/lib\"\n"));
    home.tree.writeFile(QStringLiteral("Documents/report.pdf"), 2'000'000, 'r');
    home.tree.writeFile(QStringLiteral("Downloads/report.pdf"), 2'000'000, 'r');
    const CliRun run = home.run({ "scan", "duplicates", "--json" });
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(offeredPaths(run), QStringList({ home.tree.path(QStringLiteral("Downloads/report.pdf")) }));
    EXPECT_TRUE(run.error.contains("XDG_DOCUMENTS_DIR in ")) << run.error.toStdString();
    EXPECT_TRUE(run.error.contains("XDG_DOWNLOAD_DIR in ")) << run.error.toStdString();
}

// user-dirs.dirs is read as a bounded regular file: a FIFO there once held scan dmg
// forever, and nothing put there may block or be read without end.
TEST(HostilePlacesCommand, AUserDirsFileThatIsNoFileDoesNotHoldTheScan)
{
    // Each case turns .config/user-dirs.dirs into something a plain read would stall on or read at
    // length. make receives the tree and the file's full path.
    const struct {
        const char* label;
        std::function<void(const TempTree&, const QString&)> make;
    } cases[] = {
        { "fifo",
            [](const TempTree&, const QString& path) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            } },
        { "endless device",
            [](const TempTree& tree, const QString&) {
                tree.symlink(QStringLiteral("/dev/zero"), QStringLiteral(".config/user-dirs.dirs"));
            } },
        { "huge file",
            [](const TempTree&, const QString& path) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("XDG_DOWNLOAD_DIR=\"$HOME/Elsewhere\"\n");
                // The single real line is at the start, followed by zeros up to 512 MiB, which is
                // 536,870,912 bytes.
                ASSERT_TRUE(file.resize(512LL * 1024 * 1024)); // sparse: costs no disk
            } },
    };
    for (const auto& c : cases) {
        const DesktopHome home;
        // Neither mkfifo nor QFile creates parent folders, so .config is made first.
        home.tree.makeDir(QStringLiteral(".config"));
        home.tree.writeFile(QStringLiteral("Downloads/tool.iso"), 300);
        c.make(home.tree, home.tree.path(QStringLiteral(".config/user-dirs.dirs")));
        // With a 20-second limit the runner fails the test if the scan blocks. In every case the
        // only offer is the image in the default Downloads folder.
        const CliRun run = home.run({ "scan", "dmg", "--json" }, {}, 20000);
        EXPECT_EQ(run.exitCode, 0) << c.label << ": " << run.error.toStdString();
        EXPECT_EQ(offeredPaths(run), QStringList({ home.tree.path(QStringLiteral("Downloads/tool.iso")) })) << c.label;
    }
}

// Root given another user's home (as sudo keeping HOME does) once cleaned there and left
// Trash entries, records and settings the owner could not restore or change.
TEST(HostilePlacesCommand, RootChangesNothingInAHomeItDoesNotOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the home to another user";
    const DesktopHome home;
    home.tree.writeFile(QStringLiteral("Downloads/tool.iso"), 300);
    const QString root = home.tree.root();
    // The home itself and every entry below it, hidden ones included, so all of them can be handed
    // to the other user.
    QStringList everything = { root };
    for (QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        everything << it.next();
    // lchown changes a link itself rather than what it points to. Any failure stops the test
    // before a command runs.
    for (const QString& path : everything)
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), 65534, 65534), 0) << path.toStdString();

    // Commands that change something must stop with exit 2 and say the home belongs to another
    // user. Commands that only look must still succeed.
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        { { "clean", "junk", "--yes" }, 2 },
        { { "clean", "dmg", "--yes" }, 2 },
        { { "restore", "--all" }, 2 },
        { { "exclude", "add", root + "/Documents" }, 2 },
        { { "photos-access", "grant" }, 2 },
        // Looking is not changing.
        { { "scan", "junk", "--json" }, 0 },
        { { "restore", "--list" }, 0 },
        { { "exclude", "list" }, 0 },
    };
    for (const auto& c : cases) {
        const CliRun run = home.run(c.arguments);
        const std::string label = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << label << ": " << run.error.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.error.contains("belongs to another user")) << label << ": " << run.error.toStdString();
        }
    }
    // The files a junk or dmg clean would have removed, and a document, must all still be there.
    for (const char* kept : { ".cache/app/blob", "Downloads/tool.iso", "Documents/thesis.tex" })
        EXPECT_TRUE(QFileInfo::exists(home.tree.path(QString::fromLatin1(kept)))) << kept;
    // Nothing of root's was left behind.
    QStringList rootOwned;
    // System is included so that sockets, FIFOs and device nodes are walked too. lstat reads each
    // entry itself, and any entry owned by uid 0 means a run left something of root's behind.
    QDirIterator entries(
        root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && status.st_uid == 0)
            rootOwned << path;
    }
    EXPECT_TRUE(rootOwned.isEmpty()) << rootOwned.join(' ').toStdString();
}
