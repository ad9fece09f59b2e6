#include "DMGCleaner.h"

#include "ParallelWalk.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "RootLink.h"
#include "SafeFiles.h"

#include <QByteArrayView>

#include <cstring>

namespace tovlin {

DMGCleaner::DMGCleaner(QString downloadsPath, QStringList extensions)
    : m_downloadsPath(std::move(downloadsPath)), m_extensions(std::move(extensions))
{
}

bool DMGCleaner::isDiskImageName(const QString& name, const QStringList& extensions)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return false;
    const QStringView extension = QStringView(name).mid(dot + 1);
    for (const QString& candidate : extensions) {
        if (extension.compare(candidate, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

namespace {

// isDiskImageName on the raw bytes of a name: decides without decoding the name, which
// matters for the tens of thousands a walk of Downloads passes over. Only for extensions
// that are all ASCII; otherwise there is no filter and isDiskImageName judges every name.
std::function<bool(QByteArrayView)> diskImageNameFilter(const QStringList& extensions)
{
    QList<QByteArray> ascii;
    for (const QString& extension : extensions) {
        for (const QChar c : extension) {
            if (c.unicode() >= 0x80)
                return {};
        }
        ascii << extension.toLatin1();
    }
    return [ascii](QByteArrayView name) {
        const void* dot = name.isEmpty() ? nullptr : ::memrchr(name.data(), '.', std::size_t(name.size()));
        if (!dot || dot == name.data())
            return false;
        const QByteArrayView extension = name.sliced(static_cast<const char*>(dot) - name.data() + 1);
        for (const QByteArray& candidate : ascii) {
            if (extension.size() == candidate.size() && qstrnicmp(extension.data(), candidate.constData(), candidate.size()) == 0)
                return true;
        }
        return false;
    };
}

}  // namespace

ItemStream<CleanupItem> DMGCleaner::scan()
{
    return ItemStream<CleanupItem>::run([downloads = m_downloadsPath,
                                         extensions = m_extensions](StreamSink<CleanupItem>& sink) {
        // Downloads is read by the parallel walk; only disk-image names are stat'ed, each
        // beneath its folder, everything else is judged from the folder listing. A link
        // with such a name is offered as itself (it is not a folder), as a walk that does
        // not follow links sees it.
        ParallelWalkOptions options;
        options.includeHidden = false;
        options.includeLinks = true;
        options.minimumFileSize = 1;
        options.fileNameFilter = diskImageNameFilter(extensions);
        const QString root = followRootLink(downloads);
        UniqueFd top = openFolderNoFollow(root);
        if (!top)
            return;  // no Downloads folder, or one that cannot be read: nothing to offer
        // Removals later start from the folder walked and refuse it if it was replaced.
        const ScanRoot scanRoot = ScanRoot::ofOpenFolder(root, top.get()).value_or(ScanRoot{});
        const std::optional<std::vector<FoundFile>> files = filesInWalkOrder(std::move(top), options, sink.stopToken());
        sink.checkCancelled();
        if (!files)
            return;
        const QByteArray prefix = encodePath(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        for (const FoundFile& file : *files) {
            const QString path = decodePath(prefix + file.relativePath);
            const QString name = lastPathComponent(path);
            if (isDiskImageName(name, extensions))
                sink.yield(CleanupItem::forFile(ModuleID::dmg, path, file.size, name, scanRoot));
        }
    });
}

}  // namespace tovlin
