/*
 * Loads application icons from bundles and shows them in QML, bounding bytes and pixels at each
 * step. loadAppIcon reads the icon file that the bundle's Info.plist names, only from inside the
 * bundle, checks declared pixel sizes before decoding, and decodes an ICNS container or a plain
 * image, scaled down to the requested size. AppIconCache runs those loads on a pool of at most two
 * threads, gives one shared future to identical pending requests and keeps results in a
 * cost-bounded cache keyed by size and path; clear stops loads in flight from caching through a
 * generation counter. AppIcon asks the cache for its current pixel size and drops answers to
 * superseded requests.
 */
#include "AppIcons.h"

#include "AppDiscovery.h"
#include "BoundedFile.h"
#include "SystemAccess.h"
#include "PosixPath.h"
#include "PropertyList.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPromise>
#include <QQuickWindow>
#include <QThread>
#include <QVariantMap>
#include <QtMath>

#include <algorithm>
#include <array>
#include <vector>

namespace tovlin::ui {

namespace {

// Packs four characters big-endian, so fourCC("icns") equals bigEndian32 of an ICNS file's first
// four bytes.
constexpr quint32 fourCC(const char (&code)[5])
{
    return quint32(quint8(code[0])) << 24 | quint32(quint8(code[1])) << 16 | quint32(quint8(code[2])) << 8 |
           quint32(quint8(code[3]));
}

// Four bytes must be readable at p; readIcns checks the remaining length before each call.
quint32 bigEndian32(const char* p)
{
    return quint32(quint8(p[0])) << 24 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 8 | quint32(quint8(p[3]));
}

// ICNS entries that hold no picture, and the old fixed-size bitmap entries (128 pixels at
// most); anything else in an ICNS file is a PNG or JPEG 2000 stream.
constexpr std::array kIcnsNonImageTypes = {fourCC("TOC "), fourCC("icnV"), fourCC("name"), fourCC("info")};
constexpr std::array kIcnsBitmapTypes = {
    fourCC("ICN#"), fourCC("icm#"), fourCC("icm4"), fourCC("icm8"), fourCC("ics#"), fourCC("ics4"), fourCC("ics8"),
    fourCC("is32"), fourCC("s8mk"), fourCC("icl4"), fourCC("icl8"), fourCC("il32"), fourCC("l8mk"), fourCC("ich#"),
    fourCC("ich4"), fourCC("ich8"), fourCC("ih32"), fourCC("h8mk"), fourCC("it32"), fourCC("t8mk"),
};
// Bounds both the entry loop in readIcns and the fallback decoding loop in decodeIcns.
constexpr int kMaxIcnsEntries = 64;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

template <std::size_t N>
bool isOneOf(quint32 type, const std::array<quint32, N>& types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The pixel size a PNG stream declares in its header; invalid when it is not a PNG.
QSize pngHeaderSize(QByteArrayView data)
{
    // The signature (8 bytes), a chunk length (4), "IHDR" at offset 12, then width at 16 and
    // height at 20, so 24 bytes is the least accepted.
    if (data.size() < 24 || !data.startsWith(kPngSignature) || data.sliced(12, 4) != QByteArrayView("IHDR"))
        return {};
    const quint32 width = bigEndian32(data.data() + 16);
    const quint32 height = bigEndian32(data.data() + 20);
    // Zero, or a value that would not fit in an int, gives an invalid size that withinLimits
    // rejects.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return {};
    return QSize(int(width), int(height));
}

bool withinLimits(const QSize& size, const AppIconLimits& limits)
{
    // An invalid size, which is what a format that declares none gives, counts as outside the
    // limits.
    return size.isValid() && !size.isEmpty() && size.width() <= limits.maxDimension && size.height() <= limits.maxDimension;
}

struct IcnsPicture {
    QByteArrayView png;
    QSize size;
};

struct IcnsContents {
    std::vector<IcnsPicture> pngs;  // the PNG entries, each within limits
    bool onlyBitmaps = true;        // every other entry is an old fixed-size bitmap
};

// The entries of an ICNS file; nullopt when it is malformed or truncated, or when any
// entry declares a picture beyond the limits (such a file is not drawn at all).
std::optional<IcnsContents> readIcns(QByteArrayView data, const AppIconLimits& limits)
{
    if (data.size() < 8 || bigEndian32(data.data()) != fourCC("icns"))
        return std::nullopt;
    const quint32 declared = bigEndian32(data.data() + 4);
    // Bytes after the declared total are ignored; a total larger than the data means a truncated
    // file.
    if (declared < 8 || qsizetype(declared) > data.size())
        return std::nullopt;
    IcnsContents contents;
    qsizetype pos = 8;
    int entries = 0;
    while (pos < qsizetype(declared)) {
        // Each entry needs 8 header bytes (type and length); the count check stops files made of
        // many tiny entries.
        if (qsizetype(declared) - pos < 8 || ++entries > kMaxIcnsEntries)
            return std::nullopt;
        const quint32 type = bigEndian32(data.data() + pos);
        const quint32 length = bigEndian32(data.data() + pos + 4);
        // The length includes the header, so it is at least 8 and must end within the declared
        // total; at pos 8 of a 1000-byte file an entry may be at most 992 bytes.
        if (length < 8 || qsizetype(length) > qsizetype(declared) - pos)
            return std::nullopt;
        // A view into data, not a copy; the pictures collected here stay valid only while the
        // caller's bytes live.
        const QByteArrayView payload = data.sliced(pos + 8, qsizetype(length) - 8);
        pos += qsizetype(length);
        if (isOneOf(type, kIcnsNonImageTypes))
            continue;
        if (isOneOf(type, kIcnsBitmapTypes))
            continue;
        if (payload.startsWith(kPngSignature)) {
            const QSize size = pngHeaderSize(payload);
            // One oversized PNG rejects the whole file rather than being skipped.
            if (!withinLimits(size, limits))
                return std::nullopt;
            contents.pngs.push_back({payload, size});
        } else {
            contents.onlyBitmaps = false;  // JPEG 2000, or something unknown: not decoded
        }
    }
    return contents;
}

// The picture closest to pixelSize from above, else the largest.
const IcnsPicture& bestPicture(const std::vector<IcnsPicture>& pictures, int pixelSize)
{
    // Pictures are compared by their shorter side. With sides 32, 128, 512 and pixelSize 100: 32
    // does not fit, 128 fits and replaces it, and 512 fits but is larger, so 128 wins. With
    // pixelSize 1024 none fit and each larger one replaces the last, so 512 wins.
    auto side = [](const IcnsPicture& p) { return std::min(p.size.width(), p.size.height()); };
    // The list must not be empty; decodeIcns checks that before calling.
    const IcnsPicture* best = &pictures.front();
    for (const IcnsPicture& picture : pictures) {
        const bool bestFits = side(*best) >= pixelSize;
        const bool fits = side(picture) >= pixelSize;
        if ((fits && (!bestFits || side(picture) < side(*best))) || (!fits && !bestFits && side(picture) > side(*best)))
            best = &picture;
    }
    return *best;
}

QImage fitted(QImage image, int pixelSize)
{
    if (image.isNull())
        return {};
    // Only shrinks; a smaller image keeps its own size and paint scales it to the item. Every
    // result ends in the same premultiplied format.
    if (image.width() > pixelSize || image.height() > pixelSize)
        image = image.scaled(pixelSize, pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Decodes one image whose declared size is checked first; null when it declares none.
QImage decodeChecked(QByteArray bytes, const QByteArray& format, const AppIconLimits& limits)
{
    // bytes is taken by value so the buffer points at a local array that lives as long as the
    // reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // The declared size is checked before read() is called, so an oversized image is refused
    // before any pixels are decoded.
    if (!withinLimits(reader.size(), limits))
        return {};
    return reader.read();
}

QImage decodeIcns(const QByteArray& bytes, int pixelSize, const AppIconLimits& limits)
{
    const std::optional<IcnsContents> contents = readIcns(bytes, limits);
    if (!contents)
        return {};
    if (!contents->pngs.empty()) {
        const IcnsPicture& best = bestPicture(contents->pngs, pixelSize);
        // Only the chosen entry is decoded, and decodeChecked checks its size once more.
        return decodeChecked(best.png.toByteArray(), "png", limits);
    }
    // A file with JPEG 2000 or unknown entries and no PNG gives no icon.
    if (!contents->onlyBitmaps)
        return {};
    // Old files: bitmaps of 128 pixels at most, read by the image-format plugin.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "icns");
    QImage largest;
    // The plugin reports the count; the cap keeps the loop within kMaxIcnsEntries.
    const int count = std::min(reader.imageCount(), kMaxIcnsEntries);
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        // Keeps the image with the most pixels; a later one of equal area does not replace it.
        if (!image.isNull() && image.width() * image.height() > largest.width() * largest.height())
            largest = image;
    }
    return largest;
}

// The icon file the bundle names, inside its Contents/Resources. CFBundleIconFile often
// leaves out the ".icns" extension.
std::optional<QByteArray> readIconFile(const QString& bundlePath, const AppIconLimits& limits)
{
    QVariant root;
    try {
        // Any exception from the bounded plist read means no icon.
        root = plist::readFile(joinPath(bundlePath, QStringLiteral("Contents/Info.plist")), {1024 * 1024, 32});
    } catch (...) {
        return std::nullopt;
    }
    const QVariant value = root.toMap().value(QStringLiteral("CFBundleIconFile"));
    // A missing key or a value that is not a string gives no icon.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString name = value.toString();
    if (!isSafePathComponent(name))
        return std::nullopt;
    QStringList candidates;
    const QString extension = security::pathExtension(name).toLower();
    // "AppIcon" tries "AppIcon.icns", "AppIcon.png", then "AppIcon"; "AppIcon.ICNS" is tried only
    // as given, since the extension is compared in lower case.
    if (extension == QLatin1String("icns") || extension == QLatin1String("png"))
        candidates << name;
    else
        candidates << name + QStringLiteral(".icns") << name + QStringLiteral(".png") << name;
    const QString resources = joinPath(bundlePath, QStringLiteral("Contents/Resources"));
    for (const QString& candidate : candidates) {
        const QString path = joinPath(resources, candidate);
        // A link out of the bundle is not followed: the icon is the bundle's own.
        if (!security::isContainedEntry(bundlePath, path))
            continue;
        // The first candidate that reads successfully wins; otherwise the next is tried.
        if (RegularFileContent file = readRegularFile(path, limits.maxFileBytes); file.ok())
            return std::move(file.bytes);
    }
    return std::nullopt;
}

}  // namespace

QImage loadAppIcon(const QString& bundlePath, int pixelSize, const AppIconLimits& limits)
{
    // A zero or negative size asks for no picture.
    if (pixelSize <= 0)
        return {};
    const std::optional<QByteArray> bytes = readIconFile(bundlePath, limits);
    if (!bytes || bytes->isEmpty())
        return {};
    // Files that do not start with the "icns" magic go to the image plugins, which pick the format
    // from the content since none is named.
    if (QByteArrayView(*bytes).startsWith("icns"))
        return fitted(decodeIcns(*bytes, pixelSize, limits), pixelSize);
    // A PNG (or another format the plugins know) that tells its size before decoding.
    return fitted(decodeChecked(*bytes, {}, limits), pixelSize);
}

// ---------------------------------------------------------------------------------------

AppIconCache::AppIconCache()
{
    // Costs are inserted in kilobytes (see icon()), so 64 * 1024 is the 64 MB limit.
    m_images.setMaxCost(64 * 1024);  // 64 MB of pixels
    // One worker, or two where the machine has more than one core.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 2));
}

AppIconCache::~AppIconCache()
{
    // Queued loads that have not started are dropped; running ones, whose lambdas use this object,
    // are waited for.
    m_pool.clear();
    m_pool.waitForDone();
}

AppIconCache& AppIconCache::shared()
{
    // Created on first use and destroyed at program exit, after the pool in its destructor has
    // drained.
    static AppIconCache cache;
    return cache;
}

QString AppIconCache::key(const QString& bundlePath, int pixelSize)
{
    // The size comes first: 64 and "/a/X.app" give "64:/a/X.app".
    return QString::number(pixelSize) + QLatin1Char(':') + bundlePath;
}

std::optional<QImage> AppIconCache::cached(const QString& bundlePath, int pixelSize) const
{
    QMutexLocker lock(&m_mutex);
    if (const QImage* image = m_images.object(key(bundlePath, pixelSize)))
        return *image;
    return std::nullopt;
}

QFuture<QImage> AppIconCache::icon(const QString& bundlePath, int pixelSize)
{
    const QString k = key(bundlePath, pixelSize);
    QMutexLocker lock(&m_mutex);
    // A cached image gives a ready future; a load already pending for the key gives its future, so
    // each bundle and size is read at most once at a time.
    if (const QImage* image = m_images.object(k))
        return QtFuture::makeReadyFuture(*image);
    if (const auto pending = m_pending.constFind(k); pending != m_pending.cend())
        return *pending;

    // The task keeps a copy of this pointer, so the promise outlives this call until the task
    // finishes it.
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    promise->start();
    m_pending.insert(k, future);
    // Captured so that a clear() during the read is noticed: the result is then not cached, though
    // it still reaches the waiting future.
    const quint64 generation = m_generation;
    m_pool.start(
        [this, promise, bundlePath, pixelSize, k, generation] {
            // Counts every read, and separately those that ran on the application's main thread.
            ++m_reads;
            const QCoreApplication* app = QCoreApplication::instance();
            if (app && QThread::currentThread() == app->thread())
                ++m_readsOnMainThread;
            const QImage image = loadAppIcon(bundlePath, pixelSize);
            {
                QMutexLocker lock(&m_mutex);
                // The pending entry goes before the result is published; a later request starts a
                // new read only if the image was not cached.
                m_pending.remove(k);
                if (generation == m_generation)
                    m_images.insert(k, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
            }
            promise->addResult(image);
            promise->finish();
        },
        ++m_nextPriority);  // the newest request first: the rows now on screen
    return future;
}

void AppIconCache::clear()
{
    QMutexLocker lock(&m_mutex);
    // The new generation keeps loads already running from caching their results; clearing
    // m_pending makes a new request for the same key start a fresh read.
    ++m_generation;
    m_images.clear();
    m_pending.clear();
}

// Waits for queued and running loads without cancelling them.
void AppIconCache::waitForIdle() { m_pool.waitForDone(); }

// ---------------------------------------------------------------------------------------

AppIcon::AppIcon(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AppIcon::setBundlePath(const QString& path)
{
    if (path == m_bundlePath)
        return;
    m_bundlePath = path;
    Q_EMIT bundlePathChanged();
    request();
}

int AppIcon::pixelSize() const
{
    // Without a window the device pixel ratio is taken as 1.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The larger side in device pixels, rounded up; a 40×32 item at ratio 2 asks for 80.
    return qCeil(std::max(width(), height()) * ratio);
}

void AppIcon::request()
{
    // A load that finishes after a later request compares this number and is dropped.
    ++m_request;
    m_requestedSize = pixelSize();
    if (m_bundlePath.isEmpty()) {
        show({});
        return;
    }
    if (m_requestedSize <= 0)
        return;  // asked again once the item has a size
    AppIconCache& cache = AppIconCache::shared();
    if (const std::optional<QImage> image = cache.cached(m_bundlePath, m_requestedSize)) {
        show(*image);
        return;
    }
    // Clears the previous picture so it is not shown while the new one loads.
    m_image = QImage();
    update();
    setStatus(Loading);
    // With this as context the continuation runs in this item's thread and does not run if the
    // item is destroyed first.
    cache.icon(m_bundlePath, m_requestedSize).then(this, [this, request = m_request](const QImage& image) {
        if (request == m_request)
            show(image);
    });
}

void AppIcon::show(const QImage& image)
{
    m_image = image;
    update();
    // A null image, which every failure in loadAppIcon gives, shows as Missing.
    setStatus(image.isNull() ? Missing : Ready);
}

void AppIcon::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void AppIcon::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only a change of pixel size starts a new request.
    if (pixelSize() != m_requestedSize)
        request();
}

void AppIcon::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // A move to another window, or a change of device pixel ratio, can change the pixel size.
    if ((change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) && pixelSize() != m_requestedSize)
        request();
}

void AppIcon::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    QSizeF fit = m_image.size();
    // Keeps the picture's aspect ratio and centres it in the item.
    fit.scale(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - fit.width()) / 2, (height() - fit.height()) / 2, fit.width(), fit.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}

}  // namespace tovlin::ui
