/*
 * Runs findDuplicateGroups over the search folders and offers every copy except the first in each
 * group. scan wraps findDuplicates in an item stream, passing in the sink's yield and stop token.
 */
#include "DuplicateFinder.h"

#include "PosixPath.h"

namespace tovlin {

DuplicateFinder::DuplicateFinder(QStringList searchPaths, qint64 minimumFileSize)
    : m_searchPaths(std::move(searchPaths)), m_minimumFileSize(minimumFileSize)
{
}

ItemStream<CleanupItem> DuplicateFinder::scan()
{
    return ItemStream<CleanupItem>::run(
        [paths = m_searchPaths, minimum = m_minimumFileSize](StreamSink<CleanupItem>& sink) {
            findDuplicates(paths, minimum, [&sink](CleanupItem item) { sink.yield(std::move(item)); },
                           sink.stopToken());
        });
}

void DuplicateFinder::findDuplicates(const QStringList& searchPaths, qint64 minimumFileSize,
                                     const std::function<void(CleanupItem)>& yield, std::stop_token stop)
{
    const std::vector<DuplicateGroup> groups =
        findDuplicateGroups(searchPaths, DuplicateSearchOptions{.minimumFileSize = minimumFileSize}, stop);
    for (const DuplicateGroup& group : groups) {
        // Starting at 1 keeps paths[0]. Each later copy is offered with its own freedBytes entry,
        // and a stop request throws CancellationError before the next yield. For example, a group
        // of three paths gives two items.
        for (qsizetype i = 1; i < group.paths.size(); ++i) {
            if (stop.stop_requested())
                throw CancellationError();
            const QString& path = group.paths[i];
            yield(CleanupItem::forFile(ModuleID::duplicates, path, group.freedBytes[i], lastPathComponent(path)));
        }
    }
}

}  // namespace tovlin
