/*
 * Streams developer-tool caches as cleanup items in four passes: the fixed cache targets, each
 * minikube machine's logs folder, Docker's reclaimable space through DockerTool, and then
 * tool-named folders directly in the cache roots. The scan lambda works on copies of the values
 * taken at construction. Each of the last three passes builds its whole list before yielding, so
 * its items arrive together when that pass ends.
 */
#include "DevCacheCleaner.h"

#include "FileSystem.h"
#include "ItemSize.h"
#include "PosixPath.h"

namespace tovlin {

namespace {

// Hidden entries count, so a folder holding only dotfiles is not empty. A listing that fails
// counts as empty.
bool hasEntries(const QString& folder)
{
    const ListResult listing = listDirectory(folder, {.skipHidden = false, .withAttributes = false});
    return !listing.error && !listing.entries.empty();
}

}  // namespace

DevCacheCleaner::DevCacheCleaner(const HomeLocations& locations, QStringList dockerCandidatePaths)
    : m_home(locations.home),
      m_targets(locations.devCacheTargets),
      m_toolCacheRoots(locations.devToolCacheRoots),
      m_ownedNames(locations.junkOwnedNames),
      m_docker(std::move(dockerCandidatePaths))
{
}

ItemStream<CleanupItem> DevCacheCleaner::scan()
{
    return ItemStream<CleanupItem>::run([home = m_home, targets = m_targets, roots = m_toolCacheRoots,
                                         owned = m_ownedNames, docker = m_docker](StreamSink<CleanupItem>& sink) {
        for (const CacheTarget& target : targets) {
            sink.checkCancelled();
            if (auto item = measureTarget(target, sink.stopToken()))
                sink.yield(std::move(*item));
        }
        for (CleanupItem& item : minikubeLogItems(home, sink.stopToken())) {
            sink.checkCancelled();
            sink.yield(std::move(item));
        }
        for (CleanupItem& item : docker.reclaimableItems(sink.stopToken())) {
            sink.checkCancelled();
            sink.yield(std::move(item));
        }
        // The targets' paths are passed in as known, so a folder a target already measured is not
        // offered a second time as a tool cache.
        for (CleanupItem& item : discoverToolCaches(roots, cacheTargetPaths(targets), owned, sink.stopToken())) {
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
    // Paths are tried in order, and a path that is not a folder (following links) is skipped. For
    // example, with paths A and B, where A is an empty folder and B is full, no item is produced.
    for (const QString& path : target.paths) {
        if (!isDirectoryFollowingLinks(path))
            continue;
        // The first existing folder decides, even when it is empty.
        if (!hasEntries(path))
            return std::nullopt;
        const qint64 size = itemSize(path, stop);
        // A size of zero or less offers nothing.
        if (size <= 0)
            return std::nullopt;
        return CleanupItem::forFile(ModuleID::devCache, path, size, target.displayName);
    }
    return std::nullopt;
}

QList<CleanupItem> DevCacheCleaner::minikubeLogItems(const QString& home, std::stop_token stop)
{
    QList<CleanupItem> items;
    // Looks in home/.minikube/machines. Each machine folder with a non-empty logs subfolder gives
    // one item, named for example "Minikube logs (dev)" for a machine named dev.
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

QList<CleanupItem> DevCacheCleaner::discoverToolCaches(const QStringList& roots, const QSet<QString>& known,
                                                       const QSet<QString>& ownedNames, std::stop_token stop)
{
    QList<CleanupItem> items;
    for (const QString& root : roots) {
        const ListResult listing = listDirectory(root);
        for (const FileEntry& entry : listing.entries) {
            // A browser's cache folder may carry a tool word ("mozilla"); it stays with
            // the browser-cache module.
            if (known.contains(entry.path) || ownedNames.contains(entry.name) || !matchesDevToolName(entry.name))
                continue;
            // An entry whose attributes were not read cannot be shown to be a folder, so it is
            // skipped.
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
