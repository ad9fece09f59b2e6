#pragma once

#include "ModuleID.h"
#include "SafeFiles.h"

#include <QHashFunctions>
#include <QMetaType>
#include <QUrl>
#include <QUuid>

namespace tovlin {

// One removable thing a module found. path is a file URL, or "docker://…" for Docker's
// reclaimable space, or "photos://<local identifier>" for a photo-library asset.
struct CleanupItem {
    QUuid id;
    QUrl path;
    qint64 size = 0;
    ModuleID moduleID = ModuleID::junk;
    QString displayName;
    // The folder the scan found a file item in; its removal starts there again (see
    // SafeFiles.h). Unset for items found without one.
    ScanRoot scanRoot{};

    // A fresh identifier, for a file found at filePath (below scanRoot, when given).
    static CleanupItem forFile(ModuleID module, const QString& filePath, qint64 size, QString displayName,
                               ScanRoot scanRoot = {})
    {
        return {QUuid::createUuid(), QUrl::fromLocalFile(filePath), size, module, std::move(displayName),
                std::move(scanRoot)};
    }

    friend bool operator==(const CleanupItem&, const CleanupItem&) = default;
};

inline size_t qHash(const CleanupItem& item, size_t seed = 0) noexcept
{
    return qHashMulti(seed, item.id, item.path, item.size, item.moduleID, item.displayName);
}

}  // namespace tovlin

Q_DECLARE_METATYPE(tovlin::CleanupItem)
