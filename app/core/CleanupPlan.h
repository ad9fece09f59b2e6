#pragma once

#include "CleanupItem.h"
#include "DeletedItemRecord.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tovlin {

class DockerPruning;
struct PlaceContext;
class PhotoLibraryPort;
class Trash;

// How one group of selected items is removed.
enum class RemovalRoute {
    moveToTrash,     // restorable: a record is kept
    deletePhotos,    // one change in the photo library for the whole group
    pruneDocker,     // one Docker prune per item
    removeForever,   // permanent removal
};

struct CleanupStep {
    RemovalRoute route;
    std::vector<CleanupItem> items;
};

// The removal steps for the selected items (given in list order), in the fixed order:
// mail, developer-cache files, browser caches, screenshots, disk images (all to the
// Trash), photo assets, Docker space, then Trash contents, junk and duplicates (removed
// for good). Order inside a step is the given order; empty steps are left out.
//
// A file item that lies inside another selected file item (by whole path components),
// or repeats its path, goes with that item: it gets no step of its own, so it is neither
// removed twice nor counted twice, and the outer item's Trash record restores both.
// Developer-cache items that are neither files nor Docker space, and items of modules
// without a removal route, are not removed.
std::vector<CleanupStep> planCleanup(const QList<CleanupItem>& selected);

// Why the items of one removal could not be removed.
struct RemovalFailure {
    RemovalRoute route = RemovalRoute::removeForever;
    QString item;    // the (first) item that failed: its path, or its name where it has none
    QString reason;  // the cause, in the interface language, without the item's name: the
                     // same words for every item that failed for the same cause
};

// What one removal produced, reported as it happens.
struct RemovalEvent {
    // Bytes this removal itself freed: what went to the Trash, or what the permanent removal
    // unlinked (another process removing the same item meanwhile takes its share), never
    // more than the item's scanned size.
    qint64 freed = 0;
    std::optional<DeletedItemRecord> record;
    int failed = 0;  // items that could not be removed
    std::optional<RemovalFailure> failure;  // why, when failed > 0
};

// What the removals use. Any of the pointers may be null: then that step frees nothing.
struct RemovalServices {
    std::shared_ptr<const Trash> trash;
    std::shared_ptr<PhotoLibraryPort> photos;
    std::shared_ptr<const DockerPruning> docker;
    // Bounds every file removal by the place rule: whatever a scan offered, an item in a
    // place the rule refuses (a system folder, another user's home, behind a link) fails
    // and is left alone. Null only where no home is known (tests of the steps alone).
    std::shared_ptr<const PlaceContext> places;
};

// Runs the steps one after another, one item after another, reporting each outcome.
// A failed item is passed over: no record, counted as failed with its reason; what a
// permanent removal did remove before it failed counts as freed. A file item the place
// rule refuses fails before anything touches it. Blocking; never throws.
void performRemovals(const std::vector<CleanupStep>& steps, const RemovalServices& services,
                     const std::function<void(RemovalEvent)>& report);

// The local identifier of a photo asset item ("photos://<identifier>").
QString photoAssetIdentifier(const QUrl& path);

}  // namespace tovlin
