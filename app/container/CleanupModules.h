#pragma once

#include "CleanupModule.h"
#include "HomeLocations.h"
#include "SystemPaths.h"

#include <QString>

#include <memory>
#include <vector>

namespace tovlin {

// What the modules are built from: the places of the user's home folder (in the layout
// in force) and the fixed system paths.
struct ModuleEnvironment {
    HomeLocations places;
    SystemPaths system;
};

// The cleanup modules in the application's fixed order (junk, disk images, Trash, mail,
// duplicates, photo library, developer caches, screenshots, browser caches).
std::vector<std::unique_ptr<CleanupModule>> makeCleanupModules(const ModuleEnvironment& environment);

}  // namespace tovlin
