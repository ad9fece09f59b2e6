#include "DMGCleaner.h"

#include "FileSystem.h"
#include "RootLink.h"

#include <QByteArrayView>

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

// isDiskImageName on the raw bytes of a name, for the extensions that are ASCII: decides
// without decoding the name, which matters for the tens of thousands a walk of Downloads
// passes over. A name with another extension is let through for isDiskImageName to judge.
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
        const qsizetype dot = name.lastIndexOf('.');
        if (dot <= 0)
            return false;
        const QByteArrayView extension = name.sliced(dot + 1);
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
        // Only disk-image names (and folders) are reported, so only they are stat'ed, each
        // beneath its folder rather than by a path resolved from the root again; everything
        // else is judged from readdir.
        const WalkOptions options{.skipHidden = true,
                                  .skipPackageDescendants = false,
                                  .withAttributes = true,
                                  .fileNameFilter = diskImageNameFilter(extensions)};
        // Removals later start from the folder walked and refuse it if it was replaced.
        const QString root = followRootLink(downloads);
        const ScanRoot scanRoot = ScanRoot::capture(root).value_or(ScanRoot{});
        walkTree(root, options, [&](const FileEntry& entry) {
            sink.checkCancelled();
            if (entry.isDirectory() || !entry.hasAttributes || entry.size < 1
                || !isDiskImageName(entry.name, extensions))
                return WalkControl::Continue;
            sink.yield(CleanupItem::forFile(ModuleID::dmg, entry.path, entry.size, entry.name, scanRoot));
            return WalkControl::Continue;
        });
    });
}

}  // namespace tovlin
