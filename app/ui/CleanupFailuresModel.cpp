/*
 * Shows the store's last cleanup failures, one row per group, copied at construction and copied
 * again on a store state change only when the groups differ from the copy.
 */
#include "CleanupFailuresModel.h"

#include "ScanStore.h"

namespace tovlin::ui {

namespace {

// "Not moved to the Trash (293)": the route the items were on and how many there were.
QString summary(const CleanupFailures::Group& group)
{
    switch (group.route) {
    case RemovalRoute::moveToTrash: return qtTrId("completion.failure.notTrashed").arg(group.count);
    case RemovalRoute::deletePhotos: return qtTrId("completion.failure.notDeletedPhotos").arg(group.count);
    case RemovalRoute::pruneDocker:
    case RemovalRoute::removeForever: break;
    }
    // Pruning Docker and removing forever share the generic "not removed" text.
    return qtTrId("completion.failure.notRemoved").arg(group.count);
}

}  // namespace

CleanupFailuresModel::CleanupFailuresModel(ScanStore& store, QObject* parent)
    : QAbstractListModel(parent), m_store(store), m_groups(store.lastCleanupFailureGroups().groups())
{
    connect(&store, &ScanStore::stateChanged, this, &CleanupFailuresModel::update);
}

int CleanupFailuresModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_groups.size()); }

QHash<int, QByteArray> CleanupFailuresModel::roleNames() const
{
    return {{SummaryRole, "summary"}, {ReasonRole, "reason"}, {ExampleRole, "example"}};
}

QVariant CleanupFailuresModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= m_groups.size())
        return {};
    const CleanupFailures::Group& group = m_groups[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case SummaryRole: return summary(group);
    case ReasonRole: return group.reason;
    // A group of one item shows its example as it is; a larger group wraps the example in the
    // completion.failure.example text.
    case ExampleRole: return group.count == 1 ? group.example : qtTrId("completion.failure.example").arg(group.example);
    }
    return {};
}

void CleanupFailuresModel::update()
{
    // The failures change only when a cleanup ends, which changes the state too.
    const std::vector<CleanupFailures::Group>& now = m_store.lastCleanupFailureGroups().groups();
    // Two groups are equal only when all four fields match; std::equal over both ranges also
    // treats a different number of groups as a change, so a state change that leaves the groups
    // alone causes no reset.
    const auto same = [](const CleanupFailures::Group& a, const CleanupFailures::Group& b) {
        return a.route == b.route && a.reason == b.reason && a.example == b.example && a.count == b.count;
    };
    if (std::equal(now.begin(), now.end(), m_groups.begin(), m_groups.end(), same))
        return;
    beginResetModel();
    m_groups = now;
    endResetModel();
}

}  // namespace tovlin::ui
