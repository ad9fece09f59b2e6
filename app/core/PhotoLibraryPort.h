#pragma once

#include <QString>
#include <QStringList>

namespace tovlin {

// Authorisation of the photo library for read-write access.
enum class PhotoAuthorizationStatus { notDetermined, restricted, denied, authorized, limited };

// What the scan store needs of the photo library to delete assets. The platform layer
// provides the real library; tests provide fakes.
class PhotoLibraryPort {
public:
    virtual ~PhotoLibraryPort() = default;
    virtual PhotoAuthorizationStatus authorizationStatus() const = 0;
    // Deletes, in one change, those of the given assets that exist, and returns the
    // identifiers it actually deleted. Throws an Error when the change fails (then
    // nothing was deleted). Blocking: call it off the main thread.
    virtual QStringList deleteAssets(const QStringList& localIdentifiers) = 0;
};

}  // namespace tovlin
