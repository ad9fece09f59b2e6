// What excluded folders cost a scan. Scans the disk-image module of a generated home
// (FOLDERS folders of 1,000 one-byte .dmg files in Downloads) through the scan store, as
// the window and tovlin-cli do, with these Settings, interleaved RUNS times:
//   none        no excluded folder
//   1 .. 256    that many excluded folders, none of which holds an item
//   matching    one excluded folder holding a tenth of the items
// and prints each one's median wall and CPU time (all threads; the steadier figure on a
// busy machine) and their ratios to "none".
// Goal: one excluded folder that matches nothing ≤ 1.1 × none, and the time flat in the
// number of excluded folders.
//
//   tovlin-bench-exclusions WORKDIR [FOLDERS=100] [RUNS=9]
#include "CleanupStores.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace tovlin;

namespace {

void generate(const QString& downloads, int folders)
{
    if (QFile::exists(downloads + QStringLiteral("/done")))
        return;
    for (int d = 0; d < folders; ++d) {
        const QString folder = QStringLiteral("%1/d%2").arg(downloads).arg(d, 3, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        for (int f = 0; f < 1000; ++f) {
            QFile file(QStringLiteral("%1/image %2.dmg").arg(folder).arg(f));
            if (!file.open(QIODevice::WriteOnly) || file.write("x", 1) != 1)
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
    }
    QFile done(downloads + QStringLiteral("/done"));
    done.open(QIODevice::WriteOnly);
}

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The time from the start of a scan to its results; the item count through count.
Timing timeScan(ScanStore& store, qsizetype* count)
{
    QEventLoop loop;
    QObject::connect(&store, &ScanStore::stateChanged, &loop, [&] {
        if (store.state().kind == ScanState::Kind::results)
            loop.quit();
    });
    const double cpuBefore = processCpuMs();
    QElapsedTimer timer;
    timer.start();
    store.startScan(ModuleID::dmg);
    loop.exec();
    const Timing timing{timer.nsecsElapsed() / 1e6, processCpuMs() - cpuBefore};
    *count = store.items().size();
    store.reset();
    return timing;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tovlin-bench-exclusions WORKDIR [FOLDERS] [RUNS]\n");
        return 2;
    }
    const QString home = QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath(QStringLiteral("home"));
    const int folders = argc > 2 ? std::atoi(argv[2]) : 100;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 9;
    generate(home + QStringLiteral("/Downloads"), folders);
    QDir().mkpath(home + QStringLiteral("/Elsewhere"));

    // The macos layout: the disk images are looked for in HOME/Downloads.
    const SystemPaths system = SystemPaths::production();
    CleanupStores stores = makeCleanupStores(
        {HomeLocations::forLayout(HomeLayout::macos, home, system, QProcessEnvironment()), system});
    ScanStore& store = *stores.scanStore;
    AppSettings& settings = *stores.settings;

    struct Setting {
        QString name;
        QStringList excluded;
        std::vector<double> wall = {};
        std::vector<double> cpu = {};
        qsizetype items = 0;
    };
    std::vector<Setting> settingsToTry{{QStringLiteral("none"), {}}};
    for (int n = 1; n <= 256; n *= 4) {
        QStringList excluded;
        for (int i = 0; i < n; ++i)
            excluded << QStringLiteral("%1/Elsewhere/folder %2").arg(home).arg(i);
        excluded.front() = home + QStringLiteral("/Elsewhere");  // one that exists
        settingsToTry.push_back({QString::number(n), excluded});
    }
    settingsToTry.push_back({QStringLiteral("matching"), {home + QStringLiteral("/Downloads/d000")}});

    qsizetype warmCount = 0;
    timeScan(store, &warmCount);  // warms the kernel's caches
    for (int run = 0; run < runs; ++run) {
        for (Setting& setting : settingsToTry) {
            settings.setExcludedFolders(setting.excluded);
            const Timing timing = timeScan(store, &setting.items);
            setting.wall.push_back(timing.wallMs);
            setting.cpu.push_back(timing.cpuMs);
        }
    }
    const double wallBaseline = median(settingsToTry.front().wall);
    const double cpuBaseline = median(settingsToTry.front().cpu);
    std::printf("%-10s %8s %9s %7s %9s %7s\n", "excluded", "items", "wall ms", "ratio", "cpu ms", "ratio");
    for (const Setting& setting : settingsToTry) {
        const double wall = median(setting.wall);
        const double cpu = median(setting.cpu);
        std::printf("%-10s %8lld %9.1f %7.3f %9.1f %7.3f\n", qPrintable(setting.name),
                    static_cast<long long>(setting.items), wall, wall / wallBaseline, cpu, cpu / cpuBaseline);
    }
    return 0;
}
