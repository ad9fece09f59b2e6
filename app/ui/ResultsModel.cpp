/*
 * Presents the scan store's items as a sortable list model without copying them. m_order maps each
 * row to a store index and m_rowOf maps back, so a toggle reported by store index finds its row.
 * Rows are appended in discovery order while a scan runs; arrange sorts them once the scan stops,
 * or at once when idle. Name sorting uses collator keys computed per item on first use and cached.
 * Selection lives in the store; this model only forwards its changes as dataChanged and
 * selectionChanged.
 */
#include "ResultsModel.h"

#include "ByteCountFormatter.h"
#include "ScanStore.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <utility>

namespace tovlin::ui {

ResultsModel::ResultsModel(ScanStore& store, QObject* parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    // Numeric mode puts file2 before file10; letter case is ignored.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    connect(&store, &ScanStore::itemsAppended, this, &ResultsModel::append);
    connect(&store, &ScanStore::itemsChanged, this, [this] {
        // Resets only when the count differs; a change of the same size keeps the current order.
        if (int(m_order.size()) != m_store.itemCount())
            rebuild();
    });
    connect(&store, &ScanStore::stateChanged, this, [this] {
        // When a scan ends, rows still in discovery order get sorted.
        if (m_store.stateKind() != ScanStore::StateKind::scanning && !m_arranged)
            arrange();
    });
    connect(&store, &ScanStore::selectionToggled, this, &ResultsModel::selectionToggled);
    connect(&store, &ScanStore::selectedIDsChanged, this, &ResultsModel::selectedIDsChanged);
    rebuild();
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

QHash<int, QByteArray> ResultsModel::roleNames() const
{
    return {{ItemIDRole, "itemID"},     {NameRole, "name"},         {SizeRole, "size"},
            {SizeTextRole, "sizeText"}, {CategoryRole, "category"}, {ModuleRole, "moduleID"},
            {SelectedRole, "selected"}, {IsPhotoRole, "isPhoto"},   {LocalIdentifierRole, "localIdentifier"},
            {PathRole, "path"}};
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_order.size()))
        return {};
    const CleanupItem& item = m_store.items()[m_order[std::size_t(index.row())]];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return item.displayName;
    case ItemIDRole: return item.id.toString(QUuid::WithoutBraces);
    case SizeRole: return item.size;
    case SizeTextRole: return formatByteCount(item.size);
    // The category comes from the path first, and from the module only as a fallback.
    case CategoryRole: return category(item.path.toString(), int(item.moduleID));
    case ModuleRole: return int(item.moduleID);
    case SelectedRole: return m_store.isSelected(item.id);
    case IsPhotoRole: return item.path.scheme() == QLatin1String("photos");
    case LocalIdentifierRole:
        return item.path.scheme() == QLatin1String("photos") ? item.path.toString().mid(int(strlen("photos://")))
                                                             : QString();
    case PathRole: return item.path.isLocalFile() ? item.path.toLocalFile() : item.path.toString();
    }
    return {};
}

QString ResultsModel::category(const QString& path, int moduleID)
{
    // Matches a log, logs, Log or Logs directory segment. Logs are tested before caches, so a path
    // containing /Caches/Logs/ counts as a log.
    static const QRegularExpression logs(QStringLiteral("/[Ll]ogs?/"));
    static const QRegularExpression caches(QStringLiteral("/[Cc]aches?/"));
    if (logs.match(path).hasMatch())
        return qtTrId("results.category.log");
    if (caches.match(path).hasMatch())
        return qtTrId("results.category.cache");
    // Otherwise the module's localised name, or empty for an ID outside moduleid::allCases.
    return moduleID >= 0 && moduleID < int(moduleid::allCases.size()) ? moduleid::localizedName(ModuleID(moduleID))
                                                                       : QString();
}

void ResultsModel::append(int first, int count)
{
    // A batch must start exactly at the current end; a gap, an overlap or an empty batch makes a
    // full reset instead.
    if (count <= 0 || first != int(m_order.size())) {
        rebuild();
        return;
    }
    beginInsertRows({}, first, first + count - 1);
    for (int i = first; i < first + count; ++i) {
        // Each new store index i sits at row i. The earlier rows are a permutation of 0..first-1,
        // so m_rowOf stays the inverse of m_order.
        m_order.push_back(i);
        m_rowOf.push_back(i);
    }
    // Grows the key cache with empty entries for the new items.
    m_nameKeys.resize(m_order.size());
    endInsertRows();
    // Rows arrive in the order they were found; the list is put in order at the end.
    m_arranged = m_order.size() <= 1;
    // When no scan runs, as with a batch arriving after the scan ended, the list is sorted at
    // once.
    if (m_store.stateKind() != ScanStore::StateKind::scanning)
        arrange();
    Q_EMIT selectionChanged();
}

void ResultsModel::rebuild()
{
    beginResetModel();
    const std::size_t n = std::size_t(m_store.itemCount());
    m_order.resize(n);
    // Identity order: row i shows store item i until arrange sorts.
    std::iota(m_order.begin(), m_order.end(), 0);
    m_rowOf = m_order;
    // Old keys are dropped, since a store index may now hold another item.
    m_nameKeys.assign(n, std::nullopt);
    m_arranged = n <= 1;
    endResetModel();
    // During a scan, sorting waits for stateChanged.
    if (!m_arranged && m_store.stateKind() != ScanStore::StateKind::scanning)
        arrange();
    Q_EMIT selectionChanged();
}

const QCollatorSortKey& ResultsModel::nameKey(int storeIndex) const
{
    auto& key = m_nameKeys[std::size_t(storeIndex)];
    if (!key)
        key = m_collator.sortKey(m_store.items()[storeIndex].displayName);
    return *key;
}

void ResultsModel::arrange()
{
    if (m_order.size() <= 1) {
        m_arranged = true;
        return;
    }
    // The signal must precede reading and remapping the persistent indexes.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    const auto& items = m_store.items();
    // Starts from the identity and sorts stably, so items of equal size or name keep store
    // (discovery) order.
    std::vector<int> order(m_order.size());
    std::iota(order.begin(), order.end(), 0);
    switch (m_sort) {
    case ResultSort::SizeDesc:
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return items[a].size > items[b].size; });
        break;
    case ResultSort::SizeAsc:
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return items[a].size < items[b].size; });
        break;
    case ResultSort::NameAsc:
    case ResultSort::NameDesc: {
        // All keys are computed first, so the comparator only dereferences cached keys.
        for (int i : order)
            nameKey(i);
        const bool ascending = m_sort == ResultSort::NameAsc;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            // NameDesc reverses the comparison instead of the sequence, so equal names still keep
            // store order.
            const int c = m_nameKeys[std::size_t(a)]->compare(*m_nameKeys[std::size_t(b)]);
            return ascending ? c < 0 : c > 0;
        });
        break;
    }
    }
    // previous keeps the old row-to-store map, which is needed to move the persistent indexes.
    const std::vector<int> previous = std::exchange(m_order, std::move(order));
    for (std::size_t row = 0; row < m_order.size(); ++row)
        m_rowOf[std::size_t(m_order[row])] = int(row);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after << (index.isValid() ? this->index(m_rowOf[std::size_t(previous[std::size_t(index.row())])])
                                  : QModelIndex());
    changePersistentIndexList(before, after);
    m_arranged = true;
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultsModel::setSort(ResultSort::Value sort)
{
    if (sort == m_sort)
        return;
    m_sort = sort;
    Q_EMIT sortChanged();
    // During a scan the new sort waits for the scan to end, while sortChanged updates the header
    // arrows at once.
    if (m_store.stateKind() == ScanStore::StateKind::scanning)
        m_arranged = false;
    else
        arrange();
}

bool ResultsModel::allSelected() const
{
    // An empty store is never all selected, so its box shows "square".
    return m_store.itemCount() > 0 && m_store.selectedCount() == m_store.itemCount();
}

bool ResultsModel::someSelected() const { return m_store.selectedCount() > 0 && !allSelected(); }

QString ResultsModel::selectionSymbol() const
{
    if (allSelected())
        return QStringLiteral("checkmark.square.fill");
    if (someSelected())
        return QStringLiteral("minus.square.fill");
    return QStringLiteral("square");
}

QString ResultsModel::nameArrow() const
{
    if (m_sort == ResultSort::NameAsc)
        return QStringLiteral("arrow.up");
    if (m_sort == ResultSort::NameDesc)
        return QStringLiteral("arrow.down");
    return {};
}

QString ResultsModel::sizeArrow() const
{
    if (m_sort == ResultSort::SizeDesc)
        return QStringLiteral("arrow.down");
    if (m_sort == ResultSort::SizeAsc)
        return QStringLiteral("arrow.up");
    return {};
}

QString ResultsModel::selectedText() const
{
    return qtTrId("results.footer.selected").arg(m_store.selectedCount());
}

QString ResultsModel::selectedSizeText() const
{
    return qtTrId("results.footer.selectedSize").arg(formatByteCount(m_store.selectedSize()));
}

void ResultsModel::pressNameHeader()
{
    // From a size sort this starts at ascending; otherwise it flips between the two name orders.
    setSort(m_sort == ResultSort::NameAsc ? ResultSort::NameDesc : ResultSort::NameAsc);
}

void ResultsModel::pressSizeHeader()
{
    // From a name sort this starts with the largest first.
    setSort(m_sort == ResultSort::SizeDesc ? ResultSort::SizeAsc : ResultSort::SizeDesc);
}

void ResultsModel::pressSelectionBox()
{
    // A partial selection is not all, so the press selects everything.
    if (allSelected())
        m_store.clearSelection();
    else
        m_store.selectAll();
}

void ResultsModel::toggle(int row)
{
    if (row < 0 || row >= int(m_order.size()))
        return;
    // The row goes through m_order to find the store item whose ID is toggled.
    m_store.toggleSelection(m_store.items()[m_order[std::size_t(row)]].id);
}

void ResultsModel::selectionToggled(int storeIndex)
{
    if (storeIndex < 0 || storeIndex >= int(m_rowOf.size()))
        return;
    const QModelIndex changed = index(m_rowOf[std::size_t(storeIndex)]);
    // Tells a following selectedIDsChanged that this row is already repainted, so it skips the
    // all-rows dataChanged.
    m_toggling = true;
    Q_EMIT dataChanged(changed, changed, {SelectedRole});
}

void ResultsModel::selectedIDsChanged()
{
    // A single toggle has already named its row; anything else may touch every row.
    if (!m_toggling && !m_order.empty())
        Q_EMIT dataChanged(index(0), index(int(m_order.size()) - 1), {SelectedRole});
    // Cleared in every case, so the next bulk change repaints all rows.
    m_toggling = false;
    Q_EMIT selectionChanged();
}

}  // namespace tovlin::ui
