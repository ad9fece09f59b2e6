#pragma once

#include "CleanupModule.h"
#include "SystemPaths.h"

#include <QString>

#include <memory>
#include <vector>

namespace tovlin {

// What the modules are built from: the user's home folder and the fixed system paths.
struct ModuleEnvironment {
    QString home;
    SystemPaths system;
};

// The cleanup modules in the application's fixed order (junk, disk images, Trash, mail,
// duplicates, photo library, developer caches, screenshots, browser caches).
std::vector<std::unique_ptr<CleanupModule>> makeCleanupModules(const ModuleEnvironment& environment);

}  // namespace tovlin
