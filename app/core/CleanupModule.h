#pragma once

#include "CleanupItem.h"
#include "ItemStream.h"

namespace tovlin {

// What every cleanup module does: find removable items. A module only reads; removal,
// undo records and the helper belong to the scan store.
class CleanupModule {
public:
    virtual ~CleanupModule() = default;
    virtual ModuleID id() const = 0;
    // Starts the module's walk on a worker thread and returns its stream at once.
    // Dropping or cancelling the stream cancels the walk.
    virtual ItemStream<CleanupItem> scan() = 0;
};

}  // namespace tovlin
