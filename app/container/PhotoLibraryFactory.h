#pragma once

#include "PhotoLibrary.h"

#include <QString>

#include <memory>

namespace tovlin {

// The photo library the application uses for the user whose home folder is home. It is
// also the PhotoLibraryPort through which the scan store deletes assets.
std::shared_ptr<PhotoLibrary> makePhotoLibrary(const QString& home);

}  // namespace tovlin
