/*
 * Tests AppContainer, which builds the application's stores and cleanup modules from a
 * ContainerEnvironment made of home locations, system paths and a helper socket path.
 * testEnvironment points every folder into a TempTree, so the container reads no real application
 * or library folder. The tests check the module list and its order, and that the stores share one
 * settings object and start idle with no helper connection. They also check that places ignored
 * from the process environment reach the store's placeNotice, and that root given a home owned by
 * another user writes no settings there.
 */
#include "AppContainer.h"

#include "AppSettings.h"
#include "HelperConnection.h"
#include "MemoryInfoStore.h"
#include "ScanStore.h"
#include "SecurityStore.h"
#include "SystemStatsStore.h"
#include "TempTree.h"
#include "UninstallerStore.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>

#include <unistd.h>

namespace tovlin {
namespace {

ContainerEnvironment testEnvironment(const test::TempTree& tree)
{
    // Starts from the production system paths and replaces only the application folders and the
    // system library with folders in the tree. The home uses the macOS layout.
    SystemPaths system = SystemPaths::production();
    system.applicationFolders = {tree.makeDir("Applications"), tree.makeDir("home/Applications")};
    system.systemLibrary = tree.makeDir("Library");
    return {HomeLocations::forLayout(HomeLayout::macos, tree.makeDir("home"), system), system,
            tree.path("helper.sock")};
}

TEST(AppContainer, BuildsNineModulesInTheApplicationOrderAndNoUninstallerModule)
{
    test::TempTree tree;
    AppContainer container(testEnvironment(tree));
    std::vector<ModuleID> ids;
    for (const auto& module : container.store().modules())
        ids.push_back(module->id());
    // EXPECT_EQ on whole vectors fails on a reordering as well as on an extra or missing module;
    // uninstalling is reached through uninstallerStore(), not through this list.
    const std::vector<ModuleID> expected{ModuleID::junk,        ModuleID::dmg,      ModuleID::trash,
                                         ModuleID::mail,        ModuleID::duplicates, ModuleID::photoLibrary,
                                         ModuleID::devCache,    ModuleID::screenshots, ModuleID::browserCache};
    EXPECT_EQ(ids, expected);
}

TEST(AppContainer, StoresShareTheOneSettingsStoreAndStartQuiet)
{
    test::TempTree tree;
    AppContainer container(testEnvironment(tree));
    // Compares addresses: the store must refer to the container's own settings object, not to a
    // copy of it.
    EXPECT_EQ(&container.store().settings(), &container.settings());
    EXPECT_EQ(container.helperConnection().socketPath(), tree.path("helper.sock"));
    // Building the container must not connect to the helper socket; it only keeps the path.
    EXPECT_FALSE(container.helperConnection().hasConnection());
    EXPECT_FALSE(container.memoryStore().isSampling());
    EXPECT_FALSE(container.systemStatsStore().isSampling());
    EXPECT_EQ(container.securityStore().stateKind(), SecurityStore::StateKind::idle);
    EXPECT_EQ(container.uninstallerStore().phase().kind, UninstallerPhase::Kind::idle);

    // An ignored finding goes through the security store's ignore list into the settings.
    container.settings().insertIgnoredThreatSignature(QStringLiteral("sig"));
    EXPECT_TRUE(container.settings().ignoredThreatSignatures().contains(QStringLiteral("sig")));
}

// The window learns which places of the environment were not used, and why.
TEST(AppContainer, PublishesThePlacesTheEnvironmentNamedThatWereIgnored)
{
    test::TempTree tree;
    const QString home = tree.makeDir("home");
    QProcessEnvironment environment;
    // The cache home is set to the home itself with a trailing slash. The notice must name the
    // variable and the .cache folder under the home that is used instead.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/"));
    const SystemPaths system = SystemPaths::production();
    // Built without an environment, so no place can be ignored and the notice is empty.
    AppContainer quiet({HomeLocations::forLayout(HomeLayout::linux, home, system), system, tree.path("helper.sock")});
    EXPECT_EQ(quiet.store().placeNotice(), QString());

    AppContainer container(
        {HomeLocations::forLayout(HomeLayout::linux, home, system, environment), system, tree.path("helper.sock")});
    const QString notice = container.store().placeNotice();
    EXPECT_TRUE(notice.contains(QLatin1String("XDG_CACHE_HOME"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(home + QStringLiteral("/.cache"))) << notice.toStdString();
}

// Root given another user's home writes no settings there, and says so where the window
// shows a failed save.
TEST(AppContainer, WritesNoSettingsInAHomeOfAnotherUser)
{
    // chown to another owner needs root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the home to another user";
    test::TempTree tree;
    tree.makeDir("home");
    // Gives the home to a uid and gid other than the running root's.
    ASSERT_EQ(::chown(tree.path("home").toLocal8Bit().constData(), 65534, 65534), 0);
    AppContainer refused(testEnvironment(tree));
    EXPECT_TRUE(refused.store().placeNotice().contains(QLatin1String("belongs to another user")))
        << refused.store().placeNotice().toStdString();
    refused.settings().insertIgnoredThreatSignature(QStringLiteral("sig"));
    // Writes happen off the caller's thread, so the error shows up only later; qWaitFor polls for
    // up to 5 s.
    ASSERT_TRUE(QTest::qWaitFor([&refused] { return !refused.settings().writeError().isEmpty(); }, 5000));
    EXPECT_TRUE(refused.settings().writeError().contains(QLatin1String("belongs to another user")));
    // The refusal comes before any file is created, so no settings file exists under the foreign
    // home.
    EXPECT_FALSE(QFileInfo::exists(tree.path("home/Library/Preferences/com.tovlinsoft.tovlin.plist")));
}

}  // namespace
}  // namespace tovlin
