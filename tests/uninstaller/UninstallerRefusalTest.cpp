/*
 * Covers the cases where the file system refuses to remove the application bundle. The
 * Applications folder is made read-only, so the store must hand the bundle to the fake helper. The
 * outcome then depends on whether the helper answers, stays silent past the limit, is unreachable
 * or refuses. A second test mixes local and helper failures and expects all of them in one error
 * message, in plan order, with the bundle last.
 */
#include "StoreFixture.h"

#include "FileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

// Lets gtest print QStrings as quoted text. It sits in Qt's namespace so argument-dependent lookup
// finds it.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace tovlin;
using tovlin::test::FakeHelper;
using tovlin::test::StoreFixture;
using Kind = UninstallerPhase::Kind;

namespace {

// Makes a folder read-only for the test's duration, so that nothing in it can be
// unlinked (the process is never root here).
class ReadOnly {
public:
    // Mode 0555 takes write permission off the folder, which blocks unlinking its entries. The
    // destructor restores 0755 so the temporary tree can be deleted.
    explicit ReadOnly(QString path) : m_path(std::move(path)) { ::chmod(QFile::encodeName(m_path).constData(), 0555); }
    ~ReadOnly() { ::chmod(QFile::encodeName(m_path).constData(), 0755); }

private:
    QString m_path;
};

}  // namespace

TEST(UninstallerRefusal, BundleTheFileSystemRefusesGoesToTheHelper)
{
    // Root ignores the mode bits, so the local removal would succeed and the helper would never be
    // asked.
    ASSERT_NE(geteuid(), 0u);
    const QString notResponding = QStringLiteral("Helper not responding \u2014 install the helper from Onboarding.");
    const struct {
        const char* label;
        FakeHelper::Reach reach;
        int deleteDelayMs;
        bool refuse;
        QString failure;  // empty: removed
    } cases[] = {
        {"helper removes it", FakeHelper::Reach::Answers, 0, false, {}},
        // Reaching the helper is time-limited; a removal that takes longer than the limit is not.
        {"slow removal", FakeHelper::Reach::Answers, 800, false, {}},
        {"helper silent", FakeHelper::Reach::Silent, 0, false, QStringLiteral("Foo.app (") + notResponding + ")"},
        {"no helper", FakeHelper::Reach::Unreachable, 0, false, QStringLiteral("Foo.app (XPC caller is not authorized)")},
        {"helper refuses", FakeHelper::Reach::Answers, 0, true, QStringLiteral("Foo.app (Failed to delete %1: refused)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a fresh fixture with a 0.3 s helper limit. The silent case fails quickly,
        // and the 800 ms delete outlasts the limit.
        StoreFixture f(/*helperTimeoutSeconds=*/0.3);
        f.makeApp(QStringLiteral("Foo"), QStringLiteral("com.example.foo"), 2000);
        const AppInfo app = f.loadedApp(QStringLiteral("Foo"));
        const UninstallPlan plan = f.planFor(app);
        f.helper.reach = c.reach;
        f.helper.deleteDelayMs = c.deleteDelayMs;
        if (c.refuse)
            f.helper.refusedPaths = {app.path()};
        // Made read-only only after the bundle is written and the plan is built. It is restored
        // when the case's scope ends.
        ReadOnly applications(f.tree.path(QStringLiteral("Applications")));

        // An empty selection removes only the bundle, so the progress total is 1.
        f.store->uninstall(plan, {});
        ASSERT_TRUE(f.waitUntilRemovalEnds());

        if (c.failure.isEmpty()) {
            EXPECT_EQ(f.store->phase(), UninstallerPhase::complete(app.size));
            // The helper is probed with getVersion first, then asked to delete the bundle path
            // alone.
            EXPECT_EQ(f.helper.calls, (QStringList{QStringLiteral("version"), QStringLiteral("deleteItems ") + app.path()}));
            EXPECT_TRUE(f.store->apps().isEmpty());
        } else {
            EXPECT_EQ(f.store->phase(), UninstallerPhase::error(QStringLiteral("Failed to remove: ")
                                                           + (c.refuse ? c.failure.arg(app.path()) : c.failure)));
            // A failed removal leaves the application in the list.
            EXPECT_EQ(f.store->apps().size(), 1);
        }
        // Progress reaches 1 of 1 whether the removal succeeded or failed.
        EXPECT_EQ(f.store->statusProgress(), (StatusProgress{1, 1}));
    }
}

TEST(UninstallerRefusal, AllFailuresAreListedInOneMessage)
{
    // A 0.2 s limit makes the silenced helper time out fast.
    StoreFixture f(/*helperTimeoutSeconds=*/0.2);
    f.makeApp(QStringLiteral("Foo"), QStringLiteral("com.example.foo"));
    const AppInfo app = f.loadedApp(QStringLiteral("Foo"));
    const QString aPlist = f.tree.writeFile(QStringLiteral("home/Library/Preferences/a.plist"), 10);
    const QString b = f.tree.writeFile(QStringLiteral("sys/PrivilegedHelperTools/b"), 10);
    const QString c = f.tree.writeFile(QStringLiteral("home/Library/Logs/c"), 10);
    // The plan is built by hand, which fixes its three files and their categories. One is a
    // preferences file in a read-only folder, one a privileged helper file the fake refuses, and
    // one a log that can be removed.
    UninstallPlan plan;
    plan.id = QUuid::createUuid();
    plan.app = app;
    plan.relatedFiles = {
        {QUuid::createUuid(), QUrl::fromLocalFile(aPlist), 0, relatedcategory::preferences, {}},
        {QUuid::createUuid(), QUrl::fromLocalFile(b), 0, relatedcategory::privilegedHelper, {}},
        {QUuid::createUuid(), QUrl::fromLocalFile(c), 0, relatedcategory::logs, {}},
    };
    f.helper.refusedPaths = {b};
    f.helper.reach = FakeHelper::Reach::Answers;
    ReadOnly preferences(f.tree.path(QStringLiteral("home/Library/Preferences")));
    ReadOnly applications(f.tree.path(QStringLiteral("Applications")));

    QSet<QUuid> all;
    for (const RelatedFile& file : plan.relatedFiles)
        all.insert(file.id);
    // The helper answers the file calls, then stops answering before the bundle.
    QObject::connect(f.store.get(), &UninstallerStore::statusMessageChanged, f.store.get(), [&] {
        if (f.store->statusMessage() == QStringLiteral("Removing Foo.app\u2026"))
            f.helper.reach = FakeHelper::Reach::Silent;
    });
    f.store->uninstall(plan, all);
    ASSERT_TRUE(f.waitUntilRemovalEnds());

    // Failures are listed by file name in plan order, and the removed log does not appear. Only
    // the bundle's entry carries a reason.
    EXPECT_EQ(f.store->phase(),
              UninstallerPhase::error(QStringLiteral("Failed to remove: a.plist, b, Foo.app (Helper not responding "
                                                     "\u2014 install the helper from Onboarding.)")));
    // The read-only preferences folder kept a.plist, while the log was removed locally.
    EXPECT_TRUE(existsFollowingLinks(aPlist));
    EXPECT_FALSE(existsFollowingLinks(c));
}
