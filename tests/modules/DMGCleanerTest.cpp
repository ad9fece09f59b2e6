#include "DMGCleaner.h"

#include "ScanResults.h"
#include "TempTree.h"

#include <gtest/gtest.h>

using namespace tovlin;
using namespace tovlin::test;

TEST(DMGCleaner, OffersDiskImagesAtAnyDepthIncludingInsideBundles)
{
    TempTree tree;
    tree.writeFile("Downloads/Installer.DMG", 10);
    tree.writeFile("Downloads/old/deeper/tool.dmg", 20);
    tree.writeFile("Downloads/Thing.app/Contents/Resources/inner.dmg", 30);
    tree.writeFile("Downloads/.hidden.dmg", 10);
    tree.writeFile("Downloads/.cache/inside-hidden.dmg", 10);
    tree.writeFile("Downloads/empty.dmg", 0);
    tree.writeFile("Downloads/disc.iso", 10);
    tree.writeFile("Downloads/disc.img", 10);
    tree.writeFile("Downloads/disk.sparseimage", 10);
    tree.writeFile("Downloads/dmg", 10);
    tree.writeFile("Downloads/Folder.dmg/content.txt", 10);

    auto result = collect(DMGCleaner(tree.path("Downloads"), {QStringLiteral("dmg")}).scan());
    ASSERT_TRUE(result.end.finished());
    EXPECT_EQ(sorted(relativePaths(result.items, tree.path("Downloads"))),
              sorted({"Installer.DMG", "old/deeper/tool.dmg", "Thing.app/Contents/Resources/inner.dmg"}));
    for (const CleanupItem& item : result.items) {
        EXPECT_EQ(item.moduleID, ModuleID::dmg);
        EXPECT_EQ(item.displayName, item.path.fileName());
        EXPECT_EQ(item.size, QFileInfo(item.path.toLocalFile()).size());
    }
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
    for (int i = 0; i < 200; ++i)
        tree.writeFile(QStringLiteral("Downloads/d%1/i%1.dmg").arg(i), 1);
    auto stream = DMGCleaner(tree.path("Downloads"), {QStringLiteral("dmg")}).scan();
    stream.cancel();
    EXPECT_TRUE(collect(stream).end.cancelled());
}
