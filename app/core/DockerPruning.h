#pragma once

#include "CleanupItem.h"

namespace tovlin {

// Implemented by the module whose items are Docker's reclaimable space ("docker://…").
// The scan store finds it among its modules and asks it to prune each Docker item.
class DockerPruning {
public:
    virtual ~DockerPruning() = default;
    // Runs the prune for one item and returns the bytes to count as freed. Never throws;
    // blocking (it waits for the Docker tool): call it off the main thread.
    virtual qint64 pruneDocker(const CleanupItem& item) const = 0;
};

}  // namespace tovlin
