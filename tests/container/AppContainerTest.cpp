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

namespace tovlin {
namespace {

ContainerEnvironment testEnvironment(const test::TempTree& tree)
{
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
    const std::vector<ModuleID> expected{ModuleID::junk,        ModuleID::dmg,      ModuleID::trash,
                                         ModuleID::mail,        ModuleID::duplicates, ModuleID::photoLibrary,
                                         ModuleID::devCache,    ModuleID::screenshots, ModuleID::browserCache};
    EXPECT_EQ(ids, expected);
}

TEST(AppContainer, StoresShareTheOneSettingsStoreAndStartQuiet)
{
    test::TempTree tree;
    AppContainer container(testEnvironment(tree));
    EXPECT_EQ(&container.store().settings(), &container.settings());
    EXPECT_EQ(container.helperConnection().socketPath(), tree.path("helper.sock"));
    EXPECT_FALSE(container.helperConnection().hasConnection());
    EXPECT_FALSE(container.memoryStore().isSampling());
    EXPECT_FALSE(container.systemStatsStore().isSampling());
    EXPECT_EQ(container.securityStore().stateKind(), SecurityStore::StateKind::idle);
    EXPECT_EQ(container.uninstallerStore().phase().kind, UninstallerPhase::Kind::idle);

    // An ignored finding goes through the security store's ignore list into the settings.
    container.settings().insertIgnoredThreatSignature(QStringLiteral("sig"));
    EXPECT_TRUE(container.settings().ignoredThreatSignatures().contains(QStringLiteral("sig")));
}

}  // namespace
}  // namespace tovlin
