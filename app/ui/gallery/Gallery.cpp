#include "Gallery.h"

#include "ScanStore.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace tovlin::ui::gallery {

namespace {
std::vector<Scene>& registry()
{
    static std::vector<Scene> scenes;
    return scenes;
}
}  // namespace

SceneList::SceneList(std::vector<Scene> scenes)
{
    for (Scene& scene : scenes)
        registry().push_back(std::move(scene));
}

const std::vector<Scene>& SceneList::all() { return registry(); }

QObject* Stage::find(const QString& name) const
{
    if (window.objectName() == name)
        return &window;
    return window.findChild<QObject*>(name);
}

void Stage::open(const QString& name) const
{
    if (QObject* popup = find(name))
        QMetaObject::invokeMethod(popup, "open");
    settle(300);
}

void Stage::settle(int ms) const
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Stage::scan(ModuleID module, int count, fixture::ScriptedModule::Ending ending) const
{
    fixture::ScriptedModule& scripted = world.module(module);
    scripted.items = fixture::sampleItems(module, world.home(), count);
    scripted.ending = ending;
    world.scanStore().startScan(module);
    if (ending == fixture::ScriptedModule::Ending::hold) {
        for (int i = 0; i < 200 && world.scanStore().itemCount() < count; ++i)
            settle(10);
    } else {
        world.waitForScanState(int(ScanState::Kind::results));
    }
    settle();
}

}  // namespace tovlin::ui::gallery
