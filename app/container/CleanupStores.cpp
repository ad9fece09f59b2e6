#include "CleanupStores.h"

#include "PhotoLibraryFactory.h"
#include "Trash.h"

namespace tovlin {

CleanupStores makeCleanupStores(const ModuleEnvironment& environment)
{
    CleanupStores stores;
    stores.defaults = std::make_unique<DefaultsDatabase>(DefaultsDatabase::standardPath(environment.home));
    stores.settings = std::make_unique<AppSettings>(*stores.defaults);
    stores.scanStore = std::make_unique<ScanStore>(makeCleanupModules(environment), *stores.settings,
                                                   Trash(environment.home), makePhotoLibrary(environment.home));
    return stores;
}

}  // namespace tovlin
