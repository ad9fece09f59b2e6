#include "DMGCleaner.h"

#include "FileSystem.h"
#include "RootLink.h"

namespace tovlin {

DMGCleaner::DMGCleaner(QString downloadsPath) : m_downloadsPath(std::move(downloadsPath)) {}

bool DMGCleaner::isDiskImageName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return false;
    return QStringView(name).mid(dot + 1).compare(QLatin1StringView("dmg"), Qt::CaseInsensitive) == 0;
}

ItemStream<CleanupItem> DMGCleaner::scan()
{
    return ItemStream<CleanupItem>::run([downloads = m_downloadsPath](StreamSink<CleanupItem>& sink) {
        // Only names ending in .dmg are stat'ed; everything else is judged from readdir.
        const WalkOptions options{.skipHidden = true, .skipPackageDescendants = false, .withAttributes = false};
        walkTree(followRootLink(downloads), options, [&sink](const FileEntry& entry) {
            sink.checkCancelled();
            if (entry.isDirectory() || !isDiskImageName(entry.name))
                return WalkControl::Continue;
            const std::optional<FileEntry> file = statEntry(entry.path);
            if (!file || file->isDirectory() || file->size < 1)
                return WalkControl::Continue;
            sink.yield(CleanupItem::forFile(ModuleID::dmg, file->path, file->size, file->name));
            return WalkControl::Continue;
        });
    });
}

}  // namespace tovlin
