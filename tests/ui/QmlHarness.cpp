/*
 * Backs WindowTest with the real main window over a FixtureWorld. SetUp installs a QmlWarnings
 * collector, builds the world and an engine prepared with the world's context, loads the main
 * window and waits until it is exposed. TearDown destroys the engine and then the world, and fails
 * the test on any QML warning collected meanwhile. Warnings reach the collector through a
 * process-wide Qt message handler that passes every message on to the handler it replaced, with
 * the list guarded by a mutex. find, shows and click look objects up by objectName in both the
 * object tree and the visual item tree, and every interaction ends in settle, a short nested event
 * loop.
 */
#include "QmlHarness.h"

#include "AppContext.h"
#include "ScanStore.h"
#include "UiEngine.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutex>
#include <QTest>
#include <QTimer>

namespace tovlin::ui::test {

namespace {

// State shared by the message handler and QmlWarnings; collected is null outside a QmlWarnings
// lifetime, and then the handler keeps nothing.
QMutex warningsMutex;
QStringList* collected = nullptr;
QtMessageHandler previousHandler = nullptr;

// Searches the object tree and the visual tree (items a Repeater or Loader made have no
// object parent to be found through).
QObject* search(QObject* root, const QString& name)
{
    if (!root)
        return nullptr;
    // Depth-first; the first object with the name wins, so duplicate names yield whichever is met
    // first.
    if (root->objectName() == name)
        return root;
    for (QObject* child : root->children()) {
        if (QObject* found = search(child, name))
            return found;
    }
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems()) {
            // Visual children whose object parent is root were already searched through
            // children(), so only the others are searched again.
            if (child->parent() != root) {
                if (QObject* found = search(child, name))
                    return found;
            }
        }
    }
    return nullptr;
}

bool isQmlMessage(const QMessageLogContext& context, const QString& message)
{
    // The context's category and file may be null, so each becomes an empty string before
    // matching.
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    const QString file = QString::fromLatin1(context.file ? context.file : "");
    return category.startsWith(QLatin1String("qml")) || category.startsWith(QLatin1String("js"))
        || category.startsWith(QLatin1String("qt.qml")) || file.endsWith(QLatin1String(".qml"))
        || message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String("qrc:/"));
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and info messages never count; only warnings and worse from QML or JavaScript sources
    // fail a test.
    if (type != QtDebugMsg && type != QtInfoMsg && isQmlMessage(context, message)) {
        QMutexLocker lock(&warningsMutex);
        if (collected)
            collected->append(message);
    }
    // Passing every message on keeps the usual output of the messages it collects.
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

QmlWarnings::QmlWarnings()
{
    QMutexLocker lock(&warningsMutex);
    // collected and previousHandler are single globals, so one QmlWarnings is expected at a time.
    collected = new QStringList;
    previousHandler = qInstallMessageHandler(handler);
}

QmlWarnings::~QmlWarnings()
{
    // The handler is removed before the list is freed, and the handler checks collected under the
    // lock, so a late message finds null rather than a freed list.
    qInstallMessageHandler(previousHandler);
    QMutexLocker lock(&warningsMutex);
    delete collected;
    collected = nullptr;
}

QStringList QmlWarnings::take()
{
    QMutexLocker lock(&warningsMutex);
    // Copies and clears, so each take returns only what arrived since the previous one.
    QStringList warnings = *collected;
    collected->clear();
    return warnings;
}

void WindowTest::SetUp()
{
    m_warnings = std::make_unique<QmlWarnings>();
    m_world = std::make_unique<fixture::FixtureWorld>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    prepareEngine(*m_engine, m_world->context());
    m_engine->load(QUrl(QString::fromLatin1(kMainWindowUrl)));
    // When loading fails the test stops here, showing the QML warnings that explain why.
    ASSERT_FALSE(m_engine->rootObjects().isEmpty()) << m_warnings->take().join('\n').toStdString();
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    ASSERT_TRUE(m_window);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    settle();
}

void WindowTest::TearDown()
{
    // Pending deferred work runs first, so its warnings are counted too.
    settle();
    // The engine goes before the world whose context it was given, and warnings raised while it is
    // destroyed are still collected.
    m_engine.reset();
    m_world.reset();
    const QStringList warnings = m_warnings->take();
    EXPECT_TRUE(warnings.isEmpty()) << "QML warnings:\n" << warnings.join('\n').toStdString();
    m_warnings.reset();
}

QObject* WindowTest::find(const QString& name)
{
    QObject* found = search(m_window, name);
    if (!found)
        found = search(m_window->contentItem(), name);
    if (!found)
        ADD_FAILURE() << "no object named " << name.toStdString();
    return found;
}

bool WindowTest::shows(const QString& name)
{
    // Unlike find, a missing object is not a failure here; it simply counts as not shown.
    QObject* found = search(m_window, name);
    if (!found)
        found = search(m_window->contentItem(), name);
    auto* item = qobject_cast<QQuickItem*>(found);
    return item && item->isVisible();
}

void WindowTest::click(const QString& name)
{
    auto* item = qobject_cast<QQuickItem*>(find(name));
    // These assertions end only click, not the test body that called it.
    ASSERT_TRUE(item) << name.toStdString() << " is not an item";
    ASSERT_TRUE(item->isVisible()) << name.toStdString() << " is not visible";
    // mouseClick takes window coordinates, so the item's centre is mapped to the scene; a 100×40
    // item at scene (10, 20) is clicked at (60, 40).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    settle();
}

void WindowTest::key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, Qt::Key(key), modifiers);
    settle();
}

bool WindowTest::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is checked before the deadline, so one that already holds returns true at
    // once, even with a zero timeout; otherwise it is polled about every 5 ms.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        settle(5);
    }
    return true;
}

void WindowTest::settle(int ms)
{
    // A nested event loop instead of a sleep lets queued signals, timers and bindings run for ms
    // milliseconds.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void WindowTest::scan(ModuleID module, int count, fixture::ScriptedModule::Ending ending)
{
    fixture::ScriptedModule& scripted = world().module(module);
    scripted.items = fixture::sampleItems(module, world().home(), count);
    scripted.ending = ending;
    world().scanStore().startScan(module);
    // A held scan never reaches results, so it is awaited by its item count; other endings are
    // awaited by the results state.
    if (ending == fixture::ScriptedModule::Ending::hold)
        EXPECT_TRUE(waitFor([&] { return world().scanStore().itemCount() == count; }));
    else
        EXPECT_TRUE(world().waitForScanState(int(ScanState::Kind::results)));
    settle();
}

}  // namespace tovlin::ui::test
