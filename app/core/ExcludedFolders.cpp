#include "ExcludedFolders.h"

#include "PosixPath.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <memory>
#include <stop_token>

namespace tovlin {

namespace {

QString resolvedFolder(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

}  // namespace

ExcludedFolders::ExcludedFolders(const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (!folder.startsWith(QLatin1Char('/')))
            continue;  // a relative entry names no definite folder
        const QString written = QDir::cleanPath(folder);
        const QString resolved = resolvedFolder(written);
        if (!m_folders.contains(written))
            m_folders << written;
        if (!m_folders.contains(resolved))
            m_folders << resolved;
    }
}

bool ExcludedFolders::excludes(const CleanupItem& item) const
{
    if (m_folders.isEmpty() || !item.path.isLocalFile())
        return false;
    const QString path = QDir::cleanPath(item.path.toLocalFile());
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    QStringList candidates{path};
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash > 0) {
        const QString parent = resolvedFolder(path.left(slash));
        candidates << joinPath(parent, path.mid(slash + 1));
    }
    for (const QString& candidate : candidates) {
        for (const QString& folder : m_folders) {
            if (isSameOrInside(candidate, folder))
                return true;
        }
    }
    return false;
}

ItemStream<CleanupItem> withoutExcludedItems(ItemStream<CleanupItem> inner, const QStringList& excludedFolders)
{
    auto source = std::make_shared<ItemStream<CleanupItem>>(std::move(inner));
    return ItemStream<CleanupItem>::run([source, excludedFolders](StreamSink<CleanupItem>& sink) {
        const ExcludedFolders excluded(excludedFolders);
        // The inner stream delivers to an event loop on this worker thread.
        QEventLoop loop;
        StreamEnd end;
        bool ended = false;
        source->consume(
            &loop,
            [&](std::vector<CleanupItem>&& items) {
                for (CleanupItem& item : items) {
                    if (!excluded.excludes(item))
                        sink.yield(std::move(item));
                }
            },
            [&](const StreamEnd& streamEnd) {
                end = streamEnd;
                ended = true;
                loop.quit();
            });
        {
            std::stop_callback onStop(sink.stopToken(), [source] { source->cancel(); });
            if (!ended)
                loop.exec();
        }
        source->detach();
        if (end.cancelled())
            throw CancellationError();
        if (end.failed() && end.error)
            std::rethrow_exception(end.error);
    });
}

}  // namespace tovlin
