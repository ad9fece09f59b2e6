#pragma once

#include "CleanupItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stop_token>

namespace tovlin {

// Docker's reclaimable space as cleanup items, and its pruning. Docker is outside the
// program: it is found at fixed paths and talked to through its command-line tool.
class DockerTool {
public:
    explicit DockerTool(QStringList candidatePaths);

    // The first candidate that is an executable file.
    std::optional<QString> findExecutable() const;

    // One item per "docker system df" line of a known type with reclaimable space > 0.
    // Docker is stopped (and nothing found) when stop is requested or it takes too long.
    QList<CleanupItem> reclaimableItems(std::stop_token stop = {}) const;

    // Runs the prune command for a docker:// item and returns the bytes Docker reports
    // it reclaimed; 0 when Docker is missing, the item is unknown or no total is printed.
    qint64 prune(const CleanupItem& item) const;

private:
    QStringList m_candidatePaths;
};

// "1.2GB" → 1,200,000,000; "512MB (45%)" → 512,000,000; unknown units and bad numbers → 0.
qint64 parseDockerSize(const QString& text);

// Items for the JSON lines of "docker system df --format {{json .}}".
QList<CleanupItem> parseDockerSystemDf(const QString& output);

// The reclaimed total that a prune command prints ("Total reclaimed space: 1.2GB", or
// "Total: 1.2GB" for the builder), or 0 when there is none.
qint64 parseReclaimedSpace(const QString& output);

}  // namespace tovlin
