#include "PhotoLibraryCleaner.h"

#include "PhotoFixture.h"
#include "PhotoLibraryError.h"
#include "PhotosAccessError.h"
#include "ScanResults.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tovlin;
using namespace tovlin::test;
using Status = PhotoAuthorizationStatus;

namespace {

// A video of exactly this many bytes is offered, and one byte less is not.
constexpr qint64 threshold = PhotoLibraryCleaner::defaultLargeVideoThreshold;

// Every asset date falls in one fixed month at a fixed UTC hour, so d alone decides the order.
QDateTime day(int d) { return QDateTime(QDate(2024, 5, d), QTime(10, 12), Qt::UTC); }

Collected<CleanupItem> scan(const PhotoFixture& photos)
{
    return collect(PhotoLibraryCleaner(photos.library, threshold).scan());
}

// Identifiers are compared in upper case; the URL check in NamesAndPaths also ignores case.
QString itemIdentifier(const CleanupItem& item) { return localIdentifierFromURL(item.path).toUpper(); }

}  // namespace

TEST(PhotoLibraryCleaner, ScansOnlyWithAuthorisedOrLimitedAccess)
{
    const QString accessText = QString::fromUtf8(
        "Photos access is required to scan your library.\n\n"
        "Click \"Allow Access\" below, or open System Settings \xE2\x86\x92 Privacy & Security \xE2\x86\x92 Photos.");
    PhotoFixture photos;
    const QString shot = photos.addScreenshot(10, day(1));
    // All three of these statuses fail with the same error, type and text.
    for (Status status : {Status::notDetermined, Status::restricted, Status::denied}) {
        photos.authorize(status);
        auto result = scan(photos);
        ASSERT_TRUE(result.end.failed());
        EXPECT_EQ(result.end.errorDescription(), accessText);
        EXPECT_THROW(std::rethrow_exception(result.end.error), PhotosAccessError);
    }
    // With limited access and only the screenshot selected, exactly that one asset is offered.
    photos.authorize(Status::limited, {shot});
    auto limited = scan(photos);
    EXPECT_TRUE(limited.end.finished());
    EXPECT_EQ(limited.items.size(), 1u);
}

TEST(PhotoLibraryCleaner, VideosFromTheThresholdUpThenScreenshotsEachNewestFirst)
{
    PhotoFixture photos;
    photos.authorize();
    const QString atThreshold = photos.addVideo(threshold, day(2), 125);
    // This video is one byte under the threshold, so it is left out even though it is newer than
    // the offered videos.
    photos.addVideo(threshold - 1, day(5), 30);
    const QString newestVideo = photos.addVideo(threshold * 3, day(4), 3600);
    const QString olderShot = photos.addScreenshot(200, day(1));
    const QString newerShot = photos.addScreenshot(300, day(6));
    photos.addScreenshot(0, day(7));  // no bytes: not offered
    photos.add(PhotoMediaType::image, 500, day(8));  // an ordinary photo

    auto result = scan(photos);
    ASSERT_TRUE(result.end.finished());
    ASSERT_EQ(result.items.size(), 4u);
    QStringList ids;
    for (const CleanupItem& item : result.items)
        ids << itemIdentifier(item);
    // Videos come first, newest first (day 4 then day 2), then screenshots (day 6 then day 1). The
    // zero-byte screenshot and the ordinary image are absent.
    EXPECT_EQ(ids, QStringList({newestVideo, atThreshold, newerShot, olderShot}));
    EXPECT_EQ(result.items[1].size, threshold);
    EXPECT_EQ(result.items[3].size, 200);
    for (const CleanupItem& item : result.items)
        EXPECT_EQ(item.moduleID, ModuleID::photoLibrary);
}

TEST(PhotoLibraryCleaner, NamesAndPaths)
{
    PhotoFixture photos;
    photos.authorize();
    // 125.9 seconds must read "2m5s", so the fraction is dropped.
    const QString video = photos.addVideo(threshold, day(2), 125.9);
    const QString shot = photos.addScreenshot(10, day(3), 2880, 1800);
    // With no creation date, the name ends right after the two spaces that follow the dimensions.
    photos.addScreenshot(10, std::nullopt, 640, 480);

    auto result = scan(photos);
    ASSERT_EQ(result.items.size(), 3u);
    // The date shown is the asset's local date in the locale's short format.
    const QString date2 = QLocale().toString(day(2).toLocalTime().date(), QLocale::ShortFormat);
    EXPECT_TRUE(result.items[0].displayName.startsWith(QStringLiteral("Video  2m5s  ") + date2))
        << result.items[0].displayName.toStdString();
    EXPECT_TRUE(result.items[1].displayName.startsWith(QStringLiteral("Screenshot  2880\u00D71800  ")))
        << result.items[1].displayName.toStdString();
    // Longer than the prefix means a date text follows the two spaces.
    EXPECT_GT(result.items[1].displayName.size(), QStringLiteral("Screenshot  2880\u00D71800  ").size());
    EXPECT_EQ(result.items[2].displayName, QStringLiteral("Screenshot  640\u00D7480  "));

    EXPECT_EQ(result.items[0].path.scheme(), QLatin1String("photos"));
    EXPECT_EQ(result.items[0].path.toString().compare(QStringLiteral("photos://") + video, Qt::CaseInsensitive), 0);
    EXPECT_EQ(itemIdentifier(result.items[1]), shot);
    // The path is enough to delete the asset.
    EXPECT_EQ(photos.library->deleteAssets({localIdentifierFromURL(result.items[1].path)}), QStringList({shot}));
}

TEST(PhotoLibraryCleaner, DurationText)
{
    // Fractions are cut off (59.99 gives 59s), and minutes are never folded into hours (3600 gives
    // 60m0s). Negative and NaN give 0s. A huge value is capped at 150000000000000 minutes, that is
    // 9×10^15 seconds.
    const std::pair<double, const char*> cases[] = {
        {0, "0s"}, {45, "45s"}, {59.99, "59s"}, {60, "1m0s"}, {125, "2m5s"}, {3600, "60m0s"}, {3725.5, "62m5s"},
        {-3, "0s"}, {std::nan(""), "0s"}, {1e300, "150000000000000m0s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PhotoLibraryCleaner::durationText(seconds), QLatin1String(text)) << seconds;
}

TEST(PhotoLibraryCleaner, AnUnreadableLibraryFailsTheScanWithItsReason)
{
    // The fixture is built with false, and the test expects its library to fail to read.
    PhotoFixture photos(false);
    photos.authorize();
    auto result = scan(photos);
    ASSERT_TRUE(result.end.failed());
    EXPECT_THROW(std::rethrow_exception(result.end.error), PhotoLibraryError);
    // The error text names the library path.
    EXPECT_TRUE(result.end.errorDescription().contains(photos.library->libraryPath()));
}
