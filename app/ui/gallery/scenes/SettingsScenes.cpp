// The settings window in its states: every permission state, the helper's captions and
// error texts, the restart notice, and no or many excluded folders.
#include "AppContext.h"
#include "AppSettings.h"
#include "DefaultsDatabase.h"
#include "Gallery.h"
#include "Permissions.h"
#include "PhotoLibrary.h"
#include "SettingsModel.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>

namespace tovlin::ui::gallery {
namespace {

// Fixed size given to the settings window before it is shown, so every settings scene is captured
// at the same dimensions.
const QSize kSettingsSize(600, 860);

// Returns null when the main window has no child window named settingsWindow; open() then shows
// nothing and only settles.
QQuickWindow* settingsWindow(const Stage& stage)
{
    return stage.window.findChild<QQuickWindow*>(QStringLiteral("settingsWindow"));
}

void grantFullDiskAccess(const Stage& stage)
{
    // mkpath also creates Library if it is missing and succeeds when the folder already exists, so
    // calling this twice is harmless.
    QDir().mkpath(stage.world.home() + QStringLiteral("/Library/Mail"));
}

void setPhotos(const Stage& stage, PhotoAuthorizationStatus status)
{
    stage.world.photoLibrary().setAuthorization(status);
}

// Installation fails with this message (as the settings screen words it).
void failInstallation(const Stage& stage, const QString& description, int code)
{
    // The failure text and code are stored in the world before installHelper runs, so that
    // installation attempt is the one that fails with them.
    stage.world.helperRegistrationFailure = description;
    stage.world.helperRegistrationCode = code;
    stage.world.context().permissions()->installHelper();
}

// Shows the settings window, once the permissions are as the scene wants them.
void open(const Stage& stage)
{
    if (QQuickWindow* window = settingsWindow(stage)) {
        // The window is resized before show(), so it first appears at kSettingsSize.
        window->resize(kSettingsSize);
        window->show();
    }
    stage.settle(500);
}

Scene settingsScene(const char* name, std::function<void(const Stage&)> setup)
{
    Scene scene{QString::fromLatin1(name), std::move(setup)};
    // windowName tells the gallery to capture the settings window instead of the main one.
    scene.windowName = QStringLiteral("settingsWindow");
    return scene;
}

const SceneList scenes({
    settingsScene("settings-nothing-granted",
                  [](const Stage& stage) {
                      // No other grant is made, so every permission stays at its starting state.
                      stage.world.context().permissions()->setInstalledLocation(false);
                      open(stage);
                  }),
    settingsScene("settings-all-granted",
                  [](const Stage& stage) {
                      grantFullDiskAccess(stage);
                      setPhotos(stage, PhotoAuthorizationStatus::authorized);
                      stage.world.helperInstalled = true;
                      stage.world.settings().setExcludedFolders({stage.world.home() + QStringLiteral("/Projects")});
                      open(stage);
                  }),
    settingsScene("settings-save-failed",
                  [](const Stage& stage) {
                      // A file where the settings' folder was: the change cannot be saved.
                      const QString file = DefaultsDatabase::standardPath(stage.world.home());
                      // Everything before the last slash of the settings file path, so
                      // "/a/b/c.plist" gives "/a/b".
                      const QString preferences = file.left(file.lastIndexOf(QLatin1Char('/')));
                      QDir(preferences).removeRecursively();
                      // A plain empty file now stands where the folder was. The QFile closes when
                      // it goes out of scope, but the file stays on disk, so the settings file
                      // cannot be created beneath it.
                      QFile blocker(preferences);
                      blocker.open(QIODevice::WriteOnly);
                      stage.world.settings().addExcludedFolder(stage.world.home() + QStringLiteral("/Projects"));
                      // finishWrites runs before the window opens, so the failed save has already
                      // happened when the screen is drawn.
                      stage.world.settings().finishWrites();
                      open(stage);
                  }),
    settingsScene("settings-photos-denied-helper-installable",
                  [](const Stage& stage) {
                      setPhotos(stage, PhotoAuthorizationStatus::denied);
                      open(stage);
                  }),
    settingsScene("settings-photos-restricted",
                  [](const Stage& stage) {
                      setPhotos(stage, PhotoAuthorizationStatus::restricted);
                      open(stage);
                  }),
    settingsScene("settings-photos-limited",
                  [](const Stage& stage) {
                      grantFullDiskAccess(stage);
                      setPhotos(stage, PhotoAuthorizationStatus::limited);
                      open(stage);
                  }),
    settingsScene("settings-helper-error-not-found",
                  [](const Stage& stage) {
                      // The window is opened before installation fails, and settle(400) lets the
                      // error text appear in the already visible window.
                      open(stage);
                      failInstallation(stage, QStringLiteral("The helper was not found in the application."), 1);
                      stage.settle(400);
                  }),
    settingsScene("settings-helper-error-not-allowed",
                  [](const Stage& stage) {
                      open(stage);
                      failInstallation(stage, QStringLiteral("The helper was not allowed to be installed."), 2);
                      stage.settle(400);
                  }),
    settingsScene("settings-helper-error-other",
                  [](const Stage& stage) {
                      open(stage);
                      failInstallation(stage, QStringLiteral("The helper installer failed with status 12."), 3);
                      stage.settle(400);
                  }),
    settingsScene("settings-restart-notice",
                  [](const Stage& stage) {
                      open(stage);
                      // If no SettingsModel named settingsModel is found, no language is chosen
                      // and nothing changes.
                      if (auto* model = settingsWindow(stage)->findChild<SettingsModel*>(QStringLiteral("settingsModel")))
                          model->chooseLanguage(2);
                      stage.settle(200);
                  }),
    settingsScene("settings-many-folders",
                  [](const Stage& stage) {
                      QStringList folders;
                      // Ten folders, some nested and some with long names, each joined to the
                      // fixture home with a slash.
                      for (const char* folder :
                           {"Projects", "Projects/tovlin/build", "Music/Recordings", "Movies/Final Cut Exports",
                            "Documents/Archive/2019/Scans and receipts from the tax office", "Downloads/Installers",
                            "VirtualBox VMs", ".cache/huggingface", "Pictures/Raw imports from the camera card",
                            "Desktop/To sort"})
                          folders << stage.world.home() + '/' + QString::fromUtf8(folder);
                      stage.world.settings().setExcludedFolders(folders);
                      open(stage);
                  }),
});

}  // namespace
}  // namespace tovlin::ui::gallery
