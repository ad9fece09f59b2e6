#pragma once

#include "CleanupFailures.h"
#include "CleanupItem.h"
#include "CleanupModule.h"
#include "DeletedItemRecord.h"
#include "ItemStream.h"
#include "ScanState.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tovlin {

class AppSettings;
class DockerPruning;
class PhotoLibraryPort;
class Trash;
struct PlaceContext;
struct RemovalEvent;

// Runs cleanup work: scans one module at a time, keeps what was found and the user's
// selection, removes the selected items by the route that suits each module, keeps the
// undo list of what went to the Trash and puts items back. Lives on the main thread;
// every file-system, Docker and photo-library call runs on a worker thread and only its
// results are applied here.
class ScanStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(StateKind state READ stateKind NOTIFY stateChanged)
    Q_PROPERTY(qint64 freed READ freedBytes NOTIFY stateChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(qint64 itemsSize READ itemsSize NOTIFY itemsChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedIDsChanged)
    Q_PROPERTY(qint64 selectedSize READ selectedSize NOTIFY selectedIDsChanged)
    Q_PROPERTY(int currentModuleID READ currentModuleIDValue NOTIFY currentModuleIDChanged)
    Q_PROPERTY(int lastScanModule READ lastScanModuleValue NOTIFY lastScanModeChanged)
    Q_PROPERTY(int deletedItemCount READ deletedItemCount NOTIFY deletedItemsChanged)
    Q_PROPERTY(int failedCount READ lastCleanupFailures NOTIFY stateChanged)
    // What the user should know about the places scanned and cleaned: settings of the
    // environment that were ignored, a home in which nothing is changed. One paragraph
    // each; empty when all is well.
    Q_PROPERTY(QString placeNotice READ placeNotice NOTIFY placeNoticeChanged)

public:
    enum class StateKind { idle, scanning, results, cleaning, complete };
    Q_ENUM(StateKind)

    // modules in the application's fixed order; settings must outlive the store. photos
    // may be null when no photo library is wired (its items then free nothing). The
    // Docker step uses the first module that implements DockerPruning.
    ScanStore(std::vector<std::unique_ptr<CleanupModule>> modules, AppSettings& settings, const Trash& trash,
              std::shared_ptr<PhotoLibraryPort> photos = nullptr, QObject* parent = nullptr);
    ~ScanStore() override;
    // The place rule's view of the user that bounds every removal of a cleanup (see
    // RemovalServices::places). The application always sets it.
    void setRemovalPlaces(std::shared_ptr<const PlaceContext> places) { m_removalPlaces = std::move(places); }
    const QString& placeNotice() const { return m_placeNotice; }
    void setPlaceNotices(const QStringList& notices);

    const ScanState& state() const { return m_state; }
    StateKind stateKind() const { return static_cast<StateKind>(m_state.kind); }
    qint64 freedBytes() const { return m_state.freed; }
    const QList<CleanupItem>& items() const { return m_items; }
    int itemCount() const { return int(m_items.size()); }
    // The total size of the items found so far.
    qint64 itemsSize() const { return m_itemsSize; }
    const QSet<QUuid>& selectedIDs() const { return m_selectedIDs; }
    int selectedCount() const { return int(m_selectedIDs.size()); }
    bool isSelected(const QUuid& id) const { return m_selectedIDs.contains(id); }
    const std::optional<ModuleID>& currentModuleID() const { return m_currentModuleID; }
    int currentModuleIDValue() const { return m_currentModuleID ? int(*m_currentModuleID) : -1; }
    const ScanMode& lastScanMode() const { return m_lastScanMode; }
    int lastScanModuleValue() const { return m_lastScanMode.module ? int(*m_lastScanMode.module) : -1; }
    const std::map<ModuleID, std::exception_ptr>& moduleErrors() const { return m_moduleErrors; }
    Q_INVOKABLE QString moduleErrorDescription(int moduleID) const;
    const QList<DeletedItemRecord>& deletedItems() const { return m_deletedItems; }
    int deletedItemCount() const { return int(m_deletedItems.size()); }
    const std::vector<std::shared_ptr<CleanupModule>>& modules() const { return m_modules; }
    AppSettings& settings() const { return m_settings; }
    bool isCleanupRunning() const { return m_cleanupRunning; }
    // Selected items the last cleanup could not remove (they stay where they were).
    int lastCleanupFailures() const { return m_lastCleanupFailures.itemCount(); }
    // Why they could not be removed, one group per cause.
    const CleanupFailures& lastCleanupFailureGroups() const { return m_lastCleanupFailures; }

    void startScan(ModuleID id);
    // The window's entry: moduleID is a ModuleID value.
    Q_INVOKABLE void startScan(int moduleID);
    Q_INVOKABLE void cancelScan();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clearSelection();
    // Constant time: the selected count and size are kept up to date, not recounted.
    void toggleSelection(const QUuid& id);
    qint64 selectedSize() const { return m_selectedSize; }
    Q_INVOKABLE void cleanup();
    void restore(const QUuid& id);
    // The window's entries: id is an item's or record's identifier in text form.
    Q_INVOKABLE void toggleSelection(const QString& id) { toggleSelection(QUuid::fromString(id)); }
    Q_INVOKABLE void restore(const QString& id) { restore(QUuid::fromString(id)); }
    Q_INVOKABLE void restoreAll();
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void stateChanged();
    void itemsChanged();
    // first and count of items just appended by a running scan (itemsChanged follows).
    void itemsAppended(int first, int count);
    void selectedIDsChanged();
    // One item's selection flipped (selectedIDsChanged follows); index is its position in items.
    void selectionToggled(int index);
    void currentModuleIDChanged();
    void lastScanModeChanged();
    void moduleErrorsChanged();
    void deletedItemsChanged();
    void placeNoticeChanged();
    // A restore has been attempted; restored tells whether the item is back in place.
    void restoreFinished(const QUuid& id, bool restored);

private:
    void setState(ScanState state);
    void setItems(QList<CleanupItem> items);
    void setSelectedIDs(QSet<QUuid> ids);
    void setCurrentModuleID(std::optional<ModuleID> id);
    void setModuleErrors(std::map<ModuleID, std::exception_ptr> errors);
    void setDeletedItems(QList<DeletedItemRecord> records);

    void appendScanned(std::vector<CleanupItem>&& batch);
    void finishScan(ModuleID id, const StreamEnd& end);
    void startCleanup(const QList<CleanupItem>& selected);
    void applyRemoval(const RemovalEvent& event);
    void finishCleanup();
    void startNextRestore();

    std::vector<std::shared_ptr<CleanupModule>> m_modules;
    AppSettings& m_settings;
    std::shared_ptr<const Trash> m_trash;
    std::shared_ptr<PhotoLibraryPort> m_photos;
    std::shared_ptr<const DockerPruning> m_docker;
    std::shared_ptr<const PlaceContext> m_removalPlaces;
    QString m_placeNotice;

    ScanState m_state;
    QList<CleanupItem> m_items;
    QHash<QUuid, qsizetype> m_indexOfItem;  // identifier → position in m_items
    qint64 m_itemsSize = 0;
    QSet<QUuid> m_selectedIDs;
    qint64 m_selectedSize = 0;  // the total size of the selected items
    std::optional<ModuleID> m_currentModuleID;
    ScanMode m_lastScanMode;
    std::map<ModuleID, std::exception_ptr> m_moduleErrors;
    QList<DeletedItemRecord> m_deletedItems;

    ItemStream<CleanupItem> m_scanTask;
    quint64 m_scanGeneration = 0;

    ItemStream<RemovalEvent> m_cleanupTask;
    bool m_cleanupRunning = false;
    qint64 m_cleanupFreed = 0;
    CleanupFailures m_cleanupFailures;
    CleanupFailures m_lastCleanupFailures;
    // Set by reset while a cleanup runs: its end may still show complete, unless a scan
    // has been started since.
    bool m_cleanupCutOff = false;
    bool m_scanStartedSinceCutOff = false;
    // A cleanup asked for while an earlier one still runs; it starts when that one ends.
    std::optional<QList<CleanupItem>> m_queuedCleanup;

    std::deque<DeletedItemRecord> m_pendingRestores;
    ItemStream<bool> m_restoreTask;
    bool m_restoreRunning = false;
};

}  // namespace tovlin
