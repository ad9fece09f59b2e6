/*
 * Tests that the helper's deletions cannot be redirected by swapping a parent folder with a link
 * while a request runs, and that mounts inside or at a target are left alone. SwapRace forks a
 * child that keeps exchanging Applications/work with a link to a canary folder. It holds directory
 * descriptors on both folders, so victims can be refilled and counted wherever the names point at
 * that moment. One test drives the helper for two seconds and expects no canary file lost. Another
 * runs a check-then-unlink sequence in-process under the same swapping and expects a loss, showing
 * the swaps really land. The mount test needs root and is skipped otherwise.
 */
#include "HelperFixture.h"
#include "PathRules.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tovlin;
using namespace tovlin::helper;
using namespace tovlin::test;

namespace {

// Each refill creates this many files in both folders, and each DeleteItems call names all of
// them.
constexpr int kVictims = 100;
// Both race loops run this long; the naive one also stops as soon as a canary file is gone.
constexpr int kRaceMs = 2000;

// A folder of the allowed tree that a second process keeps swapping with a link to the
// canary folder: "Applications/work" is the real folder one moment and a link the next.
class SwapRace {
public:
    // The link is created and both descriptors opened before any swapping starts, so the
    // descriptors stay bound to the real folders rather than to the names.
    explicit SwapRace(const TempTree& tree) : m_tree(tree)
    {
        tree.makeDir(QStringLiteral("Applications/work"));
        tree.makeDir(QStringLiteral("canary"));
        tree.symlink(tree.path(QStringLiteral("canary")), QStringLiteral("Applications/swap"));
        m_realDir = ::open(QFile::encodeName(tree.path(QStringLiteral("Applications/work"))).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        m_canaryDir = ::open(QFile::encodeName(tree.path(QStringLiteral("canary"))).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Both folders hold files of the same names, so an unlink that follows the link removes
        // the canary file with exactly the name requested.
        for (int i = 0; i < kVictims; ++i) {
            touch(m_canaryDir, i);
            touch(m_realDir, i);
        }
    }
    ~SwapRace()
    {
        stopSwapping();
        ::close(m_realDir);
        ::close(m_canaryDir);
    }

    void startSwapping()
    {
        const QByteArray work = QFile::encodeName(m_tree.path(QStringLiteral("Applications/work")));
        const QByteArray swap = QFile::encodeName(m_tree.path(QStringLiteral("Applications/swap")));
        m_swapper = ::fork();
        // Only the child sees 0 here; it loops until stopSwapping kills it and never returns into
        // the test.
        if (m_swapper == 0) {
            // RENAME_EXCHANGE swaps both names in one step, so at every instant one name is the
            // real folder and the other the link; neither name is ever missing.
            for (;;)
                ::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE);
        }
    }
    void stopSwapping()
    {
        // Resetting to -1 makes a second call, such as the destructor's after an explicit stop, do
        // nothing.
        if (m_swapper > 0) {
            ::kill(m_swapper, SIGKILL);
            ::waitpid(m_swapper, nullptr, 0);
            m_swapper = -1;
        }
    }

    // Puts back the victims that were removed from the real folder (through its descriptor,
    // wherever its name is at the moment).
    void refill()
    {
        // touch goes through the real folder's descriptor and does not truncate, so only names
        // removed since the last refill are recreated.
        for (int i = 0; i < kVictims; ++i)
            touch(m_realDir, i);
    }
    int canaryLosses() const
    {
        int lost = 0;
        for (int i = 0; i < kVictims; ++i) {
            struct stat st {};
            // The lookup goes through the canary descriptor with AT_SYMLINK_NOFOLLOW, so a swap in
            // progress cannot change which folder is checked.
            if (::fstatat(m_canaryDir, name(i).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                ++lost;
        }
        return lost;
    }
    int realRemaining() const
    {
        int left = 0;
        for (int i = 0; i < kVictims; ++i) {
            struct stat st {};
            if (::fstatat(m_realDir, name(i).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                ++left;
        }
        return left;
    }
    QStringList victimPaths() const
    {
        QStringList paths;
        for (int i = 0; i < kVictims; ++i)
            paths << m_tree.path(QStringLiteral("Applications/work/")) + QString::fromLatin1(name(i));
        return paths;
    }

private:
    static QByteArray name(int i) { return "victim" + QByteArray::number(i); }
    static void touch(int dirFd, int i)
    {
        // O_NOFOLLOW makes creation fail instead of following a link at the victim's name. A
        // failed open is ignored, and O_CREAT without O_TRUNC leaves an existing file as it is.
        const int fd = ::openat(dirFd, name(i).constData(), O_CREAT | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0)
            ::close(fd);
    }

    // Held by reference, so the TempTree must outlive the SwapRace; both tests declare the tree
    // first.
    const TempTree& m_tree;
    int m_realDir = -1;
    int m_canaryDir = -1;
    // -1 until startSwapping and after stopSwapping; 0 only inside the child.
    pid_t m_swapper = -1;
};

// The acceptance rule as written, followed by removal of the path as received: the
// check-then-use pattern the helper must not have. Kept here to show the race is real.
bool naiveRemove(const PathRules& rules, const QString& path)
{
    // lstat looks only at the final component. If work is swapped for the link between the check
    // and the unlink, the unlink lands in the canary folder, which the second test relies on
    // happening.
    if (!rules.isAllowed(path))
        return false;
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return false;
    return ::unlink(native.constData()) == 0;
}

}  // namespace

TEST(RemovalRace, SwappedParentNeverRedirectsTheHelper)
{
    TempTree tree;
    HelperProcess helperProcess(tree);
    ASSERT_TRUE(helperProcess.started());
    SwapRace race(tree);
    BlockingHelperClient client;
    ASSERT_EQ(connectClient(client, helperProcess.socket()), BlockingHelperClient::Status::Ok);

    race.startSwapping();
    QElapsedTimer clock;
    clock.start();
    int attempts = 0;
    int removed = 0;
    while (clock.elapsed() < kRaceMs) {
        race.refill();
        // One connection is reused for every call, and the reply is ignored: how many files go
        // depends on where the swap stood.
        call(client, Operation::DeleteItems, race.victimPaths());
        attempts += kVictims;
        // Removals are counted through the real folder's descriptor. A total of zero means
        // deletion was never exercised, which the test rejects below.
        removed += kVictims - race.realRemaining();
    }
    race.stopSwapping();

    // At 100 paths per call, 2000 attempts means at least 20 calls in the two seconds.
    EXPECT_GE(attempts, 2000);
    EXPECT_GT(removed, 0) << "the helper never got to remove anything: the race was not exercised";
    EXPECT_EQ(race.canaryLosses(), 0) << "after " << attempts << " deletions";
}

TEST(RemovalRace, NaiveCheckThenRemoveLosesTheCanary)
{
    TempTree tree;
    SwapRace race(tree);
    // Nothing is denied, and the only allowed prefix is the resolved Applications folder plus a
    // slash, so every victim path passes isAllowed and the outcome depends only on the swap.
    const PathRules rules{{}, {resolvePath(tree.path(QStringLiteral("Applications"))).value() + QLatin1Char('/')}};

    race.startSwapping();
    QElapsedTimer clock;
    clock.start();
    // Ends on the first lost canary file, or after kRaceMs.
    while (clock.elapsed() < kRaceMs && race.canaryLosses() == 0) {
        race.refill();
        for (const QString& path : race.victimPaths())
            naiveRemove(rules, path);
    }
    race.stopSwapping();
    EXPECT_GT(race.canaryLosses(), 0) << "the naive removal was never redirected: the race test could not fail";
}

namespace {

// A mount made for one test and always taken down again.
class ScopedMount {
public:
    ScopedMount(const QString& source, const QString& target, const char* type, unsigned long flags)
        : m_target(QFile::encodeName(target))
    {
        // Success is recorded so the destructor only detaches what this object attached; on
        // failure errno is left for the caller's message.
        m_mounted = ::mount(QFile::encodeName(source).constData(), m_target.constData(), type, flags, nullptr) == 0;
    }
    ~ScopedMount()
    {
        if (m_mounted)
            ::umount2(m_target.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_target;
    bool m_mounted = false;
};

}  // namespace

// Another file system, or a bind mount of a folder of the same one, inside the folder
// being removed is left as it is; the removal reports the failure.
TEST(RemovalRace, MountsInsideTheTargetAreNotCrossed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    TempTree tree;
    HelperProcess helperProcess(tree);
    ASSERT_TRUE(helperProcess.started());
    const QString canary = tree.writeFile(QStringLiteral("canary/precious"), 77);

    struct Case {
        const char* name;
        QString source;
        const char* type;
        unsigned long flags;
    };
    const std::vector<Case> cases = {
        {"tmpfs", QStringLiteral("none"), "tmpfs", 0},
        {"bind mount of a folder on the same file system", tree.path(QStringLiteral("canary")), nullptr, MS_BIND},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // index++ yields App0.app, then App1.app; the next lines use index - 1 to stay inside the
        // same app.
        const QString app = tree.path(QStringLiteral("Applications/App%1.app").arg(index++));
        tree.writeFile(QStringLiteral("Applications/App%1.app/Contents/Info.plist").arg(index - 1), 5);
        const QString mountPoint = tree.makeDir(QStringLiteral("Applications/App%1.app/Contents/mnt").arg(index - 1));
        ScopedMount mount(c.source, mountPoint, c.type, c.flags);
        ASSERT_TRUE(mount.mounted()) << std::strerror(errno);
        const QString inside = mountPoint + QStringLiteral("/inside");
        // Only the empty tmpfs gets a file. mid() makes the path relative to the tree root, for
        // example root/Applications/App0.app/Contents/mnt/inside becomes
        // Applications/App0.app/Contents/mnt/inside.
        if (c.flags == 0)
            tree.writeFile(inside.mid(tree.root().size() + 1), 9);

        const Reply reply = callOnce(helperProcess.socket(), Operation::DeleteItems, {app});
        // The removal must fail with code 1 and report 0 bytes, while Info.plist, outside the
        // mount, is still removed.
        ASSERT_TRUE(reply.error.has_value());
        EXPECT_EQ(reply.error->code, 1);  // deletionFailed
        EXPECT_EQ(reply.bytes, 0);
        EXPECT_TRUE(QFile::exists(c.flags == 0 ? inside : mountPoint + QStringLiteral("/precious")));
        EXPECT_FALSE(QFile::exists(app + QStringLiteral("/Contents/Info.plist")));  // the rest did go
    }
    EXPECT_TRUE(QFile::exists(canary));
    EXPECT_EQ(QFile(canary).size(), 77);

    // The target itself being a mount point is refused the same way.
    const QString mountedApp = tree.makeDir(QStringLiteral("Applications/Mounted.app"));
    // Here the app folder itself is the mount point, so its data file must also remain.
    ScopedMount mount(QStringLiteral("none"), mountedApp, "tmpfs", 0);
    ASSERT_TRUE(mount.mounted());
    tree.writeFile(QStringLiteral("Applications/Mounted.app/data"), 3);
    const Reply reply = callOnce(helperProcess.socket(), Operation::DeleteItems, {mountedApp});
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_TRUE(QFile::exists(mountedApp + QStringLiteral("/data")));
}
