/*
 * Checks Trash against the Trash layout in a temporary home. Trashing moves an item into a files
 * folder and writes a .trashinfo record into an info folder; trashedItems lists the records and
 * restoreItem moves items back. Records are read by an independent reader, and name clashes are
 * resolved across both folders. Non-UTF-8 names keep their bytes, failures come back as FileError
 * codes, and a round trip is made with gio when installed.
 */
#include "HomeLayouts.h"
#include "PathBytes.h"
#include "TempTree.h"
#include "Trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// Empty on failure to open, so a missing file and an empty one compare alike.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A reader of .trashinfo records written from the freedesktop.org Trash format alone,
// independent of the program's own: the first line is the group header, Path is
// percent-encoded bytes, DeletionDate is YYYY-MM-DDThh:mm:ss.
struct IndependentRecord {
    bool valid = false;
    QByteArray path;
    QByteArray date;
};

// valid needs the header on the very first line, a non-empty decoded Path and a date that matches
// the pattern exactly; if a key repeats, the later line wins.
IndependentRecord readRecord(const QString& file)
{
    IndependentRecord record;
    const QList<QByteArray> lines = readAll(file).split('\n');
    if (lines.isEmpty() || lines.first() != "[Trash Info]")
        return record;
    for (const QByteArray& line : lines) {
        if (line.startsWith("Path="))
            record.path = QByteArray::fromPercentEncoding(line.mid(5));
        else if (line.startsWith("DeletionDate="))
            record.date = line.mid(13);
    }
    record.valid = !record.path.isEmpty()
        && QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
               .match(QString::fromLatin1(record.date))
               .hasMatch();
    return record;
}

// Returns the code of a FileError thrown by operation, or 0 if it returned normally; any other
// exception passes through to the test.
int codeOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const FileError& error) {
        return error.code();
    }
    return 0;
}

// Members initialise in declaration order, which this relies on: tree first, home inside it,
// places from home, then trash from places.trash.
struct DesktopHome {
    TempTree tree;
    QString home = tree.makeDir("home");
    HomeLocations places = test::linuxPlaces(home);
    Trash trash{places.trash};
    QString files() const { return places.trash.filesFolder; }
    QString info(const QString& name) const { return places.trash.infoFolder + "/" + name + ".trashinfo"; }
};

}  // namespace

// Each name is trashed under its own name, with a record whose decoded Path is the original's
// bytes and whose date falls near the time of the call. The info folder must carry no read bits
// for group or others.
TEST(DesktopTrash, RecordsWhereEachItemCameFromInTheDesktopsFormat)
{
    DesktopHome desk;
    // Names that need encoding: a space, a percent sign, a non-ASCII letter, a newline.
    const char* names[] = {"plain.txt", "a b%c.txt", "Fotos é", "line\nbreak"};
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    for (const char* raw : names) {
        const QString name = QString::fromUtf8(raw);
        const QString original = desk.tree.writeFile("home/Documents/" + name, QByteArray("data"));
        const QString trashed = desk.trash.trashItem(original);
        EXPECT_EQ(trashed, desk.files() + "/" + name);
        EXPECT_FALSE(QFileInfo::exists(original));

        const IndependentRecord record = readRecord(desk.info(name));
        ASSERT_TRUE(record.valid) << raw;
        EXPECT_EQ(record.path, QFile::encodeName(original)) << raw;
        const QDateTime date = QDateTime::fromString(QString::fromLatin1(record.date), Qt::ISODate);
        EXPECT_GE(date, before.addSecs(-1)) << raw;
        EXPECT_LE(date, QDateTime::currentDateTime().addSecs(1)) << raw;
        // Encoded as the desktop's own tools write it: nothing but "/" and unreserved characters raw.
        const QByteArray line = readAll(desk.info(name)).split('\n').value(1);
        EXPECT_FALSE(line.contains(' ') || line.mid(5).contains('\n')) << line.constData();
    }
    QFileInfo info(desk.places.trash.infoFolder);
    EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
}

// The name's bytes are not valid UTF-8, so the file is made with open on raw bytes. The item in
// files, the record's own file name and the Path value must all carry exactly those bytes, with
// Path percent-encoded and only "/" left raw. trashedItems and restoreItem must give the same
// bytes back.
TEST(DesktopTrash, ANameThatIsNotUtf8KeepsItsBytesThroughTrashAndRestore)
{
    DesktopHome desk;
    const QByteArray folder = QFile::encodeName(desk.tree.makeDir("home/Documents"));
    const QByteArray original = folder + "/caf\xe9 \xff.txt";
    const int fd = ::open(original.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);

    const QString trashed = desk.trash.trashItem(decodePath(original));
    struct stat st;
    EXPECT_EQ(::lstat(QFile::encodeName(desk.files()).append("/caf\xe9 \xff.txt").constData(), &st), 0);
    EXPECT_EQ(encodePath(trashed), QFile::encodeName(desk.files()).append("/caf\xe9 \xff.txt"));
    // The record's own name has the same bytes, and its Path is the original's bytes.
    const QByteArray record = QFile::encodeName(desk.places.trash.infoFolder) + "/caf\xe9 \xff.txt.trashinfo";
    const int recordFd = ::open(record.constData(), O_RDONLY);
    ASSERT_GE(recordFd, 0);
    // Zeroed, and read gets one byte less than its size, so text always ends in a NUL for
    // QByteArray(text).
    char text[512] = {};
    EXPECT_GT(::read(recordFd, text, sizeof text - 1), 0);
    ::close(recordFd);
    EXPECT_TRUE(QByteArray(text).contains("\nPath=" + original.toPercentEncoding("/") + "\n")) << text;

    const std::vector<Trash::TrashedItem> items = desk.trash.trashedItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(encodePath(items[0].originalPath), original);
    EXPECT_EQ(encodePath(desk.trash.restoreItem(items[0].name)), original);
    EXPECT_EQ(::lstat(original.constData(), &st), 0);
}

// A name counts as taken when either folder holds it. a.txt has only a record and b.txt only an
// item, so both new items get " 2" before the extension, with records under the same new names.
// The old b.txt keeps its content.
TEST(DesktopTrash, ClashesAreResolvedTheSameWayInBothFolders)
{
    DesktopHome desk;
    // "a.txt" has a record without an item (taken); "b.txt" an item without a record (taken).
    desk.tree.writeFile("home/.local/share/Trash/info/a.txt.trashinfo",
                        QByteArray("[Trash Info]\nPath=/x/a.txt\nDeletionDate=2020-01-01T00:00:00\n"));
    desk.tree.writeFile("home/.local/share/Trash/files/b.txt", QByteArray("old"));

    const QString a = desk.trash.trashItem(desk.tree.writeFile("home/x/a.txt", QByteArray("new a")));
    const QString b = desk.trash.trashItem(desk.tree.writeFile("home/x/b.txt", QByteArray("new b")));

    EXPECT_EQ(a, desk.files() + "/a 2.txt");
    EXPECT_EQ(b, desk.files() + "/b 2.txt");
    EXPECT_TRUE(QFileInfo::exists(desk.info("a 2.txt")));
    EXPECT_TRUE(QFileInfo::exists(desk.info("b 2.txt")));
    EXPECT_FALSE(QFileInfo::exists(desk.info("b.txt")));  // the loser's record went again
    EXPECT_EQ(readAll(desk.files() + "/b.txt"), "old");
}

// XDG_DATA_HOME points at home/.local/share, so the Trash lives inside data. Trashing data must
// fail with a nonzero code, leave data in place, and add no record beside the one for first.
TEST(DesktopTrash, AFailedMoveLeavesNoRecord)
{
    TempTree tree;
    // The Trash inside the folder being trashed: rename refuses to move a folder into itself.
    const QString data = tree.makeDir("home/.local/share");
    QProcessEnvironment xdg;
    xdg.insert("XDG_DATA_HOME", data);
    const HomeLocations places = test::linuxPlaces(tree.path("home"), xdg);
    const Trash trash(places.trash);
    trash.trashItem(tree.writeFile("home/first", QByteArray("1")));  // creates both folders

    EXPECT_NE(codeOf([&] { trash.trashItem(data); }), 0);
    EXPECT_TRUE(QFileInfo(data).isDir());
    EXPECT_EQ(QDir(places.trash.infoFolder).entryList(QDir::Files), QStringList({"first.trashinfo"}));
}

// One file and one folder are trashed, then the folder's parents are deleted. While something sits
// at the original path, restore fails with WriteFileExists and keeps both the new file and the
// record. Once that is removed, restore returns the original path and drops the record, and the
// folder comes back even though its parents were gone. A name with ".." is reported as not found
// rather than followed out of the Trash.
TEST(DesktopTrash, RestorePutsBackWithoutOverwritingAndDropsTheRecord)
{
    DesktopHome desk;
    const QString original = desk.tree.writeFile("home/Pictures/shot.png", QByteArray("png"));
    const QString folder = desk.tree.writeFile("home/deep/er/data/x", QByteArray("x"));
    desk.trash.trashItem(original);
    desk.trash.trashItem(desk.tree.path("home/deep/er/data"));
    QDir(desk.tree.path("home/deep")).removeRecursively();  // the parents are gone too

    auto items = desk.trash.trashedItems();
    ASSERT_EQ(items.size(), 2u);

    // Something new at the original place: nothing moves, the record stays.
    desk.tree.writeFile("home/Pictures/shot.png", QByteArray("newer"));
    EXPECT_EQ(codeOf([&] { desk.trash.restoreItem("shot.png"); }), FileError::WriteFileExists);
    EXPECT_EQ(readAll(original), "newer");
    EXPECT_TRUE(QFileInfo::exists(desk.info("shot.png")));
    QFile::remove(original);

    EXPECT_EQ(desk.trash.restoreItem("shot.png"), original);
    EXPECT_EQ(readAll(original), "png");
    EXPECT_FALSE(QFileInfo::exists(desk.info("shot.png")));
    EXPECT_EQ(desk.trash.restoreItem("data"), desk.tree.path("home/deep/er/data"));
    EXPECT_EQ(readAll(folder), "x");
    EXPECT_TRUE(desk.trash.trashedItems().empty());

    // A name that climbs out of the files folder is not looked up outside it.
    EXPECT_EQ(codeOf([&] { desk.trash.restoreItem("../escape"); }), FileError::ReadNoSuchFile);
}

// gio is the desktop's own Trash implementation (GLib): what it trashes, we list and put
// back; what we trash, it would find by the same record.
TEST(DesktopTrash, RoundTripWithTheDesktopsOwnTool)
{
    // Without gio the test is skipped rather than failed.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        GTEST_SKIP() << "gio is not installed";
    DesktopHome desk;
    const QString original = desk.tree.writeFile("home/Documents/Bericht für Mai.odt", QByteArray("odt"));
    QProcess process;
    // gio runs with HOME and XDG_DATA_HOME aimed at the temporary home, so it trashes into the
    // same Trash that desk.trash reads.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", desk.home);
    environment.insert("XDG_DATA_HOME", desk.home + "/.local/share");
    process.setProcessEnvironment(environment);
    process.start(gio, {QStringLiteral("trash"), original});
    // Waits up to 30 seconds for gio to exit before the exit code is checked.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    ASSERT_FALSE(QFileInfo::exists(original));

    // The item gio trashed must be listed with its original path and a readable deletion date,
    // then restored by name.
    const auto items = desk.trash.trashedItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].originalPath, original);
    EXPECT_TRUE(items[0].deletionDate.isValid());
    EXPECT_EQ(desk.trash.restoreItem(items[0].name), original);
    EXPECT_EQ(readAll(original), "odt");

    // Ours, read back by the independent reader, names the same original as gio's did.
    desk.trash.trashItem(original);
    EXPECT_EQ(readRecord(desk.info("Bericht für Mai.odt")).path, QFile::encodeName(original));
}
