// The main window's other destinations.
#include "AppContext.h"
#include "Gallery.h"
#include "Navigation.h"

namespace tovlin::ui::gallery {
namespace {

const SceneList scenes({
    {"dashboard", [](const Stage&) {}},
    {"security", [](const Stage& stage) { stage.world.context().navigation()->showSecurity(); }},
    {"uninstaller",
     [](const Stage& stage) { stage.world.context().navigation()->showModule(int(ModuleID::appUninstaller)); }},
});

}  // namespace
}  // namespace tovlin::ui::gallery
