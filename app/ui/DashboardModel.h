#pragma once

#include "CoreGridModel.h"
#include "ItemStream.h"
#include "MonitorStats.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tovlin {
class AppSettings;
class MemoryInfoStore;
class SystemStatsStore;
}  // namespace tovlin

namespace tovlin::ui {

// What the dashboard shows, computed from the stores: the statistic cards, the disk
// ring, the CPU/GPU card and the module cards. The screen tells it when it is on screen
// (shown in a window that is neither hidden nor minimised): the monitors sample only
// then, and the disk is read again each time it comes on screen.
class DashboardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tovlin::AppSettings* settings READ settings WRITE setSettings NOTIFY storesChanged)
    Q_PROPERTY(tovlin::MemoryInfoStore* memoryStore READ memoryStore WRITE setMemoryStore NOTIFY storesChanged)
    Q_PROPERTY(tovlin::SystemStatsStore* systemStatsStore READ systemStatsStore WRITE setSystemStatsStore NOTIFY storesChanged)
    Q_PROPERTY(bool showing READ isOnScreen WRITE setOnScreen NOTIFY onScreenChanged)
    // False until the dashboard first comes on screen; the entrance animation runs then.
    Q_PROPERTY(bool appeared READ hasAppeared NOTIFY appearedChanged)

    Q_PROPERTY(bool hasLastScan READ hasLastScan NOTIFY statisticsChanged)
    Q_PROPERTY(QString lastScanText READ lastScanText NOTIFY statisticsChanged)
    Q_PROPERTY(bool hasLastFreed READ hasLastFreed NOTIFY statisticsChanged)
    Q_PROPERTY(QString lastFreedText READ lastFreedText NOTIFY statisticsChanged)

    Q_PROPERTY(qint64 diskTotal READ diskTotal NOTIFY diskChanged)
    Q_PROPERTY(qint64 diskUsed READ diskUsed NOTIFY diskChanged)
    Q_PROPERTY(QString freeSpaceText READ freeSpaceText NOTIFY diskChanged)
    Q_PROPERTY(double diskFraction READ diskFraction NOTIFY diskChanged)
    Q_PROPERTY(QString diskPercentText READ diskPercentText NOTIFY diskChanged)
    Q_PROPERTY(QColor diskColor READ diskColor NOTIFY diskChanged)

    Q_PROPERTY(bool hasMemoryStats READ hasMemoryStats NOTIFY memoryChanged)
    Q_PROPERTY(QString memoryUsedTotalText READ memoryUsedTotalText NOTIFY memoryChanged)
    Q_PROPERTY(QString memoryPressureKey READ memoryPressureKey NOTIFY memoryChanged)
    Q_PROPERTY(bool memoryPressureHigh READ memoryPressureHigh NOTIFY memoryChanged)
    // The bar's segments and the legend, in order active, inactive, compressed, free:
    // maps of part ("active", ...), label (the legend's text), share (of the total) and
    // bytesText (memory style) and color (none for free memory, drawn in the theme's
    // secondary colour).
    Q_PROPERTY(QVariantList memoryParts READ memoryParts NOTIFY memoryChanged)

    Q_PROPERTY(bool hasCpuStats READ hasCpuStats NOTIFY cpuChanged)
    Q_PROPERTY(QString averageLoadText READ averageLoadText NOTIFY cpuChanged)
    Q_PROPERTY(bool hasGpu READ hasGpu NOTIFY cpuChanged)
    Q_PROPERTY(double gpuUsage READ gpuUsage NOTIFY cpuChanged)
    Q_PROPERTY(QString gpuLoadText READ gpuLoadText NOTIFY cpuChanged)
    Q_PROPERTY(QColor gpuColor READ gpuColor NOTIFY cpuChanged)
    Q_PROPERTY(tovlin::ui::CoreGridModel* coreGrid READ coreGrid CONSTANT)

    // The module cards in their order: maps of moduleID, smartScan and restorable.
    Q_PROPERTY(QVariantList moduleCards READ moduleCards CONSTANT)

public:
    using DiskReader = std::function<DiskInfo()>;

    explicit DashboardModel(QObject* parent = nullptr);
    ~DashboardModel() override;

    AppSettings* settings() const { return m_settings; }
    void setSettings(AppSettings* settings);
    MemoryInfoStore* memoryStore() const { return m_memoryStore; }
    void setMemoryStore(MemoryInfoStore* store);
    SystemStatsStore* systemStatsStore() const { return m_systemStatsStore; }
    void setSystemStatsStore(SystemStatsStore* store);

    bool isOnScreen() const { return m_onScreen; }
    void setOnScreen(bool onScreen);
    bool hasAppeared() const { return m_appeared; }

    bool hasLastScan() const;
    QString lastScanText() const;
    bool hasLastFreed() const;
    QString lastFreedText() const;

    qint64 diskTotal() const { return m_disk.total; }
    qint64 diskUsed() const { return m_disk.used; }
    QString freeSpaceText() const;
    double diskFraction() const { return m_disk.fraction(); }
    QString diskPercentText() const { return m_disk.percentText(); }
    QColor diskColor() const;

    bool hasMemoryStats() const;
    QString memoryUsedTotalText() const;
    QString memoryPressureKey() const;
    bool memoryPressureHigh() const;
    QVariantList memoryParts() const;

    bool hasCpuStats() const;
    QString averageLoadText() const;
    bool hasGpu() const;
    double gpuUsage() const;
    QString gpuLoadText() const;
    QColor gpuColor() const;
    CoreGridModel* coreGrid() const { return m_coreGrid; }

    static QVariantList moduleCards();

    // Where the disk figures come from; the home folder's volume unless replaced. The
    // reader runs on a worker thread.
    void setDiskReader(DiskReader reader) { m_diskReader = std::move(reader); }
    // Reads the disk again now (it is read each time the dashboard comes on screen).
    void readDisk();
    // The moment the last-scan phrase is measured from; the clock unless replaced.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

Q_SIGNALS:
    void storesChanged();
    void onScreenChanged();
    void appearedChanged();
    void statisticsChanged();
    void diskChanged();
    void memoryChanged();
    void cpuChanged();
    // The disk has been read since the dashboard last came on screen.
    void diskRead();

private:
    void connectSettings();
    void connectSystemStats();
    void connectMemory();
    void updateCpu();
    void startMonitors();
    void stopMonitors();

    QPointer<AppSettings> m_settings;
    QPointer<MemoryInfoStore> m_memoryStore;
    QPointer<SystemStatsStore> m_systemStatsStore;
    QMetaObject::Connection m_settingsConnections[2];
    QMetaObject::Connection m_statsConnection;
    QMetaObject::Connection m_memoryConnection;
    bool m_onScreen = false;
    bool m_appeared = false;
    DiskInfo m_disk;
    DiskReader m_diskReader;
    std::function<QDateTime()> m_clock;
    ItemStream<DiskInfo> m_diskTask;
    CoreGridModel* m_coreGrid;
};

}  // namespace tovlin::ui
