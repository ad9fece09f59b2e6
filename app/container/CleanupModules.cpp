#include "CleanupModules.h"

#include "DevCacheCleaner.h"

namespace tovlin {

std::vector<std::unique_ptr<CleanupModule>> makeCleanupModules(const ModuleEnvironment& environment)
{
    std::vector<std::unique_ptr<CleanupModule>> modules;
    modules.push_back(std::make_unique<DevCacheCleaner>(environment.home, environment.system.dockerCandidates));
    return modules;
}

}  // namespace tovlin
