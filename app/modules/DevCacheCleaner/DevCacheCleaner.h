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
// user's Caches and Logs.
class DevCacheCleaner final : public CleanupModule, public DockerPruning {
public:
    DevCacheCleaner(QString home, QStringList dockerCandidatePaths);

    ModuleID id() const override { return ModuleID::devCache; }
    ItemStream<CleanupItem> scan() override;

    // Prunes a docker:// item; returns the bytes Docker reports it reclaimed.
    qint64 pruneDocker(const CleanupItem& item) const override;

    // The steps of a scan, each usable on its own.
    static std::optional<CleanupItem> measureTarget(const CacheTarget& target, std::stop_token stop = {});
    static QList<CleanupItem> minikubeLogItems(const QString& home, std::stop_token stop = {});
    static QList<CleanupItem> discoverToolCaches(const QString& home, const QSet<QString>& known,
                                                 std::stop_token stop = {});

private:
    QString m_home;
    DockerTool m_docker;
};

}  // namespace tovlin
