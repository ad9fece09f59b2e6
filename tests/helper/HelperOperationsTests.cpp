/*
 * Runs end-to-end tests against a live helper process over its socket. For each test the
 * HelperOperations fixture makes a fresh temporary tree and starts a helper on it, and run opens a
 * new connection per request through callOnce. Tests put files under allowed, denied and outside
 * folders and send DeleteItems, DeletePrivilegedHelper, TrashSize, EmptyTrash, UnloadLaunchAgent
 * or GetVersion. They then check the byte count, the error code and text, and that canary files
 * are untouched. Two standalone tests start a socket-activated helper or call HelperService
 * directly.
 */
#include "HelperFixture.h"
#include "HelperError.h"
#include "HelperInfo.h"
#include "HelperService.h"
#include "PathBytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tovlin;
using namespace tovlin::helper;
using namespace tovlin::test;

namespace {

// Error codes are widened to qint64 so they compare directly with reply.error->code.
constexpr qint64 kNotAllowed = HelperError::PathNotAllowed;
constexpr qint64 kDeletionFailed = HelperError::DeletionFailed;
constexpr qint64 kLaunchctlFailed = HelperError::LaunchctlFailed;

qint64 ownSize(const QString& path)
{
    // lstat gives the entry's own size, so a symlink or folder yields its own entry size, not that
    // of its target or contents; on failure the test fails and the zeroed size 0 is returned.
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << qPrintable(path);
    return st.st_size;
}

class HelperOperations : public ::testing::Test {
protected:
    TempTree tree;
    // Declared after tree, so the helper starts once the tree exists and is stopped before the
    // tree is removed.
    HelperProcess helperProcess{tree};
    QString path(const char* relative) const { return tree.path(QString::fromUtf8(relative)); }
    Reply run(Operation operation, const QStringList& paths) { return callOnce(helperProcess.socket(), operation, paths); }
};

}  // namespace

TEST_F(HelperOperations, DeleteItemsWithNothingRepliesZero)
{
    // An empty path list must give a byte count of 0 and no error.
    const Reply reply = run(Operation::DeleteItems, {});
    EXPECT_EQ(reply.bytes, 0);
    EXPECT_FALSE(reply.error.has_value());
}

TEST_F(HelperOperations, AllowedPathIsRemovedAndDisallowedOneReported)
{
    const QString app = tree.writeFile(QStringLiteral("Applications/Foo.app"), 1234);
    const QString canary = tree.writeFile(QStringLiteral("canary/keep"), 10);
    // Only Foo.app's 1234 bytes count; canary lies outside every prefix and is reported as not
    // allowed by its full path.
    const Reply reply = run(Operation::DeleteItems, {app, canary});
    EXPECT_EQ(reply.bytes, 1234);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->domain, HelperError::errorDomain());
    EXPECT_EQ(reply.error->code, kNotAllowed);
    EXPECT_EQ(reply.error->description, QStringLiteral("Path not in allowlist: ") + canary);
    EXPECT_FALSE(QFileInfo::exists(app));
    EXPECT_TRUE(QFileInfo::exists(canary));
}

TEST_F(HelperOperations, NamesThatAreNotUtf8AreRemovedByTheirBytes)
{
    const QByteArray folder = QFile::encodeName(tree.makeDir(QStringLiteral("Applications")));
    // These names are built as raw bytes and created with mkdir, bypassing Qt's name encoding.
    const QByteArray app = folder + "/Caf\xe9.app";
    ASSERT_EQ(::mkdir(app.constData(), 0755), 0);
    ASSERT_EQ(::mkdir((app + "/Contents \xff").constData(), 0755), 0);
    // The same name as UTF-8 is another file, and stays.
    const QString twin = tree.writeFile(QString::fromUtf8("Applications/Caf\u00e9.app"), 10);
    const QByteArray outside = QFile::encodeName(tree.makeDir(QStringLiteral("canary"))) + "/k\xe9" "ep";
    ASSERT_EQ(::mkdir(outside.constData(), 0755), 0);

    // call sends encodePath of each decoded path, and the checks below require the helper to act
    // on the original bytes.
    const Reply reply = run(Operation::DeleteItems, {decodePath(app), decodePath(outside)});
    struct stat st {};
    EXPECT_NE(::lstat(app.constData(), &st), 0);
    EXPECT_TRUE(QFileInfo::exists(twin));
    EXPECT_EQ(::lstat(outside.constData(), &st), 0);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kNotAllowed);
    // Shown escaped, so the message names the file unambiguously.
    EXPECT_TRUE(reply.error->description.endsWith(QStringLiteral("/k\\xe9ep"))) << qPrintable(reply.error->description);
    ::rmdir(outside.constData());  // the temporary folder's own cleanup reads names as UTF-8
}

TEST_F(HelperOperations, OnlyTheLastFailureIsReported)
{
    const QString missing = path("Applications/Missing.app");
    const QString outside = tree.writeFile(QStringLiteral("canary/keep"), 10);
    const QString present = tree.writeFile(QStringLiteral("Library/Caches/c"), 7);

    // Order decides which error is kept: missing fails, present gives 7 bytes, then outside is
    // refused, so the reply has bytes 7 and PathNotAllowed. In the reversed request below, the
    // missing path's DeletionFailed is the one reported.
    Reply reply = run(Operation::DeleteItems, {missing, present, outside});
    EXPECT_EQ(reply.bytes, 7);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kNotAllowed);

    reply = run(Operation::DeleteItems, {outside, missing});
    EXPECT_EQ(reply.bytes, 0);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kDeletionFailed);
    // The description ends in a reason after the colon, so only the prefix is checked.
    EXPECT_TRUE(reply.error->description.startsWith(QStringLiteral("Failed to delete ") + missing + QStringLiteral(": ")))
        << qPrintable(reply.error->description);
    EXPECT_TRUE(QFileInfo::exists(outside));
}

TEST_F(HelperOperations, FolderCountsItsOwnEntrySizeAndLinksInsideAreNotFollowed)
{
    tree.writeFile(QStringLiteral("Applications/Foo.app/Contents/MacOS/Foo"), 5000);
    tree.writeFile(QStringLiteral("Applications/Foo.app/Contents/Info.plist"), 300);
    const QString canary = tree.writeFile(QStringLiteral("canary/precious"), 99);
    // Two links inside the app point outside every prefix, one at a folder and one at a file;
    // removing the app must remove the links, not their targets.
    tree.symlink(tree.path(QStringLiteral("canary")), QStringLiteral("Applications/Foo.app/Contents/to-canary"));
    tree.symlink(canary, QStringLiteral("Applications/Foo.app/to-file"));
    const QString app = path("Applications/Foo.app");
    // The reply must equal the folder entry's own lstat size, not the 5300 bytes of files inside
    // it.
    const qint64 folderSize = ownSize(app);

    const Reply reply = run(Operation::DeleteItems, {app});
    EXPECT_FALSE(reply.error.has_value()) << qPrintable(reply.error->description);
    EXPECT_EQ(reply.bytes, folderSize);
    EXPECT_FALSE(QFileInfo::exists(app));
    EXPECT_TRUE(QFileInfo::exists(canary));
    EXPECT_EQ(QFileInfo(canary).size(), 99);
}

TEST_F(HelperOperations, FinalSymlinkIsRefusedEvenWhenItsTargetIsAllowed)
{
    const QString target = tree.writeFile(QStringLiteral("Applications/Real.app"), 10);
    // Link and target both lie in an allowed folder, yet a symlink as the final component is
    // refused and left in place.
    const QString link = tree.symlink(target, QStringLiteral("Applications/Link.app"));
    const Reply reply = run(Operation::DeleteItems, {link});
    EXPECT_EQ(reply.bytes, 0);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kNotAllowed);
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(HelperOperations, ResolvedFormDecides)
{
    // Through a link from outside into an allowed folder: allowed, and the object removed.
    tree.writeFile(QStringLiteral("Library/Caches/com.example/blob"), 40);
    tree.symlink(tree.path(QStringLiteral("Library/Caches")), QStringLiteral("canary/caches-link"));
    // The path enters through canary but resolves into Library/Caches, so it is allowed, and the
    // link it passed through stays.
    Reply reply = run(Operation::DeleteItems, {path("canary/caches-link/com.example")});
    EXPECT_FALSE(reply.error.has_value());
    EXPECT_FALSE(QFileInfo::exists(path("Library/Caches/com.example")));
    EXPECT_TRUE(QFileInfo(path("canary/caches-link")).isSymLink());

    // Climbing out with ".." into the denied folder.
    const QString secret = tree.writeFile(QStringLiteral("System/secret"), 5);
    reply = run(Operation::DeletePrivilegedHelper, {path("Applications/../System/secret")});
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kNotAllowed);
    EXPECT_TRUE(QFileInfo::exists(secret));

    // The user's own caches are not the system-wide ones.
    const QString userCache = tree.writeFile(QStringLiteral("home/Library/Caches/x"), 5);
    // home/Library/Caches is under neither allowed prefix, since those are folders at the tree
    // root.
    reply = run(Operation::DeleteItems, {userCache});
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kNotAllowed);
    EXPECT_TRUE(QFileInfo::exists(userCache));

    // The prefix folder itself is never allowed.
    reply = run(Operation::DeleteItems, {path("Applications"), path("Applications") + QLatin1Char('/')});
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kNotAllowed);
    EXPECT_TRUE(QFileInfo::exists(path("Applications")));
}

// Paths built of link chains cost a bounded amount of work each and per request, and
// fail with an error that says why; the ordinary path next to them is still removed.
TEST_F(HelperOperations, ResolutionWorkIsBoundedPerPathAndPerRequest)
{
    tree.makeDir(QStringLiteral("Applications/d"));
    // target repeats "d/../" until another copy would reach 4000 bytes: 799 copies, 3995 bytes,
    // each pair resolving back to Applications.
    QByteArray target;
    while (target.size() + 5 < 4000)
        target += "d/../";
    tree.symlink(QString::fromLatin1(target), QStringLiteral("Applications/s"));
    // Twenty-five nested s links come before /d/x, so resolution walks 25 × 799 d/.. steps plus
    // the links themselves.
    QString expensive = path("Applications");
    for (int i = 0; i < 25; ++i)
        expensive += QStringLiteral("/s");
    expensive += QStringLiteral("/d/x");
    const QString plain = tree.writeFile(QStringLiteral("Applications/plain"), 7);

    Reply reply = run(Operation::DeleteItems, {plain, expensive});
    // plain comes first and is still removed (7 bytes), while the expensive path fails with a
    // message naming symbolic links.
    EXPECT_EQ(reply.bytes, 7);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kDeletionFailed);
    EXPECT_TRUE(reply.error->description.contains(QStringLiteral("symbolic links"))) << qPrintable(reply.error->description);

    // Two hundred copies in one request must finish in under 5 seconds and fail with a per-request
    // limit whose text mentions fewer items.
    QStringList many(200, expensive);
    QElapsedTimer clock;
    clock.start();
    reply = run(Operation::DeleteItems, many);
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kDeletionFailed);
    EXPECT_TRUE(reply.error->description.contains(QStringLiteral("fewer items"))) << qPrintable(reply.error->description);
}

TEST_F(HelperOperations, DeletePrivilegedHelperRemovesOnePath)
{
    const QString tool = tree.writeFile(QStringLiteral("Applications/Helper"), 321);
    Reply reply = run(Operation::DeletePrivilegedHelper, {tool});
    EXPECT_EQ(reply.bytes, 321);
    EXPECT_FALSE(reply.error.has_value());
    EXPECT_FALSE(QFileInfo::exists(tool));

    // Deleting the already removed tool again gives bytes 0 and DeletionFailed.
    reply = run(Operation::DeletePrivilegedHelper, {tool});
    EXPECT_EQ(reply.bytes, 0);
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kDeletionFailed);
}

TEST_F(HelperOperations, TrashOfTheCallerOnly)
{
    const QString trash = path("home/.Trash");
    tree.writeFile(QStringLiteral("home/.Trash/a.txt"), 100);
    tree.writeFile(QStringLiteral("home/.Trash/folder/b.bin"), 250);
    tree.writeFile(QStringLiteral("home/.Trash/folder/deeper/c"), 50);
    const QString canary = tree.writeFile(QStringLiteral("canary/outside"), 1000);
    tree.symlink(tree.path(QStringLiteral("canary")), QStringLiteral("home/.Trash/link-out"));

    // TrashSize adds the three files, 100 + 250 + 50 = 400, without following link-out into
    // canary's 1000 bytes.
    Reply reply = run(Operation::TrashSize, {trash});
    EXPECT_EQ(reply.bytes, 400);
    EXPECT_FALSE(reply.error.has_value());

    // A .Trash outside the caller's home, which the fixture sets to root/home, is refused by both
    // operations.
    tree.makeDir(QStringLiteral("other/.Trash"));
    for (const Operation op : {Operation::TrashSize, Operation::EmptyTrash}) {
        reply = run(op, {path("other/.Trash")});
        EXPECT_EQ(reply.bytes, 0);
        ASSERT_TRUE(reply.error.has_value());
        EXPECT_EQ(reply.error->code, kNotAllowed);
    }

    // Measured before emptying, since the link's own lstat size is part of the expected count.
    const qint64 linkEntrySize = ownSize(path("home/.Trash/link-out"));
    reply = run(Operation::EmptyTrash, {trash});
    EXPECT_FALSE(reply.error.has_value());
    // Each top-level entry counts its own size; a folder counts nothing.
    EXPECT_EQ(reply.bytes, 100 + linkEntrySize);
    // The emptied Trash must have no entries at all, hidden ones included, while canary keeps its
    // 1000 bytes.
    EXPECT_TRUE(QDir(trash).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo::exists(canary));
    EXPECT_EQ(QFileInfo(canary).size(), 1000);
}

TEST_F(HelperOperations, TrashThatIsALinkOrMissing)
{
    const QString trash = path("home/.Trash");
    const QString canary = tree.writeFile(QStringLiteral("canary/inside"), 10);
    // Removing .Trash itself sets up the missing case.
    ASSERT_TRUE(QDir(trash).removeRecursively());
    // A missing Trash cannot be listed: nothing to report.
    for (const Operation op : {Operation::TrashSize, Operation::EmptyTrash}) {
        const Reply reply = run(op, {trash});
        EXPECT_EQ(reply.bytes, 0);
        EXPECT_FALSE(reply.error.has_value());
    }
    // A Trash that is a link would aim root at its target: refused.
    tree.symlink(tree.path(QStringLiteral("canary")), QStringLiteral("home/.Trash"));
    for (const Operation op : {Operation::TrashSize, Operation::EmptyTrash}) {
        const Reply reply = run(op, {trash});
        EXPECT_EQ(reply.bytes, 0);
        ASSERT_TRUE(reply.error.has_value());
        EXPECT_EQ(reply.error->code, kNotAllowed);
    }
    EXPECT_TRUE(QFileInfo::exists(canary));
}

TEST_F(HelperOperations, UnloadRunsLaunchctlOnAllowedPlistsOnly)
{
    const QString plist = tree.writeFile(QStringLiteral("Library/Caches/com.example.plist"), 10);
    const QString agent = tree.writeFile(QStringLiteral("Library/LaunchAgents/com.example.plist"), 10);
    const QString log = path("launchctl.log");

    Reply reply = run(Operation::UnloadLaunchAgent, {plist});
    EXPECT_FALSE(reply.error.has_value());
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    // The logging script must have received exactly "unload" and the plist path.
    EXPECT_EQ(logFile.readAll().trimmed(), (QStringLiteral("unload ") + plist).toUtf8());
    logFile.close();

    // Writing 5 to launchctl.status makes the script exit with 5, which must come back as
    // LaunchctlFailed with that status in the text.
    tree.writeFile(QStringLiteral("launchctl.status"), QByteArray("5"));
    reply = run(Operation::UnloadLaunchAgent, {plist});
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kLaunchctlFailed);
    EXPECT_EQ(reply.error->description, QStringLiteral("launchctl unload exited with status 5"));

    QFile::remove(log);
    // Library/LaunchAgents is not an allowed prefix, so the path is refused before launchctl runs.
    reply = run(Operation::UnloadLaunchAgent, {agent});
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kNotAllowed);
    EXPECT_FALSE(QFileInfo::exists(log));  // never run for a refused path

    // ".." out of a missing folder onto a link to a folder outside every prefix: the link
    // counts, so launchctl (which would follow it) is never handed the path.
    tree.writeFile(QStringLiteral("canary/com.example.plist"), 10);
    tree.symlink(path("canary"), QStringLiteral("Library/Caches/out"));
    reply = run(Operation::UnloadLaunchAgent, {path("Library/Caches/Missing/../out/com.example.plist")});
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->code, kNotAllowed);
    EXPECT_FALSE(QFileInfo::exists(log));

    // launchctl that cannot be started: the launch error itself comes back.
    QFile::remove(path("launchctl"));
    // With the script removed the helper cannot start launchctl, and the error's domain differs
    // from HelperError's.
    reply = run(Operation::UnloadLaunchAgent, {plist});
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_NE(reply.error->domain, HelperError::errorDomain());
}

// Started by socket activation, the helper gets its listening socket as an inheritable,
// blocking descriptor: it still serves one connection after another, and the launchctl it
// runs inherits no socket.
TEST(HelperDescriptors, LaunchctlInheritsNoSocket)
{
    // No fixture is used here, since the helper must be started with socketActivated set.
    TempTree tree;
    HelperProcess::Options options;
    options.socketActivated = true;
    HelperProcess helperProcess(tree, options);
    ASSERT_TRUE(helperProcess.started());
    // Replaces the logging script with one that writes the readlink target of each of its open
    // descriptors to fds.log; on Linux a socket shows as socket:[inode].
    const QString launchctl = tree.writeFile(
        QStringLiteral("launchctl"),
        QByteArray("#!/bin/sh\nfor f in /proc/$$/fd/*; do readlink \"$f\"; done > \"$(dirname \"$0\")/fds.log\"\nexit 0\n"));
    QFile::setPermissions(launchctl, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString plist = tree.writeFile(QStringLiteral("Library/Caches/com.example.plist"), 10);

    const Reply reply = callOnce(helperProcess.socket(), Operation::UnloadLaunchAgent, {plist});
    EXPECT_FALSE(reply.error.has_value());
    // A second connection after the first has closed shows the inherited listener still accepts.
    EXPECT_EQ(callOnce(helperProcess.socket(), Operation::GetVersion, {}).version, QStringLiteral("1.0.0"));
    QFile log(tree.path(QStringLiteral("fds.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray descriptors = log.readAll();
    EXPECT_FALSE(descriptors.isEmpty());
    EXPECT_FALSE(descriptors.contains("socket:")) << descriptors.constData();
}

TEST_F(HelperOperations, VersionComesFromTheEmbeddedInfo)
{
    // GetVersion fills version and leaves bytes unset.
    const Reply reply = run(Operation::GetVersion, {});
    EXPECT_EQ(reply.version, QStringLiteral("1.0.0"));
    EXPECT_FALSE(reply.bytes.has_value());
    // shortVersionString gives 1.0 both for an empty map and for one whose
    // CFBundleShortVersionString holds the number 3.
    EXPECT_EQ(shortVersionString({}), QStringLiteral("1.0"));
    EXPECT_EQ(shortVersionString({{QStringLiteral("CFBundleShortVersionString"), 3}}), QStringLiteral("1.0"));
}

// Without a test override, the Trash rule uses the calling account's home.
TEST(HelperService, CallerHomeComesFromTheCallersAccount)
{
    ServiceSettings settings;
    // The caller is this test process's own uid, gid and pid, so callerHome must match its passwd
    // entry until homeOverride replaces it.
    const Caller caller{::getuid(), ::getgid(), ::getpid()};
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(HelperService(settings, caller).callerHome(), QFile::decodeName(entry->pw_dir));
    settings.homeOverride = QStringLiteral("/tmp/elsewhere");
    EXPECT_EQ(HelperService(settings, caller).callerHome(), QStringLiteral("/tmp/elsewhere"));
}
