/*
 * Builds the defaults database, the settings over it and a scan store over the fixed modules, the
 * user's Trash and a photo library, with nothing else of the application.
 */
#include "CleanupStores.h"

#include "PhotoLibraryFactory.h"
#include "PlaceNotices.h"
#include "Trash.h"

namespace tovlin {

CleanupStores makeCleanupStores(const ModuleEnvironment& environment)
{
    CleanupStores stores;
    stores.defaults = std::make_unique<DefaultsDatabase>(environment.places.settingsFile);
    // Applied before AppSettings is built, because the settings load and may write back inside
    // their constructor.
    refuseSettingsWritesInAnotherUsersHome(*stores.defaults, environment.places);
    // This constructor loads with Loading::writeBack.
    stores.settings = std::make_unique<AppSettings>(*stores.defaults);
    stores.scanStore = std::make_unique<ScanStore>(makeCleanupModules(environment), *stores.settings,
                                                   Trash(environment.places.trash),
                                                   makePhotoLibrary(environment.places.home));
    stores.scanStore->setRemovalPlaces(std::make_shared<const PlaceContext>(environment.places.placeContext));
    return stores;
}

}  // namespace tovlin
