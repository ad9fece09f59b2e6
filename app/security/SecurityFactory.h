#pragma once

#include "MalwareScanner.h"

#include <memory>

namespace tovlin {

// The scanner the application runs: the appended-signature validator with the team's key.
std::shared_ptr<MalwareScanner> makeMalwareScanner(const HomeLocations& places, const SystemPaths& paths);

}  // namespace tovlin
