#pragma once

#include "CleanupItem.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace tovlin {

// Decides whether an item lies in one of the folders the user excluded in Settings.
// Paths are compared by whole components, both as written and with symbolic links
// resolved in the excluded folder and in the item's parent folder (the item itself is
// not followed: a link in an excluded folder is in that folder, wherever it points).
// Items that are not files (Docker space, photo assets) are never excluded.
//
// The cost of a decision does not grow with the number of excluded folders (paths are
// looked up in a hash of them), and each parent folder is judged once: whether it lies in
// an excluded folder, as written or with its links resolved, is remembered, so a folder
// of many items costs one resolution, not one per item. Reads the file system and
// changes its memory: build and use it on one thread at a time, off the main thread.
class ExcludedFolders {
public:
    explicit ExcludedFolders(const QStringList& folders);
    bool isEmpty() const { return m_folders.isEmpty(); }
    bool excludes(const CleanupItem& item);

private:
    struct ParentFolder {
        QString resolved;  // links resolved
        bool excluded = false;
    };
    bool isExcludedFolder(QStringView path) const;
    bool isInExcludedFolder(QStringView path) const;  // the path or one of its ancestors
    const ParentFolder& parentFolder(QStringView parent);

    QMultiHash<size_t, QString> m_folders;  // as written, cleaned, plus their resolved forms; by qHash
    QHash<QString, ParentFolder> m_parents;
    QString m_lastParentPath;  // items come folder by folder: the last one is looked up first
    ParentFolder m_lastParent;
};

// The filter a scan's stream applies on its producer's thread (ItemStream::keepOnly):
// true for the items outside the excluded folders. The folders are resolved on its first
// call, so not on the thread that makes it.
std::function<bool(const CleanupItem&)> outsideExcludedFolders(const QStringList& excludedFolders);

}  // namespace tovlin
