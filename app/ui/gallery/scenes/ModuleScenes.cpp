// The module screens in each of their states.
#include "Gallery.h"
#include "Navigation.h"
#include "AppContext.h"
#include "ScanStore.h"
#include "SystemCalls.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace tovlin::ui::gallery {
namespace {

using Ending = fixture::ScriptedModule::Ending;

// The disk fills up for images named "full…" and one image's folder refuses to let it go,
// so that a clean ends with two causes to tell.
int renameWithFailures(int fromDirFd, const char* from, int toDirFd, const char* to, unsigned flags)
{
    // Names beginning with "full" fail with ENOSPC and names beginning with "locked" fail with
    // EACCES. The first letter tells them apart, since only those two prefixes reach this branch.
    // Every other rename goes to the real call.
    if (std::strncmp(from, "full", 4) == 0 || std::strncmp(from, "locked", 6) == 0) {
        errno = from[0] == 'f' ? ENOSPC : EACCES;
        return -1;
    }
    return sys::realCalls().renameat2(fromDirFd, from, toDirFd, to, flags);
}

// Navigation takes the module as its integer value.
void show(const Stage& stage, ModuleID id) { stage.world.context().navigation()->showModule(int(id)); }

std::vector<Scene> idleScenes()
{
    std::vector<Scene> scenes;
    // Makes one idle scene for each module except the app uninstaller, named module-<raw
    // value>-idle.
    for (ModuleID id : moduleid::allCases) {
        if (id == ModuleID::appUninstaller)
            continue;
        scenes.push_back({QStringLiteral("module-%1-idle").arg(moduleid::rawValue(id)),
                          [id](const Stage& stage) { show(stage, id); }});
    }
    return scenes;
}

// Registers during static initialisation, like the fixed list below.
const SceneList idle(idleScenes());

const SceneList states({
    {"module-junk-scanning",
     [](const Stage& stage) {
         show(stage, ModuleID::junk);
         // 240 items with a holding ending keep the screen in its scanning state, and scan waits
         // for the items to arrive instead of for results.
         stage.scan(ModuleID::junk, 240, Ending::hold);
     }},
    {"module-devCache-results",
     [](const Stage& stage) {
         show(stage, ModuleID::devCache);
         stage.scan(ModuleID::devCache, 60);
     }},
    {"module-devCache-results-byName",
     [](const Stage& stage) {
         show(stage, ModuleID::devCache);
         stage.scan(ModuleID::devCache, 60);
         stage.world.context().results()->pressNameHeader();
         const auto& items = stage.world.scanStore().items();
         // After the sort by name, every third item in store order, starting with the first, has
         // its selection toggled, so the picture shows a mixed selection.
         for (int i = 0; i < items.size(); i += 3)
             stage.world.scanStore().toggleSelection(items[i].id);
     }},
    {"module-devCache-confirm",
     [](const Stage& stage) {
         show(stage, ModuleID::devCache);
         stage.scan(ModuleID::devCache, 60);
         stage.open("cleanupConfirm");
     }},
    {"module-photoLibrary-results",
     [](const Stage& stage) {
         show(stage, ModuleID::photoLibrary);
         stage.scan(ModuleID::photoLibrary, 12);
     }},
    {"module-mail-empty",
     [](const Stage& stage) {
         show(stage, ModuleID::mail);
         // Zero items gives the empty result. The next scene uses the same module with a fail
         // ending to show its error state.
         stage.scan(ModuleID::mail, 0);
     }},
    {"module-mail-error",
     [](const Stage& stage) {
         show(stage, ModuleID::mail);
         stage.scan(ModuleID::mail, 0, Ending::fail);
     }},
    {"module-photoLibrary-askAccess",
     [](const Stage& stage) {
         show(stage, ModuleID::photoLibrary);
         stage.world.context().requestPhotosAccess(int(ModuleID::photoLibrary));
         stage.settle(300);
     }},
    {"module-photoLibrary-preview",
     [](const Stage& stage) {
         show(stage, ModuleID::photoLibrary);
         stage.scan(ModuleID::photoLibrary, 12);
         // If the results view is missing, the preview is skipped, and the scene still settles and
         // is pictured.
         if (QObject* results = stage.find("resultsView"))
             QMetaObject::invokeMethod(results, "preview", Q_ARG(QVariant, 0));
         stage.settle(400);
     }},
    {"module-screenshots-complete",
     [](const Stage& stage) {
         show(stage, ModuleID::screenshots);
         QList<CleanupItem> items;
         QDir().mkpath(stage.world.home() + "/Desktop");
         for (int i = 1; i <= 6; ++i) {
             // The single argument fills every %1 with i, so each name differs from the others
             // only in that digit.
             const QString name = QStringLiteral("Screenshot 2026-12-0%1 at 10.1%1.0%1.png").arg(i);
             QFile file(stage.world.home() + "/Desktop/" + name);
             file.open(QIODevice::WriteOnly);
             // Each file's size matches the size given to its item: 150,000 bytes times i, up to
             // 900,000.
             file.write(QByteArray(150000 * i, 'x'));
             file.close();
             items << CleanupItem::forFile(ModuleID::screenshots, file.fileName(), 150000 * i, name);
         }
         stage.world.module(ModuleID::screenshots).items = items;
         stage.world.scanStore().startScan(ModuleID::screenshots);
         stage.world.waitForScanState(int(ScanState::Kind::results));
         // Cleanup acts on the files written above, and the wait holds until the store reports
         // completion.
         stage.world.scanStore().cleanup();
         stage.world.waitForScanState(int(ScanState::Kind::complete));
         stage.settle(200);
     }},
    {"module-dmg-complete-failures",
     [](const Stage& stage) {
         show(stage, ModuleID::dmg);
         QList<CleanupItem> items;
         QDir().mkpath(stage.world.home() + "/Downloads");
         // Three names begin with "full" and one with "locked", so four of the six moves fail and
         // two succeed.
         for (const char* name : {"Installer.dmg", "full-Xcode 16.dmg", "full-Toolkit.iso", "locked-Driver.dmg",
                                  "Updater.dmg", "full-Backup.img"}) {
             QFile file(stage.world.home() + "/Downloads/" + QString::fromUtf8(name));
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray(420000, 'x'));
             file.close();
             items << CleanupItem::forFile(ModuleID::dmg, file.fileName(), 420000, QString::fromUtf8(name));
         }
         stage.world.module(ModuleID::dmg).items = items;
         stage.world.scanStore().startScan(ModuleID::dmg);
         stage.world.waitForScanState(int(ScanState::Kind::results));
         sys::Calls calls = sys::realCalls();
         calls.renameat2 = &renameWithFailures;
         // Only renameat2 differs from the real calls. The cleanup and the wait for its completion
         // both run while failing is in scope.
         sys::ScopedCalls failing(calls);
         stage.world.scanStore().cleanup();
         stage.world.waitForScanState(int(ScanState::Kind::complete));
         stage.settle(200);
     }},
    {"module-mail-permissionHelp",
     [](const Stage& stage) {
         show(stage, ModuleID::mail);
         // Asks for the full-disk-access explanation, then settles so that it has appeared before
         // the picture is taken.
         stage.world.context().explainPermission(int(PermissionRequirement::fullDiskAccess));
         stage.settle(300);
     }},
});

}  // namespace
}  // namespace tovlin::ui::gallery
