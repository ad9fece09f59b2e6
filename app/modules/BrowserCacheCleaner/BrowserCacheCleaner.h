#pragma once

#include "CleanupModule.h"

#include <QList>
#include <QStringList>

namespace tovlin {

// Finds the disk caches of web browsers: the cache subfolders of every profile of the
// Chromium-family browsers, Safari's cache folder and each Firefox profile's cache2.
class BrowserCacheCleaner final : public CleanupModule {
public:
    BrowserCacheCleaner(QString cachesPath, QString appSupportPath);

    ModuleID id() const override { return ModuleID::browserCache; }
    ItemStream<CleanupItem> scan() override;

    struct ChromiumRoot {
        QString browserName;
        QString path;
    };
    // The Chromium-family roots, in scan order.
    static QList<ChromiumRoot> chromiumRoots(const QString& cachesPath, const QString& appSupportPath);
    // The profile folders of a root ("Default" or "Profile …"), in listing order.
    static QStringList chromiumProfiles(const QString& root);
    // Bytes held by the regular files below folder, hidden files left out; 0 when the
    // folder cannot be walked.
    static qint64 folderByteCount(const QString& folder);

private:
    QString m_cachesPath;
    QString m_appSupportPath;
};

}  // namespace tovlin
