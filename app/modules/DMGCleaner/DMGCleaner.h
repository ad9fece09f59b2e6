#pragma once

#include "CleanupModule.h"

namespace tovlin {

// Finds disk-image files (".dmg", any case) anywhere below the Downloads folder,
// inside application bundles too; hidden files and folders are passed over.
class DMGCleaner final : public CleanupModule {
public:
    explicit DMGCleaner(QString downloadsPath);

    ModuleID id() const override { return ModuleID::dmg; }
    ItemStream<CleanupItem> scan() override;

    static bool isDiskImageName(const QString& name);

private:
    QString m_downloadsPath;
};

}  // namespace tovlin
