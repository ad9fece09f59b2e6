// The permission rows and their actions on a module screen.
#include "AppContext.h"
#include "Navigation.h"
#include "PhotoLibrary.h"
#include "QmlHarness.h"
#include "ScanStore.h"

#include <QDir>
#include <QFile>

namespace tovlin::ui::test {
namespace {

class PermissionRows : public WindowTest {
protected:
    // Permission status is refreshed when a module opens; the second settle lets the rows pick up
    // the refreshed values.
    void open(ModuleID id)
    {
        world().context().navigation()->showModule(int(id));
        settle();
        EXPECT_TRUE(waitFor([&] { return !world().context().permissions()->refreshing(); }));
        settle();
    }
    Permissions& permissions() { return *world().context().permissions(); }
};

TEST_F(PermissionRows, AModuleWithoutRequirementsHasNoPermissionsSection)
{
    open(ModuleID::junk);
    EXPECT_FALSE(shows("permissionsSection"));
    // Mail has requirements, so its permissions section shows.
    open(ModuleID::mail);
    EXPECT_TRUE(shows("permissionsSection"));
}

TEST_F(PermissionRows, FullDiskAccessIsWhetherTheMailFolderCanBeListed)
{
    open(ModuleID::mail);
    EXPECT_FALSE(permissions().fdaGranted());  // no Mail folder yet
    EXPECT_TRUE(shows("openSettingsButton"));
    click("openSettingsButton");
    EXPECT_TRUE(waitFor([&] { return find("permissionHelp")->property("opened").toBool(); }));
    key(Qt::Key_Escape);

    // Creating the Mail folder is enough for full disk access to count as granted; opening another
    // module refreshes the status.
    QDir().mkpath(world().home() + "/Library/Mail");
    open(ModuleID::trash);
    EXPECT_TRUE(permissions().fdaGranted());
    EXPECT_FALSE(shows("openSettingsButton"));
}

TEST_F(PermissionRows, ThePhotoScanAsksForAccessFirstAndScansOnlyWhenAllowed)
{
    // A library has to exist before its authorization can be asked for.
    PhotoLibrary::create(world().photoLibrary().libraryPath());
    open(ModuleID::photoLibrary);
    ASSERT_EQ(permissions().photosStatus(), PhotoAccess::NotDetermined);

    // While access is undetermined, the scan button opens the access dialog and does not start a
    // scan.
    click("scanButton");
    ASSERT_TRUE(waitFor([&] { return find("photoAccessDialog")->property("opened").toBool(); }));
    EXPECT_EQ(world().scanStore().stateKind(), ScanStore::StateKind::idle);
    click("denyButton");
    EXPECT_TRUE(waitFor([&] { return permissions().photosStatus() == PhotoAccess::Denied; }));
    // The extra wait makes sure that no scan starts late after the denial.
    settle(100);
    EXPECT_EQ(world().scanStore().stateKind(), ScanStore::StateKind::idle);
    // Once answered, the button scans (and finds nothing: access was refused).
    EXPECT_TRUE(shows("openSettingsButton"));

    // Resetting to undetermined and opening junk and then the photo library again refreshes the
    // status, so the allow path can be tried.
    world().photoLibrary().setAuthorization(PhotoAuthorizationStatus::notDetermined);
    open(ModuleID::junk);
    open(ModuleID::photoLibrary);
    click("allowAccessButton");
    ASSERT_TRUE(waitFor([&] { return find("photoAccessDialog")->property("opened").toBool(); }));
    click("allowButton");
    EXPECT_TRUE(waitFor([&] { return permissions().photosStatus() == PhotoAccess::Authorized; }));
    // Once access is allowed the scan starts by itself, seen as the photo library becoming the
    // last scanned module.
    EXPECT_TRUE(waitFor([&] { return world().scanStore().lastScanModuleValue() == int(ModuleID::photoLibrary); }));
}

TEST_F(PermissionRows, InstallingTheHelperKeepsTheWindowResponsiveAndShowsTheRefusal)
{
    // The failure text given to the fixture world carries code=2, which the screen is expected to
    // show as the notAllowed message.
    world().helperRegistrationFailure = "The operation couldn’t be completed. (code=2 notAllowed)";
    open(ModuleID::appUninstaller);  // the uninstaller's own screen; the row is tested on its own
    auto& p = permissions();
    p.installHelper();
    EXPECT_TRUE(p.helperInstalling());
    // The installing flag must fall on its own while the event loop keeps running.
    EXPECT_TRUE(waitFor([&] { return !p.helperInstalling(); }));
    EXPECT_EQ(p.helperError(), qtTrId("modulescan.error.helper.notAllowed"));
    EXPECT_FALSE(p.helperInstalled());

    world().helperRegistrationFailure.clear();
    p.installHelper();
    // After a success the status is refreshed as well, so both flags are awaited before the
    // installed state is checked.
    EXPECT_TRUE(waitFor([&] { return !p.helperInstalling() && !p.refreshing(); }));
    EXPECT_TRUE(p.helperInstalled());
    EXPECT_TRUE(p.helperError().isEmpty());
}

}  // namespace
}  // namespace tovlin::ui::test
