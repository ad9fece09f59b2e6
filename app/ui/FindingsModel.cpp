/*
 * Keeps the security store's findings in grouped order (critical, then warning, then info) and
 * turns the store's changes into fine-grained row signals where it can. m_rows holds that grouped
 * order, and m_arrival holds the same ids in the store's order. findingsChanged compares the
 * store's list against m_arrival to spot findings appended at the end or findings removed. Any
 * other change falls back to a full reset. The store's state, selection and remediation failures
 * are forwarded, and the selection itself lives in the store.
 */
#include "FindingsModel.h"

#include <QFileInfo>

#include <algorithm>

namespace tovlin::ui {

FindingsModel::FindingsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void FindingsModel::setStore(SecurityStore* store)
{
    // Setting the same store again does nothing. Otherwise, the old store's connections are cut
    // before new ones are made, so a replaced store no longer drives this model.
    if (store == m_store)
        return;
    for (const auto& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_store = store;
    if (m_store) {
        m_connections = {
            connect(m_store, &SecurityStore::findingsChanged, this, &FindingsModel::findingsChanged),
            connect(m_store, &SecurityStore::selectedFindingIDsChanged, this, &FindingsModel::selectedIDsChanged),
            connect(m_store, &SecurityStore::remediationFailed, this, &FindingsModel::remediationFailed),
            connect(m_store, &SecurityStore::stateChanged, this,
                    [this] {
                        // A new scan clears the message of the last failed move to the Trash.
                        if (state() == Scanning)
                            setFailureMessage({});
                        Q_EMIT stateChanged();
                    }),
        };
    }
    // The rows, state and selection count all depend on the store, so all of them are refreshed
    // and announced even when the new store is null.
    reset();
    Q_EMIT storeChanged();
    Q_EMIT stateChanged();
    Q_EMIT selectionChanged();
}

QString FindingsModel::sectionTitle(ThreatSeverity severity)
{
    switch (severity) {
    case ThreatSeverity::critical: return qtTrId("security.list.section.critical");
    case ThreatSeverity::warning: return qtTrId("security.list.section.warnings");
    case ThreatSeverity::info: return qtTrId("security.list.section.info");
    }
    return {};
}

QString FindingsModel::badgeText(ThreatSeverity severity)
{
    switch (severity) {
    case ThreatSeverity::critical: return QStringLiteral("CRITICAL");
    case ThreatSeverity::warning: return QStringLiteral("WARNING");
    case ThreatSeverity::info: return QStringLiteral("INFO");
    }
    return {};
}

QString FindingsModel::categorySymbol(ThreatCategory category)
{
    switch (category) {
    case ThreatCategory::launchAgent:
    case ThreatCategory::launchDaemon: return QStringLiteral("bolt.fill");
    case ThreatCategory::appSignature: return QStringLiteral("app.badge.checkmark");
    case ThreatCategory::browserExtension: return QStringLiteral("puzzlepiece.extension.fill");
    case ThreatCategory::browserHomepage: return QStringLiteral("house.fill");
    case ThreatCategory::configProfile: return QStringLiteral("lock.shield.fill");
    case ThreatCategory::behavioralAnomaly: return QStringLiteral("network.badge.shield.half.filled");
    }
    return {};
}

int FindingsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant FindingsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ThreatFinding& f = finding(index.row());
    switch (role) {
    case FindingIDRole: return f.id.toString(QUuid::WithoutBraces);
    case SeverityRole: return threatseverity::rawValue(f.severity);
    case SectionRole: return sectionTitle(f.severity);
    case BadgeRole: return badgeText(f.severity);
    case SymbolRole: return categorySymbol(f.category);
    case Qt::DisplayRole:
    case TitleRole: return f.title;
    case DetailRole: return f.detail;
    case PathRole: return f.affectedPath ? f.affectedPath->toLocalFile() : QString();
    case CanRemediateRole: return f.canRemediate;
    case HintRole: return f.remediationHint.value_or(QString());
    case SelectedRole: return m_store && m_store->selectedFindingIDs().contains(f.id);
    default: return {};
    }
}

QHash<int, QByteArray> FindingsModel::roleNames() const
{
    return {{FindingIDRole, "findingID"},
            {SeverityRole, "severity"},
            {SectionRole, "section"},
            {BadgeRole, "badge"},
            {SymbolRole, "symbol"},
            {TitleRole, "title"},
            {DetailRole, "detail"},
            {PathRole, "path"},
            {CanRemediateRole, "canRemediate"},
            {HintRole, "hint"},
            {SelectedRole, "selected"}};
}

int FindingsModel::groupEnd(ThreatSeverity severity) const
{
    // Relies on severities ordering critical above warning above info, so the rows are descending.
    // The result is the first row of a lower severity, or count() if there is none. For example,
    // with rows critical, critical, warning, info, groupEnd(warning) is 3.
    const auto end = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                  [severity](const ThreatFinding& f) { return f.severity < severity; });
    return int(end - m_rows.cbegin());
}

void FindingsModel::reset()
{
    // countChanged is emitted only when the reset changes the number of rows.
    const int before = count();
    beginResetModel();
    m_rows.clear();
    m_arrival.clear();
    if (m_store) {
        const std::vector<ThreatFinding>& findings = m_store->findings();
        m_rows = findings;
        // Highest severity first; a stable sort keeps arrival order within a group.
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const ThreatFinding& a, const ThreatFinding& b) { return a.severity > b.severity; });
        // m_arrival takes the store's unsorted order, which findingsChanged later matches by
        // position.
        for (const ThreatFinding& f : findings)
            m_arrival.push_back(f.id);
    }
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

void FindingsModel::findingsChanged()
{
    const std::vector<ThreatFinding>& findings = m_store->findings();
    // This is true when the store's first n findings are the known ones in the same order.
    const auto arrivedBefore = [&](std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            if (findings[i].id != m_arrival[i])
                return false;
        }
        return true;
    };
    // The append path needs more findings than before with the known ones unchanged at the front.
    if (findings.size() > m_arrival.size() && arrivedBefore(m_arrival.size())) {
        // New findings at the end: each group's newcomers go in as one block at its end.
        for (ThreatSeverity severity :
             {ThreatSeverity::critical, ThreatSeverity::warning, ThreatSeverity::info}) {
            std::vector<ThreatFinding> block;
            for (std::size_t i = m_arrival.size(); i < findings.size(); ++i) {
                if (findings[i].severity == severity)
                    block.push_back(findings[i]);
            }
            if (block.empty())
                continue;
            // groupEnd is recomputed after each earlier block goes in. For example, rows
            // a(critical), b(info) with newcomers x(warning), y(critical): y goes in at 1, then x
            // at groupEnd(warning) = 2, giving a, y, x, b.
            const int at = groupEnd(severity);
            beginInsertRows({}, at, at + int(block.size()) - 1);
            m_rows.insert(m_rows.begin() + at, block.begin(), block.end());
            endInsertRows();
        }
        for (std::size_t i = m_arrival.size(); i < findings.size(); ++i)
            m_arrival.push_back(findings[i].id);
        Q_EMIT countChanged();
        return;
    }
    if (findings.size() < m_arrival.size()) {
        // Resolved findings leave; the rest keep their order.
        QSet<QUuid> remaining;
        for (const ThreatFinding& f : findings)
            remaining.insert(f.id);
        std::vector<QUuid> kept;
        for (const QUuid& id : m_arrival) {
            if (remaining.contains(id))
                kept.push_back(id);
        }
        // This holds only when every finding still in the store was already known. A removal mixed
        // with new findings fails it and ends in a reset.
        if (kept.size() == findings.size()) {
            // Removing from the last row upward keeps the indexes of rows not yet visited valid.
            for (int row = count() - 1; row >= 0; --row) {
                if (remaining.contains(m_rows[std::size_t(row)].id))
                    continue;
                beginRemoveRows({}, row, row);
                m_rows.erase(m_rows.begin() + row);
                endRemoveRows();
            }
            m_arrival = std::move(kept);
            Q_EMIT countChanged();
            return;
        }
    }
    // Equal sizes, a changed order or a mixed change all rebuild the model from the store.
    reset();
}

void FindingsModel::selectedIDsChanged()
{
    // Every row's SelectedRole is refreshed rather than working out which ids changed.
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1), {SelectedRole});
    Q_EMIT selectionChanged();
}

void FindingsModel::setSelected(int row, bool selected)
{
    if (!m_store || row < 0 || row >= count())
        return;
    // The store's set is copied, edited and handed back. This method emits nothing itself, and row
    // updates come through selectedIDsChanged. An out-of-range row or a missing store is ignored.
    QSet<QUuid> ids = m_store->selectedFindingIDs();
    const QUuid& id = finding(row).id;
    if (selected)
        ids.insert(id);
    else
        ids.remove(id);
    m_store->setSelectedFindingIDs(std::move(ids));
}

void FindingsModel::remediate(int row)
{
    if (m_store && row >= 0 && row < count())
        m_store->remediate(finding(row).id);
}

QVariantMap FindingsModel::sheet(int row) const
{
    // An out-of-range row gives an empty map.
    if (row < 0 || row >= count())
        return {};
    const ThreatFinding& f = finding(row);
    return {{QStringLiteral("title"), f.title},
            {QStringLiteral("detail"), f.detail},
            {QStringLiteral("hint"), f.remediationHint.value_or(QString())}};
}

void FindingsModel::remediationFailed(const QString& path, const QString& reason)
{
    // Only the file name of the failed path goes into the translated message, together with the
    // reason.
    setFailureMessage(qtTrId("security.trashFailed.message").arg(QFileInfo(path).fileName(), reason));
}

void FindingsModel::setFailureMessage(const QString& message)
{
    // An unchanged message emits nothing, so dismissing an empty message is silent.
    if (message == m_failureMessage)
        return;
    m_failureMessage = message;
    Q_EMIT failureMessageChanged();
}

}  // namespace tovlin::ui
