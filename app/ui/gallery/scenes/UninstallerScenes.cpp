// The uninstaller screen in each of its phases, over real bundles in the fixture's
// Applications folder.
#include "AppContext.h"
#include "FixtureApps.h"
#include "Gallery.h"
#include "Navigation.h"
#include "UninstallerStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace tovlin::ui::gallery {
namespace {

using fixture::IconFormat;

// Thirty-five application names mixing plain ASCII, accented Latin and CJK scripts, cycled by
// makeApplications.
const QStringList kNames = {
    "Acorn",       "Affinity Photo", "Bear",        "BBEdit",      "Calendar Pro", "Café Manager", "Dash",
    "Docker",      "Figma",          "Firefox",     "GitHub Desktop", "Hopper",    "iTerm",        "Keynote",
    "Kaleidoscope", "Logic Pro",     "Mail Pilot",  "Notion",      "Numbers",      "OmniFocus",    "Pages",
    "Postman",     "Räumlich",       "Sketch",      "Slack",       "Spotify",      "Tower",        "Transmit",
    "Übersicht",   "VLC",            "Xcode",       "Zoom",        "テキストエディタ", "微信",          "카카오톡",
};

// count applications with icons (PNG, ICNS, and now and then none), varied sizes.
void makeApplications(const Stage& stage, int count)
{
    const QString folder = stage.world.home() + QStringLiteral("/Applications");
    for (int i = 0; i < count; ++i) {
        // Names repeat after the list runs out and get a number from the second round on. For
        // example, i = 40 takes kNames[5], "Café Manager", and becomes "Café Manager 2" because 40
        // / 35 + 1 = 2.
        const QString base = kNames[i % kNames.size()];
        const QString name = i < kNames.size() ? base : QStringLiteral("%1 %2").arg(base).arg(i / kNames.size() + 1);
        // One index in eleven has no icon; the rest alternate, ICNS for odd and PNG for even. For
        // example, i = 5 and i = 16 get none, i = 3 gets ICNS and i = 4 gets PNG.
        const IconFormat format = i % 11 == 5 ? IconFormat::none : i % 2 ? IconFormat::icns : IconFormat::png;
        // Bundle i gets identifier com.example.app<i>; the leftover and launch agent scenes use
        // it, so Firefox at index 9 is com.example.app9. The size argument is (1 + (i * 7907) %
        // 173) * 91000: 91000 for i = 0 and 11193000 for i = 1, never above 15743000.
        fixture::makeAppBundle(folder, name, QStringLiteral("com.example.app%1").arg(i), qint64(1 + (i * 7907) % 173) * 91'000,
                               fixture::sampleIcon(i, name, 128), format);
    }
}

void showUninstaller(const Stage& stage)
{
    stage.world.context().navigation()->showModule(int(ModuleID::appUninstaller));
}

// Polls at most 1000 times with settle(10) and reports whether the phase was reached. Every caller
// here ignores the result, so a scene that times out is still captured.
bool waitForPhase(const Stage& stage, UninstallerPhase::Kind kind)
{
    for (int i = 0; i < 1000 && stage.world.uninstallerStore().phase().kind != kind; ++i)
        stage.settle(10);
    return stage.world.uninstallerStore().phase().kind == kind;
}

// The list with the applications, then the review of the one named name.
void review(const Stage& stage, const QString& name)
{
    showUninstaller(stage);
    waitForPhase(stage, UninstallerPhase::Kind::ready);
    UninstallerStore& store = stage.world.uninstallerStore();
    // Every app whose name matches exactly is selected; with the names used here at most one
    // matches.
    for (const AppInfo& app : store.apps()) {
        if (app.name == name)
            store.selectApp(app);
    }
    waitForPhase(stage, UninstallerPhase::Kind::reviewing);
    stage.settle(300);
}

// Stays silent while a removal waits on it, for as long as the picture is taken.
std::unique_ptr<fixture::SilentHelper> silentHelper;

// Starts removing everything of the plan under review; it halts at the launch agent,
// which the silent helper is asked to unload.
void removeUntilTheLaunchAgent(const Stage& stage)
{
    UninstallerStore& store = stage.world.uninstallerStore();
    // The plan is copied out of the phase before uninstall starts, since the call can move the
    // store to another phase. Every related file's ID is then placed in the selection.
    const UninstallPlan plan = store.phase().plan;
    QSet<QUuid> all;
    for (const RelatedFile& file : plan.relatedFiles)
        all.insert(file.id);
    store.uninstall(plan, all);
    stage.settle(400);
}

const SceneList scenes({
    {"uninstaller-loading",
     [](const Stage& stage) {
         makeApplications(stage, 300);
         // No wait for the ready phase, so the list is captured while it is still loading.
         showUninstaller(stage);
     }},
    {"uninstaller-list-300",
     [](const Stage& stage) {
         makeApplications(stage, 300);
         showUninstaller(stage);
         waitForPhase(stage, UninstallerPhase::Kind::ready);
         stage.settle(800);  // the icons, read off the main thread
     }},
    {"uninstaller-list-search",
     [](const Stage& stage) {
         makeApplications(stage, 300);
         showUninstaller(stage);
         waitForPhase(stage, UninstallerPhase::Kind::ready);
         // The filter text is set on the model and the same text on the search field, so the
         // visible field matches the filtered list.
         stage.find(QStringLiteral("appListModel"))->setProperty("searchText", QStringLiteral("CAFE"));
         stage.find(QStringLiteral("searchField"))->setProperty("text", QStringLiteral("CAFE"));
         stage.settle(500);
     }},
    {"uninstaller-list-bySize",
     [](const Stage& stage) {
         makeApplications(stage, 40);
         showUninstaller(stage);
         waitForPhase(stage, UninstallerPhase::Kind::ready);
         QMetaObject::invokeMethod(stage.find(QStringLiteral("appListModel")), "pressSizeHeader");
         stage.settle(500);
     }},
    {"uninstaller-list-empty",
     [](const Stage& stage) {
         // No bundles are made, so the ready list is empty.
         showUninstaller(stage);
         waitForPhase(stage, UninstallerPhase::Kind::ready);
     }},
    {"uninstaller-searching",
     [](const Stage& stage) {
         makeApplications(stage, 12);
         // Enough leftovers that measuring them takes a moment.
         const QString caches = stage.world.home() + QStringLiteral("/Library/Caches/com.example.app3");
         // 60 folders of 400 empty files each, 24000 files in all. Each temporary QFile creates
         // its file and closes it when destroyed.
         for (int d = 0; d < 60; ++d) {
             QDir().mkpath(caches + QStringLiteral("/%1").arg(d));
             for (int f = 0; f < 400; ++f)
                 QFile(caches + QStringLiteral("/%1/%2").arg(d).arg(f)).open(QIODevice::WriteOnly);
         }
         showUninstaller(stage);
         waitForPhase(stage, UninstallerPhase::Kind::ready);
         // No wait follows, so the screen is captured while the related files of the fourth listed
         // app are still being searched.
         stage.world.uninstallerStore().selectApp(stage.world.uninstallerStore().apps().at(3));
     }},
    {"uninstaller-review-40",
     [](const Stage& stage) {
         makeApplications(stage, 12);
         fixture::makeLeftovers(stage.world.home(), QStringLiteral("com.example.app9"), 40);
         review(stage, kNames[9]);
     }},
    {"uninstaller-review-none",
     [](const Stage& stage) {
         makeApplications(stage, 12);
         // No leftovers are made for Docker, index 7, so its review lists none.
         review(stage, kNames[7]);
     }},
    {"uninstaller-confirm",
     [](const Stage& stage) {
         makeApplications(stage, 12);
         fixture::makeLeftovers(stage.world.home(), QStringLiteral("com.example.app9"), 6);
         review(stage, kNames[9]);
         stage.open(QStringLiteral("uninstallConfirm"));
     }},
    {"uninstaller-progress-0",
     [](const Stage& stage) {
         silentHelper = std::make_unique<fixture::SilentHelper>(stage.world.home());
         makeApplications(stage, 12);
         // An empty property list named after Firefox's identifier in LaunchAgents, a place
         // findRelatedFiles looks at.
         const QString agent = stage.world.home() + QStringLiteral("/Library/LaunchAgents/com.example.app9.plist");
         QDir().mkpath(QFileInfo(agent).path());
         QFile(agent).open(QIODevice::WriteOnly);
         review(stage, kNames[9]);
         removeUntilTheLaunchAgent(stage);  // the first of two items
     }},
    {"uninstaller-progress-75",
     [](const Stage& stage) {
         silentHelper = std::make_unique<fixture::SilentHelper>(stage.world.home());
         makeApplications(stage, 12);
         fixture::makeLeftovers(stage.world.home(), QStringLiteral("com.example.app9"), 7);
         review(stage, kNames[9]);
         removeUntilTheLaunchAgent(stage);  // six of eight handled
     }},
    {"uninstaller-progress-100",
     [](const Stage& stage) {
         // The last step lasts no time in a real removal: the view as it is then.
         showUninstaller(stage);
         waitForPhase(stage, UninstallerPhase::Kind::ready);
         // The overlay is built from inline QML in the screen's own engine and context, and is
         // parented to the screen both as a QObject, so it is deleted with the screen, and as an
         // item, so it is drawn over it.
         auto* screen = qobject_cast<QQuickItem*>(stage.find(QStringLiteral("uninstallerScreen")));
         QQmlComponent component(qmlEngine(screen));
         component.setData("import QtQuick\nimport Tovlin\nRectangle { anchors.fill: parent; color: Theme.window;"
                           " UninstallerProgress { anchors.fill: parent; percent: 100; fraction: 1; done: 8; total: 8;"
                           " statusMessage: \"Removing Firefox.app\u2026\" } }",
                           QUrl());
         auto* overlay = qobject_cast<QQuickItem*>(component.create(qmlContext(screen)));
         if (overlay) {
             overlay->setParent(screen);
             overlay->setParentItem(screen);
         }
         stage.settle(400);
     }},
    {"uninstaller-complete",
     [](const Stage& stage) {
         silentHelper.reset();
         makeApplications(stage, 12);
         review(stage, kNames[7]);
         // The selection set is empty, so none of the related files are chosen for removal.
         stage.world.uninstallerStore().uninstall(stage.world.uninstallerStore().phase().plan, {});
         waitForPhase(stage, UninstallerPhase::Kind::complete);
     }},
    {"uninstaller-failure",
     [](const Stage& stage) {
         silentHelper.reset();
         makeApplications(stage, 12);
         // QFileInfo(home).path() is the parent of the fixture home, so the daemon file goes into
         // a Library beside the home rather than inside it.
         const QString daemon = QFileInfo(stage.world.home()).path() + QStringLiteral("/Library/LaunchDaemons/com.example.app9.plist");
         QDir().mkpath(QFileInfo(daemon).path());
         QFile(daemon).open(QIODevice::WriteOnly);
         review(stage, kNames[9]);
         removeUntilTheLaunchAgent(stage);
         waitForPhase(stage, UninstallerPhase::Kind::error);
     }},
});

}  // namespace
}  // namespace tovlin::ui::gallery
