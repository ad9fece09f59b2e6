#include "MailCleaner.h"

#include "FileSystem.h"
#include "MailAccessError.h"
#include "RootLink.h"

namespace tovlin {

QString MailAccessError::localizedDescription() const
{
    return QStringLiteral("Full Disk Access is required to scan Mail attachments.\n\n"
                          "Open System Settings \u2192 Privacy & Security \u2192 Full Disk Access and enable Tovlin.");
}

QString MailFolderUnknownError::localizedDescription() const
{
    return QStringLiteral("No mail client's attachment folder is known on this desktop, "
                          "so there are no mail attachments to scan.");
}

namespace {

const QString attachmentsComponent = QStringLiteral("Attachments");

// True when one of the components of relative (a path below the Mail folder) is
// exactly "Attachments". Components of the Mail folder's own location do not count:
// a home folder that happens to sit under a folder of that name must not turn Mail's
// own database into attachments.
bool hasAttachmentsComponent(QStringView relative)
{
    for (QStringView component : relative.tokenize(QLatin1Char('/'))) {
        if (component == attachmentsComponent)
            return true;
    }
    return false;
}

}  // namespace

MailCleaner::MailCleaner(QString mailPath) : m_mailPath(std::move(mailPath)) {}

ItemStream<CleanupItem> MailCleaner::scan()
{
    return ItemStream<CleanupItem>::run([mailPath = m_mailPath](StreamSink<CleanupItem>& sink) {
        findAttachments(mailPath, sink.stopToken(), [&sink](CleanupItem item) { sink.yield(std::move(item)); });
    });
}

void MailCleaner::findAttachments(const QString& mailPath, const std::stop_token& stop,
                                  const std::function<void(CleanupItem)>& found)
{
    if (mailPath.isEmpty())
        throw MailFolderUnknownError();
    const QString root = followRootLink(mailPath);
    if (listDirectory(root, {.skipHidden = false, .withAttributes = false}).error)
        throw MailAccessError();

    const ScanRoot scanRoot = ScanRoot::capture(root).value_or(ScanRoot{});
    const qsizetype prefix = root.endsWith(QLatin1Char('/')) ? root.size() : root.size() + 1;
    const WalkOptions options{.skipHidden = false, .skipPackageDescendants = false, .withAttributes = false};
    walkTree(root, options, [&](const FileEntry& entry) {
        if (stop.stop_requested())
            throw CancellationError();
        if (entry.isDirectory() || !hasAttachmentsComponent(QStringView(entry.path).mid(prefix)))
            return WalkControl::Continue;
        const std::optional<FileEntry> file = statEntry(entry.path);
        if (!file || file->isDirectory())
            return WalkControl::Continue;
        found(CleanupItem::forFile(ModuleID::mail, file->path, file->size, file->name, scanRoot));
        return WalkControl::Continue;
    });
}

}  // namespace tovlin
