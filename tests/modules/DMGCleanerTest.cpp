/*
 * Checks DMGCleaner, which walks a Downloads folder and offers each regular file whose extension
 * is in the given list. The tests cover which entries are offered (any depth, inside app bundles,
 * case-insensitive), which are passed over (hidden, empty, other extensions, folders) and how
 * symbolic links are handled. They also check that the parallel read keeps the order of an ordered
 * walk, that file names which are not UTF-8 survive, and how the stream ends when Downloads is
 * missing or the scan is cancelled.
 */
#include "DMGCleaner.h"

#include "FileSystem.h"
#include "PathBytes.h"
#include "ScanResults.h"
#include "TempTree.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace tovlin;
using namespace tovlin::test;

TEST(DMGCleaner, OffersDiskImagesAtAnyDepthIncludingInsideBundles)
{
    TempTree tree;
    tree.writeFile("Downloads/Installer.DMG", 10);
    tree.writeFile("Downloads/old/deeper/tool.dmg", 20);
    tree.writeFile("Downloads/Thing.app/Contents/Resources/inner.dmg", 30);
    // Hidden files, and any file inside a hidden folder, are never offered.
    tree.writeFile("Downloads/.hidden.dmg", 10);
    tree.writeFile("Downloads/.cache/inside-hidden.dmg", 10);
    // A zero-byte image is not offered.
    tree.writeFile("Downloads/empty.dmg", 0);
    // Other image formats are left alone because only "dmg" is listed.
    tree.writeFile("Downloads/disc.iso", 10);
    tree.writeFile("Downloads/disc.img", 10);
    tree.writeFile("Downloads/disk.sparseimage", 10);
    // A name equal to the extension, with no dot, does not match.
    tree.writeFile("Downloads/dmg", 10);
    // A folder whose name ends in .dmg is not a file, and nothing inside it matches either.
    tree.writeFile("Downloads/Folder.dmg/content.txt", 10);

    // The extension is passed without its dot; Installer.DMG in the expected list shows that the
    // match ignores case.
    auto result = collect(DMGCleaner(tree.path("Downloads"), {QStringLiteral("dmg")}).scan());
    ASSERT_TRUE(result.end.finished());
    EXPECT_EQ(sorted(relativePaths(result.items, tree.path("Downloads"))),
              sorted({"Installer.DMG", "old/deeper/tool.dmg", "Thing.app/Contents/Resources/inner.dmg"}));
    for (const CleanupItem& item : result.items) {
        EXPECT_EQ(item.moduleID, ModuleID::dmg);
        // The display name is the bare file name and the size is the file's own byte count.
        EXPECT_EQ(item.displayName, item.path.fileName());
        EXPECT_EQ(item.size, QFileInfo(item.path.toLocalFile()).size());
    }
}

TEST(DMGCleaner, ALinkWithADiskImageNameIsOfferedAsItselfAndNeverFollowed)
{
    TempTree tree;
    const QString outside = tree.writeFile("elsewhere/real.dmg", 50);
    tree.writeFile("elsewhere/folder/inner.dmg", 50);
    tree.symlink(outside, "Downloads/link.dmg");
    // The folder reached through this link holds inner.dmg, which must stay unseen because links
    // are not followed.
    tree.symlink(tree.path("elsewhere/folder"), "Downloads/folder-link");
    tree.symlink(tree.path("elsewhere/folder"), "Downloads/folder-link.dmg");

    auto result = collect(DMGCleaner(tree.path("Downloads"), {QStringLiteral("dmg")}).scan());
    ASSERT_TRUE(result.end.finished());
    // The two links named as images, each with the size of the link itself.
    EXPECT_EQ(sorted(relativePaths(result.items, tree.path("Downloads"))), sorted({"folder-link.dmg", "link.dmg"}));
    for (const CleanupItem& item : result.items)
        EXPECT_EQ(item.size, QFileInfo(item.path.toLocalFile()).symLinkTarget().toUtf8().size()) << item.displayName.toStdString();
}

// Downloads is read in parallel; the images still come in the order an ordered walk meets
// them, and names that are not UTF-8 keep their bytes.
TEST(DMGCleaner, OffersImagesInWalkOrderWithTheirNamesBytes)
{
    TempTree tree;
    // Forty subfolders with two images each give 80 images; the Latin-1 name below makes 81.
    for (int i = 0; i < 40; ++i) {
        tree.writeFile(QStringLiteral("Downloads/f%1/a%1.dmg").arg(i), 1);
        tree.writeFile(QStringLiteral("Downloads/f%1/sub/b%1.dmg").arg(i), 1);
        tree.writeFile(QStringLiteral("Downloads/f%1/note.txt").arg(i), 1);
    }
    // "café.dmg" in Latin-1: not UTF-8.
    const QByteArray oddName = QFile::encodeName(tree.path("Downloads/f7")) + "/caf\xe9.dmg";
    // Created through POSIX open on the raw bytes, so the name keeps its byte 0xE9 and is not
    // re-encoded through a QString.
    const int fd = ::open(oddName.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "x", 1), 1);
    ::close(fd);

    QStringList walkOrder;
    // The reference order comes from an ordered walkTree with no options, keeping names with a
    // lowercase ".dmg" suffix, which every image here has.
    walkTree(tree.path("Downloads"), {}, [&](const FileEntry& entry) {
        if (entry.name.endsWith(QLatin1String(".dmg")))
            walkOrder << entry.path;
        return WalkControl::Continue;
    });
    auto result = collect(DMGCleaner(tree.path("Downloads"), {QStringLiteral("dmg")}).scan());
    ASSERT_TRUE(result.end.finished());
    QStringList offered;
    for (const CleanupItem& item : result.items)
        offered << item.path.toLocalFile();
    EXPECT_EQ(offered.size(), 81);
    EXPECT_EQ(offered, walkOrder);
    // The path decoded from the raw bytes must appear among the offered paths, showing that the
    // name's bytes carry through the scan.
    EXPECT_TRUE(offered.contains(decodePath(oddName)));
}

TEST(DMGCleaner, MissingDownloadsFinishesEmpty)
{
    TempTree tree;
    auto result = collect(DMGCleaner(tree.path("Downloads"), {QStringLiteral("dmg")}).scan());
    EXPECT_TRUE(result.end.finished());
    EXPECT_TRUE(result.items.empty());
}

TEST(DMGCleaner, CancellationEndsTheStreamCancelled)
{
    TempTree tree;
    // Two hundred subfolders leave the scan with work still pending when the cancel arrives.
    for (int i = 0; i < 200; ++i)
        tree.writeFile(QStringLiteral("Downloads/d%1/i%1.dmg").arg(i), 1);
    auto stream = DMGCleaner(tree.path("Downloads"), {QStringLiteral("dmg")}).scan();
    // Cancelled before anything is read from the stream, so collecting it must see a cancelled end
    // rather than finished.
    stream.cancel();
    EXPECT_TRUE(collect(stream).end.cancelled());
}
