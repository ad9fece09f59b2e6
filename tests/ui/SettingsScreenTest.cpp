// The settings screen against the real QML: the language picker, the helper's error
// texts and the excluded folders.
#include "AppContext.h"
#include "AppSettings.h"
#include "DefaultsDatabase.h"
#include "FixtureModules.h"
#include "HomeLocations.h"
#include "Permissions.h"
#include "QmlHarness.h"
#include "ScanStore.h"
#include "SettingsModel.h"
#include "SystemPaths.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tovlin;
using namespace tovlin::ui;
using namespace tovlin::ui::test;

namespace {

// SetUp finds the settings window among the main window's children, makes it 600 by 900 so every
// row is inside it for the mouse clicks, shows it and waits until it is exposed.
class SettingsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_settingsWindow = window().findChild<QQuickWindow*>(QStringLiteral("settingsWindow"));
        ASSERT_TRUE(m_settingsWindow);
        m_settingsWindow->resize(600, 900);  // every row in view, for the clicks
        m_settingsWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_settingsWindow));
        settle();
    }

    QObject* inSettings(const QString& name)
    {
        // Looks first among the window's own QObject children and then under its contentItem. If
        // neither has the name, the EXPECT records a failure and null is returned.
        QObject* found = m_settingsWindow->findChild<QObject*>(name);
        if (!found)
            found = m_settingsWindow->contentItem()->findChild<QObject*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    // Returns false both for a missing item and for a hidden one.
    bool settingsShows(const QString& name)
    {
        auto* item = qobject_cast<QQuickItem*>(inSettings(name));
        return item && item->isVisible();
    }
    // Presses a button of the settings window the way a person does.
    void clickInSettings(const QString& name)
    {
        // Asserts visibility before clicking, because a click at the centre of a hidden item would
        // land on whatever lies underneath it.
        auto* item = qobject_cast<QQuickItem*>(inSettings(name));
        ASSERT_TRUE(item && item->isVisible()) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_settingsWindow, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        settle();
    }
    // The model is found by its objectName in the settings QML and cast to SettingsModel.
    SettingsModel* model() { return qobject_cast<SettingsModel*>(inSettings(QStringLiteral("settingsModel"))); }

    QQuickWindow* m_settingsWindow = nullptr;
};

}  // namespace

TEST_F(SettingsTest, ChoosingALanguageStoresItAndAsksForARestart)
{
    EXPECT_FALSE(settingsShows(QStringLiteral("restartNotice")));
    QObject* picker = inSettings(QStringLiteral("languagePicker"));
    // Index 0 means following the system's language; the picker lists 8 entries in all.
    EXPECT_EQ(picker->property("currentIndex").toInt(), 0);  // the system's language
    EXPECT_EQ(picker->property("count").toInt(), 8);

    // As a person picks an entry: the picker's activation.
    QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 6));
    settle();
    // Activating index 6 stores "de" as the preferred language.
    EXPECT_EQ(world().settings().preferredLanguage(), QStringLiteral("de"));
    // Stored where the next start reads it.
    world().settings().finishWrites();
    // finishWrites() comes first so that the pending write is on disk before the file is read
    // back, from the macOS-layout settings file under the test home.
    const QString settingsFile =
        HomeLocations::forLayout(HomeLayout::macos, world().home(), SystemPaths::production()).settingsFile;
    // The choice is stored as a list with one entry under AppleLanguages.
    EXPECT_EQ(DefaultsDatabase(settingsFile).object(QStringLiteral("AppleLanguages")),
              QVariant(QVariantList{QStringLiteral("de")}));
    EXPECT_TRUE(settingsShows(QStringLiteral("restartNotice")));
    EXPECT_TRUE(settingsShows(QStringLiteral("restartButton")));

    // Back to the system's language: the stored choice is removed again.
    QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 0));
    settle();
    // Activating index 0 clears the stored choice, leaving an empty preferred language.
    EXPECT_EQ(world().settings().preferredLanguage(), QString());
}

// The code at the end of the message decides the text: code=1 maps to the not-found explanation
// and code=2 to the not-allowed one, while code=12 is passed through unchanged.
TEST_F(SettingsTest, HelperFailuresMapToTheirExplanation)
{
    const QString notFound = qtTrId("settings.helper.error.notFound");
    const QString notAllowed = qtTrId("settings.helper.error.notAllowed");
    struct Case {
        const char* message;
        QString shown;
    };
    const Case cases[] = {
        {"The helper was not found in the application. (domain=SMAppServiceErrorDomain code=1)", notFound},
        {"The helper installer failed with status 12. (domain=SMAppServiceErrorDomain code=12)",
         QStringLiteral("The helper installer failed with status 12. (domain=SMAppServiceErrorDomain code=12)")},
        {"Not allowed (domain=SMAppServiceErrorDomain code=2)", notAllowed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsModel::helperErrorText(QString::fromUtf8(c.message)), c.shown) << c.message;
}

TEST_F(SettingsTest, AFailedInstallationShowsItsExplanationUnderTheHelperRow)
{
    struct Case {
        int code;
        QString caption;
    };
    const QString description = QStringLiteral("The helper installer failed.");
    // For code 1 the caption is the translated not-found text; for code 12 it is the failure
    // description followed by the domain and code.
    const Case cases[] = {
        {1, qtTrId("settings.helper.error.notFound")},
        {12, description + QStringLiteral(" (domain=SMAppServiceErrorDomain code=12)")},
    };
    Permissions& permissions = *world().context().permissions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each pass sets the description and code that the next helper registration will fail
        // with, before the install button is pressed.
        world().helperRegistrationFailure = description;
        world().helperRegistrationCode = c.code;
        clickInSettings(QStringLiteral("installHelperButton"));
        // Waits until both the install and the permission refresh have finished, so the caption
        // shows the final outcome of this attempt.
        ASSERT_TRUE(waitFor([&] { return !permissions.helperInstalling() && !permissions.refreshing(); }));
        settle();
        EXPECT_TRUE(settingsShows(QStringLiteral("helperCaption")));
        EXPECT_EQ(inSettings(QStringLiteral("helperCaption"))->property("text").toString(), c.caption);
        // The install button stays visible after a failure, so the install can be tried again.
        EXPECT_TRUE(settingsShows(QStringLiteral("installHelperButton")));  // it may be tried again
    }

    // Run from a build folder, the helper cannot be installed: the caption says where to
    // run Tovlin from instead, and there is no button.
    permissions.setInstalledLocation(false);
    settle();
    // Once the app is not in its installed location, the caption shows the move-to-Applications
    // text and the install button is gone.
    EXPECT_EQ(inSettings(QStringLiteral("helperCaption"))->property("text").toString(),
              qtTrId("settings.helper.moveToApps"));
    EXPECT_FALSE(settingsShows(QStringLiteral("installHelperButton")));
}

TEST_F(SettingsTest, ExcludedFoldersAddOnceAndRemoveEveryEqualEntry)
{
    EXPECT_TRUE(settingsShows(QStringLiteral("noExcludedFolders")));
    // The trailing slash is stripped when a folder is added, so "/home/me/Work/" is stored as
    // "/home/me/Work".
    model()->addFolder(QUrl::fromLocalFile(QStringLiteral("/home/me/Work/")));
    model()->addFolder(QUrl::fromLocalFile(QStringLiteral("/home/me/Games")));
    settle();
    EXPECT_EQ(world().settings().excludedFolders(), (QStringList{QStringLiteral("/home/me/Work"), QStringLiteral("/home/me/Games")}));
    EXPECT_FALSE(settingsShows(QStringLiteral("noExcludedFolders")));

    // A folder already listed changes nothing.
    model()->addFolder(QUrl::fromLocalFile(QStringLiteral("/home/me/Work")));
    // Adding "/home/me/Work" a second time leaves the list at 2 entries.
    EXPECT_EQ(world().settings().excludedFolders().size(), 2);

    // Removing takes every equal entry, from the row's button.
    world().settings().setExcludedFolders({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/a")});
    // settle() lets the list redraw with three rows, one of them a repeat of "/a".
    settle();
    QList<QQuickItem*> removeButtons;
    // A std::function is used so that the lambda can call itself while walking the whole item tree
    // and collecting every removeFolder button.
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("removeFolder"))
            removeButtons.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(m_settingsWindow->contentItem());
    // One button per entry, the duplicate included, gives 3 buttons.
    ASSERT_EQ(removeButtons.size(), 3);
    // Emits the first row's clicked signal directly instead of clicking with the mouse. That row
    // is "/a", and both "/a" entries go, leaving only "/b".
    QMetaObject::invokeMethod(removeButtons.first(), "clicked");
    settle();
    EXPECT_EQ(world().settings().excludedFolders(), QStringList{QStringLiteral("/b")});
}

TEST_F(SettingsTest, AChangeThatCannotBeSavedSaysWhyAndTheNextSavedOneClearsIt)
{
    const QString settingsFile =
        HomeLocations::forLayout(HomeLayout::macos, world().home(), SystemPaths::production()).settingsFile;
    // The part of the settings file's path before its last '/' is the folder that holds it.
    const QString preferences = settingsFile.left(settingsFile.lastIndexOf(QLatin1Char('/')));
    // A file where the settings' folder was: nothing can be saved there.
    ASSERT_TRUE(QDir().rename(preferences, preferences + QStringLiteral(".away")));
    QFile blocker(preferences);
    // Opening for writing creates an empty file under the folder's old name, so the settings
    // folder can no longer be created there.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(settingsShows(QStringLiteral("settingsWriteError")));

    model()->addFolder(QUrl::fromLocalFile(QStringLiteral("/home/me/Work")));
    // The write error appears only after the save fails, so the test polls for it.
    ASSERT_TRUE(waitFor([&] { return settingsShows(QStringLiteral("settingsWriteError")); }));
    EXPECT_FALSE(world().settings().writeError().isEmpty());
    EXPECT_EQ(inSettings(QStringLiteral("settingsWriteError"))->property("text").toString(),
              qtTrId("settings.folders.saveFailed") + QLatin1Char('\n') + world().settings().writeError());
    // The change still applies for this run even though it could not be saved.
    EXPECT_EQ(world().settings().excludedFolders(), QStringList{QStringLiteral("/home/me/Work")});  // for this run

    // The blocking file is removed and the real folder renamed back, so the next save can succeed.
    ASSERT_TRUE(QFile::remove(preferences));
    ASSERT_TRUE(QDir().rename(preferences + QStringLiteral(".away"), preferences));
    model()->removeFolder(QStringLiteral("/home/me/Work"));
    // A successful save, here the removal, must clear the error caption.
    ASSERT_TRUE(waitFor([&] { return !settingsShows(QStringLiteral("settingsWriteError")); }));
    EXPECT_TRUE(world().settings().excludedFolders().isEmpty());
}

TEST_F(SettingsTest, AScanAfterAddingAFolderPassesOverIt)
{
    fixture::ScriptedModule& junk = world().module(ModuleID::junk);
    // Six sample items go into the junk module.
    junk.items = fixture::sampleItems(ModuleID::junk, world().home(), 6);
    // The excluded folder is the folder of the first item, with the filename and the trailing
    // slash removed.
    const QString excluded = junk.items.first().path.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash).toLocalFile();
    qsizetype inside = 0;
    for (const CleanupItem& item : junk.items)
        inside += item.path.toLocalFile().startsWith(excluded + QLatin1Char('/')) ? 1 : 0;
    ASSERT_GT(inside, 0);

    model()->addFolder(QUrl::fromLocalFile(excluded));
    world().scanStore().startScan(ModuleID::junk);
    ASSERT_TRUE(world().waitForScanState(int(ScanState::Kind::results)));
    // Only the items outside the excluded folder remain: 6 minus the number counted inside.
    EXPECT_EQ(world().scanStore().itemCount(), junk.items.size() - inside);
    for (const CleanupItem& item : world().scanStore().items())
        EXPECT_FALSE(item.path.toLocalFile().startsWith(excluded + QLatin1Char('/'))) << item.path.toString().toStdString();
}

TEST_F(SettingsTest, ThePhotoRowAsksForAccessInTheSettingsWindow)
{
    Permissions& permissions = *world().context().permissions();
    // Waits for the permission refresh to finish so that the photo status read next is its settled
    // value.
    ASSERT_TRUE(waitFor([&] { return !permissions.refreshing(); }));
    settle();
    ASSERT_EQ(permissions.photosStatus(), PhotoAccess::NotDetermined);
    // While access is still undetermined, the row offers Allow Access and not the Open Settings
    // button.
    EXPECT_FALSE(settingsShows(QStringLiteral("photosOpenSettings")));

    clickInSettings(QStringLiteral("photosAllowAccess"));
    // The access dialog opens in the settings window, not in the main one.
    ASSERT_TRUE(waitFor([&] { return inSettings(QStringLiteral("settingsPhotoAccess"))->property("opened").toBool(); }));
    QObject* allow = nullptr;
    // If several allowButton children exist, the loop keeps the last one found.
    for (QObject* candidate : inSettings(QStringLiteral("settingsPhotoAccess"))->findChildren<QObject*>(QStringLiteral("allowButton")))
        allow = candidate;
    ASSERT_TRUE(allow);
    // The button's clicked signal is emitted directly.
    QMetaObject::invokeMethod(allow, "clicked");
    EXPECT_TRUE(waitFor([&] { return permissions.photosStatus() == PhotoAccess::Authorized; }));
    settle();
    EXPECT_FALSE(settingsShows(QStringLiteral("photosAllowAccess")));
    // Granting access from the settings window starts no scan; the scan store stays idle.
    EXPECT_EQ(world().scanStore().stateKind(), ScanStore::StateKind::idle);  // asking here scans nothing
}
