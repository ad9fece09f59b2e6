#include "JunkScanner.h"

#include "CacheTargets.h"
#include "FileSystem.h"
#include "ItemSize.h"

namespace tovlin {

namespace {

void checkStop(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw CancellationError();
}

}  // namespace

JunkScanner::Places JunkScanner::placesFor(const HomeLocations& locations)
{
    return {locations.junkRoots, locations.junkOwnedNames, cacheTargetPaths(locations.devCacheTargets)};
}

ItemStream<CleanupItem> JunkScanner::scan()
{
    return ItemStream<CleanupItem>::run([places = m_places](StreamSink<CleanupItem>& sink) {
        findJunk(places, [&sink](CleanupItem item) { sink.yield(std::move(item)); }, sink.stopToken());
    });
}

void JunkScanner::findJunk(const Places& places, const std::function<void(CleanupItem)>& yield,
                           std::stop_token stop)
{
    for (const QString& dir : places.roots) {
        checkStop(stop);
        if (!existsFollowingLinks(dir))
            continue;
        // An unreadable root lists as nothing; hidden entries are offered like any other.
        // Removals start from the root again later and refuse it if it was replaced.
        const ScanRoot scanRoot = ScanRoot::capture(dir).value_or(ScanRoot{});
        const ListResult listing = listDirectory(dir);
        for (const FileEntry& entry : listing.entries) {
            checkStop(stop);
            if (places.ownedNames.contains(entry.name) || places.devCachePaths.contains(entry.path)
                || matchesDevToolName(entry.name))
                continue;
            if (!entry.hasAttributes)
                continue;
            const qint64 size = entry.isDirectory() ? itemSize(entry.path, stop) : entry.size;
            // A folder cut short by cancellation would show a partial size: stop instead.
            checkStop(stop);
            if (size <= 0)
                continue;
            yield(CleanupItem::forFile(ModuleID::junk, entry.path, size, entry.name, scanRoot));
        }
    }
}

}  // namespace tovlin
