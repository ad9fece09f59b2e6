// What the dashboard costs while it is on screen: the real window, offscreen and drawn by
// the software renderer, with both monitors sampling the machine's own kernel figures.
//
//   tovlin-bench-dashboard [--seconds N] [--updates N]
//
// Prints the process's CPU time over N seconds as a share of one core (goal: under 2 %),
// and the time from one sample to the next drawn frame of the window.
#include "AppContext.h"
#include "FixtureMonitors.h"
#include "FixtureWorld.h"
#include "MemoryInfoStore.h"
#include "SystemPaths.h"
#include "SystemStatsStore.h"
#include "UiEngine.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(TovlinPlugin)

using namespace tovlin;
using namespace tovlin::ui;

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Runs change, then the event loop until the window has drawn a frame; returns the
// milliseconds taken, or a negative figure when nothing on screen changed within a second.
double untilNextFrame(QQuickWindow& window, const std::function<void()>& change)
{
    QEventLoop loop;
    bool drawn = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    change();
    loop.exec();
    QObject::disconnect(connection);
    return drawn ? double(clock.nsecsElapsed()) / 1e6 : -1.0;
}

void report(const char* what, const std::vector<double>& all)
{
    std::vector<double> drawn;
    std::copy_if(all.begin(), all.end(), std::back_inserter(drawn), [](double ms) { return ms >= 0; });
    if (drawn.empty()) {
        std::printf("%s: no sample changed the screen\n", what);
        return;
    }
    std::printf("%s: median %.2f ms, max %.2f ms (%zu of %zu samples changed the screen)\n", what, median(drawn),
                *std::max_element(drawn.begin(), drawn.end()), drawn.size(), all.size());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption secondsOption("seconds", "How long to watch the idle dashboard.", "N", "60");
    const QCommandLineOption updatesOption("updates", "How many sample updates to time.", "N", "50");
    parser.addOptions({secondsOption, updatesOption});
    parser.addHelpOption();
    parser.process(application);
    const int seconds = parser.value(secondsOption).toInt();
    const int updates = parser.value(updatesOption).toInt();

    prepareApplication(QStringLiteral("en"), {});
    fixture::FixtureWorld world;
    // The monitors read the machine's own figures.
    const SystemPaths production = SystemPaths::production();
    const SystemPaths fixturePaths = fixture::monitorPaths(world.monitorFolder());
    QFile::link(production.procStat, fixturePaths.procStat);
    QFile::link(production.drmClassDir, fixturePaths.drmClassDir);
    world.memoryStore().setStatsProvider(MemoryInfoStore::systemProvider(production));

    QQmlApplicationEngine engine;
    prepareEngine(engine, world.context());
    engine.load(QUrl(QString::fromLatin1(kMainWindowUrl)));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "tovlin-bench-dashboard: the main window did not load\n");
        return 1;
    }
    window->resize(1100, 720);
    window->show();
    runFor(3000);  // the entrance animation and the first samples
    if (!world.memoryStore().isSampling() || !world.systemStatsStore().isSampling()) {
        std::fprintf(stderr, "tovlin-bench-dashboard: the monitors are not sampling\n");
        return 1;
    }

    // One sample's way to the screen: the store's sample, the cards' bindings, one frame.
    std::vector<double> cpuUpdates;
    std::vector<double> memoryUpdates;
    for (int i = 0; i < updates; ++i) {
        cpuUpdates.push_back(untilNextFrame(*window, [&] { world.systemStatsStore().refresh(); }));
        memoryUpdates.push_back(untilNextFrame(*window, [&] { world.memoryStore().start(); }));
        runFor(20);
    }
    report("CPU/GPU sample to drawn frame", cpuUpdates);
    report("memory sample to drawn frame", memoryUpdates);

    // The dashboard left alone on screen, its monitors on their own timers.
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double cpu = processCpuSeconds() - cpuBefore;
    const double elapsed = double(wall.elapsed()) / 1000.0;
    std::printf("dashboard on screen for %.1f s: %.3f s of CPU = %.2f %% of one core, %d frames drawn\n", elapsed, cpu,
                100.0 * cpu / elapsed, frames);
    return 0;
}
