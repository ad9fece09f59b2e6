#include "ScanStore.h"

#include "AppSettings.h"
#include "CleanupPlan.h"
#include "DockerPruning.h"
#include "ExcludedFolders.h"
#include "FileOperations.h"
#include "PhotoLibraryPort.h"
#include "Trash.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tovlin {

ScanStore::ScanStore(std::vector<std::unique_ptr<CleanupModule>> modules, AppSettings& settings, const Trash& trash,
                     std::shared_ptr<PhotoLibraryPort> photos, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_trash(std::make_shared<const Trash>(trash)),
      m_photos(std::move(photos))
{
    // Shared ownership: a removal still running on a worker when the store goes away
    // keeps the module it prunes through alive.
    for (auto& module : modules)
        m_modules.push_back(std::shared_ptr<CleanupModule>(std::move(module)));
    for (const auto& module : m_modules) {
        if (auto* docker = dynamic_cast<const DockerPruning*>(module.get())) {
            m_docker = std::shared_ptr<const DockerPruning>(module, docker);
            break;
        }
    }
}

ScanStore::~ScanStore()
{
    m_scanTask.detach();
    m_restoreTask.detach();
    // A running cleanup finishes its removals on its worker; nothing is reported back.
    m_cleanupTask.detach();
}

QString ScanStore::moduleErrorDescription(int moduleID) const
{
    const auto it = m_moduleErrors.find(static_cast<ModuleID>(moduleID));
    return it == m_moduleErrors.end() ? QString() : describeException(it->second);
}

void ScanStore::setState(ScanState state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void ScanStore::setItems(QList<CleanupItem> items)
{
    if (items.isEmpty() && m_items.isEmpty())
        return;
    m_items = std::move(items);
    m_indexOfItem.clear();
    m_itemsSize = 0;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        m_indexOfItem.insert(m_items[i].id, i);
        m_itemsSize += m_items[i].size;
    }
    Q_EMIT itemsChanged();
}

void ScanStore::setSelectedIDs(QSet<QUuid> ids)
{
    if (ids == m_selectedIDs)
        return;
    m_selectedIDs = std::move(ids);
    m_selectedSize = 0;
    for (const QUuid& id : std::as_const(m_selectedIDs)) {
        const auto index = m_indexOfItem.constFind(id);
        if (index != m_indexOfItem.cend())
            m_selectedSize += m_items[*index].size;
    }
    Q_EMIT selectedIDsChanged();
}

void ScanStore::setCurrentModuleID(std::optional<ModuleID> id)
{
    if (id == m_currentModuleID)
        return;
    m_currentModuleID = id;
    Q_EMIT currentModuleIDChanged();
}

void ScanStore::setModuleErrors(std::map<ModuleID, std::exception_ptr> errors)
{
    if (errors.empty() && m_moduleErrors.empty())
        return;
    m_moduleErrors = std::move(errors);
    Q_EMIT moduleErrorsChanged();
}

void ScanStore::setDeletedItems(QList<DeletedItemRecord> records)
{
    if (records == m_deletedItems)
        return;
    m_deletedItems = std::move(records);
    Q_EMIT deletedItemsChanged();
}

void ScanStore::startScan(ModuleID id)
{
    if (m_state.kind == ScanState::Kind::scanning || m_state.kind == ScanState::Kind::cleaning)
        return;
    m_scanTask.detach();
    ++m_scanGeneration;
    if (m_cleanupCutOff)
        m_scanStartedSinceCutOff = true;

    setItems({});
    setSelectedIDs({});
    setCurrentModuleID(std::nullopt);
    setModuleErrors({});
    if (m_lastScanMode != ScanMode::forModule(id)) {
        m_lastScanMode = ScanMode::forModule(id);
        Q_EMIT lastScanModeChanged();
    }
    setState(ScanState::scanning());

    std::shared_ptr<CleanupModule> module;
    for (const auto& candidate : m_modules) {
        if (candidate->id() == id) {
            module = candidate;
            break;
        }
    }
    if (!module) {
        setState(ScanState::results());
        return;
    }
    setCurrentModuleID(module->id());

    // The excluded folders are read as each scan starts, so a change in Settings applies
    // to the next scan. They are filtered out on the module's own thread as it yields.
    m_scanTask = module->scan();
    if (const QStringList excluded = m_settings.excludedFolders(); !excluded.isEmpty())
        m_scanTask.keepOnly(outsideExcludedFolders(excluded));
    const quint64 generation = m_scanGeneration;
    m_scanTask.consume(
        this,
        [this, generation](std::vector<CleanupItem>&& batch) {
            if (generation == m_scanGeneration)
                appendScanned(std::move(batch));
        },
        [this, generation, moduleID = module->id()](const StreamEnd& end) {
            if (generation == m_scanGeneration)
                finishScan(moduleID, end);
        });
}

void ScanStore::appendScanned(std::vector<CleanupItem>&& batch)
{
    if (batch.empty())
        return;
    const int first = int(m_items.size());
    // No reserve() to the exact new size: a scan arrives in many small batches, and
    // growing to exactly each one would copy the whole list every time.
    for (CleanupItem& item : batch) {
        // Every found item starts selected.
        m_selectedIDs.insert(item.id);
        m_selectedSize += item.size;
        m_itemsSize += item.size;
        m_indexOfItem.insert(item.id, m_items.size());
        m_items.push_back(std::move(item));
    }
    Q_EMIT itemsAppended(first, int(batch.size()));
    Q_EMIT itemsChanged();
    Q_EMIT selectedIDsChanged();
}

void ScanStore::finishScan(ModuleID id, const StreamEnd& end)
{
    // A cancellation this store asked for never arrives here (the task is detached
    // first); one the module reports on its own is ignored like any cancellation.
    if (end.failed()) {
        auto errors = m_moduleErrors;
        errors[id] = end.error;
        setModuleErrors(std::move(errors));
    }
    m_settings.setLastScanDate(QDateTime::currentDateTimeUtc());
    m_settings.setLastScanTotalSize(m_itemsSize);
    setState(ScanState::results());
}

void ScanStore::cancelScan()
{
    m_scanTask.detach();
    ++m_scanGeneration;
    // Only a running scan goes back to idle; a cancel arriving late (after the scan has
    // ended, or while a cleanup runs) must not hide results or a running cleanup.
    if (m_state.kind == ScanState::Kind::scanning)
        setState(ScanState::idle());
}

void ScanStore::selectAll()
{
    QSet<QUuid> ids;
    ids.reserve(m_items.size());
    for (const CleanupItem& item : m_items)
        ids.insert(item.id);
    setSelectedIDs(std::move(ids));
}

void ScanStore::clearSelection()
{
    setSelectedIDs({});
}

void ScanStore::toggleSelection(const QUuid& id)
{
    const auto index = m_indexOfItem.constFind(id);
    const qint64 size = index != m_indexOfItem.cend() ? m_items[*index].size : 0;
    if (m_selectedIDs.remove(id)) {
        m_selectedSize -= size;
    } else {
        m_selectedIDs.insert(id);
        m_selectedSize += size;
    }
    if (index != m_indexOfItem.cend())
        Q_EMIT selectionToggled(int(*index));
    Q_EMIT selectedIDsChanged();
}

void ScanStore::startScan(int moduleID)
{
    for (ModuleID id : moduleid::allCases) {
        if (int(id) == moduleID) {
            startScan(id);
            return;
        }
    }
}

void ScanStore::cleanup()
{
    if (m_state.kind != ScanState::Kind::results)
        return;
    QList<CleanupItem> selected;
    for (const CleanupItem& item : m_items) {
        if (m_selectedIDs.contains(item.id))
            selected.push_back(item);
    }
    setDeletedItems({});
    setState(ScanState::cleaning());
    // At most one cleanup runs: one cut off by reset may still be removing.
    if (m_cleanupRunning) {
        m_queuedCleanup = std::move(selected);
        return;
    }
    startCleanup(selected);
}

void ScanStore::startCleanup(const QList<CleanupItem>& selected)
{
    m_cleanupRunning = true;
    m_cleanupFreed = 0;
    m_cleanupFailures.clear();
    m_cleanupCutOff = false;
    m_scanStartedSinceCutOff = false;
    RemovalServices services{m_trash, m_photos, m_docker, m_removalPlaces};
    m_cleanupTask = ItemStream<RemovalEvent>::run(
        [steps = planCleanup(selected), services = std::move(services)](StreamSink<RemovalEvent>& sink) {
            // No cancellation point: once started, the removals run to their end.
            performRemovals(steps, services, [&sink](RemovalEvent event) { sink.yield(std::move(event)); });
        });
    m_cleanupTask.consume(
        this,
        [this](std::vector<RemovalEvent>&& events) {
            for (const RemovalEvent& event : events)
                applyRemoval(event);
        },
        [this](const StreamEnd&) { finishCleanup(); });
}

void ScanStore::applyRemoval(const RemovalEvent& event)
{
    m_cleanupFreed += event.freed;
    if (event.failed > 0)
        m_cleanupFailures.add(event.failure.value_or(RemovalFailure{}), event.failed);
    // The undo list belongs to the newest cleanup: once another one is waiting, records
    // of one cut off by reset no longer go in.
    if (event.record && !m_queuedCleanup) {
        m_deletedItems.push_back(*event.record);
        Q_EMIT deletedItemsChanged();
    }
}

void ScanStore::finishCleanup()
{
    const qint64 freed = m_cleanupFreed;
    m_lastCleanupFailures = m_cleanupFailures;
    const bool showComplete = !(m_cleanupCutOff && m_scanStartedSinceCutOff);
    m_cleanupRunning = false;
    m_cleanupCutOff = false;
    m_scanStartedSinceCutOff = false;
    m_settings.setLastFreedSize(freed);
    if (m_queuedCleanup) {
        const QList<CleanupItem> next = std::move(*m_queuedCleanup);
        m_queuedCleanup.reset();
        startCleanup(next);
        return;
    }
    if (showComplete)
        setState(ScanState::complete(freed));
}

void ScanStore::restore(const QUuid& id)
{
    const auto it = std::find_if(m_deletedItems.begin(), m_deletedItems.end(),
                                 [&id](const DeletedItemRecord& record) { return record.id == id; });
    if (it == m_deletedItems.end())
        return;
    // The record goes at once, whatever the move does: a failed restore leaves the item in
    // the Trash and is not reported.
    m_pendingRestores.push_back(*it);
    m_deletedItems.erase(it);
    Q_EMIT deletedItemsChanged();
    startNextRestore();
}

void ScanStore::setPlaceNotices(const QStringList& notices)
{
    const QString text = notices.join(QLatin1Char('\n'));
    if (text == m_placeNotice)
        return;
    m_placeNotice = text;
    Q_EMIT placeNoticeChanged();
}

void ScanStore::restoreAll()
{
    // All at once: one by one, each would look its record up and take it out of the list.
    if (m_deletedItems.isEmpty())
        return;
    m_pendingRestores.insert(m_pendingRestores.end(), m_deletedItems.cbegin(), m_deletedItems.cend());
    m_deletedItems.clear();
    Q_EMIT deletedItemsChanged();
    startNextRestore();
}

void ScanStore::startNextRestore()
{
    // One restore at a time, in request order: an earlier one may re-create the folder a
    // later one goes back into.
    if (m_restoreRunning || m_pendingRestores.empty())
        return;
    const DeletedItemRecord record = m_pendingRestores.front();
    m_pendingRestores.pop_front();
    m_restoreRunning = true;
    m_restoreTask = ItemStream<bool>::run([record, trash = m_trash](StreamSink<bool>& sink) {
        bool restored = false;
        try {
            if (trash && record.originalURL.isLocalFile() && record.trashURL.isLocalFile()) {
                // Never onto something that has taken the item's place meanwhile; the
                // Trash's record of the item goes once it is back.
                trash->restoreItem(QFileInfo(record.trashURL.toLocalFile()).fileName(),
                                   QDir::cleanPath(record.originalURL.toLocalFile()));
                restored = true;
            }
        } catch (const Error&) {
        }
        sink.yield(restored);
    });
    m_restoreTask.consume(
        this,
        [this, id = record.id](std::vector<bool>&& results) {
            for (bool restored : results)
                Q_EMIT restoreFinished(id, restored);
        },
        [this](const StreamEnd&) {
            m_restoreRunning = false;
            startNextRestore();
        });
}

void ScanStore::reset()
{
    m_scanTask.detach();
    ++m_scanGeneration;
    if (m_cleanupRunning) {
        // The removals under way cannot be stopped halfway; they run on, and their end
        // is shown unless something else has taken the screen by then.
        m_cleanupCutOff = true;
        m_scanStartedSinceCutOff = false;
    }
    m_queuedCleanup.reset();
    setItems({});
    setSelectedIDs({});
    setCurrentModuleID(std::nullopt);
    setModuleErrors({});
    setDeletedItems({});
    setState(ScanState::idle());
}

}  // namespace tovlin
