#pragma once

#include "CleanupModule.h"
#include "Error.h"
#include "FileSystem.h"
#include "HomeLocations.h"

#include <QString>

#include <functional>
#include <stop_token>

namespace tovlin {

// The Trash could not be listed because the system refused access: the user has to
// grant Full Disk Access first.
class TrashAccessError final : public Error {
public:
    QString localizedDescription() const override;
};

// The Trash module: one item per top-level entry of the user's Trash folder, with the
// bytes it holds (hidden files included), so the Trash can be emptied selectively.
class TrashEmptier final : public CleanupModule {
public:
    explicit TrashEmptier(TrashPlaces trash);

    ModuleID id() const override { return ModuleID::trash; }
    ItemStream<CleanupItem> scan() override;

    // The walk itself, on the calling thread. Each entry's size is what it holds: a
    // file's own size; for a folder, every regular file below it, hidden ones and package
    // contents included. Throws TrashAccessError when the listing is refused for lack of
    // permission, the listing's FileError for any other listing failure (a Trash folder
    // that is a link among them; a missing Trash is empty instead where the places say
    // so), CancellationError at the first check after stop.
    static void listTrash(const TrashPlaces& trash, const std::function<void(CleanupItem)>& yield,
                          std::stop_token stop = {});

private:
    TrashPlaces m_trash;
};

}  // namespace tovlin
