/*
 * Tests of moving items into the Trash and of the no-overwrite file operations under it. Each test
 * builds a throwaway tree with TempTree, points a Trash at the macOS layout of a home folder made
 * there, and checks both the path the call returns and what is left on the disk. Refusals are
 * checked through codeOf, so a test tells a refused call from a done one by a number rather than
 * by catching.
 */
#include "FileOperations.h"
#include "HomeLayouts.h"
#include "SafeFiles.h"
#include "TempTree.h"
#include "Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// A file that cannot be opened reads as an empty array, so a missing item fails the comparison
// instead of throwing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only FileError is caught: any other exception leaves the helper, and a call that returns
// normally gives 0.
int codeOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const FileError& error) {
        return error.code();
    }
    return 0;
}

}  // namespace

TEST(Trash, CreatesTheTrashPrivateAndReturnsWhereTheItemWent)
{
    TempTree tree;
    const QString file = tree.writeFile(QStringLiteral("home/Documents/a.txt"), QByteArrayLiteral("one"));
    const Trash trash(test::macosPlaces(tree.path(QStringLiteral("home"))).trash);

    const QString result = trash.trashItem(file);

    EXPECT_EQ(result, tree.path(QStringLiteral("home/.Trash/a.txt")));
    EXPECT_EQ(readAll(result), "one");
    EXPECT_FALSE(QFileInfo::exists(file));
    // Masking with 07777 drops the file-type bits, so only the permission, setuid, setgid and
    // sticky bits are compared; 0700 leaves the Trash to its owner alone.
    struct stat st;
    // lstat, not stat, so a link standing at the Trash's place would be measured itself and not
    // where it points.
    ASSERT_EQ(::lstat(QFile::encodeName(trash.folder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST(Trash, TakesTheNextFreeNameAndNeverReplaces)
{
    TempTree tree;
    const Trash trash(test::macosPlaces(tree.path(QStringLiteral("home"))).trash);
    tree.writeFile(QStringLiteral("home/.Trash/a.txt"), QByteArrayLiteral("old"));
    tree.writeFile(QStringLiteral("home/.Trash/a 2.txt"), QByteArrayLiteral("old 2"));
    tree.makeDir(QStringLiteral("home/.Trash/Cache"));  // empty: a plain rename would replace it

    // With "a.txt" and "a 2.txt" both taken, the third attempt gives "a 3.txt"; the empty "Cache"
    // folder is kept and the new folder takes "Cache 2".
    const QString file = trash.trashItem(tree.writeFile(QStringLiteral("x/a.txt"), QByteArrayLiteral("new")));
    const QString folder = trash.trashItem(tree.makeDir(QStringLiteral("y/Cache")));

    EXPECT_EQ(file, tree.path(QStringLiteral("home/.Trash/a 3.txt")));
    EXPECT_EQ(readAll(file), "new");
    EXPECT_EQ(readAll(tree.path(QStringLiteral("home/.Trash/a.txt"))), "old");
    EXPECT_EQ(readAll(tree.path(QStringLiteral("home/.Trash/a 2.txt"))), "old 2");
    EXPECT_EQ(folder, tree.path(QStringLiteral("home/.Trash/Cache 2")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// The number goes before the last extension only: "x.tar.gz" becomes "x.tar 2.gz", attempt 1 keeps
// the name, and a leading dot as in ".hidden" does not start an extension.
TEST(Trash, CandidateNames)
{
    const struct {
        const char* name;
        int attempt;
        const char* expected;
    } cases[] = {
        {"a.txt", 1, "a.txt"},       {"a.txt", 2, "a 2.txt"},       {"Cache", 3, "Cache 3"},
        {".hidden", 2, ".hidden 2"}, {"x.tar.gz", 2, "x.tar 2.gz"}, {"App.app", 2, "App 2.app"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Trash::candidateName(QString::fromUtf8(c.name), c.attempt), QString::fromUtf8(c.expected)) << c.name;
}

TEST(Trash, ANumberedNameLongerThanAFileNameMayBeHasItsStemShortened)
{
    // 251 stem bytes plus ".dmg" is 255 bytes; adding " 2" would make 257, so the stem drops to
    // 249 and the result is 249 + 2 + 4 = 255.
    const QString longStem(251, QLatin1Char('n'));
    const QString numbered = Trash::candidateName(longStem + QStringLiteral(".dmg"), 2);
    EXPECT_EQ(numbered.toUtf8().size(), 255);
    EXPECT_TRUE(numbered.endsWith(QStringLiteral("n 2.dmg")));
    // Whole characters only: a stem of three-byte characters is cut between them.
    const QString wide(85, QChar(0x6587));  // 255 bytes
    // 85 three-byte characters plus " 10" would be 258 bytes; the stem must lose a whole
    // character, giving at most 84 × 3 + 3 = 255.
    const QString cut = Trash::candidateName(wide, 10);
    EXPECT_LE(cut.toUtf8().size(), 255);
    EXPECT_TRUE(cut.endsWith(QStringLiteral(" 10")));
    // Decoding the encoded name gives the same string back only if no character was split in two.
    EXPECT_EQ(QString::fromUtf8(cut.toUtf8()), cut);

    // Items of that longest name can be trashed again and again: each name in the Trash
    // leaves room for its record's, and the record keeps where the item came from.
    TempTree tree;
    const Trash trash(test::macosPlaces(tree.makeDir(QStringLiteral("home"))).trash);
    const QString name = longStem + QStringLiteral(".dmg");
    const QString firstSource = tree.writeFile(QStringLiteral("home/a/") + name, 1);
    const QString first = trash.trashItem(firstSource);
    const QString second = trash.trashItem(tree.writeFile(QStringLiteral("home/b/") + name, 2));
    // 241 + 4 = 245 bytes leaves exactly 10 for ".trashinfo", so the record's name fits in 255;
    // the second keeps the same total with 239 + " 2.dmg".
    EXPECT_EQ(QFileInfo(first).fileName(), QString(241, QLatin1Char('n')) + QStringLiteral(".dmg"));
    EXPECT_EQ(QFileInfo(second).fileName(), QString(239, QLatin1Char('n')) + QStringLiteral(" 2.dmg"));
    // Size 2 shows the second item is the one from home/b and did not replace the first.
    EXPECT_EQ(QFileInfo(second).size(), 2);
    const std::vector<Trash::TrashedItem> items = trash.trashedItems();
    ASSERT_EQ(items.size(), 2u);
    // Although the name in the Trash was shortened, the restore goes back to the full original
    // name kept in the record.
    EXPECT_EQ(trash.restoreItem(QFileInfo(first).fileName()), firstSource);
    EXPECT_EQ(QFileInfo(firstSource).size(), 1);
}

TEST(Trash, AnItemBelowAReplacedScanRootIsNotMoved)
{
    TempTree tree;
    const QString home = tree.makeDir(QStringLiteral("home"));
    tree.writeFile(QStringLiteral("home/Downloads/x.dmg"), 1);
    tree.writeFile(QStringLiteral("elsewhere/x.dmg"), 1);
    // The root is captured before the swap, so it still names the old Downloads folder after the
    // link to "elsewhere" takes its path.
    const ScanRoot root = *ScanRoot::capture(tree.path(QStringLiteral("home/Downloads")));
    ::rename(QFile::encodeName(tree.path(QStringLiteral("home/Downloads"))).constData(),
             QFile::encodeName(tree.path(QStringLiteral("home/Downloads.old"))).constData());
    tree.symlink(tree.path(QStringLiteral("elsewhere")), QStringLiteral("home/Downloads"));

    // Same path string, different folder behind it: the move is refused and the look-alike file
    // stays where it is.
    EXPECT_NE(codeOf([&] { Trash(test::macosPlaces(home).trash).trashItem(root, tree.path(QStringLiteral("home/Downloads/x.dmg"))); }), 0);
    EXPECT_TRUE(QFileInfo::exists(tree.path(QStringLiteral("elsewhere/x.dmg"))));
}

TEST(Trash, MovesALinkNotItsTarget)
{
    TempTree tree;
    const QString target = tree.writeFile(QStringLiteral("keep/data"), QByteArrayLiteral("data"));
    const QString link = tree.symlink(target, QStringLiteral("home/link"));
    const Trash trash(test::macosPlaces(tree.path(QStringLiteral("home"))).trash);

    const QString result = trash.trashItem(link);

    EXPECT_TRUE(QFileInfo(result).isSymLink());
    EXPECT_EQ(readAll(target), "data");
}

TEST(Trash, RefusesAMissingItemAndALinkedTrash)
{
    TempTree tree;
    const QString home = tree.makeDir(QStringLiteral("home"));
    // A missing source is refused with the read error, before any Trash folder is made.
    EXPECT_EQ(codeOf([&] { Trash(test::macosPlaces(home).trash).trashItem(tree.path(QStringLiteral("none"))); }), FileError::ReadNoSuchFile);

    // A link standing in for the Trash would send the item somewhere else.
    const QString elsewhere = tree.makeDir(QStringLiteral("elsewhere"));
    const QString linkedHome = tree.makeDir(QStringLiteral("home2"));
    tree.symlink(elsewhere, QStringLiteral("home2/.Trash"));
    const QString item = tree.writeFile(QStringLiteral("home2/item"), 1);
    // A linked Trash gives its own exception type, which codeOf would not catch.
    EXPECT_THROW(Trash(test::macosPlaces(linkedHome).trash).trashItem(item), TrashLinkError);
    EXPECT_TRUE(QFileInfo::exists(item));
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST(Trash, AnotherVolumeIsRefusedAndNothingMoves)
{
    TempTree tree;
    struct stat home, shm;
    // The test needs /dev/shm on a device other than the temporary tree; otherwise a plain rename
    // would succeed and nothing would be shown.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(tree.root()).constData(), &home) != 0 ||
        home.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second volume";
    // The process id keeps runs in parallel from sharing the file.
    const QString path = QStringLiteral("/dev/shm/tovlin-trash-test-%1").arg(::getpid());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_NE(codeOf([&] { Trash(test::macosPlaces(tree.makeDir(QStringLiteral("home"))).trash).trashItem(path); }), 0);
    EXPECT_TRUE(QFileInfo::exists(path));
    QFile::remove(path);
}

TEST(FileOperations, MoveNeverOverwrites)
{
    TempTree tree;
    const QString from = tree.writeFile(QStringLiteral("from"), QByteArrayLiteral("moving"));
    const QString to = tree.writeFile(QStringLiteral("to"), QByteArrayLiteral("in place"));
    const QString dirFrom = tree.makeDir(QStringLiteral("dirFrom"));
    const QString dirTo = tree.makeDir(QStringLiteral("dirTo"));

    // An existing file or even an empty folder at the destination is refused with WriteFileExists,
    // and both sides keep their contents.
    EXPECT_EQ(codeOf([&] { moveItem(from, to); }), FileError::WriteFileExists);
    EXPECT_EQ(codeOf([&] { moveItem(dirFrom, dirTo); }), FileError::WriteFileExists);
    EXPECT_EQ(readAll(to), "in place");
    EXPECT_EQ(readAll(from), "moving");
    EXPECT_TRUE(QFileInfo(dirFrom).isDir());

    moveItem(from, tree.path(QStringLiteral("free")));
    EXPECT_EQ(readAll(tree.path(QStringLiteral("free"))), "moving");
    // Once moved, the source is gone, so a second move reports it as missing.
    EXPECT_EQ(codeOf([&] { moveItem(from, tree.path(QStringLiteral("again"))); }), FileError::ReadNoSuchFile);
}

TEST(FileOperations, CreateDirectoryWithIntermediates)
{
    TempTree tree;
    const QString deep = tree.path(QStringLiteral("a/b/c"));
    createDirectoryWithIntermediates(deep);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    // Creating a folder that already exists is not an error.
    EXPECT_NO_THROW(createDirectoryWithIntermediates(deep));

    tree.writeFile(QStringLiteral("file"), 1);
    // A file at the path, or a file on the way to it, makes the call fail.
    EXPECT_NE(codeOf([&] { createDirectoryWithIntermediates(tree.path(QStringLiteral("file"))); }), 0);
    EXPECT_NE(codeOf([&] { createDirectoryWithIntermediates(tree.path(QStringLiteral("file/sub"))); }), 0);
}
