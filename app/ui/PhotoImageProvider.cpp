/*
 * Serves photo thumbnails to QML: the id is percent-decoded into a local identifier and passed
 * with the target size to photoThumbnail.
 */
#include "PhotoImageProvider.h"

#include "PhotoThumbnails.h"

#include <QUrl>

namespace tovlin::ui {

PhotoImageProvider::PhotoImageProvider(const PhotoLibrary& library)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_library(library)
{
}

QImage PhotoImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // A missing or zero-area request, such as 0 × 88, falls back to 88 × 88.
    const QSize target = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(88, 88);
    const QImage image = photoThumbnail(m_library, QUrl::fromPercentEncoding(id.toUtf8()), target);
    // size may be null; when it is given, it gets the image's actual size.
    if (size)
        *size = image.size();
    return image;
}

}  // namespace tovlin::ui
