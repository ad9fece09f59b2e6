/*
 * Checks the ModuleID table functions: raw values round-trip and match exactly, each module's
 * permission list and its order, and each module's info chips. It also checks that every
 * user-facing text is taken from the translation catalogue and that CleanupItem equality includes
 * the item's id.
 */
#include "CleanupItem.h"
#include "ModuleID.h"

#include <gtest/gtest.h>

using namespace tovlin;

TEST(ModuleID, RawValuesMatchExactly)
{
    // fromRawValue gives a result testable as a bool, and it must map every case's raw value back
    // to that case.
    for (ModuleID id : moduleid::allCases)
        EXPECT_EQ(moduleid::fromRawValue(moduleid::rawValue(id)), id);
    // Wrong case, empty text, a trailing space and run-together names are all rejected, so
    // matching does no trimming or case folding.
    for (const char* other : {"Junk", "", "appuninstaller", "junk ", "browsercache"})
        EXPECT_FALSE(moduleid::fromRawValue(QString::fromUtf8(other))) << other;
}

TEST(ModuleID, RequiredPermissionsInOrder)
{
    using P = PermissionRequirement;
    // QList comparison is ordered, so the privileged helper must be listed before Full Disk
    // Access.
    EXPECT_EQ(moduleid::requiredPermissions(ModuleID::appUninstaller), (QList<P>{P::privilegedHelper, P::fullDiskAccess}));
    EXPECT_EQ(moduleid::requiredPermissions(ModuleID::photoLibrary), QList<P>{P::photosAccess});
    EXPECT_EQ(moduleid::requiredPermissions(ModuleID::mail), QList<P>{P::fullDiskAccess});
    EXPECT_EQ(moduleid::requiredPermissions(ModuleID::trash), QList<P>{P::fullDiskAccess});
    for (ModuleID id : {ModuleID::junk, ModuleID::duplicates, ModuleID::dmg, ModuleID::devCache, ModuleID::screenshots,
                        ModuleID::browserCache})
        EXPECT_TRUE(moduleid::requiredPermissions(id).isEmpty()) << moduleid::rawValue(id).toStdString();
}

TEST(ModuleID, ChipsAreFreshEachTimeWithTheSameContent)
{
    const auto first = moduleid::infoChips(ModuleID::duplicates);
    const auto second = moduleid::infoChips(ModuleID::duplicates);
    ASSERT_EQ(first.size(), 4);
    for (int i = 0; i < first.size(); ++i) {
        // Each call makes new chip ids, so ids differ between two calls while icon, label and
        // style stay the same.
        EXPECT_NE(first[i].id, second[i].id);
        EXPECT_EQ(first[i].icon, second[i].icon);
        EXPECT_EQ(first[i].label, second[i].label);
        EXPECT_EQ(first[i].style, second[i].style);
    }
    for (ModuleID id : moduleid::allCases) {
        // duplicates has 4 chips, appUninstaller 1, and every other module 2.
        const int expected = id == ModuleID::duplicates ? 4 : id == ModuleID::appUninstaller ? 1 : 2;
        EXPECT_EQ(moduleid::infoChips(id).size(), expected) << moduleid::rawValue(id).toStdString();
    }
    EXPECT_EQ(moduleid::infoChips(ModuleID::devCache).first().style, ChipStyle::success);
    EXPECT_EQ(moduleid::infoChips(ModuleID::browserCache).last().icon, "xmark.circle");
}

TEST(ModuleID, EveryTextComesFromTheCatalogue)
{
    for (ModuleID id : moduleid::allCases) {
        // A text that came back equal to its own key fails here, so every name and description
        // needs a catalogue entry.
        EXPECT_NE(moduleid::localizedName(id), moduleid::nameKey(id));
        EXPECT_NE(moduleid::localizedDescription(id), moduleid::descriptionKey(id));
        for (const InfoChip& chip : moduleid::infoChips(id))
            EXPECT_FALSE(chip.label.startsWith("chip.")) << chip.label.toStdString();
    }
    for (PermissionRequirement p : permission::allCases)
        EXPECT_NE(permission::localizedLabel(p), permission::labelKey(p));
    // One exact English string is pinned, so this test also needs the English texts to be the ones
    // loaded.
    EXPECT_EQ(moduleid::localizedName(ModuleID::devCache), "Developer Caches");
}

TEST(CleanupItem, IdentityIsPartOfEquality)
{
    const CleanupItem a = CleanupItem::forFile(ModuleID::junk, "/tmp/x", 1, "x");
    // A copy keeps the id and compares equal; giving it a new UUID alone makes it differ, though
    // path, size and name are unchanged.
    CleanupItem b = a;
    EXPECT_EQ(a, b);
    b.id = QUuid::createUuid();
    EXPECT_NE(a, b);
}
