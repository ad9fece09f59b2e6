/*
 * Gathers what the dashboard shows from the settings, the memory store, the system statistics
 * store and a disk reading, and turns each into text, colours or lists for the screen. setOnScreen
 * drives the sampling: showing starts both monitors and a fresh disk read, and hiding stops the
 * monitors. A store swapped in while on screen is stopped or started to match. Each store signal
 * is forwarded as the model's own change signal, and CPU samples also refill the core grid.
 */
#include "DashboardModel.h"

#include "AppSettings.h"
#include "ByteCountFormatter.h"
#include "DateText.h"
#include "MemoryInfoStore.h"
#include "ModuleID.h"
#include "MonitorDisplay.h"
#include "MonitorReaders.h"
#include "SystemStatsStore.h"

#include <QDir>

#include <limits>
#include <memory>

namespace tovlin::ui {

namespace {

QColor colorOf(const DisplayColour& colour)
{
    return QColor::fromRgbF(float(colour.red), float(colour.green), float(colour.blue), float(colour.opacity));
}

}  // namespace

// The disk reader and the clock are held as callables and used through m_diskReader and m_clock;
// the core grid is a child of the model, so Qt deletes it with the model.
DashboardModel::DashboardModel(QObject* parent)
    : QObject(parent),
      m_diskReader([] { return readDiskInfo(QDir::homePath()); }),
      m_clock([] { return QDateTime::currentDateTime(); }),
      m_coreGrid(new CoreGridModel(this))
{
}

DashboardModel::~DashboardModel()
{
    // A dashboard that goes away while on screen leaves no monitor sampling behind.
    if (m_onScreen)
        stopMonitors();
}

void DashboardModel::setSettings(AppSettings* settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    connectSettings();
    Q_EMIT storesChanged();
    // Both statistics come from the settings, so a new settings object changes both.
    Q_EMIT statisticsChanged();
}

void DashboardModel::setMemoryStore(MemoryInfoStore* store)
{
    if (store == m_memoryStore)
        return;
    // The old store is stopped before the swap and the new one started only while on screen, so
    // only the current store samples, and only while the dashboard is shown.
    if (m_onScreen && m_memoryStore)
        m_memoryStore->stop();
    m_memoryStore = store;
    connectMemory();
    if (m_onScreen && m_memoryStore)
        m_memoryStore->start();
    Q_EMIT storesChanged();
    Q_EMIT memoryChanged();
}

void DashboardModel::setSystemStatsStore(SystemStatsStore* store)
{
    if (store == m_systemStatsStore)
        return;
    if (m_onScreen && m_systemStatsStore)
        m_systemStatsStore->stop();
    m_systemStatsStore = store;
    connectSystemStats();
    if (m_onScreen && m_systemStatsStore)
        m_systemStatsStore->start();
    Q_EMIT storesChanged();
    // updateCpu refills the core grid from the new store, or empties it when there is none.
    updateCpu();
}

void DashboardModel::connectSettings()
{
    // Both old connections are dropped even when the settings become null; each of the two
    // settings signals is forwarded as statisticsChanged.
    for (auto& connection : m_settingsConnections)
        disconnect(connection);
    if (!m_settings)
        return;
    m_settingsConnections[0] =
        connect(m_settings, &AppSettings::lastScanDateChanged, this, &DashboardModel::statisticsChanged);
    m_settingsConnections[1] =
        connect(m_settings, &AppSettings::lastFreedSizeChanged, this, &DashboardModel::statisticsChanged);
}

void DashboardModel::connectSystemStats()
{
    disconnect(m_statsConnection);
    if (m_systemStatsStore)
        m_statsConnection = connect(m_systemStatsStore, &SystemStatsStore::statsChanged, this, &DashboardModel::updateCpu);
}

void DashboardModel::connectMemory()
{
    disconnect(m_memoryConnection);
    if (m_memoryStore)
        m_memoryConnection = connect(m_memoryStore, &MemoryInfoStore::statsChanged, this, &DashboardModel::memoryChanged);
}

void DashboardModel::setOnScreen(bool onScreen)
{
    if (onScreen == m_onScreen)
        return;
    m_onScreen = onScreen;
    if (onScreen) {
        readDisk();
        // appeared turns true on the first showing and is never reset.
        if (!m_appeared) {
            m_appeared = true;
            Q_EMIT appearedChanged();
        }
        // The last-scan phrase is measured from now.
        Q_EMIT statisticsChanged();
        startMonitors();
    } else {
        stopMonitors();
    }
    Q_EMIT onScreenChanged();
}

void DashboardModel::startMonitors()
{
    if (m_memoryStore)
        m_memoryStore->start();
    if (m_systemStatsStore)
        m_systemStatsStore->start();
}

void DashboardModel::stopMonitors()
{
    if (m_memoryStore)
        m_memoryStore->stop();
    if (m_systemStatsStore)
        m_systemStatsStore->stop();
}

void DashboardModel::readDisk()
{
    // statvfs can wait on a slow or network volume, so never on the main thread.
    m_diskTask = ItemStream<DiskInfo>::run([reader = m_diskReader](StreamSink<DiskInfo>& sink) { sink.yield(reader()); });
    m_diskTask.consume(
        this,
        [this](std::vector<DiskInfo>&& readings) {
            // The worker yields one reading; the last one received is kept, and diskChanged is
            // emitted only when it differs from the current value.
            const DiskInfo disk = readings.back();
            if (!(disk == m_disk)) {
                m_disk = disk;
                Q_EMIT diskChanged();
            }
        },
        [this](const StreamEnd& end) {
            // diskRead fires whenever the read finishes without being cancelled, even when the
            // value did not change.
            if (!end.cancelled())
                Q_EMIT diskRead();
        });
}

bool DashboardModel::hasLastScan() const
{
    return m_settings && m_settings->lastScanDate().has_value();
}

QString DashboardModel::lastScanText() const
{
    if (!hasLastScan())
        return {};
    // Measured against m_clock, so the phrase depends on when this getter runs.
    return relativeDateText(*m_settings->lastScanDate(), m_clock());
}

bool DashboardModel::hasLastFreed() const
{
    // A freed size of zero counts as nothing freed.
    return m_settings && m_settings->lastFreedSize() > 0;
}

QString DashboardModel::lastFreedText() const
{
    return hasLastFreed() ? formatByteCount(m_settings->lastFreedSize(), ByteCountStyle::File) : QString();
}

QString DashboardModel::freeSpaceText() const
{
    return formatByteCount(m_disk.free(), ByteCountStyle::File);
}

QColor DashboardModel::diskColor() const
{
    return colorOf(diskRingColour(m_disk.fraction()));
}

bool DashboardModel::hasMemoryStats() const
{
    return m_memoryStore && m_memoryStore->hasStats();
}

QString DashboardModel::memoryUsedTotalText() const
{
    return hasMemoryStats() ? m_memoryStore->usedTotalText() : QString();
}

QString DashboardModel::memoryPressureKey() const
{
    return hasMemoryStats() ? m_memoryStore->pressureKey() : QString();
}

bool DashboardModel::memoryPressureHigh() const
{
    return hasMemoryStats() && memoryPressure(*m_memoryStore->stats()) == MemoryPressure::high;
}

QVariantList DashboardModel::memoryParts() const
{
    if (!hasMemoryStats())
        return {};
    const MemoryStats& stats = *m_memoryStore->stats();
    const MemoryShares shares = memoryShares(stats);
    const auto part = [](const char* name, const QString& label, double share, std::uint64_t bytes, QColor color) {
        // Byte counts are clamped to the largest qint64 before formatting: a count of 2^64 − 1 is
        // formatted as 2^63 − 1.
        const qint64 count = qint64(std::min<std::uint64_t>(bytes, std::uint64_t(std::numeric_limits<qint64>::max())));
        return QVariantMap{{QStringLiteral("part"), QString::fromLatin1(name)},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("share"), share},
                           {QStringLiteral("bytesText"), formatByteCount(count, ByteCountStyle::Memory)},
                           {QStringLiteral("color"), color}};
    };
    // Blue, a lavender of our own and yellow; free memory is drawn in the theme's
    // secondary colour, which the screen knows.
    return {part("active", qtTrId("memory.legend.active"), shares.active, stats.activeBytes, QColor(0x0a, 0x84, 0xff)),
            part("inactive", qtTrId("memory.legend.inactive"), shares.inactive, stats.inactiveBytes, QColor(0xa9, 0x8b, 0xf5)),
            part("compressed", qtTrId("memory.legend.compressed"), shares.compressed, stats.compressedBytes,
                 QColor(0xff, 0xcc, 0x00)),
            part("free", qtTrId("memory.legend.free"), shares.free, stats.freeBytes, QColor())};
}

bool DashboardModel::hasCpuStats() const
{
    return m_systemStatsStore && m_systemStatsStore->hasStats();
}

QString DashboardModel::averageLoadText() const
{
    return hasCpuStats() ? m_systemStatsStore->stats()->averageLoadText() : QString();
}

bool DashboardModel::hasGpu() const
{
    return hasCpuStats() && m_systemStatsStore->stats()->gpuUsage.has_value();
}

double DashboardModel::gpuUsage() const
{
    // Without a GPU reading the usage is 0, so gpuColor is then loadColor(0).
    return hasGpu() ? *m_systemStatsStore->stats()->gpuUsage : 0.0;
}

QString DashboardModel::gpuLoadText() const
{
    return hasGpu() ? m_systemStatsStore->stats()->gpuLoadText() : QString();
}

QColor DashboardModel::gpuColor() const
{
    return loadColor(gpuUsage());
}

void DashboardModel::updateCpu()
{
    // Without statistics the grid is given no cores; cpuChanged is emitted after every update,
    // changed or not.
    m_coreGrid->setCores(hasCpuStats() ? m_systemStatsStore->stats()->cpuCores : QList<double>());
    Q_EMIT cpuChanged();
}

QVariantList DashboardModel::moduleCards()
{
    // appUninstaller has its own screen and no card; the Trash comes last.
    static const ModuleID order[] = {ModuleID::junk,    ModuleID::duplicates,  ModuleID::photoLibrary,
                                     ModuleID::mail,    ModuleID::dmg,         ModuleID::devCache,
                                     ModuleID::screenshots, ModuleID::browserCache, ModuleID::trash};
    QVariantList cards;
    for (ModuleID id : order) {
        // Only the junk card is a smart scan; the five modules tested next are marked restorable,
        // and the others are not.
        const bool smartScan = id == ModuleID::junk;
        const bool restorable = id == ModuleID::mail || id == ModuleID::dmg || id == ModuleID::devCache
            || id == ModuleID::screenshots || id == ModuleID::browserCache;
        cards.append(QVariantMap{{QStringLiteral("moduleID"), int(id)},
                                 {QStringLiteral("smartScan"), smartScan},
                                 {QStringLiteral("restorable"), restorable}});
    }
    return cards;
}

}  // namespace tovlin::ui
