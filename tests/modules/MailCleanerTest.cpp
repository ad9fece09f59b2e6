/*
 * Checks the scanner that offers mail attachments for cleanup. Each test builds a temporary folder
 * tree, runs the scan stream through collect, and checks which files are offered and how the
 * stream ends. A mail folder that is missing, or that cannot be read, must end the stream with a
 * MailAccessError whose text matches accessText exactly. The unreadable case runs in a forked
 * child that gives up root, and it calls the static walk directly on the child's own thread.
 */
#include "MailCleaner.h"

#include "MailAccessError.h"
#include "ScanResults.h"
#include "TempTree.h"

#include <QFile>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// Both failure tests compare the whole localized description against this text, so any change to
// the error's wording has to be made here too.
const QString accessText = QString::fromUtf8(
    "Full Disk Access is required to scan Mail attachments.\n\n"
    "Open System Settings \xE2\x86\x92 Privacy & Security \xE2\x86\x92 Full Disk Access and enable Tovlin.");

}  // namespace

TEST(MailCleaner, OffersFilesBelowAttachmentsFoldersOnly)
{
    TempTree tree;
    // A file counts when a folder named exactly "Attachments" sits anywhere between it and the
    // Mail folder, however deep.
    tree.writeFile("Mail/V10/ACC-1/INBOX.mbox/UUID/Data/3/1/Attachments/31415/2/report.pdf", 100);
    // Hidden files are still offered.
    tree.writeFile("Mail/V10/ACC-1/INBOX.mbox/UUID/Data/Attachments/7/.hidden-part", 5);
    // A zero-byte file is offered here, while the screenshot scanner drops zero-byte files.
    tree.writeFile("Mail/V10/ACC-1/Sent.mbox/Attachments/empty.txt", 0);
    // The folder name match is case-sensitive, so "attachments" in lower case gives nothing.
    tree.writeFile("Mail/V10/ACC-1/INBOX.mbox/attachments/lower.pdf", 10);
    tree.writeFile("Mail/V10/MailData/Envelope Index", 10);
    // An empty folder gives no item, because only files are offered.
    tree.makeDir("Mail/V10/ACC-2/Attachments/empty-folder");

    auto result = collect(MailCleaner(tree.path("Mail")).scan());
    ASSERT_TRUE(result.end.finished());
    // Sorted on both sides because these tests do not fix the stream order.
    EXPECT_EQ(sorted(displayNames(result.items)), sorted({"report.pdf", ".hidden-part", "empty.txt"}));
    for (const CleanupItem& item : result.items) {
        EXPECT_EQ(item.moduleID, ModuleID::mail);
        // The reported size must equal the file's size on disk.
        EXPECT_EQ(item.size, QFileInfo(item.path.toLocalFile()).size());
        EXPECT_TRUE(QFileInfo(item.path.toLocalFile()).isFile());
    }
}

TEST(MailCleaner, AnAttachmentsFolderAboveTheMailFolderDoesNotCount)
{
    TempTree tree;
    // "Attachments" appears only above the Mail root, so just the path below the root is looked
    // at, and nothing is offered.
    tree.writeFile("Attachments/home/Library/Mail/V10/MailData/Envelope Index", 10);
    auto result = collect(MailCleaner(tree.path("Attachments/home/Library/Mail")).scan());
    EXPECT_TRUE(result.end.finished());
    EXPECT_TRUE(result.items.empty());
}

TEST(MailCleaner, NoMailFolderFailsWithTheAccessError)
{
    TempTree tree;
    // The tree is empty, so the Mail path does not exist.
    auto result = collect(MailCleaner(tree.path("Library/Mail")).scan());
    ASSERT_TRUE(result.end.failed());
    EXPECT_EQ(result.end.errorDescription(), accessText);
    // The exception is rethrown to check its dynamic type, because matching text alone would not
    // prove the type.
    try {
        std::rethrow_exception(result.end.error);
    } catch (const MailAccessError&) {
    } catch (...) {
        FAIL() << "not a MailAccessError";
    }
    EXPECT_TRUE(result.items.empty());
}

// Permission refusal must be tested as an unprivileged user: root reads everything.
TEST(MailCleaner, AnUnreadableMailFolderFailsWithTheAccessError)
{
    TempTree tree;
    tree.writeFile("Mail/V10/Attachments/a.pdf", 10);
    // The owner may only write to Mail, so it cannot be listed or entered.
    ASSERT_TRUE(QFile::setPermissions(tree.path("Mail"), QFileDevice::WriteOwner));
    // The tree root is made traversable for everyone, so the unprivileged child reaches Mail and
    // is refused at Mail itself.
    ASSERT_EQ(::chmod(QFile::encodeName(tree.root()).constData(), 0755), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Supplementary groups and the gid are dropped before the uid, because once the uid is
        // dropped the other two calls would fail. Exit code 3 marks a failed drop.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        // The walk runs on this thread: a forked child cannot rely on the worker pool.
        try {
            // Exit code 4 means an item was offered from a folder that should be unreadable.
            MailCleaner::findAttachments(tree.path("Mail"), {}, [](CleanupItem) { _exit(4); });
        } catch (const MailAccessError& error) {
            // Exit code 0 passes and 5 means the wrong text. Any other exception, or no exception,
            // falls through to exit code 1.
            _exit(error.localizedDescription() == accessText ? 0 : 5);
        } catch (...) {
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Permissions are restored before the assertions, which may return early, so the tree can
    // still be removed afterwards.
    QFile::setPermissions(tree.path("Mail"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // This fails if the child was killed by a signal instead of exiting.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
