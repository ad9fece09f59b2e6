#pragma once

#include "CacheTargets.h"
#include "CleanupModule.h"
#include "DockerPruning.h"
#include "DockerTool.h"

#include <QSet>
#include <QString>

#include <optional>
#include <stop_token>

namespace tovlin {

// Finds space held by developer tools in the home folder: the ninety cache targets,
// minikube machine logs, Docker's reclaimable space and tool-named folders in the
// user's cache (and log) folders.
class DevCacheCleaner final : public CleanupModule, public DockerPruning {
public:
    DevCacheCleaner(const HomeLocations& locations, QStringList dockerCandidatePaths);

    ModuleID id() const override { return ModuleID::devCache; }
    ItemStream<CleanupItem> scan() override;

    // Prunes a docker:// item; returns the bytes Docker reports it reclaimed.
    qint64 pruneDocker(const CleanupItem& item) const override;

    // The steps of a scan, each usable on its own.
    static std::optional<CleanupItem> measureTarget(const CacheTarget& target, std::stop_token stop = {});
    static QList<CleanupItem> minikubeLogItems(const QString& home, std::stop_token stop = {});
    // Tool-named folders directly in roots, passing over the table's folders (known) and
    // the names other modules own.
    static QList<CleanupItem> discoverToolCaches(const QStringList& roots, const QSet<QString>& known,
                                                 const QSet<QString>& ownedNames, std::stop_token stop = {});

private:
    QString m_home;
    QList<CacheTarget> m_targets;
    QStringList m_toolCacheRoots;
    QSet<QString> m_ownedNames;
    DockerTool m_docker;
};

}  // namespace tovlin
