/*
 * Drives the security screen. startScan consumes the scanner's stream under a generation number,
 * so batches from a scan that was cut off are dropped. onFindings filters out ignored signatures
 * and appends the rest while the state moves between scanning, idle, results and remediating.
 * Resolutions are queued and handled one at a time by resolveNext. A removable finding's file goes
 * to the Trash on a worker thread, and finishResolution continues the queue on the main thread;
 * any other finding's signature is added to the ignore list.
 */
#include "SecurityStore.h"

#include "Error.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace tovlin {

QString SecurityStore::startingLabel() { return QStringLiteral("Starting\u2026"); }

QString SecurityStore::progressLabel(ThreatCategory category)
{
    switch (category) {
    case ThreatCategory::launchAgent: return QStringLiteral("Checking LaunchAgents\u2026");
    case ThreatCategory::launchDaemon: return QStringLiteral("Checking LaunchDaemons\u2026");
    case ThreatCategory::appSignature: return QStringLiteral("Verifying app signatures\u2026");
    case ThreatCategory::browserExtension: return QStringLiteral("Checking browser extensions\u2026");
    case ThreatCategory::browserHomepage: return QStringLiteral("Checking browser homepages\u2026");
    case ThreatCategory::configProfile: return QStringLiteral("Checking configuration profiles\u2026");
    case ThreatCategory::behavioralAnomaly: return QStringLiteral("Checking system configuration\u2026");
    }
    // Reached only for a category value outside the listed ones.
    return startingLabel();
}

SecurityStore::SecurityStore(std::shared_ptr<SecurityModule> scanner, ThreatIgnoreList& settings,
                             std::shared_ptr<const ThreatTrash> trash, QObject* parent)
    : QObject(parent), m_scanner(std::move(scanner)), m_settings(settings), m_trash(std::move(trash))
{
}

SecurityStore::~SecurityStore()
{
    *m_alive = false;
    // A running scan's stream is detached rather than waited for.
    if (m_scanTask)
        m_scanTask->detach();
}

void SecurityStore::setState(State state)
{
    // An unchanged state emits nothing, so several findings of the same category in a row signal
    // only once.
    if (m_state == state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

QVariantList SecurityStore::findingList() const
{
    QVariantList list;
    list.reserve(qsizetype(m_findings.size()));
    for (const ThreatFinding& f : m_findings) {
        // Each finding becomes a map for the view; a missing affectedPath or remediationHint
        // becomes an empty string.
        list.append(QVariantMap{
            {QStringLiteral("id"), f.id.toString(QUuid::WithoutBraces)},
            {QStringLiteral("severity"), threatseverity::rawValue(f.severity)},
            {QStringLiteral("category"), threatcategory::rawValue(f.category)},
            {QStringLiteral("title"), f.title},
            {QStringLiteral("detail"), f.detail},
            {QStringLiteral("affectedPath"), f.affectedPath ? f.affectedPath->toLocalFile() : QString()},
            {QStringLiteral("canRemediate"), f.canRemediate},
            {QStringLiteral("remediationHint"), f.remediationHint.value_or(QString())},
            {QStringLiteral("signature"), f.signature()},
        });
    }
    return list;
}

void SecurityStore::setSelectedFindingIDs(QSet<QUuid> ids)
{
    if (ids == m_selected)
        return;
    m_selected = std::move(ids);
    Q_EMIT selectedFindingIDsChanged();
}

QStringList SecurityStore::selectedFindingIDList() const
{
    QStringList ids;
    for (const QUuid& id : m_selected)
        ids << id.toString(QUuid::WithoutBraces);
    return ids;
}

void SecurityStore::setSelectedFindingIDList(const QStringList& ids)
{
    QSet<QUuid> set;
    for (const QString& id : ids) {
        const QUuid uuid(id);
        // Text that does not parse as a UUID gives a null QUuid and is dropped.
        if (!uuid.isNull())
            set.insert(uuid);
    }
    setSelectedFindingIDs(std::move(set));
}

int SecurityStore::criticalCount() const
{
    return int(std::count_if(m_findings.cbegin(), m_findings.cend(),
                             [](const ThreatFinding& f) { return f.severity == ThreatSeverity::critical; }));
}

int SecurityStore::warningCount() const
{
    return int(std::count_if(m_findings.cbegin(), m_findings.cend(),
                             [](const ThreatFinding& f) { return f.severity == ThreatSeverity::warning; }));
}

void SecurityStore::startScan()
{
    // The old scan is cut off before anything is cleared, so none of its findings can
    // arrive in the new list.
    if (m_scanTask) {
        m_scanTask->detach();
        m_scanTask.reset();
    }
    // The handlers below capture this number. cancelScan or a later startScan increments the
    // counter, so this scan's callbacks then return early.
    const quint64 generation = ++m_scanGeneration;
    if (!m_findings.empty()) {
        m_findings.clear();
        Q_EMIT findingsChanged();
    }
    setSelectedFindingIDs({});
    setState({StateKind::scanning, startingLabel()});

    // Signatures ignored while this scan runs take effect from the next one.
    const QSet<QString> ignored = m_settings.ignoredThreatSignatures();
    m_scanTask = std::make_unique<ItemStream<ThreatFinding>>(m_scanner->scan());
    m_scanTask->consume(
        this,
        [this, generation, ignored](std::vector<ThreatFinding>&& batch) {
            // For example, a batch from generation 3 arriving after m_scanGeneration reached 4 is
            // discarded.
            if (generation == m_scanGeneration)
                onFindings(std::move(batch), ignored);
        },
        [this, generation](const StreamEnd& end) {
            if (generation != m_scanGeneration)
                return;
            // Safe here: the stream calls this handler with its own lock released.
            m_scanTask.reset();
            // A cancelled stream returns to idle; any other end shows results, even when nothing
            // was found.
            setState({end.cancelled() ? StateKind::idle : StateKind::results, {}});
        });
}

void SecurityStore::onFindings(std::vector<ThreatFinding>&& batch, const QSet<QString>& ignored)
{
    bool appended = false;
    for (ThreatFinding& finding : batch) {
        if (ignored.contains(finding.signature()))
            continue;
        // The label follows the category of the last finding kept; ignored findings leave it
        // unchanged.
        setState({StateKind::scanning, progressLabel(finding.category)});
        m_findings.push_back(std::move(finding));
        appended = true;
    }
    if (appended)
        Q_EMIT findingsChanged();
}

void SecurityStore::cancelScan()
{
    // Incrementing the generation first makes any callback still on its way from this scan do
    // nothing; the findings already shown are kept.
    ++m_scanGeneration;
    if (m_scanTask) {
        m_scanTask->detach();
        m_scanTask.reset();
    }
    setState({StateKind::idle, {}});
}

void SecurityStore::remediate(const QString& id) { remediate(QUuid(id)); }

void SecurityStore::remediate(const QUuid& id, std::function<void()> done)
{
    // Queued even while another resolution is in flight; resolveNext then returns without starting
    // it.
    m_resolutions.push_back({id, std::move(done)});
    resolveNext();
}

void SecurityStore::remediateSelected(std::function<void()> done)
{
    // The selection is copied and then cleared. done goes only with the last id, so it runs after
    // the whole batch, because entries finish in queue order.
    const QList<QUuid> ids = m_selected.values();
    setSelectedFindingIDs({});
    if (ids.isEmpty()) {
        if (done)
            done();
        return;
    }
    for (qsizetype i = 0; i < ids.size(); ++i)
        remediate(ids[i], i + 1 == ids.size() ? std::move(done) : std::function<void()>());
}

void SecurityStore::removeFinding(const QUuid& id)
{
    const auto before = m_findings.size();
    std::erase_if(m_findings, [&](const ThreatFinding& f) { return f.id == id; });
    if (m_findings.size() != before)
        Q_EMIT findingsChanged();
}

void SecurityStore::resolveNext()
{
    // m_resolving stops the loop while a Trash move is in flight. The entry being resolved stays
    // at the front until finishResolution pops it.
    while (!m_resolving && !m_resolutions.empty()) {
        Resolution& next = m_resolutions.front();
        const auto it = std::find_if(m_findings.cbegin(), m_findings.cend(),
                                     [&](const ThreatFinding& f) { return f.id == next.id; });
        // A finding that is already gone, whether removed or cleared by a new scan, just completes
        // its entry.
        if (it == m_findings.cend()) {
            auto done = std::move(next.done);
            m_resolutions.pop_front();
            if (done)
                done();
            continue;
        }
        // Copied because removeFinding below erases from m_findings, which would invalidate the
        // iterator.
        const ThreatFinding finding = *it;
        if (finding.canRemediate && finding.affectedPath && m_trash) {
            m_resolving = true;
            setState({StateKind::remediating, {}});
            const QString path = finding.affectedPath->toLocalFile();
            // The move runs on Qt's thread pool. An exception becomes a failure text, with a
            // fallback when it has no description; an empty text means the move succeeded.
            QFuture<QString> moved = QtConcurrent::run([trash = m_trash, path]() -> QString {
                try {
                    trash->moveToTrash(path);
                    return {};
                } catch (...) {
                    const QString reason = describeException(std::current_exception());
                    return reason.isEmpty() ? QStringLiteral("The item could not be moved to the Trash.") : reason;
                }
            });
            // With this as context, the continuation runs on the store's thread, and it is not run
            // if the store has been destroyed.
            moved.then(this, [this, id = finding.id, path](const QString& failure) {
                if (!failure.isEmpty())
                    Q_EMIT remediationFailed(path, failure);
                finishResolution(id, failure.isEmpty());
            });
            // Returns with the entry still at the front of the queue; finishResolution takes over
            // from here.
            return;
        }
        // Not something the application may remove: ignore it from now on.
        m_settings.ignoreThreatSignature(finding.signature());
        removeFinding(finding.id);
        setState({StateKind::results, {}});
        auto done = std::move(next.done);
        m_resolutions.pop_front();
        if (done)
            done();
    }
}

void SecurityStore::finishResolution(const QUuid& id, bool removed)
{
    // A failed move leaves the finding listed; remediationFailed has already been emitted for it.
    if (removed)
        removeFinding(id);
    // A scan started meanwhile owns the state now.
    if (m_state.kind == StateKind::remediating)
        setState({StateKind::results, {}});
    // Cleared before done runs, so a remediate call made from done can start at once; the
    // resolveNext below then finds nothing in flight or returns.
    m_resolving = false;
    std::function<void()> done;
    // The front entry is the one just resolved, because resolveNext left it in place.
    if (!m_resolutions.empty()) {
        done = std::move(m_resolutions.front().done);
        m_resolutions.pop_front();
    }
    if (done)
        done();
    resolveNext();
}

}  // namespace tovlin
