#include "HomeLayouts.h"
#include "PathBytes.h"
#include "SafeFiles.h"
#include "TempTree.h"
#include "Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// What a record's text comes to: the original path's bytes when an item may go back
// there, else "refused: <reason>". The place rule is applied with home /home/u.
QByteArray outcome(const QByteArray& text)
{
    const ParsedTrashInfo parsed = TrashInfo::parse(text);
    if (!parsed)
        return "refused: " + parsed.refusal.toUtf8();
    const QString refusal = Trash::refusalOfOriginal(parsed.info->originalPath, QStringLiteral("/home/u"));
    if (!refusal.isEmpty())
        return "refused: " + refusal.toUtf8();
    return encodePath(parsed.info->originalPath);
}

QByteArray record(const QByteArray& path)
{
    return "[Trash Info]\nPath=" + path + "\nDeletionDate=2024-05-01T10:00:00\n";
}

QString describe(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const Error& error) {
        return error.localizedDescription();
    }
    return {};
}

void setAge(const QString& path, int seconds)
{
    const timespec old[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, AT_SYMLINK_NOFOLLOW), 0);
}

struct DesktopHome {
    TempTree tree;
    QString home = tree.makeDir("home");
    HomeLocations places = test::linuxPlaces(home);
    Trash trash{places.trash};
    QString files(const QString& name = {}) const { return places.trash.filesFolder + "/" + name; }
    QString info(const QString& name) const { return places.trash.infoFolder + "/" + name + ".trashinfo"; }
    // An item in the Trash with a record written by someone else.
    void put(const QString& name, const QByteArray& path) const
    {
        tree.writeFile("home/.local/share/Trash/files/" + name, QByteArray("item"));
        tree.writeFile("home/.local/share/Trash/info/" + name + ".trashinfo", record(path));
    }
};

}  // namespace

// Where a record says the item came from decides where a restore writes: anything that
// is not plainly a place in the home folder is refused with what is wrong with it.
TEST(TrashRecord, PathIsReadStrictly)
{
    const struct {
        const char* name;
        QByteArray text;
        QByteArray expected;
    } cases[] = {
        {"plain", record("/home/u/Documents/a.txt"), "/home/u/Documents/a.txt"},
        {"escaped UTF-8", record("/home/u/caf%C3%A9%201.txt"), "/home/u/caf\xc3\xa9 1.txt"},
        {"escaped Latin-1 byte", record("/home/u/caf%E9.txt"), "/home/u/caf\xe9.txt"},
        {"raw UTF-8", record("/home/u/Fotos \xc3\xa9"), "/home/u/Fotos \xc3\xa9"},
        {"doubled slashes", record("/home/u//Documents/a/"), "/home/u/Documents/a"},
        {"NUL", record("/home/u/a.txt%00.jpg"), "refused: its Path holds a NUL byte"},
        {"not hex", record("/home/u/a%zz.txt"), "refused: its Path holds an invalid escape \"%zz\""},
        {"lone percent", record("/home/u/a%"), "refused: its Path holds an invalid escape \"%\""},
        {"one hex digit", record("/home/u/a%4"), "refused: its Path holds an invalid escape \"%4\""},
        {"relative", record("Documents/a.txt"), "refused: its Path is not absolute"},
        {"climbs", record("/home/u/../../etc/cron.d/job"), "refused: its Path climbs with \"..\""},
        {"escaped climb", record("/home/u/%2E%2E/v/a"), "refused: its Path climbs with \"..\""},
        {"dot", record("/home/u/./a"), "refused: its Path climbs with \".\""},
        {"outside the home", record("/etc/cron.d/job"),
         "refused: its original place /etc/cron.d/job is not inside the home folder"},
        {"the home itself", record("/home/u"), "refused: its original place /home/u is not inside the home folder"},
        {"a neighbour of the home", record("/home/uv/a"),
         "refused: its original place /home/uv/a is not inside the home folder"},
        {"the root", record("/"), "refused: its Path names no item"},
        {"no group", "Path=/home/u/a\n", "refused: it is not a Trash record (no [Trash Info] group)"},
        {"no Path", "[Trash Info]\nDeletionDate=2024-05-01T10:00:00\n", "refused: it names no original place (no Path)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcome(c.text), c.expected) << c.name;
}

// A record that may not be followed is passed over by the listing and, asked for by name,
// says why; nothing is written where it points.
TEST(TrashRecord, RefusedRecordsAreListedApartAndNeverRestored)
{
    DesktopHome desk;
    const QString outside = desk.tree.path("outside/x");
    desk.put("good", QFile::encodeName(desk.home + "/Documents/good"));
    desk.put("escape", QFile::encodeName(desk.home) + "/../outside/x");
    desk.put("cut", QFile::encodeName(desk.home) + "/Documents/cut%00.txt");

    const Trash::Listing listing = desk.trash.open().list();
    ASSERT_EQ(listing.items.size(), 1u);
    EXPECT_EQ(listing.items[0].name, "good");
    ASSERT_EQ(listing.refused.size(), 2u);

    EXPECT_EQ(describe([&] { desk.trash.restoreItem("escape"); }),
              "its record is not followed: its Path climbs with \"..\"");
    EXPECT_EQ(describe([&] { desk.trash.restoreItem("cut"); }), "its record is not followed: its Path holds a NUL byte");
    // The same place given by the caller is refused the same way.
    EXPECT_FALSE(describe([&] { desk.trash.restoreItem("good", outside); }).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(desk.tree.path("outside")));
    EXPECT_FALSE(QFileInfo::exists(desk.home + "/Documents/cut"));
    EXPECT_TRUE(QFileInfo::exists(desk.files("escape")));
    EXPECT_TRUE(QFileInfo::exists(desk.files("cut")));
    EXPECT_TRUE(desk.trash.restoreItem("good") == desk.home + "/Documents/good");
}

// A record whose item is gone was left by a clean stopped between the two steps; it goes
// when the Trash is next read, unless it is young enough to be a move still under way.
TEST(TrashRecord, RecordsWithoutTheirItemGoOnceTheyAreOld)
{
    DesktopHome desk;
    desk.put("kept", QFile::encodeName(desk.home + "/a"));
    desk.tree.writeFile("home/.local/share/Trash/info/old.trashinfo", record(QFile::encodeName(desk.home + "/b")));
    desk.tree.writeFile("home/.local/share/Trash/info/young.trashinfo", record(QFile::encodeName(desk.home + "/c")));
    desk.tree.writeFile("home/.local/share/Trash/info/bad.trashinfo", record("relative"));
    setAge(desk.info("old"), 3600);
    setAge(desk.info("bad"), 3600);
    setAge(desk.info("kept"), 3600);

    EXPECT_EQ(desk.trash.trashedItems().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(desk.info("kept")));
    EXPECT_TRUE(QFileInfo::exists(desk.info("young")));
    EXPECT_FALSE(QFileInfo::exists(desk.info("old")));
    EXPECT_FALSE(QFileInfo::exists(desk.info("bad")));
}

// A link where a folder of the Trash should be: nothing is read through it, nothing is
// moved into it, and the error says what is wrong.
TEST(TrashRecord, ALinkedTrashFolderIsRefusedByEveryOperation)
{
    const struct {
        const char* layout;
        const char* linked;  // below the home folder
    } cases[] = {
        {"linux", ".local/share/Trash"},
        {"linux", ".local/share/Trash/files"},
        {"linux", ".local/share/Trash/info"},
        {"macos", ".Trash"},
        {"macos", "Library/Preferences/com.tovlinsoft.tovlin.trashinfo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.linked);
        TempTree tree;
        const QString home = tree.makeDir("home");
        const HomeLocations places =
            QLatin1String(c.layout) == "linux" ? test::linuxPlaces(home) : test::macosPlaces(home);
        const Trash trash(places.trash);
        // A Trash in use, then one of its folders swapped for a link to a look-alike.
        trash.trashItem(tree.writeFile("home/Documents/a.txt", QByteArray("a")));
        const QString linked = home + "/" + c.linked;
        const QString target = tree.path("target");
        ASSERT_TRUE(QDir().rename(linked, target));
        tree.symlink(target, "home/" + QString::fromUtf8(c.linked));
        const QString item = tree.writeFile("home/Downloads/b.dmg", QByteArray("b"));
        const QStringList before = QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const QString expected = "The Trash folder “" + linked + "” is a symbolic link";
        const std::function<void()> operations[] = {
            [&] { trash.trashItem(item); },
            [&] { trash.trashedItems(); },
            [&] { trash.restoreItem("a.txt"); },
            [&] {
                trash.removeItem(ScanRoot::capture(places.trash.filesFolder).value_or(ScanRoot{}),
                                 places.trash.filesFolder + "/a.txt");
            },
        };
        for (const auto& operation : operations) {
            const QString description = describe(operation);
            EXPECT_TRUE(description.startsWith(expected)) << description.toStdString();
        }
        EXPECT_TRUE(QFileInfo::exists(item));
        EXPECT_FALSE(QFileInfo::exists(home + "/Documents/a.txt"));
        EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }
}

// A folder on the way back that is a link makes the restore fail: the item stays in the
// Trash rather than land where the link points.
TEST(TrashRecord, RestoreNeverFollowsALinkOnTheWayBack)
{
    DesktopHome desk;
    const QString elsewhere = desk.tree.makeDir("elsewhere");
    const QString original = desk.tree.writeFile("home/Documents/work/report.txt", QByteArray("r"));
    desk.trash.trashItem(original);
    ASSERT_TRUE(QDir(desk.home + "/Documents/work").removeRecursively());
    desk.tree.symlink(elsewhere, "home/Documents/work");

    const QString reason = describe([&] { desk.trash.restoreItem("report.txt"); });
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(desk.files("report.txt")));
    EXPECT_TRUE(QFileInfo::exists(desk.info("report.txt")));
}

// Every change to the Trash waits for its lock, so that one process's change is never
// seen half done by another.
TEST(TrashRecord, EveryChangeWaitsForTheTrashLock)
{
    DesktopHome desk;
    desk.trash.trashItem(desk.tree.writeFile("home/Documents/restore-me", QByteArray("1")));
    desk.trash.trashItem(desk.tree.writeFile("home/Documents/empty-me", QByteArray("2")));
    const QString moveMe = desk.tree.writeFile("home/Documents/move-me", QByteArray("3"));
    const ScanRoot files = *ScanRoot::capture(desk.files());
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<bool()> done;
    } cases[] = {
        {"restore", [&] { desk.trash.restoreItem("restore-me"); },
         [&] { return QFileInfo::exists(desk.home + "/Documents/restore-me"); }},
        {"removal for good", [&] { desk.trash.removeItem(files, desk.files("empty-me")); },
         [&] { return !QFileInfo::exists(desk.files("empty-me")); }},
        {"move in", [&] { desk.trash.trashItem(moveMe); }, [&] { return !QFileInfo::exists(moveMe); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int held = ::open(QFile::encodeName(desk.home + "/.local/share/Trash").constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        std::atomic<bool> finished = false;
        std::thread change([&] {
            c.change();
            finished = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(finished.load());
        EXPECT_FALSE(c.done());
        ::close(held);  // releases the lock
        change.join();
        EXPECT_TRUE(c.done());
    }
}
