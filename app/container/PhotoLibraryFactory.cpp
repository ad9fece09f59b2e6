/*
 * Builds a new shared PhotoLibrary at the default library and authorization paths under home.
 */
#include "PhotoLibraryFactory.h"

namespace tovlin {

std::shared_ptr<PhotoLibrary> makePhotoLibrary(const QString& home)
{
    return std::make_shared<PhotoLibrary>(PhotoLibrary::defaultLibraryPath(home),
                                          PhotoLibrary::defaultAuthorizationPath(home));
}

}  // namespace tovlin
