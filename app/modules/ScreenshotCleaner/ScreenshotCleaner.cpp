#include "ScreenshotCleaner.h"

#include "DateText.h"
#include "FileSystem.h"
#include "PosixPath.h"
#include "RootLink.h"

#include <QSet>

namespace tovlin {

namespace {

// The extension as the platform reads it: the text after the last dot of the last
// component, when that dot is neither its first nor its last character.
QStringView pathExtension(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1);
}

}  // namespace

ScreenshotCleaner::ScreenshotCleaner(QStringList searchPaths, QStringList prefixes)
    : m_searchPaths(std::move(searchPaths)), m_prefixes(std::move(prefixes))
{
}

bool ScreenshotCleaner::isScreenshotFile(const QString& path, const QStringList& prefixes)
{
    const QString component = lastPathComponent(path);
    const QStringView extension = pathExtension(component);
    if (extension.compare(QLatin1StringView("png"), Qt::CaseInsensitive) != 0)
        return false;
    const QStringView name = QStringView(component).left(component.size() - extension.size() - 1);
    for (const QString& prefix : prefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

ItemStream<CleanupItem> ScreenshotCleaner::scan()
{
    return ItemStream<CleanupItem>::run([folders = m_searchPaths, prefixes = m_prefixes](StreamSink<CleanupItem>& sink) {
        // Names come from the directory listing alone; only the few files whose name
        // matches are stat'ed, so a large home is walked at the speed of readdir.
        const WalkOptions options{.skipHidden = true, .skipPackageDescendants = true, .withAttributes = false};
        // One folder may lie inside another (a Screenshots folder in Pictures, a Desktop
        // kept in Documents): what was offered once is not offered again.
        QSet<QString> offered;
        for (const QString& folder : folders) {
            if (!existsFollowingLinks(folder))
                continue;
            // Removals later start from the folder walked and refuse it if it was replaced.
            const QString root = followRootLink(folder);
            const ScanRoot scanRoot = ScanRoot::capture(root).value_or(ScanRoot{});
            walkTree(root, options, [&](const FileEntry& entry) {
                sink.checkCancelled();
                if (entry.type != FileType::Regular && entry.type != FileType::Unknown)
                    return WalkControl::Continue;
                if (!isScreenshotFile(entry.name, prefixes) || offered.contains(entry.path))
                    return WalkControl::Continue;
                const std::optional<FileEntry> file = statEntry(entry.path);
                if (!file || !file->isRegularFile() || file->size <= 0)
                    return WalkControl::Continue;
                offered.insert(entry.path);
                sink.yield(CleanupItem::forFile(ModuleID::screenshots, file->path, file->size,
                                                file->name + QStringLiteral("  ")
                                                    + shortDateTimeText(file->creationDate),
                                                scanRoot));
                return WalkControl::Continue;
            });
        }
    });
}

}  // namespace tovlin
