#include "DevCacheCleaner.h"

#include "FileSystem.h"
#include "ItemSize.h"
#include "PosixPath.h"

namespace tovlin {

namespace {

bool hasEntries(const QString& folder)
{
    const ListResult listing = listDirectory(folder, {.skipHidden = false, .withAttributes = false});
    return !listing.error && !listing.entries.empty();
}

}  // namespace

DevCacheCleaner::DevCacheCleaner(QString home, QStringList dockerCandidatePaths)
    : m_home(std::move(home)), m_docker(std::move(dockerCandidatePaths))
{
}

ItemStream<CleanupItem> DevCacheCleaner::scan()
{
    return ItemStream<CleanupItem>::run([home = m_home, docker = m_docker](StreamSink<CleanupItem>& sink) {
        const QList<CacheTarget> targets = cacheTargets(home);
        for (const CacheTarget& target : targets) {
            sink.checkCancelled();
            if (auto item = measureTarget(target, sink.stopToken()))
                sink.yield(std::move(*item));
        }
        for (CleanupItem& item : minikubeLogItems(home, sink.stopToken())) {
            sink.checkCancelled();
            sink.yield(std::move(item));
        }
        for (CleanupItem& item : docker.reclaimableItems()) {
            sink.checkCancelled();
            sink.yield(std::move(item));
        }
        QSet<QString> known;
        for (const CacheTarget& target : targets) {
            for (const QString& path : target.paths)
                known.insert(path);
        }
        for (CleanupItem& item : discoverToolCaches(home, known, sink.stopToken())) {
            sink.checkCancelled();
            sink.yield(std::move(item));
        }
    });
}

qint64 DevCacheCleaner::pruneDocker(const CleanupItem& item) const
{
    return m_docker.prune(item);
}

std::optional<CleanupItem> DevCacheCleaner::measureTarget(const CacheTarget& target, std::stop_token stop)
{
    for (const QString& path : target.paths) {
        if (!isDirectoryFollowingLinks(path))
            continue;
        // The first existing folder decides, even when it is empty.
        if (!hasEntries(path))
            return std::nullopt;
        const qint64 size = itemSize(path, stop);
        if (size <= 0)
            return std::nullopt;
        return CleanupItem::forFile(ModuleID::devCache, path, size, target.displayName);
    }
    return std::nullopt;
}

QList<CleanupItem> DevCacheCleaner::minikubeLogItems(const QString& home, std::stop_token stop)
{
    QList<CleanupItem> items;
    const QString machines = joinPath(joinPath(home, QStringLiteral(".minikube")), QStringLiteral("machines"));
    const ListResult listing = listDirectory(machines);
    for (const FileEntry& machine : listing.entries) {
        if (!machine.isDirectory())
            continue;
        const QString logs = joinPath(machine.path, QStringLiteral("logs"));
        if (!hasEntries(logs))
            continue;
        const qint64 size = itemSize(logs, stop);
        if (size <= 0)
            continue;
        items.append(CleanupItem::forFile(ModuleID::devCache, logs, size,
                                          QStringLiteral("Minikube logs (%1)").arg(machine.name)));
    }
    return items;
}

QList<CleanupItem> DevCacheCleaner::discoverToolCaches(const QString& home, const QSet<QString>& known,
                                                       std::stop_token stop)
{
    QList<CleanupItem> items;
    const QString library = joinPath(home, QStringLiteral("Library"));
    for (const QString& root : {joinPath(library, QStringLiteral("Caches")), joinPath(library, QStringLiteral("Logs"))}) {
        const ListResult listing = listDirectory(root);
        for (const FileEntry& entry : listing.entries) {
            if (known.contains(entry.path) || !matchesDevToolName(entry.name))
                continue;
            if (!entry.hasAttributes || !entry.isDirectory())
                continue;
            const qint64 size = itemSize(entry.path, stop);
            if (size <= 0)
                continue;
            items.append(CleanupItem::forFile(ModuleID::devCache, entry.path, size, entry.name));
        }
    }
    return items;
}

}  // namespace tovlin
