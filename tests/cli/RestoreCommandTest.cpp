/*
 * Drives the clean and restore commands on temporary desktop homes and checks the Trash they share
 * across processes. Items are listed with their original place, size and deletion time, and they
 * are put back only where nothing now stands. Names holding non-UTF-8 bytes or control characters
 * are shown escaped, and the escaped id still restores them. Records whose Path leaves the home,
 * and a Trash that is a symbolic link, are refused with a stated reason. The home-layout option is
 * checked against the layout given to the runner. run passes home, arguments and layout to the
 * shared runner, and readAll gives empty bytes for a file it cannot open.
 */
#include "CliProcess.h"
#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using tovlin::test::CliRun;
using tovlin::test::TempTree;

namespace {

// Uses the linux layout unless told otherwise; its Trash is .local/share/Trash under the home.
CliRun run(const QString& home, const QStringList& arguments, const QString& layout = QStringLiteral("linux"))
{
    return tovlin::test::runCli(home, arguments, layout);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing file also reads as empty, so comparing with non-empty bytes proves the file exists
    // as well.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// What a clean moved to the desktop's Trash is listed and put back by a later process,
// never over something that took its place.
TEST(RestoreCommand, ACleanOfAnotherProcessIsListedAndPutBack)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    const QString shot = tree.writeFile("home/Pictures/Screenshot from 2024-05-01 10-00-00.png", QByteArray("0123456789"));

    // The clean and every later command are separate processes, so the listing can only come from
    // what the clean wrote into the Trash.
    CliRun clean = run(home, {"clean", "screenshots", "--yes"});
    ASSERT_EQ(clean.exitCode, 0) << clean.error.constData();
    ASSERT_FALSE(QFileInfo::exists(shot));
    // The record is named after the item with .trashinfo appended.
    const QString info = home + "/.local/share/Trash/info/Screenshot from 2024-05-01 10-00-00.png.trashinfo";
    EXPECT_TRUE(QFileInfo::exists(info));

    CliRun listed = run(home, {"restore", "--list", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.error.constData();
    // One line for the item and one after it; only the first is read as the item.
    const QList<QByteArray> lines = listed.output.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject item = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(item.value("original").toString(), shot);
    EXPECT_EQ(item.value("size").toInteger(), 10);
    EXPECT_FALSE(item.value("deletedAt").toString().isEmpty());
    const QString id = item.value("id").toString();

    // A new file now stands in the original place. Restore must refuse with exit 1 and leave its
    // content alone. Once that file is removed, the same id brings back the old ten bytes and
    // deletes the record.
    tree.writeFile("home/Pictures/Screenshot from 2024-05-01 10-00-00.png", QByteArray("newer"));
    CliRun refused = run(home, {"restore", id});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.error.contains("already exists")) << refused.error.constData();
    EXPECT_EQ(readAll(shot), "newer");
    QFile::remove(shot);

    CliRun restored = run(home, {"restore", id});
    EXPECT_EQ(restored.exitCode, 0) << restored.error.constData();
    EXPECT_EQ(readAll(shot), "0123456789");
    EXPECT_FALSE(QFileInfo::exists(info));

    EXPECT_EQ(run(home, {"restore", id}).exitCode, 1);  // nothing left under that name
    EXPECT_EQ(run(home, {"restore", "--all"}).exitCode, 0);
    // Restore with neither an id nor --all is a usage error, exit 2.
    EXPECT_EQ(run(home, {"restore"}).exitCode, 2);
}

// A name that is not UTF-8 is listed escaped, and that escaped id puts back the very bytes.
TEST(RestoreCommand, ANameThatIsNotUtf8IsListedEscapedAndPutBack)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    // Built as raw bytes, because byte 0xe9 on its own is not valid UTF-8. The item and its record
    // are made with open rather than through QString names.
    const QByteArray original = QFile::encodeName(tree.makeDir("home/Documents")) + "/caf\xe9.txt";
    const QByteArray trash = QFile::encodeName(home) + "/.local/share/Trash";
    tree.makeDir("home/.local/share/Trash/files");
    tree.makeDir("home/.local/share/Trash/info");
    // O_EXCL makes creation fail if the entry already exists, so the test knows it made this one.
    const int item = ::open((trash + "/files/caf\xe9.txt").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(item, 0);
    ASSERT_EQ(::write(item, "abc", 3), 3);
    ::close(item);
    // The Path is the original bytes percent-encoded with '/' kept as is.
    const QByteArray record = "[Trash Info]\nPath=" + original.toPercentEncoding("/") + "\nDeletionDate=2024-05-01T10:00:00\n";
    const int info = ::open((trash + "/info/caf\xe9.txt.trashinfo").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(info, 0);
    ASSERT_EQ(::write(info, record.constData(), size_t(record.size())), record.size());
    ::close(info);

    CliRun listed = run(home, {"restore", "--list", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.error.constData();
    const QJsonObject listedItem = QJsonDocument::fromJson(listed.output.split('\n').first()).object();
    // The odd byte is listed as the four characters \xe9, and passing that text back as the id
    // must reach the raw name.
    EXPECT_EQ(listedItem.value("id").toString(), QStringLiteral("caf\\xe9.txt"));
    EXPECT_TRUE(listedItem.value("original").toString().endsWith(QStringLiteral("/Documents/caf\\xe9.txt")));

    CliRun restored = run(home, {"restore", listedItem.value("id").toString()});
    EXPECT_EQ(restored.exitCode, 0) << restored.error.constData();
    struct stat st;
    // lstat on the raw bytes confirms that the 3-byte item is back under its exact name.
    ASSERT_EQ(::lstat(original.constData(), &st), 0);
    EXPECT_EQ(st.st_size, 3);
    ::unlink(original.constData());  // the temporary folder's own cleanup reads names as UTF-8
}

// A name with a line break and a terminal escape is listed and reported escaped, and the
// id as listed puts the item back.
TEST(RestoreCommand, ControlCharactersInNamesArePrintedEscaped)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    const QString name = QStringLiteral("two\nlines\x1b[2J.txt");
    const QString original = tree.makeDir("home/Documents") + "/" + name;
    tree.writeFile("home/.local/share/Trash/files/" + name, QByteArray("abc"));
    tree.writeFile("home/.local/share/Trash/info/" + name + ".trashinfo",
                   "[Trash Info]\nPath=" + QFile::encodeName(original).toPercentEncoding("/") +
                       "\nDeletionDate=2024-05-01T10:00:00\n");

    const CliRun listed = run(home, {"restore", "--list"});
    ASSERT_EQ(listed.exitCode, 0) << listed.error.constData();
    // The raw escape character must not reach standard output at all.
    EXPECT_FALSE(listed.output.contains('\x1b')) << listed.output.constData();
    ASSERT_EQ(listed.lines().size(), 2);  // the item on one line, then the total
    const QString escaped = QStringLiteral("two\\nlines\\x1b[2J.txt");
    EXPECT_TRUE(listed.output.contains(escaped.toUtf8())) << listed.output.constData();

    const CliRun restored = run(home, {"restore", escaped});
    EXPECT_EQ(restored.exitCode, 0) << restored.error.constData();
    // The restore report shows the path with the same escapes as the listing.
    EXPECT_EQ(restored.output, ("Restored: " + home + "/Documents/" + escaped + "\n").toUtf8());
    EXPECT_EQ(readAll(original), "abc");
}

TEST(HomeLayoutOption, OverridesTheVariableAnywhereOnTheLineAndBadValuesAreUsageErrors)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    // The third argument is the layout given to the runner apart from the words. An unknown layout
    // is a usage error that quotes the value.
    CliRun bad = run(home, {"restore", "--list"}, "bogus");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.error.contains("'bogus'")) << bad.error.constData();

    // The option wins over the bad layout whether it comes before the command or after its
    // arguments, with or without '='.
    EXPECT_EQ(run(home, {"--home-layout", "macos", "restore", "--list"}, "bogus").exitCode, 0);
    EXPECT_EQ(run(home, {"restore", "--list", "--home-layout=linux"}, "bogus").exitCode, 0);
    CliRun badOption = run(home, {"restore", "--list", "--home-layout=windows"});
    EXPECT_EQ(badOption.exitCode, 2);
    EXPECT_TRUE(badOption.error.contains("'windows'"));
    // The option given without a value is a usage error as well.
    EXPECT_EQ(run(home, {"restore", "--list", "--home-layout"}).exitCode, 2);

    // The desktop layout has no mail client's folder: a clear error, exit 1.
    CliRun mail = run(home, {"scan", "mail"});
    EXPECT_EQ(mail.exitCode, 1);
    EXPECT_TRUE(mail.error.contains("No mail client")) << mail.error.constData();
}

namespace {

// An item in a fixture home's desktop Trash, with a record written by someone else.
void putInTrash(const TempTree& tree, const QString& name, const QByteArray& path)
{
    // The Path is written exactly as given, with no encoding, so a case can put raw escapes, '..'
    // steps or outside places into it.
    tree.writeFile("home/.local/share/Trash/files/" + name, QByteArray("item"));
    tree.writeFile("home/.local/share/Trash/info/" + name + ".trashinfo",
                   "[Trash Info]\nPath=" + path + "\nDeletionDate=2024-05-01T10:00:00\n");
}

}  // namespace

// Records whose Path is no place in the home folder: the listing passes over them, asking
// for one says why it stays, and nothing is written where they point.
TEST(RestoreCommand, RecordsNamingNoPlaceInTheHomeAreRefusedWithTheirReason)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    const QByteArray encodedHome = QFile::encodeName(home);
    // For each bad Path, the reason restore must give and a place that must still be missing
    // afterwards.
    const struct {
        const char* id;
        QByteArray path;
        const char* reason;
        QString wouldBe;  // where the old restore put it
    } cases[] = {
        {"nul", encodedHome + "/Documents/cut%00.txt", "NUL byte", home + "/Documents/cut"},
        {"escape", encodedHome + "/Documents/a%zz", "invalid escape \"%zz\"", home + "/Documents/a%zz"},
        {"climb", encodedHome + "/../outside/x", "climbs with \"..\"", tree.path("outside")},
        {"elsewhere", QFile::encodeName(tree.path("elsewhere/x")), "is not inside the home folder", tree.path("elsewhere")},
    };
    for (const auto& c : cases)
        putInTrash(tree, c.id, c.path);
    // One good record alongside the bad ones, to show the listing and --all still work.
    putInTrash(tree, "good", encodedHome + "/Documents/good");

    const CliRun listed = run(home, {"restore", "--list", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.error.constData();
    // Two lines: the good item and the line after it. The bad records are left out of the listing.
    ASSERT_EQ(listed.jsonLines().size(), 2);
    EXPECT_EQ(listed.jsonLines()[0].value("id").toString(), "good");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Asking for a bad record by id gives exit 1 and the reason, writes nothing at wouldBe,
        // and leaves the item in Trash/files.
        const CliRun restored = run(home, {"restore", c.id});
        EXPECT_EQ(restored.exitCode, 1);
        EXPECT_TRUE(restored.error.contains(c.reason)) << restored.error.constData();
        EXPECT_FALSE(QFileInfo::exists(c.wouldBe));
        EXPECT_TRUE(QFileInfo::exists(home + "/.local/share/Trash/files/" + c.id));
    }
    // --all passes over the bad records without failing and puts back only the good one, so
    // Documents holds just that file.
    const CliRun all = run(home, {"restore", "--all"});
    EXPECT_EQ(all.exitCode, 0) << all.error.constData();
    EXPECT_EQ(readAll(home + "/Documents/good"), "item");
    EXPECT_EQ(QDir(home + "/Documents").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"good"}));
}

// The Trash, or its folder of items, a link to another folder: every command that reads
// the Trash or moves into it refuses, says why, and leaves the other folder alone.
TEST(TrashCommands, ALinkedTrashIsRefusedBySayingSo)
{
    // Each pass links either the whole Trash or only its files folder to target. target holds the
    // precious item both in Trash shape and flat, so either link has something to act on.
    for (const char* linked : {"Trash", "Trash/files"}) {
        SCOPED_TRACE(linked);
        TempTree tree;
        const QString home = tree.makeDir("home");
        const QString target = tree.makeDir("target");
        tree.writeFile("target/precious", QByteArray("keep"));
        tree.writeFile("target/files/precious", QByteArray("keep"));
        tree.writeFile("target/info/precious.trashinfo",
                       "[Trash Info]\nPath=" + QFile::encodeName(home) + "/precious\nDeletionDate=2024-05-01T10:00:00\n");
        tree.writeFile("target/precious.trashinfo",
                       "[Trash Info]\nPath=" + QFile::encodeName(home) + "/precious\nDeletionDate=2024-05-01T10:00:00\n");
        // Creates the folder that will hold the link, since the link itself is made next.
        tree.makeDir(QLatin1String(linked) == "Trash" ? "home/.local/share" : "home/.local/share/Trash");
        tree.symlink(target, QStringLiteral("home/.local/share/") + linked);
        const QString image = tree.writeFile("home/Downloads/installer.dmg", 10);

        // Covers reading the Trash (scan, list), emptying it, restoring from it, and moving into
        // it (clean dmg).
        const QStringList commands[] = {
            {"scan", "trash"}, {"restore", "--list"}, {"clean", "trash", "--yes"}, {"restore", "--all"},
            {"clean", "dmg", "--yes"},
        };
        for (const QStringList& arguments : commands) {
            SCOPED_TRACE(arguments.join(' ').toStdString());
            const CliRun result = run(home, arguments);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_TRUE(result.error.contains("is a symbolic link")) << result.error.constData();
        }
        // The dmg stays put and nothing is restored into the home. target keeps exactly its four
        // entries, with the item's content unchanged.
        EXPECT_TRUE(QFileInfo::exists(image));
        EXPECT_FALSE(QFileInfo::exists(home + "/precious"));
        EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"files", "info", "precious", "precious.trashinfo"}));
        EXPECT_EQ(readAll(target + "/files/precious"), "keep");
    }
}
