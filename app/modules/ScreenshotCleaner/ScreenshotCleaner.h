#pragma once

#include "CleanupModule.h"

#include <QStringList>

namespace tovlin {

// Finds the PNG images screenshot tools saved under their default names in the user's
// common folders (ordinary subfolders included; hidden folders and packages are not
// looked into). A file reached through two of the folders is offered once.
class ScreenshotCleaner final : public CleanupModule {
public:
    // prefixes: the beginnings of the names screenshot tools give their files.
    ScreenshotCleaner(QStringList searchPaths, QStringList prefixes);

    ModuleID id() const override { return ModuleID::screenshots; }
    ItemStream<CleanupItem> scan() override;

    // True for a ".png" file (any case) whose name without the extension starts with one
    // of prefixes (case-sensitive, trailing space included).
    static bool isScreenshotFile(const QString& path, const QStringList& prefixes);

    const QStringList& searchPaths() const { return m_searchPaths; }

private:
    QStringList m_searchPaths;
    QStringList m_prefixes;
};

}  // namespace tovlin
