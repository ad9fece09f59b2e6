#pragma once

#include "CleanupModule.h"

namespace tovlin {

// Finds disk-image files (by extension, any case: ".dmg", and where the home locations
// say so ".iso" and ".img") anywhere below the Downloads folder, inside application
// bundles too; hidden files and folders are passed over.
class DMGCleaner final : public CleanupModule {
public:
    // extensions: lower case, without the dot.
    DMGCleaner(QString downloadsPath, QStringList extensions);

    ModuleID id() const override { return ModuleID::dmg; }
    ItemStream<CleanupItem> scan() override;

    static bool isDiskImageName(const QString& name, const QStringList& extensions);

private:
    QString m_downloadsPath;
    QStringList m_extensions;
};

}  // namespace tovlin
