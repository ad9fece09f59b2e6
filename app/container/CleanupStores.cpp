#include "CleanupStores.h"

#include "PhotoLibraryFactory.h"
#include "Trash.h"

namespace tovlin {

CleanupStores makeCleanupStores(const ModuleEnvironment& environment)
{
    CleanupStores stores;
    stores.defaults = std::make_unique<DefaultsDatabase>(environment.places.settingsFile);
    stores.settings = std::make_unique<AppSettings>(*stores.defaults);
    stores.scanStore = std::make_unique<ScanStore>(makeCleanupModules(environment), *stores.settings,
                                                   Trash(environment.places.trash),
                                                   makePhotoLibrary(environment.places.home));
    return stores;
}

}  // namespace tovlin
