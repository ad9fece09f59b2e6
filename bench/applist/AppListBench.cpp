// tovlin-applist-bench [--apps N]
//
// The uninstaller's application list in the real window (offscreen, software renderer)
// over N application bundles with icons (PNG and ICNS): every frame while scrolling the
// whole list, the time from a keystroke in the search field to the next frame, and
// whether any icon was read on the main thread.
#include "AppContext.h"
#include "AppIcons.h"
#include "FixtureApps.h"
#include "FixtureWorld.h"
#include "Navigation.h"
#include "UiEngine.h"
#include "UninstallerStore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(TovlinPlugin)

using namespace tovlin;
using namespace tovlin::ui;

namespace {

// Runs the event loop for ms milliseconds, so timers, queued signals and worker results are
// delivered.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs what is pending and draws one frame; returns how long that took, in ms.
double frame(QQuickWindow& window)
{
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::processEvents();
    // grabWindow renders the scene synchronously into an image, so a frame is drawn even
    // offscreen.
    window.grabWindow();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Summary {
    double median = 0;
    double p95 = 0;
    double max = 0;
};

// Sorts a copy. Example: 36 values give median index 18, p95 index 36 × 95 / 100 = 34 and max
// index 35; an empty list gives zeros.
Summary summarize(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return {};
    return {values[values.size() / 2], values[std::min(values.size() - 1, values.size() * 95 / 100)], values.back()};
}

}  // namespace

int main(int argc, char* argv[])
{
    // Offscreen unless the caller chose a platform, so the bench runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Chosen before any window exists, so every frame goes through the software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    int count = 500;
    const QStringList arguments = application.arguments();
    // --apps takes the following argument; a value that is not a number gives 0 bundles.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--apps")); at >= 0 && at + 1 < arguments.size())
        count = arguments.at(at + 1).toInt();
    prepareApplication(QStringLiteral("en"), {});

    fixture::FixtureWorld world;
    const QStringList words = {"Mail", "Maps", "Notes", "Photo", "Xcode", "Café", "Studio", "Player", "Editor", "Sync"};
    for (int i = 0; i < count; ++i) {
        // Example: i = 13 gives "Notes Maps 13". Odd i get ICNS icons and even i PNG.
        const QString name = QStringLiteral("%1 %2 %3").arg(words[i % words.size()], words[(i / 10) % words.size()]).arg(i);
        fixture::makeAppBundle(world.home() + QStringLiteral("/Applications"), name, QStringLiteral("com.example.app%1").arg(i),
                               1000 + i, fixture::sampleIcon(i, name, 256),
                               i % 2 ? fixture::IconFormat::icns : fixture::IconFormat::png);
    }

    QQmlApplicationEngine engine;
    prepareEngine(engine, world.context());
    engine.load(QUrl(QString::fromLatin1(kMainWindowUrl)));
    // The first root object must be the window; otherwise the bench exits with 1.
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "the main window did not load\n");
        return 1;
    }
    window->resize(1100, 720);
    window->show();
    settle(100);

    QElapsedTimer load;
    load.start();
    // The timer starts before navigation, so loadMs covers the switch plus the store reaching
    // ready. Polling every 5 ms bounds its resolution, and a store that never becomes ready keeps
    // this loop running.
    world.context().navigation()->showModule(int(ModuleID::appUninstaller));
    while (world.uninstallerStore().phase().kind != UninstallerPhase::Kind::ready)
        settle(5);
    const double loadMs = double(load.elapsed());
    // Draws the ready list once, so the first scroll frame does not carry that cost.
    frame(*window);

    auto* list = window->findChild<QQuickItem*>(QStringLiteral("appList"));
    QObject* model = window->findChild<QObject*>(QStringLiteral("appListModel"));
    if (!list || !model) {
        std::fprintf(stderr, "the application list is not on screen\n");
        return 1;
    }

    // Scrolling: three rows a frame from the top to the bottom, with icons still arriving.
    std::vector<double> scrollFrames;
    // If the whole list fits, bottom is negative, no scroll frame is taken, and the summary is
    // zeros.
    const qreal bottom = list->property("contentHeight").toReal() - list->height();
    for (qreal y = 0; y <= bottom; y += 150) {
        list->setProperty("contentY", y);
        scrollFrames.push_back(frame(*window));
    }
    // Waits for pending icon reads, so the typing timings exclude icon loading.
    AppIconCache::shared().waitForIdle();

    // Typing: each keystroke sets the search text (as the field does), then one frame.
    std::vector<double> keystrokes;
    // Each run types forward, backs off and returns to the empty text.
    const QStringList typed = {"e", "ed", "edi", "edit", "edito", "editor", "edito", "edit", "edi", "ed", "e", "",
                               "c", "ca", "caf", "cafe", "cafe ", "cafe s", "cafe", "caf", "ca", "c", "",
                               "x", "xc", "xco", "xcod", "xcode", "xcode 4", "xcode 49", "xcode 4", "xcode", "", "9", "99", ""};
    for (const QString& text : typed) {
        QElapsedTimer timer;
        timer.start();
        // Unlike frame(), no event processing runs before the grab; the time is the property
        // change plus one rendered grab.
        model->setProperty("searchText", text);
        window->grabWindow();
        keystrokes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    const Summary scroll = summarize(scrollFrames);
    const Summary typing = summarize(keystrokes);
    std::printf("applications: %d (list built in %.0f ms)\n", count, loadMs);
    std::printf("scroll: %zu frames, median %.1f ms, p95 %.1f ms, max %.1f ms (goal: none over 50 ms)\n",
                scrollFrames.size(), scroll.median, scroll.p95, scroll.max);
    std::printf("filter: %zu keystrokes, median %.1f ms, p95 %.1f ms, max %.1f ms (goal: under 50 ms)\n",
                keystrokes.size(), typing.median, typing.p95, typing.max);
    std::printf("icons: %d read, %d of them on the main thread\n", AppIconCache::shared().readCount(),
                AppIconCache::shared().readsOnMainThread());
    // Exits 0 only when no scroll frame exceeds 50 ms, every keystroke stays strictly under 50 ms,
    // and no icon was read on the main thread; a keystroke of exactly 50 ms fails.
    return scroll.max <= 50 && typing.max < 50 && AppIconCache::shared().readsOnMainThread() == 0 ? 0 : 1;
}
