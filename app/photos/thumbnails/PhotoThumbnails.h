#pragma once

#include "PhotoLibrary.h"

#include <QImage>
#include <QSize>

namespace tovlin {

// A small picture of an asset for the results list: the asset's image scaled, keeping
// its proportions, until it covers target, then cut to target around its centre (what
// an aspect-fill view would show). A null image when the asset has no picture that can
// be read, cannot be seen, or the library cannot be read: the row then shows its symbol.
QImage photoThumbnail(const PhotoLibrary& library, const QString& localIdentifier, QSize target = QSize(88, 88));

// The same for any image file.
QImage aspectFillThumbnail(const QString& imagePath, QSize target);

}  // namespace tovlin
