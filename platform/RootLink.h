#pragma once

#include "FileSystem.h"

#include <QFileInfo>
#include <QString>

namespace tovlin {

// The folder a scan should walk for root: the walker never follows a symbolic link, so a
// root that is itself a link (a Downloads folder moved to another disk and linked back)
// is replaced by what it resolves to. Any other root is returned unchanged.
inline QString followRootLink(const QString& root)
{
    const std::optional<FileEntry> entry = statEntry(root);
    if (!entry || !entry->isSymbolicLink())
        return root;
    const QString resolved = QFileInfo(root).canonicalFilePath();
    return resolved.isEmpty() ? root : resolved;
}

}  // namespace tovlin
