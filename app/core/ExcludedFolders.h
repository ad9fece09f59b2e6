#pragma once

#include "CleanupItem.h"
#include "ItemStream.h"

#include <QStringList>

namespace tovlin {

// Decides whether an item lies in one of the folders the user excluded in Settings.
// Paths are compared by whole components, both as written and with symbolic links
// resolved in the excluded folder and in the item's parent folder (the item itself is
// not followed: a link in an excluded folder is in that folder, wherever it points).
// Items that are not files (Docker space, photo assets) are never excluded.
// Reads the file system: build and use it off the main thread.
class ExcludedFolders {
public:
    explicit ExcludedFolders(const QStringList& folders);
    bool isEmpty() const { return m_folders.isEmpty(); }
    bool excludes(const CleanupItem& item) const;

private:
    QStringList m_folders;  // as written, cleaned, plus their resolved forms
};

// The items of inner minus the excluded ones, in the same order; inner's end (finished,
// failed or cancelled) passes through. The filtering, and the symbolic-link resolution
// it needs, runs on a worker thread. Cancelling the result cancels inner.
ItemStream<CleanupItem> withoutExcludedItems(ItemStream<CleanupItem> inner, const QStringList& excludedFolders);

}  // namespace tovlin
