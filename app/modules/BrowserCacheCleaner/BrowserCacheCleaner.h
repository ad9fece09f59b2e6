#pragma once

#include "CleanupModule.h"
#include "HomeLocations.h"

#include <QList>
#include <QStringList>

namespace tovlin {

// Finds the disk caches of web browsers: the cache subfolders of every profile of the
// Chromium-family browsers, Safari's cache folder and each Firefox profile's cache2,
// in the folders the home locations name.
class BrowserCacheCleaner final : public CleanupModule {
public:
    explicit BrowserCacheCleaner(BrowserCachePlaces places);

    ModuleID id() const override { return ModuleID::browserCache; }
    ItemStream<CleanupItem> scan() override;

    // The profile folders of a root ("Default" or "Profile …"), in listing order.
    static QStringList chromiumProfiles(const QString& root);
    // Bytes held by the regular files below folder, hidden files left out; 0 when the
    // folder cannot be walked.
    static qint64 folderByteCount(const QString& folder);

private:
    BrowserCachePlaces m_places;
};

}  // namespace tovlin
