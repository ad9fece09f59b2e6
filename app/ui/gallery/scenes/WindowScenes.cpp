// The main window's other destinations.
#include "AppContext.h"
#include "Gallery.h"
#include "Navigation.h"
#include "Updater.h"

namespace tovlin::ui::gallery {
namespace {

const SceneList scenes({
    {"dashboard", [](const Stage&) {}},
    {"security", [](const Stage& stage) { stage.world.context().navigation()->showSecurity(); }},
    {"updateDialog-failed",
     [](const Stage& stage) {
         Updater& updater = stage.world.updater();
         updater.start();
         stage.settle(50);
         updater.checkForUpdates();
         stage.open("updateDialog");
         // Polls at most 100 times with settle(50) while the check is still running, so the dialog
         // is captured with the outcome the check ended with.
         for (int i = 0; i < 100 && updater.outcome() == Updater::Outcome::checking; ++i)
             stage.settle(50);
     }},
    {"uninstaller",
     [](const Stage& stage) { stage.world.context().navigation()->showModule(int(ModuleID::appUninstaller)); }},
});

}  // namespace
}  // namespace tovlin::ui::gallery
