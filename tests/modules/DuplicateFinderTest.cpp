/*
 * Checks content hashing and DuplicateFinder over temporary folders. Files get deterministic
 * random content from a seed, so equal seeds make byte-identical copies and changedAt makes
 * near-copies. In each set of identical files, the copy met first in folder order and then walk
 * order is kept and every later one is offered. Tests cover ordering across folders and worker
 * threads, the inclusive size floor, near-copies that must never match, skipped entries (hidden,
 * packages, links, unreadable), late splits inside sets, very large sets, overlapping roots, hard
 * links and cancellation.
 */
#include "ContentHash.h"
#include "DuplicateFinder.h"
#include "DuplicateSearch.h"

#include "FileSystem.h"
#include "StreamCollector.h"
#include "TempTree.h"
#include "Unprivileged.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

using namespace tovlin;
using tovlin::test::TempTree;
using tovlin::test::answerUnprivileged;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// One mebibyte, the default minimum size passed to scan().
constexpr qint64 MiB = 1048576;

// Deterministic content: the same seed gives the same bytes.
QByteArray content(quint32 seed, qint64 size)
{
    // Rounding the word count up (size / 4 + 1) makes the buffer cover size bytes even when size
    // is not a multiple of 4. For 5 bytes, two words give 8 bytes, of which the first 5 are
    // copied.
    std::vector<quint32> words(size_t(size / 4 + 1));
    QRandomGenerator(seed).fillRange(words.data(), qsizetype(words.size()));
    return QByteArray(reinterpret_cast<const char*>(words.data()), size);
}

QByteArray changedAt(QByteArray bytes, qint64 offset)
{
    // XOR with a nonzero mask always alters the byte, so the result differs from the input at
    // exactly this offset.
    bytes[offset] = char(bytes[offset] ^ 0x5a);
    return bytes;
}

QString sha256Hex(const QByteArray& bytes)
{
    // The reference digest that contentHash must match: SHA-256 as lowercase hex.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The user's six folders below a temporary home, in the order the application uses.
struct Home {
    TempTree tree;
    QStringList folders() const
    {
        QStringList list;
        for (const char* name : {"Documents", "Downloads", "Desktop", "Movies", "Music", "Pictures"})
            list << tree.path(QString::fromLatin1(name));
        return list;
    }
};

// Runs a full DuplicateFinder scan and fails the test unless the stream ended finished, printing
// the error description otherwise.
std::vector<CleanupItem> scan(const QStringList& folders, qint64 minimum = MiB)
{
    DuplicateFinder finder(folders, minimum);
    auto result = test::collect(finder.scan());
    EXPECT_TRUE(result.ended);
    EXPECT_TRUE(result.end.finished()) << result.end.errorDescription().toStdString();
    return result.items;
}

QStringList offeredPaths(const std::vector<CleanupItem>& items)
{
    QStringList paths;
    for (const CleanupItem& item : items)
        paths << item.path.toLocalFile();
    return paths;
}

// The order in which the walk meets the given files (the walk keeps the listing order).
QStringList inWalkOrder(const QString& root, const QStringList& files)
{
    QStringList order;
    walkTree(root, {}, [&](const FileEntry& entry) {
        if (files.contains(entry.path))
            order << entry.path;
        return WalkControl::Continue;
    });
    return order;
}

TEST(ContentHash, IsTheSha256OfTheWholeFileInLowerCaseHex)
{
    TempTree tree;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"abc", QByteArrayLiteral("abc")},
        {"one-chunk", content(1, MiB)},
        {"chunk-and-a-byte", content(2, MiB + 1)},
        {"several-chunks", content(3, 3 * MiB + 17)},
    };
    for (const auto& c : cases) {
        // The sizes straddle the one-mebibyte boundary (exactly 1 MiB, 1 MiB + 1, 3 MiB + 17) as
        // well as empty and tiny inputs.
        const QString path = tree.writeFile(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(contentHash(path), std::optional<QString>(sha256Hex(c.bytes))) << c.name;
    }
    // Pins the digest of "abc" to a fixed literal as well as to QCryptographicHash.
    EXPECT_EQ(contentHash(tree.path(QStringLiteral("abc"))),
              std::optional<QString>(QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad")));
    EXPECT_EQ(contentHash(tree.path(QStringLiteral("missing"))), std::nullopt);
    // A missing path and a directory both give nullopt rather than a digest.
    EXPECT_EQ(contentHash(tree.makeDir(QStringLiteral("folder"))), std::nullopt);
}

TEST(DuplicateFinder, KeepsTheCopyFoundFirstFollowingTheFolderOrder)
{
    Home home;
    const QByteArray bytes = content(10, 2 * MiB + 5);
    // Discovery order is Documents, Downloads, Desktop…, whatever the names or dates.
    home.tree.writeFile(QStringLiteral("Pictures/a.bin"), bytes);
    home.tree.writeFile(QStringLiteral("Downloads/z.bin"), bytes);
    // The Documents copy is kept because Documents is searched first, even though it is nested
    // deepest.
    const QString kept = home.tree.writeFile(QStringLiteral("Documents/deep/er/m.bin"), bytes);

    const auto items = scan(home.folders());

    ASSERT_EQ(items.size(), 2u);
    // After the kept file, offers follow the folder order: Downloads before Pictures.
    EXPECT_EQ(items[0].path.toLocalFile(), home.tree.path(QStringLiteral("Downloads/z.bin")));
    EXPECT_EQ(items[1].path.toLocalFile(), home.tree.path(QStringLiteral("Pictures/a.bin")));
    for (const CleanupItem& item : items) {
        EXPECT_EQ(item.size, bytes.size());
        EXPECT_EQ(item.moduleID, ModuleID::duplicates);
        EXPECT_EQ(item.displayName, item.path.fileName());
        EXPECT_NE(item.path.toLocalFile(), kept);
    }
    // Each offered item gets its own id.
    EXPECT_NE(items[0].id, items[1].id);
}

TEST(DuplicateFinder, WithinAFolderTheWalkOrderDecides)
{
    Home home;
    const QByteArray bytes = content(11, MiB + 100);
    QStringList copies;
    for (const char* name : {"Documents/one.bin", "Documents/two.bin", "Documents/sub/three.bin", "Documents/four.bin"})
        copies << home.tree.writeFile(QString::fromLatin1(name), bytes);
    const QStringList order = inWalkOrder(home.tree.path(QStringLiteral("Documents")), copies);
    ASSERT_EQ(order.size(), 4);

    // The first copy the walk meets is kept and the other three are offered in walk order.
    EXPECT_EQ(offeredPaths(scan(home.folders())), order.mid(1));
}

TEST(DuplicateFinder, DiscoveryOrderHoldsAcrossManyFolders)
{
    // Folders are read by several threads; the order copies are met in must still be
    // the depth-first listing order, whichever thread read which folder.
    TempTree tree;
    // Every copy has 2000 bytes, above the 1000-byte minimum used below, so all sixty land in one
    // group.
    const QByteArray bytes = content(12, 2000);
    QStringList copies;
    for (int a = 0; a < 6; ++a) {
        copies << tree.writeFile(QStringLiteral("root/f%1").arg(a), bytes);
        for (int b = 0; b < 5; ++b) {
            // b takes 0 to 4 and the deeper copy exists for b = 0, 2 and 4, so each of the six d
            // folders adds nine copies and each top file adds one: sixty in all.
            copies << tree.writeFile(QStringLiteral("root/d%1/e%2/copy").arg(a).arg(b), bytes);
            if (b % 2 == 0)
                copies << tree.writeFile(QStringLiteral("root/d%1/e%2/g/h/copy").arg(a).arg(b), bytes);
        }
        copies << tree.writeFile(QStringLiteral("root/d%1/last").arg(a), bytes);
    }
    const QString root = tree.path(QStringLiteral("root"));
    const QStringList order = inWalkOrder(root, copies);
    ASSERT_EQ(order.size(), copies.size());

    for (int workers : {1, 2, 4}) {
        const auto groups = findDuplicateGroups({root}, {.minimumFileSize = 1000, .workers = workers});
        ASSERT_EQ(groups.size(), 1u);
        // The group lists every member, including the one that would be kept, in walk order for
        // each worker count.
        EXPECT_EQ(groups[0].paths, order) << workers << " threads";
    }
}

TEST(DuplicateFinder, SizeFloorIsOneMebibyteInclusive)
{
    Home home;
    const QByteArray below = content(20, MiB - 1);
    const QByteArray at = content(21, MiB);
    home.tree.writeFile(QStringLiteral("Documents/below-1"), below);
    home.tree.writeFile(QStringLiteral("Downloads/below-2"), below);
    home.tree.writeFile(QStringLiteral("Documents/at-1"), at);
    const QString second = home.tree.writeFile(QStringLiteral("Downloads/at-2"), at);

    // The two 1 MiB − 1 files fall below the floor. The exactly 1 MiB pair qualifies, and the
    // Downloads copy is offered while the Documents one is kept.
    EXPECT_THAT(offeredPaths(scan(home.folders())), ElementsAre(second));
}

TEST(DuplicateFinder, SameSizeDifferentContentIsNeverOffered)
{
    Home home;
    const qint64 size = 3 * MiB + 4097;
    const QByteArray original = content(30, size);
    // Impostors that differ in the first byte, past the first block, in the middle, in
    // the last block and in the very last byte, plus two genuine copies among them.
    home.tree.writeFile(QStringLiteral("Documents/original"), original);
    home.tree.writeFile(QStringLiteral("Documents/first-byte"), changedAt(original, 0));
    home.tree.writeFile(QStringLiteral("Documents/after-block"), changedAt(original, 5000));
    home.tree.writeFile(QStringLiteral("Documents/middle"), changedAt(original, size / 2));
    home.tree.writeFile(QStringLiteral("Documents/last-block"), changedAt(original, size - 3000));
    home.tree.writeFile(QStringLiteral("Documents/last-byte"), changedAt(original, size - 1));
    const QString copy1 = home.tree.writeFile(QStringLiteral("Downloads/copy1"), original);
    const QString copy2 = home.tree.writeFile(QStringLiteral("Desktop/copy2"), original);
    // Same size, unrelated content.
    home.tree.writeFile(QStringLiteral("Music/other"), content(31, size));

    // None of the near-copies or the unrelated file joins the set; the original is kept and the
    // two true copies are offered in folder order.
    EXPECT_THAT(offeredPaths(scan(home.folders())), ElementsAre(copy1, copy2));
}

TEST(DuplicateFinder, HiddenFilesPackagesSymlinksAndFoldersAreNeverOffered)
{
    Home home;
    const QByteArray bytes = content(40, MiB + 1);
    const QString original = home.tree.writeFile(QStringLiteral("Documents/original.mov"), bytes);
    home.tree.writeFile(QStringLiteral("Documents/.hidden-copy.mov"), bytes);
    home.tree.writeFile(QStringLiteral("Documents/.cache/copy.mov"), bytes);
    home.tree.writeFile(QStringLiteral("Downloads/Tool.app/Contents/Resources/copy.mov"), bytes);
    home.tree.writeFile(QStringLiteral("Pictures/Photos Library.photoslibrary/originals/copy.mov"), bytes);
    home.tree.writeFile(QStringLiteral("Pictures/Photos Library.photoslibrary/originals/copy2.mov"), bytes);
    home.tree.symlink(original, QStringLiteral("Desktop/link.mov"));
    home.tree.symlink(home.tree.path(QStringLiteral("Documents")), QStringLiteral("Music/linked-folder"));

    // Every other copy is hidden, inside a package or reached by a link, so the original has no
    // copy and nothing is offered.
    EXPECT_THAT(scan(home.folders()), IsEmpty());

    // A regular file whose name only looks like a package is an ordinary file.
    const QString file = home.tree.writeFile(QStringLiteral("Movies/clip.app"), bytes);
    // The plain file named clip.app is a copy of the original in Documents, so it is the one
    // offered.
    EXPECT_THAT(offeredPaths(scan(home.folders())), ElementsAre(file));
}

TEST(DuplicateFinder, UnreadableFileIsSkippedAndTheScanGoesOn)
{
    Home home;
    const QByteArray bytes = content(50, MiB + 9);
    const QString unreadable = home.tree.writeFile(QStringLiteral("Documents/locked.bin"), bytes);
    home.tree.writeFile(QStringLiteral("Downloads/first.bin"), bytes);
    const QString second = home.tree.writeFile(QStringLiteral("Desktop/second.bin"), bytes);
    const QByteArray other = content(51, 2 * MiB);
    home.tree.writeFile(QStringLiteral("Music/a.bin"), other);
    const QString otherCopy = home.tree.writeFile(QStringLiteral("Pictures/b.bin"), other);
    // The home is opened to 0755 before the file itself is made unreadable with mode 0.
    ASSERT_EQ(::chmod(QFile::encodeName(home.tree.root()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(unreadable).constData(), 0), 0);

    const QStringList folders = home.folders();
    // The search runs inside answerUnprivileged. The lambda first confirms the file really cannot
    // be opened, then reports the offered paths, or the exception text if the search throws.
    const std::string answer = answerUnprivileged([&]() -> std::string {
        if (QFile(unreadable).open(QIODevice::ReadOnly))
            return "the file is still readable";
        QStringList offered;
        try {
            DuplicateFinder::findDuplicates(folders, MiB, [&](CleanupItem item) { offered << item.path.toLocalFile(); });
        } catch (const std::exception& error) {
            return std::string("failed: ") + error.what();
        }
        return offered.join(QLatin1Char('\n')).toStdString();
    });

    // Had the locked copy been read, it would have been kept and both others offered.
    EXPECT_EQ(answer, QStringList({second, otherCopy}).join(QLatin1Char('\n')).toStdString());
}

TEST(DuplicateFinder, SetsThatSplitLateAreHashedLikeTheirFiles)
{
    TempTree tree;
    // Four files share their first 2 MiB and their last block; two variants of the rest.
    const QByteArray head = content(60, 2 * MiB);
    const QByteArray tail = content(61, 8192);
    const QByteArray a = head + content(62, 3 * MiB) + tail;
    const QByteArray b = head + content(63, 3 * MiB) + tail;
    const QString a1 = tree.writeFile(QStringLiteral("dir/a1"), a);
    const QString b1 = tree.writeFile(QStringLiteral("dir/b1"), b);
    const QString a2 = tree.writeFile(QStringLiteral("dir/a2"), a);
    const QString b2 = tree.writeFile(QStringLiteral("dir/b2"), b);
    const QString b3 = tree.writeFile(QStringLiteral("dir/b3"), b);
    const QStringList order = inWalkOrder(tree.root(), {a1, a2, b1, b2, b3});

    for (int workers : {1, 2, 3}) {
        const auto groups = findDuplicateGroups({tree.path(QStringLiteral("dir"))},
                                                {.minimumFileSize = MiB, .workers = workers});
        ASSERT_EQ(groups.size(), 2u) << workers;
        for (const DuplicateGroup& group : groups) {
            EXPECT_EQ(group.size, a.size());
            for (const QString& path : group.paths)
                EXPECT_EQ(std::optional<QString>(group.digest), contentHash(path)) << path.toStdString();
            QStringList expected;
            for (const QString& path : order) {
                if (group.paths.contains(path))
                    expected << path;
            }
            // The expected list filters the overall walk order down to this group's members.
            EXPECT_EQ(group.paths, expected) << "members stay in discovery order";
        }
        EXPECT_THAT((QStringList{groups[0].digest, groups[1].digest}),
                    UnorderedElementsAre(sha256Hex(a), sha256Hex(b)));
    }
}

TEST(DuplicateFinder, VeryLargeSetsAreFoundToo)
{
    // More copies than are read side by side: such a set is hashed file by file.
    TempTree tree;
    // Eighty copies of 3000 bytes, plus five near-copies each altered at a different offset from
    // 1500 to 1504.
    const QByteArray bytes = content(70, 3000);
    QStringList copies;
    for (int i = 0; i < 80; ++i)
        copies << tree.writeFile(QStringLiteral("many/copy-%1").arg(i), bytes);
    for (int i = 0; i < 5; ++i)
        tree.writeFile(QStringLiteral("many/impostor-%1").arg(i), changedAt(bytes, 1500 + i));
    const QStringList order = inWalkOrder(tree.root(), copies);

    // A 1000-byte minimum lets the 3000-byte files in; the first copy met is kept and the other 79
    // are offered.
    EXPECT_EQ(offeredPaths(scan({tree.path(QStringLiteral("many"))}, 1000)), order.mid(1));
}

TEST(DuplicateFinder, OverlappingSearchFoldersNeverOfferAFileAsItsOwnCopy)
{
    TempTree tree;
    tree.writeFile(QStringLiteral("top/sub/only.bin"), content(80, 5000));
    const QString top = tree.path(QStringLiteral("top"));
    const QString sub = tree.path(QStringLiteral("top/sub"));

    // The same file is reached through both roots: a parent and its child, in either order, or one
    // folder named twice with and without a trailing slash.
    for (const QStringList& folders : {QStringList{top, sub}, QStringList{sub, top}, QStringList{top, top + "/"}})
        EXPECT_THAT(scan(folders, 1000), IsEmpty()) << folders.join(QLatin1Char(' ')).toStdString();
}

// Two names of one file are not two files: offering one as a copy of the other freed
// nothing when removed, and left the user with one copy fewer than they thought.
TEST(DuplicateFinder, HardLinksOfOneFileAreOneFile)
{
    Home home;
    const QByteArray bytes = content(85, 2 * MiB);
    const QString first = home.tree.writeFile(QStringLiteral("Documents/a.bin"), bytes);
    const QString second = home.tree.path(QStringLiteral("Documents/b.bin"));
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);

    // Two hard links to one file, with nothing else, are one file and form no set.
    EXPECT_THAT(scan(home.folders()), IsEmpty()) << "two links and nothing else";

    const QString copy = home.tree.writeFile(QStringLiteral("Pictures/copy.bin"), bytes);
    const auto items = scan(home.folders());
    ASSERT_EQ(items.size(), 1u);
    // The Pictures file is the only other file; the Documents pair counts as one file met first
    // and kept.
    EXPECT_EQ(items[0].path.toLocalFile(), copy);
    EXPECT_EQ(items[0].size, bytes.size());

    // The copy offered has a name elsewhere too: removing this one frees nothing.
    const QString elsewhere = home.tree.path(QStringLiteral("outside.bin"));
    ASSERT_EQ(::link(QFile::encodeName(copy).constData(), QFile::encodeName(elsewhere).constData()), 0);
    const auto linked = scan(home.folders());
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0].path.toLocalFile(), copy);
    // Once the offered copy has a link outside the searched folders, it is still offered but its
    // size is 0, since removing it frees no space.
    EXPECT_EQ(linked[0].size, 0);
}

TEST(DuplicateFinder, MissingFoldersContributeNothing)
{
    Home home;
    const QByteArray bytes = content(90, MiB);
    home.tree.writeFile(QStringLiteral("Music/a"), bytes);
    const QString copy = home.tree.writeFile(QStringLiteral("Music/b/c"), bytes);
    // Five of the six folders do not exist and are skipped without ending the scan.
    const auto items = scan(home.folders());  // only Music exists
    ASSERT_EQ(items.size(), 1u);
    // Either file of the Music pair is accepted, because this test does not fix which of the two
    // the walk meets first.
    EXPECT_TRUE(items[0].path.toLocalFile() == copy || items[0].path.toLocalFile() == home.tree.path("Music/a"));
}

TEST(DuplicateFinder, StopRequestedEndsWithCancellationAndNoItems)
{
    Home home;
    const QByteArray bytes = content(100, MiB);
    home.tree.writeFile(QStringLiteral("Documents/a"), bytes);
    home.tree.writeFile(QStringLiteral("Downloads/a"), bytes);

    std::stop_source stop;
    // Stopped before the search starts, so it must throw CancellationError without calling the
    // callback even once.
    stop.request_stop();
    int yielded = 0;
    EXPECT_THROW(DuplicateFinder::findDuplicates(home.folders(), MiB, [&](CleanupItem) { ++yielded; }, stop.get_token()),
                 CancellationError);
    EXPECT_EQ(yielded, 0);
}

}  // namespace
