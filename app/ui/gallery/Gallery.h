#pragma once

#include "FixtureWorld.h"

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QQuickWindow;
class QObject;

namespace tovlin::ui::gallery {

// What a scene's setup works with: the stores, and the main window it is shown in.
struct Stage {
    fixture::FixtureWorld& world;
    QQuickWindow& window;

    // The window's object with objectName name (a dialog, a list, …), or null.
    QObject* find(const QString& name) const;
    // Opens the popup with objectName name.
    void open(const QString& name) const;
    // Runs the event loop for ms milliseconds (animations, images read off the main thread).
    void settle(int ms = 150) const;
    // Starts a scan of module with count sample items that ends as told, and waits for
    // the scan to reach its end (or, for a scan that holds, for its items to arrive).
    void scan(ModuleID module, int count, fixture::ScriptedModule::Ending ending = fixture::ScriptedModule::Ending::finish) const;
};

// One picture: its file name (without extension) and how to get the window there. The
// main window starts on the dashboard with every store at rest.
struct Scene {
    QString name;
    std::function<void(const Stage&)> setup;
    QSize size = {1100, 720};
    // The window pictured: the main window unless this names another (a child window
    // of it, such as "settingsWindow").
    QString windowName = {};
};

// The scenes of the gallery. Each file in scenes/ registers its own with a static
// SceneList, so a new screen brings its pictures by adding a file.
class SceneList {
public:
    explicit SceneList(std::vector<Scene> scenes);
    static const std::vector<Scene>& all();
};

}  // namespace tovlin::ui::gallery
