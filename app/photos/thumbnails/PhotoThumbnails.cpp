/*
 * Produces centred aspect-fill thumbnails. photoThumbnail asks the library for the asset's image
 * file and passes it to aspectFillThumbnail, which decodes at a reduced size and crops to the
 * target. A failure at any step yields a null image.
 */
#include "PhotoThumbnails.h"

#include "Error.h"

#include <QImageReader>

namespace tovlin {

QImage aspectFillThumbnail(const QString& imagePath, QSize target)
{
    if (target.isEmpty())
        return {};
    QImageReader reader(imagePath);
    reader.setAutoTransform(true);
    const QSize original = reader.size();
    if (original.isValid() && !original.isEmpty()) {
        // Let the decoder scale while it reads (fast for JPEG): the smallest size that
        // still covers the target.
        reader.setScaledSize(original.scaled(target, Qt::KeepAspectRatioByExpanding));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // The covering size differs from the target unless the proportions match, so the image is
    // scaled and cropped around its centre. For example, 120x80 with an 88x88 target becomes
    // 132x88, and columns 22 to 109 are kept.
    if (image.size() != target) {
        image = image.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
        const QPoint origin((image.width() - target.width()) / 2, (image.height() - target.height()) / 2);
        image = image.copy(QRect(origin, target));
    }
    return image;
}

QImage photoThumbnail(const PhotoLibrary& library, const QString& localIdentifier, QSize target)
{
    std::optional<QString> file;
    try {
        // A library that cannot be read throws an Error; it is caught so the caller gets a null
        // image rather than an exception.
        file = library.imageFilePath(localIdentifier);
    } catch (const Error&) {
        return {};
    }
    if (!file)
        return {};
    return aspectFillThumbnail(*file, target);
}

}  // namespace tovlin
