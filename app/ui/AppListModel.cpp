/*
 * Keeps the rows of the application list in step with the uninstaller store, the search text and
 * the chosen order. m_apps holds the store's list, m_order holds all its indexes sorted, and
 * m_rows holds the entries of m_order whose name matches, so a row reaches its application through
 * two levels of indexes. A new order or a new list resets the model. Typing, and removals after an
 * uninstall, go through showRows, which emits row removals or insertions when the old and new rows
 * differ only by whole stretches.
 */
#include "AppListModel.h"

#include "AppIcons.h"
#include "ByteCountFormatter.h"
#include "UninstallerStore.h"

#include <algorithm>

namespace tovlin::ui {

namespace {

// More separate runs than this and one reset is cheaper for a view than many changes.
constexpr int kMaxRuns = 24;

// Whether every element of small appears in big, in the same order (both are
// subsequences of one order, so equal elements are never repeated).
bool isSubsequence(const std::vector<int>& small, const std::vector<int>& big)
{
    // Worked case: small {2,5} and big {1,2,3,5} match greedily at big positions 1 and 3, so j
    // reaches 2 and the result is true; a small longer than big never matches.
    if (small.size() > big.size())
        return false;
    std::size_t j = 0;
    for (std::size_t i = 0; i < big.size() && j < small.size(); ++i) {
        if (big[i] == small[j])
            ++j;
    }
    return j == small.size();
}

struct Run {
    int first;
    int last;
};

// The runs of big's positions whose elements small lacks.
std::vector<Run> missingRuns(const std::vector<int>& small, const std::vector<int>& big)
{
    // Walks big with the same greedy match as isSubsequence; each unmatched position extends the
    // last run when it directly follows it, or else opens a new one. For small {2,5} and big
    // {1,2,3,4,5,7}, positions 0, 2, 3 and 5 are unmatched, giving runs {0,0}, {2,3} and {5,5}.
    std::vector<Run> runs;
    std::size_t j = 0;
    for (std::size_t i = 0; i < big.size(); ++i) {
        if (j < small.size() && big[i] == small[j]) {
            ++j;
            continue;
        }
        if (!runs.empty() && runs.back().last == int(i) - 1)
            runs.back().last = int(i);
        else
            runs.push_back({int(i), int(i)});
    }
    return runs;
}

}  // namespace

AppListModel::AppListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

AppListModel::AppListModel(UninstallerStore& store, QObject* parent)
    : AppListModel(parent)
{
    setStore(&store);
}

// The previous store's connection is dropped before switching, so its appsChanged no longer
// reloads this model; reload runs even for a null store, which empties the list.
void AppListModel::setStore(UninstallerStore* store)
{
    if (store == m_store)
        return;
    disconnect(m_appsConnection);
    m_store = store;
    if (m_store)
        m_appsConnection = connect(m_store, &UninstallerStore::appsChanged, this, &AppListModel::reload);
    Q_EMIT storeChanged();
    reload();
}

int AppListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant AppListModel::data(const QModelIndex& index, int role) const
{
    // Rejects a row outside m_rows or a valid parent, so app(row) is only reached for a shown row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AppInfo& info = app(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return info.name;
    case SizeRole: return info.size;
    case SizeTextRole: return formatByteCount(info.size, ByteCountStyle::File);
    case PathRole: return info.path();
    case AppIDRole: return info.id.toString(QUuid::WithoutBraces);
    default: return {};
    }
}

QHash<int, QByteArray> AppListModel::roleNames() const
{
    return {{NameRole, "name"}, {SizeRole, "size"}, {SizeTextRole, "sizeText"}, {PathRole, "path"}, {AppIDRole, "appID"}};
}

void AppListModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
    filter();
}

void AppListModel::setSort(Sort sort)
{
    if (AppSort(sort) == m_sort)
        return;
    m_sort = AppSort(sort);
    Q_EMIT sortChanged();
    arrange();
}

QString AppListModel::nameArrow() const
{
    if (m_sort == AppSort::nameAsc)
        return QStringLiteral("arrow.up");
    return m_sort == AppSort::nameDesc ? QStringLiteral("arrow.down") : QString();
}

QString AppListModel::sizeArrow() const
{
    if (m_sort == AppSort::sizeAsc)
        return QStringLiteral("arrow.up");
    return m_sort == AppSort::sizeDesc ? QStringLiteral("arrow.down") : QString();
}

void AppListModel::pressNameHeader() { setSort(Sort(afterNameHeader(m_sort))); }

void AppListModel::pressSizeHeader() { setSort(Sort(afterSizeHeader(m_sort))); }

void AppListModel::open(int row)
{
    if (m_store && row >= 0 && row < count())
        m_store->selectApp(app(row));
}

void AppListModel::reload()
{
    QList<AppInfo> apps = m_store ? m_store->apps() : QList<AppInfo>();
    // A removal after an uninstall takes rows out; any other change is a new list.
    std::vector<int> kept;  // new index → old index
    bool onlyRemovals = apps.size() <= m_apps.size();
    // Each new application is looked for from just past the previous match in the old list, so the
    // new list counts as removals only if its ids appear in the old list in the same order. For
    // old ids A, B, C, D and new A, C, kept becomes {0, 2}; an id absent from the old list ends
    // the loop with onlyRemovals false.
    for (qsizetype i = 0, j = 0; onlyRemovals && i < apps.size(); ++i) {
        while (j < m_apps.size() && m_apps[j].id != apps[i].id)
            ++j;
        onlyRemovals = j < m_apps.size();
        kept.push_back(int(j++));
    }
    if (onlyRemovals && !m_apps.isEmpty()) {
        // Maps each old index to its new one, or -1 for a removed application; with kept {0, 2}
        // from four old applications it is {0, -1, 1, -1}.
        std::vector<int> newIndexOf(std::size_t(m_apps.size()), -1);
        for (std::size_t n = 0; n < kept.size(); ++n)
            newIndexOf[std::size_t(kept[n])] = int(n);
        // Old rows whose application stays, by old index, then renumbered.
        std::vector<int> stays;
        for (int index : m_rows) {
            if (newIndexOf[std::size_t(index)] >= 0)
                stays.push_back(index);
        }
        // showRows runs while m_rows, stays and m_apps still use old indexes, so the comparison
        // and any data the view asks for during the removals refer to the old list; only
        // afterwards are the rows renumbered and m_apps replaced.
        showRows(std::move(stays));
        for (int& index : m_rows)
            index = newIndexOf[std::size_t(index)];
        m_apps = std::move(apps);
        m_order = sortedAppOrder(m_apps, m_sort, m_collator);
        return;
    }
    // A new list (a refresh): icons are read again, in case an application changed.
    AppIconCache::shared().clear();
    m_apps = std::move(apps);
    arrange();
    Q_EMIT countChanged();
}

void AppListModel::arrange()
{
    beginResetModel();
    m_order = sortedAppOrder(m_apps, m_sort, m_collator);
    m_rows = matchingRows();
    endResetModel();
}

void AppListModel::filter()
{
    // matchingRows keeps m_order's order, which showRows needs in order to compare the old and new
    // rows as subsequences.
    showRows(matchingRows());
}

std::vector<int> AppListModel::matchingRows() const
{
    const NameMatcher matcher(m_searchText);
    std::vector<int> rows;
    for (int index : m_order) {
        if (matcher.matches(m_apps[index].name))
            rows.push_back(index);
    }
    return rows;
}

void AppListModel::showRows(std::vector<int> shown)
{
    if (shown == m_rows)
        return;
    const int before = count();
    if (isSubsequence(shown, m_rows)) {
        const std::vector<Run> runs = missingRuns(shown, m_rows);
        if (int(runs.size()) <= kMaxRuns) {
            // From the last run back, so the earlier rows keep their numbers.
            for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
                beginRemoveRows({}, run->first, run->last);
                m_rows.erase(m_rows.begin() + run->first, m_rows.begin() + run->last + 1);
                endRemoveRows();
            }
            Q_EMIT countChanged();
            return;
        }
    } else if (isSubsequence(m_rows, shown)) {
        const std::vector<Run> runs = missingRuns(m_rows, shown);
        if (int(runs.size()) <= kMaxRuns) {
            // From the first run on: each run's place in shown is final once those
            // before it are in.
            for (const Run& run : runs) {
                beginInsertRows({}, run.first, run.last);
                m_rows.insert(m_rows.begin() + run.first, shown.begin() + run.first, shown.begin() + run.last + 1);
                endInsertRows();
            }
            Q_EMIT countChanged();
            return;
        }
    }
    // Reached when neither list holds the other or more than kMaxRuns runs would be needed;
    // countChanged then follows only if the number of rows differs.
    beginResetModel();
    m_rows = std::move(shown);
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

}  // namespace tovlin::ui
