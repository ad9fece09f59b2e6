#pragma once

// A harness for tests of the window: the real QML of the Tovlin module, loaded into an
// offscreen window over scripted stores (FixtureWorld). Any QML warning or binding error
// while a test runs fails it.

#include "FixtureWorld.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tovlin::ui::test {

// Collects the QML warnings of the process while it exists.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QStringList take();
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fixture::FixtureWorld& world() { return *m_world; }
    QQuickWindow& window() { return *m_window; }

    // The object (item, popup, …) with objectName name; fails the test when missing.
    QObject* find(const QString& name);
    // Whether an item with objectName name exists and is visible.
    bool shows(const QString& name);
    QString text(const QString& name) { return find(name)->property("text").toString(); }
    // Presses a button the way a person does: a mouse click at its centre.
    void click(const QString& name);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Runs the event loop until condition holds or timeoutMs passes.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
    // Lets bindings and deferred work run.
    void settle(int ms = 20);
    // Starts a scripted scan of module with count sample items; waits for its end,
    // or for its items when the module holds the scan open.
    void scan(ModuleID module, int count,
              fixture::ScriptedModule::Ending ending = fixture::ScriptedModule::Ending::finish);

private:
    std::unique_ptr<QmlWarnings> m_warnings;
    std::unique_ptr<fixture::FixtureWorld> m_world;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};

}  // namespace tovlin::ui::test
