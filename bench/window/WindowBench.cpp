// The window's figures, on the real QML offscreen (software renderer):
//   cold start    program start → the main window's first rendered frame, over the real
//                 container and an empty home folder
//   results       the last batch of a 100,000-item scan → the rendered results list
//   sorts         each of the four orders → the next rendered frame
//   scrolling     the list from top to bottom, a frame per step: the slowest frame
//   memory        resident set size with the 100,000 results shown
//
//   tovlin-window-bench [items]        (default 100000)
#include "AppContainer.h"
#include "AppContext.h"
#include "FixtureWorld.h"
#include "Navigation.h"
#include "ResultsModel.h"
#include "ScanStore.h"
#include "UiEngine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(TovlinPlugin)

using namespace tovlin;
using namespace tovlin::ui;

namespace {

QElapsedTimer processClock;

// Waits for the window's next rendered frame; returns the milliseconds it took.
double nextFrame(QQuickWindow& window)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    return timer.nsecsElapsed() / 1e6;
}

long residentKilobytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

QQuickWindow* load(QQmlApplicationEngine& engine, AppContext& context)
{
    prepareEngine(engine, context);
    engine.load(QUrl(QString::fromLatin1(kMainWindowUrl)));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (window) {
        window->resize(1100, 720);
        window->show();
    }
    return window;
}

}  // namespace

int main(int argc, char* argv[])
{
    processClock.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    prepareApplication(QStringLiteral("en"), {});

    // Cold start, over the real container in an empty home folder.
    {
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        AppContainer container;
        AppContext context({container.store(), container.settings(), container.securityStore(),
                            container.uninstallerStore(), container.memoryStore(), container.systemStatsStore(),
                            container.updater(), &container.photoLibrary()},
                           Permissions::production(container.environment().places.mailFolder, container.photoLibrary()));
        QQmlApplicationEngine engine;
        QQuickWindow* window = load(engine, context);
        if (!window)
            return 1;
        nextFrame(*window);
        std::printf("cold start to first frame: %.0f ms\n", processClock.nsecsElapsed() / 1e6);
    }

    fixture::FixtureWorld world;
    QQmlApplicationEngine engine;
    QQuickWindow* window = load(engine, world.context());
    if (!window)
        return 1;
    nextFrame(*window);
    world.context().navigation()->showModule(int(ModuleID::junk));
    nextFrame(*window);

    // Mixed modules' items, delivered by one module's scan.
    QList<CleanupItem> items;
    const ModuleID modules[] = {ModuleID::junk, ModuleID::devCache, ModuleID::browserCache, ModuleID::duplicates};
    for (int m = 0; m < 4; ++m)
        items += fixture::sampleItems(modules[m], world.home(), count / 4);
    world.module(ModuleID::junk).items = items;
    QElapsedTimer timer;
    ScanStore& store = world.scanStore();
    QObject::connect(&store, &ScanStore::stateChanged, [&] {
        if (store.stateKind() == ScanStore::StateKind::results)
            timer.start();  // the last batch is in
    });
    store.startScan(ModuleID::junk);
    world.waitForScanState(int(ScanState::Kind::results), 60000);
    nextFrame(*window);
    std::printf("%lld items: last batch to rendered results list: %.0f ms\n", (long long)store.itemCount(),
                timer.nsecsElapsed() / 1e6);

    ResultsModel& results = *world.context().results();
    const struct {
        const char* name;
        ResultSort::Value sort;
    } sorts[] = {{"nameAsc", ResultSort::NameAsc},
                 {"nameDesc", ResultSort::NameDesc},
                 {"sizeAsc", ResultSort::SizeAsc},
                 {"sizeDesc", ResultSort::SizeDesc}};
    for (const auto& sort : sorts) {
        timer.start();
        results.setSort(sort.sort);
        nextFrame(*window);
        std::printf("sort %s: %.0f ms\n", sort.name, timer.nsecsElapsed() / 1e6);
    }

    auto* list = window->findChild<QQuickItem*>(QStringLiteral("resultsList"));
    if (!list)
        list = window->contentItem()->findChild<QQuickItem*>(QStringLiteral("resultsList"));
    if (list) {
        const double contentHeight = list->property("contentHeight").toDouble();
        const double step = list->height() * 3;  // a fast fling's distance per frame
        double slowest = 0;
        int frames = 0;
        for (double y = 0; y < contentHeight; y += step) {
            list->setProperty("contentY", y);
            slowest = std::max(slowest, nextFrame(*window));
            ++frames;
        }
        std::printf("scroll top to bottom: %d frames, slowest %.1f ms\n", frames, slowest);
    }
    std::printf("resident memory: %.0f MB\n", residentKilobytes() / 1024.0);
    return 0;
}
