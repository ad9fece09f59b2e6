#include "JunkScanner.h"

#include "CacheTargets.h"
#include "FileSystem.h"
#include "ItemSize.h"
#include "PosixPath.h"

#include <QSet>

namespace tovlin {

namespace {

// Browser caches (the browser-cache module's) and the media apps' caches, which hold the
// user's own downloads and must never be offered as junk.
const QSet<QString>& ownedNames()
{
    static const QSet<QString> names = {
        QStringLiteral("Google"),
        QStringLiteral("Microsoft Edge"),
        QStringLiteral("BraveSoftware"),
        QStringLiteral("com.operasoftware.Opera"),
        QStringLiteral("com.apple.Safari"),
        QStringLiteral("Company"),
        QStringLiteral("Vivaldi"),
        QStringLiteral("Firefox"),
        QStringLiteral("com.apple.Music"),
        QStringLiteral("com.apple.iTunes"),
        QStringLiteral("com.apple.itunescloudd"),
        QStringLiteral("com.apple.AMPLibraryAgent"),
        QStringLiteral("com.apple.AppleMediaServices"),
    };
    return names;
}

void checkStop(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw CancellationError();
}

}  // namespace

JunkScanner::JunkScanner(QString homePath) : m_home(std::move(homePath)) {}

bool JunkScanner::isOwnedElsewhere(const QString& name)
{
    return ownedNames().contains(name);
}

ItemStream<CleanupItem> JunkScanner::scan()
{
    return ItemStream<CleanupItem>::run([home = m_home](StreamSink<CleanupItem>& sink) {
        findJunk(home, [&sink](CleanupItem item) { sink.yield(std::move(item)); }, sink.stopToken());
    });
}

void JunkScanner::findJunk(const QString& homePath, const std::function<void(CleanupItem)>& yield,
                           std::stop_token stop)
{
    const QSet<QString> devCachePaths = cacheTargetPaths(homePath);
    const QString library = joinPath(homePath, QStringLiteral("Library"));
    for (const QString& root : {QStringLiteral("Caches"), QStringLiteral("Logs")}) {
        checkStop(stop);
        const QString dir = joinPath(library, root);
        if (!existsFollowingLinks(dir))
            continue;
        // An unreadable root lists as nothing; hidden entries are offered like any other.
        const ListResult listing = listDirectory(dir);
        for (const FileEntry& entry : listing.entries) {
            checkStop(stop);
            if (isOwnedElsewhere(entry.name) || devCachePaths.contains(entry.path)
                || matchesDevToolName(entry.name))
                continue;
            if (!entry.hasAttributes)
                continue;
            const qint64 size = entry.isDirectory() ? itemSize(entry.path, stop) : entry.size;
            // A folder cut short by cancellation would show a partial size: stop instead.
            checkStop(stop);
            if (size <= 0)
                continue;
            yield(CleanupItem::forFile(ModuleID::junk, entry.path, size, entry.name));
        }
    }
}

}  // namespace tovlin
