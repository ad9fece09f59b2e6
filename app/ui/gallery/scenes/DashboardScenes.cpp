// The dashboard in its states: history or none, the memory sample or none, 1 to 64
// cores with and without a GPU, and the disk at each colour threshold.
#include "AppContext.h"
#include "AppSettings.h"
#include "DashboardModel.h"
#include "FixtureMonitors.h"
#include "Gallery.h"
#include "MemoryInfoStore.h"
#include "Navigation.h"
#include "SystemStatsStore.h"

#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace tovlin::ui::gallery {
namespace {

// Decimal gigabytes, so 500 * kGB is 500,000,000,000 bytes.
constexpr qint64 kGB = 1'000'000'000;

// Loads that look like a working machine: a few busy cores, most of them calm.
QList<double> loads(int cores)
{
    QList<double> result;
    for (int i = 0; i < cores; ++i)
        result.append(std::fmod(0.07 + i * 0.37, 1.0) * (i % 3 == 0 ? 1.0 : 0.45));
    return result;
}

void showDisk(const Stage& stage, qint64 total, qint64 used)
{
    auto* dashboard = qobject_cast<DashboardModel*>(stage.find(QStringLiteral("dashboardModel")));
    // A scene whose window has no dashboard model leaves the disk as it is.
    if (!dashboard)
        return;
    dashboard->setDiskReader([total, used] { return DiskInfo{total, used}; });
    QEventLoop loop;
    QObject::connect(dashboard, &DashboardModel::diskRead, &loop, &QEventLoop::quit);
    // The loop ends on the first diskRead or after two seconds, whichever comes first, so a reader
    // that never reports cannot hold up the run.
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    dashboard->readDisk();
    loop.exec();
}

void showCores(const Stage& stage, int cores, std::optional<int> gpuPercent)
{
    fixture::showCpuSample(stage.world.systemStatsStore(), stage.world.monitorFolder(), loads(cores), gpuPercent);
}

// Waits for the entrance animation and the ring's stroke.
void finish(const Stage& stage)
{
    stage.settle(1100);
}

void history(const Stage& stage)
{
    // A scan one day back that freed 3,270,000,000 bytes gives the dashboard a history to show.
    stage.world.settings().setLastScanDate(QDateTime::currentDateTime().addDays(-1));
    stage.world.settings().setLastFreedSize(3'270'000'000);
}

const SceneList scenes({
    {"dashboard-no-history",
     [](const Stage& stage) {
         showDisk(stage, 500 * kGB, 250 * kGB);  // 50 %
         finish(stage);
     }},
    {"dashboard-full-history",
     [](const Stage& stage) {
         history(stage);
         showDisk(stage, 1000 * kGB, 620 * kGB);
         showCores(stage, 8, 37);
         finish(stage);
     }},
    {"dashboard-no-memory-sample",
     [](const Stage& stage) {
         // A provider that returns no stats leaves the memory monitor with no sample to show.
         stage.world.memoryStore().setStatsProvider([] { return std::optional<MemoryInfoStore::MemoryStats>(); });
         stage.world.memoryStore().start();
         showDisk(stage, 500 * kGB, 250 * kGB);
         showCores(stage, 4, std::nullopt);
         finish(stage);
     }},
    {"dashboard-1-core-no-gpu",
     [](const Stage& stage) {
         showDisk(stage, 500 * kGB, 250 * kGB);
         showCores(stage, 1, std::nullopt);
         finish(stage);
     }},
    {"dashboard-2-cores-gpu",
     [](const Stage& stage) {
         showDisk(stage, 500 * kGB, 250 * kGB);
         showCores(stage, 2, 12);
         finish(stage);
     }},
    {"dashboard-10-cores-gpu",
     [](const Stage& stage) {
         history(stage);
         showDisk(stage, 500 * kGB, 250 * kGB);
         showCores(stage, 10, 64);
         finish(stage);
     }},
    {"dashboard-64-cores-gpu",
     [](const Stage& stage) {
         history(stage);
         showDisk(stage, 2000 * kGB, 900 * kGB);
         showCores(stage, 64, 91);
         finish(stage);
     }},
    {"dashboard-disk-84",
     [](const Stage& stage) {
         // The three disk scenes fill 840, 850 and 1000 GB of 1000 GB, which is 84 %, 85 % and 100
         // % used.
         showDisk(stage, 1000 * kGB, 840 * kGB);
         finish(stage);
     }},
    {"dashboard-disk-85",
     [](const Stage& stage) {
         showDisk(stage, 1000 * kGB, 850 * kGB);
         finish(stage);
     }},
    {"dashboard-disk-100",
     [](const Stage& stage) {
         showDisk(stage, 1000 * kGB, 1000 * kGB);
         finish(stage);
     }},
    // A window tall enough for the module cards under the monitors.
    {"dashboard-module-cards",
     [](const Stage& stage) {
         history(stage);
         showDisk(stage, 1000 * kGB, 620 * kGB);
         showCores(stage, 8, 37);
         finish(stage);
     },
     {1100, 1180}},
});

}  // namespace
}  // namespace tovlin::ui::gallery
