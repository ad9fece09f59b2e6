// The sidebar and the navigation reset: what each destination does to the scan store.
#include "AppContext.h"
#include "Navigation.h"
#include "QmlHarness.h"
#include "ScanStore.h"

namespace tovlin::ui::test {
namespace {

using Ending = fixture::ScriptedModule::Ending;

// A window test whose helpers reach the same Navigation and ScanStore that the sidebar drives.
class Navigation : public WindowTest {
protected:
    ui::Navigation& navigation() { return *world().context().navigation(); }
    ScanStore& store() { return world().scanStore(); }
};

TEST_F(Navigation, SelectingAnotherModuleCancelsTheScanAndShowsItsIdleScreen)
{
    // Sidebar module items are named "sidebarModule" followed by the numeric module ID.
    click("sidebarModule" + QString::number(int(ModuleID::junk)));
    scan(ModuleID::junk, 5, Ending::hold);
    ASSERT_TRUE(shows("scanningView"));

    click("sidebarModule" + QString::number(int(ModuleID::devCache)));
    EXPECT_EQ(navigation().moduleID(), int(ModuleID::devCache));
    // Leaving a module in the middle of a held scan cancels it and empties the store, so the new
    // screen starts idle.
    EXPECT_EQ(store().stateKind(), ScanStore::StateKind::idle);
    EXPECT_EQ(store().itemCount(), 0);
    EXPECT_TRUE(shows("scanButton"));
    EXPECT_FALSE(shows("scanningView"));
}

TEST_F(Navigation, TheSecurityItemLeavesTheStoreAloneAndComingBackResetsIt)
{
    click("sidebarModule" + QString::number(int(ModuleID::junk)));
    scan(ModuleID::junk, 5, Ending::hold);

    click("sidebarSecurity");
    EXPECT_EQ(navigation().destination(), Destination::Security);
    // Security is not a module screen: the held scan stays open with all five of its items.
    EXPECT_EQ(store().stateKind(), ScanStore::StateKind::scanning);
    EXPECT_EQ(store().itemCount(), 5);
    EXPECT_TRUE(shows("securityScreen"));

    click("sidebarModule" + QString::number(int(ModuleID::junk)));
    // Returning even to the module that owned the scan resets the store rather than resuming it.
    EXPECT_EQ(store().stateKind(), ScanStore::StateKind::idle);
    EXPECT_EQ(store().itemCount(), 0);
}

TEST_F(Navigation, TheSmartScanKeepsTheScanItStarted)
{
    world().module(ModuleID::junk).items = fixture::sampleItems(ModuleID::junk, world().home(), 3);
    world().module(ModuleID::junk).ending = Ending::hold;
    // No sidebar click is involved: the smart scan chooses junk itself and the scan it starts
    // survives that navigation.
    navigation().startSmartScan();
    settle();
    EXPECT_EQ(navigation().moduleID(), int(ModuleID::junk));
    EXPECT_EQ(store().stateKind(), ScanStore::StateKind::scanning);
    // Items come in after the scan starts, so their count is polled.
    EXPECT_TRUE(waitFor([&] { return store().itemCount() == 3; }));
    EXPECT_TRUE(shows("scanningView"));
}

TEST_F(Navigation, TheSidebarSmartScanItemResetsAndShowsTheDashboard)
{
    click("sidebarModule" + QString::number(int(ModuleID::junk)));
    scan(ModuleID::junk, 4);
    click("sidebarSmartScan");
    EXPECT_EQ(navigation().destination(), Destination::Dashboard);
    // The sidebar's smart scan entry shows the dashboard and discards the finished junk results.
    EXPECT_EQ(store().itemCount(), 0);
    EXPECT_TRUE(shows("dashboardScreen"));
}

TEST_F(Navigation, TheUninstallerIsListedAmongTheModulesButHasItsOwnScreen)
{
    const QVariantList order = ui::Navigation::sidebarModules();
    // Ten modules in sidebar order: the uninstaller third, the Trash last.
    ASSERT_EQ(order.size(), 10);
    EXPECT_EQ(order.at(2).toInt(), int(ModuleID::appUninstaller));
    EXPECT_EQ(order.last().toInt(), int(ModuleID::trash));

    click("sidebarModule" + QString::number(int(ModuleID::appUninstaller)));
    EXPECT_TRUE(shows("uninstallerScreen"));
    // The uninstaller has its own screen, so the shared module screen stays hidden.
    EXPECT_FALSE(shows("moduleScreen"));
}

TEST_F(Navigation, SidebarItemsAnswerTheKeyboard)
{
    auto* item = qobject_cast<QQuickItem*>(find("sidebarModule" + QString::number(int(ModuleID::mail))));
    ASSERT_TRUE(item);
    item->forceActiveFocus();
    // Space activates the focused item.
    key(Qt::Key_Space);
    EXPECT_EQ(navigation().moduleID(), int(ModuleID::mail));
    key(Qt::Key_Tab);
    // Tab moves focus to the next sidebar item and Return activates it, so dmg follows mail in the
    // keyboard order.
    key(Qt::Key_Return);
    EXPECT_EQ(navigation().moduleID(), int(ModuleID::dmg));
}

}  // namespace
}  // namespace tovlin::ui::test
