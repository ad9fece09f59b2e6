#pragma once

#include "AppSettings.h"
#include "CleanupModules.h"
#include "DefaultsDatabase.h"
#include "ScanStore.h"

#include <memory>

namespace tovlin {

// The settings and the scan store as the application builds them: the settings file,
// the modules in their fixed order and the user's Trash, all where the home locations
// put them.
// Members are destroyed in reverse order, so the store goes before what it uses.
struct CleanupStores {
    std::unique_ptr<DefaultsDatabase> defaults;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<ScanStore> scanStore;
};

// The store deletes photo assets through the user's photo library.
CleanupStores makeCleanupStores(const ModuleEnvironment& environment);

}  // namespace tovlin
