#include "BrowserCacheCleaner.h"

#include "FileSystem.h"
#include "PosixPath.h"

#include <QFileInfo>
#include <QSet>

#include <array>

namespace tovlin {

namespace {

const QString separator = QStringLiteral(" \u2013 ");

// The path with every symbolic link resolved; a path that does not resolve is kept as it
// is, so that it still takes part in the comparison.
QString resolvingSymlinks(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// Lists the direct entries of a folder, following a link at the folder itself (a
// browser folder linked to another location is still that browser's folder), and names
// the entries under the path as given.
ListResult listFollowingRootLink(const QString& folder, const ListOptions& options)
{
    ListResult listing = listDirectory(resolvingSymlinks(folder), options);
    for (FileEntry& entry : listing.entries)
        entry.path = joinPath(folder, entry.name);
    return listing;
}

bool isProfileName(const QString& name)
{
    return name == QLatin1String("Default") || name.startsWith(QLatin1String("Profile "));
}

}  // namespace

BrowserCacheCleaner::BrowserCacheCleaner(BrowserCachePlaces places) : m_places(std::move(places)) {}

QStringList BrowserCacheCleaner::chromiumProfiles(const QString& root)
{
    QStringList profiles;
    const ListResult listing = listFollowingRootLink(root, {.skipHidden = true, .withAttributes = true});
    if (listing.error)
        return profiles;
    for (const FileEntry& entry : listing.entries) {
        if (entry.hasAttributes && entry.isDirectory() && isProfileName(entry.name))
            profiles << entry.path;
    }
    return profiles;
}

qint64 BrowserCacheCleaner::folderByteCount(const QString& folder)
{
    qint64 total = 0;
    walkTree(folder, {.skipHidden = true, .skipPackageDescendants = false, .withAttributes = true},
             [&total](const FileEntry& entry) {
                 if (entry.hasAttributes && entry.isRegularFile())
                     total += entry.size;
                 return WalkControl::Continue;
             });
    return total;
}

ItemStream<CleanupItem> BrowserCacheCleaner::scan()
{
    return ItemStream<CleanupItem>::run([places = m_places](StreamSink<CleanupItem>& sink) {
        static const std::array<QString, 5> cacheFolders = {
            QStringLiteral("Cache"), QStringLiteral("Code Cache"), QStringLiteral("GPUCache"),
            QStringLiteral("ShaderCache"), QStringLiteral("image_cache"),
        };

        QSet<QString> seenRoots;
        for (const ChromiumRoot& root : places.chromiumRoots) {
            const QString canonical = resolvingSymlinks(root.path);
            if (seenRoots.contains(canonical) || !existsFollowingLinks(root.path))
                continue;
            seenRoots.insert(canonical);

            const QStringList profiles = chromiumProfiles(root.path);
            const bool suffixNeeded = profiles.size() >= 2;
            for (const QString& profile : profiles) {
                // A folder being measured is measured to its end: cancellation is
                // noticed between profiles.
                sink.checkCancelled();
                const QString suffix = suffixNeeded
                    ? QStringLiteral(" (") + lastPathComponent(profile) + QLatin1Char(')')
                    : QString();
                for (const QString& name : cacheFolders) {
                    const QString dir = joinPath(profile, name);
                    if (!existsFollowingLinks(dir))
                        continue;
                    const qint64 size = folderByteCount(dir);
                    if (size >= 1)
                        sink.yield(CleanupItem::forFile(ModuleID::browserCache, dir, size,
                                                        root.browserName + suffix + separator + name));
                }
            }
        }

        const QString& safari = places.safariCache;
        if (!safari.isEmpty() && existsFollowingLinks(safari)) {
            const qint64 size = folderByteCount(safari);
            if (size > 0)
                sink.yield(CleanupItem::forFile(ModuleID::browserCache, safari, size, QStringLiteral("Safari cache")));
        }

        QSet<QString> seenCaches;
        for (const QString& profilesRoot : places.firefoxProfileRoots) {
            const ListResult listing = listFollowingRootLink(profilesRoot, {.skipHidden = true, .withAttributes = false});
            if (listing.error)
                continue;
            for (const FileEntry& entry : listing.entries) {
                sink.checkCancelled();
                QString cache = joinPath(entry.path, QStringLiteral("cache2"));
                if (!existsFollowingLinks(cache))
                    continue;
                const QString canonical = resolvingSymlinks(cache);
                if (seenCaches.contains(canonical))
                    continue;
                seenCaches.insert(canonical);
                // A cache2 that is itself a link is offered as the folder it points to:
                // trashing the link would free nothing.
                if (const auto self = statEntry(cache); self && self->isSymbolicLink())
                    cache = canonical;
                const qint64 size = folderByteCount(cache);
                if (size >= 1)
                    sink.yield(CleanupItem::forFile(ModuleID::browserCache, cache, size,
                                                    QStringLiteral("Firefox cache (") + entry.name + QLatin1Char(')')));
            }
        }
    });
}

}  // namespace tovlin
