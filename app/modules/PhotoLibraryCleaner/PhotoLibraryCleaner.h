#pragma once

#include "CleanupModule.h"
#include "PhotoLibrary.h"

#include <memory>

namespace tovlin {

// Offers photo-library assets that take much space or are rarely kept: videos of at
// least largeVideoThreshold bytes, then screenshots, each newest first. Its items point
// at assets ("photos://" + local identifier), not at files.
class PhotoLibraryCleaner final : public CleanupModule {
public:
    static constexpr qint64 defaultLargeVideoThreshold = 104'857'600;

    PhotoLibraryCleaner(std::shared_ptr<const PhotoLibrary> library, qint64 largeVideoThreshold);

    ModuleID id() const override { return ModuleID::photoLibrary; }
    // Fails with PhotosAccessError unless access is authorised or limited, and with
    // PhotoLibraryError when the library cannot be read.
    ItemStream<CleanupItem> scan() override;

    qint64 largeVideoThreshold() const { return m_largeVideoThreshold; }

    // "45s", "2m5s", "60m0s": whole seconds, minutes without an hour part.
    static QString durationText(double seconds);
    static CleanupItem videoItem(const PhotoAsset& asset);
    static CleanupItem screenshotItem(const PhotoAsset& asset);

private:
    std::shared_ptr<const PhotoLibrary> m_library;
    qint64 m_largeVideoThreshold;
};

}  // namespace tovlin
