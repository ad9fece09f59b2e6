// Application icons: read from the bundle within limits, hostile files cost nothing but
// the generic symbol, and reading never happens on the main thread.
#include "AppIcons.h"
#include "FixtureApps.h"
#include "PropertyList.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tovlin::ui {
namespace {

// Bitwise CRC-32 over data, as a PNG chunk checksum needs it; the mask 0u - (crc & 1u) is all ones
// only when the low bit is set, so the polynomial is applied only then.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Four bytes with the most significant first, the order PNG and ICNS use for sizes: 100000
// (0x186A0) gives 00 01 86 A0.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

// Encodes the image as PNG into memory through a QBuffer.
QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A real PNG whose header then claims width × height (with a valid checksum).
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QImage small(4, 4, QImage::Format_ARGB32);
    small.fill(Qt::red);
    QByteArray bytes = pngBytes(small);
    // The PNG signature fills bytes 0 to 7 and the IHDR length fills 8 to 11, so the chunk type
    // starts at 12 and width and height fill 16 to 23; the five bytes from 24 on (bit depth
    // through interlace) are copied from the real image.
    const QByteArray ihdr = QByteArray("IHDR") + bigEndian(width) + bigEndian(height) + bytes.mid(24, 5);
    // The type plus 13 data bytes makes 17 bytes, and the chunk CRC follows at 29; the CRC covers
    // type and data, so it is recomputed over the new ihdr.
    bytes.replace(12, 17, ihdr);
    bytes.replace(29, 4, bigEndian(crc32(ihdr)));
    return bytes;
}

// Each test gets a fresh temporary folder, which holds the Thing.app bundle and any file placed
// beside it.
class AppIconFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // A bundle whose Info.plist names iconName and whose Resources hold the file.
    QString bundleWith(const QString& iconName, const QByteArray& content, const QString& fileName = {})
    {
        const QString bundle = dir.path() + QStringLiteral("/Thing.app");
        QDir().mkpath(bundle + QStringLiteral("/Contents/Resources"));
        QVariantMap info{{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.example.thing")}};
        if (!iconName.isEmpty())
            info.insert(QStringLiteral("CFBundleIconFile"), iconName);
        QFile plistFile(bundle + QStringLiteral("/Contents/Info.plist"));
        EXPECT_TRUE(plistFile.open(QIODevice::WriteOnly));
        plistFile.write(plist::toXml(info));
        // Null content writes no icon file, while empty but non-null content writes a zero-byte
        // file; the file name defaults to iconName.
        if (!content.isNull()) {
            QFile file(bundle + QStringLiteral("/Contents/Resources/") + (fileName.isEmpty() ? iconName : fileName));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        return bundle;
    }
};

TEST_F(AppIconFiles, ReadsThePngOrTheBestIcnsPictureAndScalesItOnce)
{
    const QImage big = fixture::sampleIcon(1, QStringLiteral("T"), 512);
    const QImage small = fixture::sampleIcon(1, QStringLiteral("T"), 32);

    // The name without its extension, as CFBundleIconFile usually has it.
    QImage icon = loadAppIcon(bundleWith(QStringLiteral("AppIcon"), pngBytes(big), QStringLiteral("AppIcon.png")), 64);
    EXPECT_EQ(icon.size(), QSize(64, 64));

    const QString icns = bundleWith(QStringLiteral("AppIcon.icns"), fixture::icnsOf({small, big}));
    icon = loadAppIcon(icns, 64);
    EXPECT_EQ(icon.size(), QSize(64, 64));  // from the 512 picture, not the 32 one enlarged
    // A non-zero alpha at the centre shows that the scaled picture is not blank.
    EXPECT_GT(qAlpha(icon.pixel(32, 32)), 0);
    EXPECT_EQ(loadAppIcon(icns, 16).size(), QSize(16, 16));
    EXPECT_EQ(loadAppIcon(icns, 1024).size(), QSize(512, 512));  // never enlarged
}

TEST_F(AppIconFiles, AnythingButAReadableIconWithinLimitsGivesNoPicture)
{
    const QByteArray goodPng = pngBytes(fixture::sampleIcon(2, QStringLiteral("X"), 128));
    QByteArray badIcns = fixture::icnsOf({fixture::sampleIcon(2, QStringLiteral("X"), 64)});
    struct Case {
        const char* what;
        QString iconName;
        QByteArray content;
    };
    // "named file missing" and "empty file" differ only in null versus empty content;
    // "../Info.plist" names the bundle's real Info.plist one level up; the ICNS cases are a magic
    // and total length followed by an ic10 entry whose length counts its own 8-byte header, and
    // the last one declares its true 24 bytes but gives the entry a length of 0xfffffff0 with only
    // 8 bytes behind it.
    const Case cases[] = {
        {"no CFBundleIconFile", QString(), QByteArray()},
        {"named file missing", QStringLiteral("AppIcon"), QByteArray()},
        {"a path out of Resources", QStringLiteral("../Info.plist"), QByteArray()},
        {"not an image", QStringLiteral("AppIcon.icns"), QByteArray("this is not a picture at all\n")},
        {"empty file", QStringLiteral("AppIcon.png"), QByteArray("")},
        {"truncated PNG", QStringLiteral("AppIcon.png"), goodPng.left(goodPng.size() / 2)},
        {"PNG claiming 100000 pixels", QStringLiteral("AppIcon.png"), pngClaiming(100000, 100000)},
        {"PNG claiming 4097 pixels", QStringLiteral("AppIcon.png"), pngClaiming(4097, 16)},
        {"ICNS cut short", QStringLiteral("AppIcon.icns"), badIcns.left(badIcns.size() - 10)},
        {"ICNS entry claiming 30000 pixels", QStringLiteral("AppIcon.icns"),
         QByteArray("icns") + bigEndian(8 + 8 + quint32(pngClaiming(30000, 30000).size())) + QByteArray("ic10") +
             bigEndian(8 + quint32(pngClaiming(30000, 30000).size())) + pngClaiming(30000, 30000)},
        {"ICNS entry length past the end", QStringLiteral("AppIcon.icns"),
         QByteArray("icns") + bigEndian(24) + QByteArray("ic10") + bigEndian(0xfffffff0u) + QByteArray(8, 'x')},
    };
    for (const Case& c : cases) {
        // bundleWith always builds the same Thing.app, so each case first removes the previous
        // one.
        QDir(dir.path() + QStringLiteral("/Thing.app")).removeRecursively();
        const QString bundle = bundleWith(c.iconName, c.content);
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(loadAppIcon(bundle, 64).isNull()) << c.what;
        // A refusal must also be cheap, taking under 500 ms.
        EXPECT_LT(timer.elapsed(), 500) << c.what;
    }
}

TEST_F(AppIconFiles, HugeFilesFifosAndLinksOutOfTheBundleAreNotRead)
{
    // A sparse file far beyond the limit: refused by its size, never read.
    QString bundle = bundleWith(QStringLiteral("AppIcon.png"), QByteArray(""));
    // 1 << 32 is 4 GiB; resize extends the empty file without writing any data into it.
    ASSERT_TRUE(QFile::resize(bundle + QStringLiteral("/Contents/Resources/AppIcon.png"), qint64(1) << 32));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(loadAppIcon(bundle, 64).isNull());
    EXPECT_LT(timer.elapsed(), 500);

    // A FIFO would block a plain open; here it is simply not an icon.
    QDir(bundle).removeRecursively();
    bundle = bundleWith(QStringLiteral("AppIcon.png"), QByteArray());
    // Null content keeps bundleWith from creating the file, so the name is free for the FIFO.
    ASSERT_EQ(::mkfifo(QFile::encodeName(bundle + QStringLiteral("/Contents/Resources/AppIcon.png")).constData(), 0600), 0);
    EXPECT_TRUE(loadAppIcon(bundle, 64).isNull());

    // A link to a good picture outside the bundle: the icon is the bundle's own or none.
    QDir(bundle).removeRecursively();
    bundle = bundleWith(QStringLiteral("AppIcon.png"), QByteArray());
    QFile outside(dir.path() + QStringLiteral("/outside.png"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(pngBytes(fixture::sampleIcon(3, QStringLiteral("O"), 64)));
    outside.close();
    // On Unix QFile::link makes a symbolic link, here from the icon's name in Resources to the
    // file outside the bundle.
    ASSERT_TRUE(QFile::link(outside.fileName(), bundle + QStringLiteral("/Contents/Resources/AppIcon.png")));
    EXPECT_TRUE(loadAppIcon(bundle, 64).isNull());
}

TEST_F(AppIconFiles, TheCacheReadsOffTheMainThreadOnceAndServesTheRestFromMemory)
{
    AppIconCache cache;
    const QString bundle = bundleWith(QStringLiteral("AppIcon"), pngBytes(fixture::sampleIcon(4, "C", 256)),
                                      QStringLiteral("AppIcon.png"));
    // Nothing is cached before the first request.
    EXPECT_FALSE(cache.cached(bundle, 48));
    QFuture<QImage> first = cache.icon(bundle, 48);
    QFuture<QImage> second = cache.icon(bundle, 48);  // while the first is under way
    first.waitForFinished();
    second.waitForFinished();
    EXPECT_EQ(first.result().size(), QSize(48, 48));
    EXPECT_EQ(second.result().size(), QSize(48, 48));
    ASSERT_TRUE(cache.cached(bundle, 48));
    EXPECT_EQ(cache.cached(bundle, 48)->size(), QSize(48, 48));
    // A request for an entry that is already cached is answered from memory.
    EXPECT_EQ(cache.icon(bundle, 48).result().size(), QSize(48, 48));
    // waitForIdle lets background work finish before the count is read; a count of 1 shows that
    // the two overlapping requests shared a single read.
    cache.waitForIdle();
    EXPECT_EQ(cache.readCount(), 1);
    EXPECT_EQ(cache.readsOnMainThread(), 0);

    // A bundle without an icon is remembered too, as no picture.
    const QString bare = dir.path() + QStringLiteral("/Bare.app");
    QDir().mkpath(bare);
    // Bare.app has no Info.plist at all; its null result is still stored, so cached returns an
    // entry that holds a null image.
    EXPECT_TRUE(cache.icon(bare, 48).result().isNull());
    ASSERT_TRUE(cache.cached(bare, 48));
    EXPECT_TRUE(cache.cached(bare, 48)->isNull());

    // After clear, the earlier icon is no longer cached.
    cache.clear();
    EXPECT_FALSE(cache.cached(bundle, 48));
}

}  // namespace
}  // namespace tovlin::ui
