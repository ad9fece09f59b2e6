#pragma once

#include "CleanupModule.h"

#include <QStringList>

namespace tovlin {

// Finds the PNG images the screenshot tool saved under its default names in the user's
// common folders (ordinary subfolders included; hidden folders and packages are not
// looked into).
class ScreenshotCleaner final : public CleanupModule {
public:
    explicit ScreenshotCleaner(QStringList searchPaths);

    ModuleID id() const override { return ModuleID::screenshots; }
    ItemStream<CleanupItem> scan() override;

    // True for a ".png" file (any case) whose name without the extension starts with one
    // of the screenshot tool's prefixes (case-sensitive, trailing space included).
    static bool isScreenshotFile(const QString& path);

    // The folders the application scans below home, in scan order.
    static QStringList defaultSearchPaths(const QString& home);

    const QStringList& searchPaths() const { return m_searchPaths; }

private:
    QStringList m_searchPaths;
};

}  // namespace tovlin
