#include "TrashEmptier.h"

#include "PathBytes.h"
#include "PosixPath.h"
#include "SafeFiles.h"
#include "Trash.h"

#include <cerrno>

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
    // Opened without following a link: a Trash that is a link is not the user's Trash,
    // and nothing is offered from it (the error says why).
    std::optional<OpenTrash> opened;
    try {
        opened.emplace(Trash(trash).open());
    } catch (const FileError& error) {
        if (error.code() == FileError::ReadNoPermission || error.code() == FileError::WriteNoPermission)
            throw TrashAccessError();
        throw;
    }
    if (!opened->exists()) {
        if (trash.missingMeansEmpty)
            return;
        throw FileError::fromErrno(ENOENT, FileError::Access::Read, trash.filesFolder);
    }
    const int files = opened->folders().files();
    const std::optional<std::vector<NameEntry>> names = listNames(files);
    if (!names) {
        if (errno == EACCES || errno == EPERM)
            throw TrashAccessError();
        throw FileError::fromErrno(errno, FileError::Access::Read, trash.filesFolder);
    }
    // Reading the Trash is when records left behind by a clean stopped half-way go; a
    // folder of records that cannot be read leaves the items to offer as they are.
    try {
        opened->list();
    } catch (const FileError&) {
    }
    // Removal starts from this folder again and refuses another one put in its place.
    const ScanRoot scanRoot = ScanRoot::ofOpenFolder(trash.filesFolder, files).value_or(ScanRoot{});
    for (const NameEntry& entry : *names) {
        if (stop.stop_requested())
            throw CancellationError();
        const QString name = decodePath(entry.name);
        // Empty entries are offered too: the user is emptying the Trash, not reclaiming bytes.
        yield(CleanupItem::forFile(ModuleID::trash, joinPath(trash.filesFolder, name), opened->itemSize(name, stop),
                                   name, scanRoot));
    }
}

}  // namespace tovlin
