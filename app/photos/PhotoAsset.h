#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovlin {

// Kinds of asset, with the values the photo library uses for them.
enum class PhotoMediaType : int { unknown = 0, image = 1, video = 2, audio = 3 };

// Bits of an asset's subtypes.
namespace photosubtype {
inline constexpr quint32 panorama = 1u << 0;
inline constexpr quint32 hdr = 1u << 1;
inline constexpr quint32 screenshot = 1u << 2;
inline constexpr quint32 live = 1u << 3;
}  // namespace photosubtype

// Kinds of resource (the files that make up an asset).
enum class PhotoResourceType : int { photo = 1, video = 2, audio = 3 };

// One asset as a fetch returns it.
struct PhotoAsset {
    QString localIdentifier;
    PhotoMediaType mediaType = PhotoMediaType::unknown;
    quint32 mediaSubtypes = 0;
    double duration = 0;  // seconds
    qint64 pixelWidth = 0;
    qint64 pixelHeight = 0;
    std::optional<QDateTime> creationDate;
    // The sum of the sizes of the asset's resource files that exist; a resource that
    // is missing or cannot be read counts 0.
    qint64 byteCount = 0;
};

// Which assets a fetch returns; both conditions must hold when both are set.
struct PhotoFetch {
    std::optional<PhotoMediaType> mediaType;
    quint32 anySubtypes = 0;  // when not 0: at least one of these bits is set
};

}  // namespace tovlin
