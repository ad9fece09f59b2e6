#include "TrashEmptier.h"

namespace tovlin {

QString TrashAccessError::localizedDescription() const
{
    return QStringLiteral("Full Disk Access is required to scan Trash.\n\n"
                          "Open System Settings \u2192 Privacy & Security \u2192 Full Disk Access and enable Tovlin.");
}

TrashEmptier::TrashEmptier(TrashPlaces trash) : m_trash(std::move(trash)) {}

ItemStream<CleanupItem> TrashEmptier::scan()
{
    return ItemStream<CleanupItem>::run([trash = m_trash](StreamSink<CleanupItem>& sink) {
        listTrash(trash, [&sink](CleanupItem item) { sink.yield(std::move(item)); }, sink.stopToken());
    });
}

void TrashEmptier::listTrash(const TrashPlaces& trash, const std::function<void(CleanupItem)>& yield,
                             std::stop_token stop)
{
    if (stop.stop_requested())
        throw CancellationError();
    // A Trash that is a link is not the user's Trash: nothing is offered from it.
    const std::optional<ScanRoot> scanRoot = ScanRoot::capture(trash.filesFolder);
    ListResult listing = listDirectory(trash.filesFolder);
    if (listing.error) {
        if (trash.missingMeansEmpty && listing.error->code() == FileError::ReadNoSuchFile)
            return;
        if (listing.error->code() == FileError::ReadNoPermission)
            throw TrashAccessError();
        throw *listing.error;
    }
    for (const FileEntry& entry : listing.entries) {
        if (stop.stop_requested())
            throw CancellationError();
        // Empty entries are offered too: the user is emptying the Trash, not reclaiming bytes.
        yield(CleanupItem::forFile(ModuleID::trash, entry.path, trashEntrySize(entry, stop), entry.name,
                                   scanRoot.value_or(ScanRoot{})));
    }
}

qint64 TrashEmptier::trashEntrySize(const FileEntry& entry, std::stop_token stop)
{
    if (!entry.hasAttributes)
        return 0;
    if (!entry.isDirectory())
        return entry.size;
    qint64 sum = 0;
    walkTree(entry.path, WalkOptions{.skipHidden = false, .skipPackageDescendants = false},
             [&sum, &stop](const FileEntry& element) {
                 if (stop.stop_requested())
                     return WalkControl::Stop;
                 if (element.hasAttributes && !element.isDirectory())
                     sum += element.size;
                 return WalkControl::Continue;
             });
    return sum;
}

}  // namespace tovlin
