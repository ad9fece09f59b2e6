/*
 * Turns photo-library assets into cleanup items: scan checks authorisation, then streams videos at
 * or above the threshold followed by screenshots, checking for cancellation before each asset.
 * Each item gets a new UUID, the asset's URL and byte count, and a label built from its duration
 * or pixel size plus its creation date.
 */
#include "PhotoLibraryCleaner.h"

#include "DateText.h"
#include "PhotosAccessError.h"

#include <cmath>

namespace tovlin {

QString PhotosAccessError::localizedDescription() const
{
    return QStringLiteral("Photos access is required to scan your library.\n\n"
                          "Click \"Allow Access\" below, or open System Settings \u2192 Privacy & Security \u2192 Photos.");
}

PhotoLibraryCleaner::PhotoLibraryCleaner(std::shared_ptr<const PhotoLibrary> library, qint64 largeVideoThreshold)
    : m_library(std::move(library)), m_largeVideoThreshold(largeVideoThreshold)
{
}

QString PhotoLibraryCleaner::durationText(double seconds)
{
    // A catalogue may hold nonsense (negative, not a number, absurdly long): it is shown
    // as a plain count rather than overflowing the conversion.
    qint64 whole = 0;
    // Values of 9.0e15 and above are capped so the qint64 conversion cannot overflow; NaN,
    // infinity, zero or negatives stay 0 and show as "0s".
    if (std::isfinite(seconds) && seconds > 0)
        whole = seconds >= 9.0e15 ? qint64(9'000'000'000'000'000) : qint64(seconds);
    if (whole < 60)
        return QString::number(whole) + QLatin1Char('s');
    // Example: 125.7 becomes whole 125, so 2 minutes and 125 - 120 = 5 seconds, giving "2m5s";
    // 3600 gives "60m0s".
    const qint64 minutes = whole / 60;
    return QString::number(minutes) + QLatin1Char('m') + QString::number(whole - 60 * minutes) + QLatin1Char('s');
}

CleanupItem PhotoLibraryCleaner::videoItem(const PhotoAsset& asset)
{
    return {QUuid::createUuid(), photoAssetURL(asset.localIdentifier), asset.byteCount, ModuleID::photoLibrary,
            QStringLiteral("Video  ") + durationText(asset.duration) + QStringLiteral("  ")
                + shortDateTimeText(asset.creationDate)};
}

CleanupItem PhotoLibraryCleaner::screenshotItem(const PhotoAsset& asset)
{
    return {QUuid::createUuid(), photoAssetURL(asset.localIdentifier), asset.byteCount, ModuleID::photoLibrary,
            QStringLiteral("Screenshot  ") + QString::number(asset.pixelWidth) + QChar(0x00D7)
                + QString::number(asset.pixelHeight) + QStringLiteral("  ") + shortDateTimeText(asset.creationDate)};
}

ItemStream<CleanupItem> PhotoLibraryCleaner::scan()
{
    // The lambda copies the shared pointer, so the library outlives this cleaner while the stream
    // runs.
    return ItemStream<CleanupItem>::run([library = m_library, threshold = m_largeVideoThreshold](
                                            StreamSink<CleanupItem>& sink) {
        const PhotoAuthorizationStatus status = library->authorizationStatus();
        // Any status other than authorized or limited throws before the library is fetched from.
        if (status != PhotoAuthorizationStatus::authorized && status != PhotoAuthorizationStatus::limited)
            throw PhotosAccessError();

        for (const PhotoAsset& asset : library->fetchAssets({.mediaType = PhotoMediaType::video})) {
            sink.checkCancelled();
            if (asset.byteCount >= threshold)
                sink.yield(videoItem(asset));
        }
        for (const PhotoAsset& asset : library->fetchAssets({.mediaType = std::nullopt, .anySubtypes = photosubtype::screenshot})) {
            sink.checkCancelled();
            // Screenshots with a zero or negative byte count are skipped.
            if (asset.byteCount >= 1)
                sink.yield(screenshotItem(asset));
        }
    });
}

}  // namespace tovlin
