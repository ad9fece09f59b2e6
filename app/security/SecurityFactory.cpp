/*
 * Builds the application's malware scanner from the home locations and the system path table,
 * using a default appended-signature validator with the team key.
 */
#include "SecurityFactory.h"

#include "AppendedSignatureValidator.h"

namespace tovlin {

std::shared_ptr<MalwareScanner> makeMalwareScanner(const HomeLocations& places, const SystemPaths& paths)
{
    return std::make_shared<MalwareScanner>(
        SecurityEnvironment::forHome(places, paths, std::make_shared<AppendedSignatureValidator>()));
}

}  // namespace tovlin
