#pragma once

#include "CleanupModule.h"

#include <functional>
#include <stop_token>

namespace tovlin {

// Finds the attachment files Mail keeps on disk: every file below a folder named
// exactly "Attachments" anywhere inside the Mail data folder.
class MailCleaner final : public CleanupModule {
public:
    // An empty mailPath means no mail client's folder is known on this system.
    explicit MailCleaner(QString mailPath);

    ModuleID id() const override { return ModuleID::mail; }
    // Fails with MailAccessError when the Mail folder cannot be listed.
    ItemStream<CleanupItem> scan() override;

    // The scan itself, on the calling thread: hands each attachment to found. Throws
    // MailAccessError when the Mail folder cannot be listed, MailFolderUnknownError when
    // there is none to look at, CancellationError on stop.
    static void findAttachments(const QString& mailPath, const std::stop_token& stop,
                                const std::function<void(CleanupItem)>& found);

private:
    QString m_mailPath;
};

}  // namespace tovlin
