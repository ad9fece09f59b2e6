/*
 * Checks the screenshot scanner: which file names count as screenshots, which files a walk of the
 * common folders offers and in what folder order, how an item is named, and how missing folders, a
 * linked folder and cancellation are handled. The name prefixes come from macosPlaces for a fixed
 * home path, and the folders come from the tree under test.
 */
#include "ScreenshotCleaner.h"

#include "DateText.h"
#include "FileSystem.h"
#include "HomeLayouts.h"
#include "ScanResults.h"
#include "TempTree.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tovlin;
using namespace tovlin::test;

namespace {
// Only the prefix list is taken, so the home path given here never has to exist.
const QStringList macPrefixes = macosPlaces(QStringLiteral("/home/u")).screenshotPrefixes;
}  // namespace

TEST(ScreenshotCleaner, RecognisesScreenshotNames)
{
    struct Case {
        const char* name;
        bool expected;
    };
    // A name must start with a prefix (case-sensitive), then an ASCII space, and end in ".png" in
    // any letter case. "Screenshot .Png" is the shortest match. A missing space, a prefix not at
    // the start, lower case, another extension, a double extension or no extension all fail.
    const Case cases[] = {
        {"Screenshot 2024-05-01 at 10.12.33.png", true},
        {"Screen Shot 2019-01-01 at 9.00.00 AM.PNG", true},
        {"スクリーンショット 2024-05-01 10.12.33.png", true},
        {"Screenshot .Png", true},
        {"Screenshot.png", false},
        {"MyScreenshot 1.png", false},
        {"screenshot 2024.png", false},
        {"Screenshot 2024-05-01.jpg", false},
        {"Screenshot 2024-05-01.heic", false},
        {"Screenshot 2024-05-01.tiff", false},
        {"Screenshot 2024-05-01.png.jpg", false},
        {"スクリーンショット　全角スペース.png", false},  // ideographic space, not an ASCII one
        {"Screenshot 2024", false},
        {"Screenshot 2024.", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenshotCleaner::isScreenshotFile(QStringLiteral("/home/u/Desktop/") + QString::fromUtf8(c.name),
                                                      macPrefixes),
                  c.expected)
            << c.name;
}

TEST(ScreenshotCleaner, OffersNamedPngsInTheCommonFoldersOnly)
{
    TempTree tree;
    tree.writeFile("Desktop/Screenshot 2024-05-01 at 10.12.33.png", 10);
    tree.writeFile("Desktop/Screen Shot 2019-01-01 at 9.00.00 AM.PNG", 20);
    // Folders are walked recursively, at any depth.
    tree.writeFile("Documents/deep/er/Screenshot 1.png", 30);
    tree.writeFile("Music/スクリーンショット 1.png", 40);
    tree.writeFile("Desktop/Screenshot.png", 10);
    tree.writeFile("Desktop/MyScreenshot 1.png", 10);
    tree.writeFile("Desktop/Screenshot 2.jpg", 10);
    // A zero-byte file is not offered.
    tree.writeFile("Desktop/Screenshot empty.png", 0);
    // Hidden folders are not entered, and hidden files are skipped.
    tree.writeFile("Desktop/.hidden/Screenshot 3.png", 10);
    tree.writeFile("Desktop/.Screenshot 4.png", 10);
    // Screenshot 5 and Screenshot 6 sit inside a .photoslibrary folder and inside a .app bundle,
    // and neither is offered.
    tree.writeFile("Pictures/Photos.photoslibrary/Screenshot 5.png", 10);
    tree.writeFile("Downloads/Tool.app/Contents/Screenshot 6.png", 10);
    // A folder whose name looks like a screenshot is not a file, so it is not offered.
    tree.makeDir("Desktop/Screenshot folder.png");
    tree.writeFile("elsewhere/Screenshot 7.png", 10);
    // Screenshot 7 lies outside every walked folder, and the symlink to it from Desktop is not
    // offered either.
    tree.symlink(tree.path("elsewhere/Screenshot 7.png"), "Desktop/Screenshot link.png");

    auto result = collect(ScreenshotCleaner(macosPlaces(tree.root()).screenshotFolders, macPrefixes).scan());
    ASSERT_TRUE(result.end.finished());
    EXPECT_EQ(sorted(relativePaths(result.items, tree.root())),
              sorted({"Desktop/Screenshot 2024-05-01 at 10.12.33.png", "Desktop/Screen Shot 2019-01-01 at 9.00.00 AM.PNG",
                      "Documents/deep/er/Screenshot 1.png", "Music/スクリーンショット 1.png"}));
    // The folders are walked in their fixed order.
    ASSERT_EQ(result.items.size(), 4u);
    // Desktop's two items come first in either order, then Documents, then Music.
    EXPECT_TRUE(result.items[2].path.toLocalFile().contains(QLatin1String("/Documents/")));
    EXPECT_TRUE(result.items[3].path.toLocalFile().contains(QLatin1String("/Music/")));
    for (const CleanupItem& item : result.items) {
        EXPECT_EQ(item.moduleID, ModuleID::screenshots);
        EXPECT_EQ(item.size, QFileInfo(item.path.toLocalFile()).size());
    }
}

TEST(ScreenshotCleaner, NamesAnItemByFileNameTwoSpacesAndCreationDate)
{
    TempTree tree;
    const QString file = tree.writeFile("Desktop/Screenshot 2024-05-01 at 10.12.33.png", 123);
    auto result = collect(ScreenshotCleaner({tree.path("Desktop")}, macPrefixes).scan());
    ASSERT_EQ(result.items.size(), 1u);
    const CleanupItem& item = result.items.front();
    EXPECT_EQ(item.size, 123);
    EXPECT_EQ(item.path.toLocalFile(), file);

    const QString prefix = QStringLiteral("Screenshot 2024-05-01 at 10.12.33.png  ");
    ASSERT_TRUE(item.displayName.startsWith(prefix)) << item.displayName.toStdString();
    const QString dateText = item.displayName.mid(prefix.size());
    // The creation date may be absent, depending on the file system.
    const auto created = statEntry(file)->creationDate;
    if (created) {
        // The file was made just now: its date is today's, in the locale's short style.
        EXPECT_TRUE(dateText.startsWith(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
            << dateText.toStdString();
        EXPECT_EQ(dateText, shortDateTimeText(created));
    } else {
        // A file system without birth times: the name ends in the two spaces.
        EXPECT_TRUE(dateText.isEmpty());
    }
}

TEST(ScreenshotCleaner, MissingFoldersAndALinkedFolder)
{
    TempTree tree;
    tree.writeFile("real/Screenshot 1.png", 5);
    // Desktop is a symlink to a real folder, and it is still walked as a root. The missing folder
    // is skipped without failing the scan.
    tree.symlink(tree.path("real"), "Desktop");
    auto result = collect(ScreenshotCleaner({tree.path("Missing"), tree.path("Desktop")}, macPrefixes).scan());
    ASSERT_TRUE(result.end.finished());
    EXPECT_EQ(result.items.size(), 1u);
}

TEST(ScreenshotCleaner, CancellationEndsTheStreamCancelled)
{
    TempTree tree;
    // Two hundred nested folders make the walk long enough that the cancel lands before it ends.
    for (int i = 0; i < 200; ++i)
        tree.writeFile(QStringLiteral("Desktop/d%1/Screenshot %1.png").arg(i), 1);
    auto stream = ScreenshotCleaner({tree.path("Desktop")}, macPrefixes).scan();
    // Cancelling before collecting must end the stream cancelled, not finished.
    stream.cancel();
    auto result = collect(stream);
    EXPECT_TRUE(result.end.cancelled());
}
