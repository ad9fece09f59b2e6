/*
 * Checks photoThumbnail, which renders an asset's image as an 88 by 88 picture, scaled to fill and
 * cropped about the centre. It returns a null image, rather than throwing, when there is no
 * decodable picture, no such asset, no access or no catalogue.
 */
#include "PhotoThumbnails.h"

#include "PhotoFixture.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace tovlin;
using namespace tovlin::test;

TEST(PhotoThumbnails, FillsTheTargetKeepingProportionsAndCentre)
{
    PhotoFixture photos;
    photos.authorize();
    // A wide picture: red left third, green middle, blue right third.
    QImage wide(300, 100, QImage::Format_RGB32);
    // Hard colour edges at x = 100 and x = 200 let single pixels show where the crop fell.
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 100; ++y)
            wide.setPixel(x, y, x < 100 ? qRgb(255, 0, 0) : x < 200 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
    const QString source = photos.tree.path("wide.png");
    ASSERT_TRUE(wide.save(source));
    const QString id = photos.library->importAsset(
        {PhotoMediaType::image, photosubtype::screenshot, 0, 300, 100, std::nullopt, {{PhotoResourceType::photo, source}}});

    const QImage thumbnail = photoThumbnail(*photos.library, id);
    ASSERT_EQ(thumbnail.size(), QSize(88, 88));
    // The height fills 88 pixels, so the width is 264 and only the green middle shows.
    EXPECT_EQ(QColor(thumbnail.pixel(2, 44)).green(), 255);
    EXPECT_EQ(QColor(thumbnail.pixel(85, 44)).green(), 255);
}

TEST(PhotoThumbnails, NoPictureGivesANullImage)
{
    PhotoFixture photos;
    photos.authorize();
    const QString broken = photos.add(PhotoMediaType::image, 100, std::nullopt);  // 100 bytes of nothing
    const QString video = photos.addVideo(100, std::nullopt);
    EXPECT_TRUE(photoThumbnail(*photos.library, broken).isNull());
    EXPECT_TRUE(photoThumbnail(*photos.library, video).isNull());
    EXPECT_TRUE(photoThumbnail(*photos.library, "NO-SUCH/L0/001").isNull());
    // Denied access, and later a removed catalogue, also give null images.
    photos.authorize(PhotoAuthorizationStatus::denied);
    EXPECT_TRUE(photoThumbnail(*photos.library, video).isNull());
    photos.authorize();
    QFile::remove(photos.library->cataloguePath());
    EXPECT_TRUE(photoThumbnail(*photos.library, broken).isNull());
}
