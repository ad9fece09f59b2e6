/*
 * Shows an uninstall plan's related files as list rows, each with its own check state. setStore
 * copies the plan only while the store is reviewing, with every related file selected at the
 * start. The selection is a set of file ids that setSelection replaces whole, refreshing the
 * selected role of every row. The total always counts the app itself plus the selected files.
 * uninstall hands the copy and selection back only if the store is still reviewing the same plan.
 */
#include "UninstallReviewModel.h"

#include "ByteCountFormatter.h"
#include "UninstallerStore.h"

namespace tovlin::ui {

UninstallReviewModel::UninstallReviewModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void UninstallReviewModel::setStore(UninstallerStore* store)
{
    if (store == m_store)
        return;
    // The rows come from m_plan, so replacing it must sit inside a reset.
    beginResetModel();
    m_store = store;
    // Outside the reviewing phase the plan is empty and the list has no rows; the plan is held by
    // value, so later phase changes in the store leave the rows as they are until a different
    // store is set.
    m_plan = m_store && m_store->phase().kind == UninstallerPhase::Kind::reviewing ? m_store->phase().plan
                                                                                   : UninstallPlan();
    m_selected.clear();
    // Every related file starts selected.
    for (const RelatedFile& file : m_plan.relatedFiles)
        m_selected.insert(file.id);
    endResetModel();
    Q_EMIT planChanged();
    Q_EMIT selectionChanged();
}

// A flat list: any valid parent has no children.
int UninstallReviewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant UninstallReviewModel::data(const QModelIndex& index, int role) const
{
    // checkIndex rejects foreign or out-of-range indices before relatedFiles is indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RelatedFile& file = m_plan.relatedFiles[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case PathRole: return file.path();
    case SizeTextRole: return formatByteCount(file.size, ByteCountStyle::File);
    case CategoryRole: return file.category;
    case ReasonRole: return reasonText(file.reason);
    // Selection is kept by file id rather than by row.
    case SelectedRole: return m_selected.contains(file.id);
    default: return {};
    }
}

QHash<int, QByteArray> UninstallReviewModel::roleNames() const
{
    return {{PathRole, "path"}, {SizeTextRole, "sizeText"}, {CategoryRole, "category"}, {ReasonRole, "reason"},
            {SelectedRole, "selected"}};
}

QString UninstallReviewModel::appSizeText() const { return formatByteCount(m_plan.app.size, ByteCountStyle::File); }

qint64 UninstallReviewModel::totalSize() const
{
    // The app is counted whatever the selection: with an app of 100 MB and files of 10 MB and 5 MB
    // where only the 5 MB one is selected, the total is 105 MB.
    qint64 total = m_plan.app.size;
    for (const RelatedFile& file : m_plan.relatedFiles) {
        if (m_selected.contains(file.id))
            total += file.size;
    }
    return total;
}

QString UninstallReviewModel::totalText() const { return formatByteCount(totalSize(), ByteCountStyle::File); }

void UninstallReviewModel::setSelection(QSet<QUuid> ids)
{
    // Comparing the sets first means an unchanged selection emits nothing.
    if (ids == m_selected)
        return;
    m_selected = std::move(ids);
    // Skipped on an empty list, where index(count() - 1) would be invalid; every row is refreshed
    // because any subset of them may have changed.
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1), {SelectedRole});
    Q_EMIT selectionChanged();
}

void UninstallReviewModel::selectAll()
{
    QSet<QUuid> all;
    for (const RelatedFile& file : m_plan.relatedFiles)
        all.insert(file.id);
    setSelection(std::move(all));
}

void UninstallReviewModel::selectNone() { setSelection({}); }

void UninstallReviewModel::toggle(int row)
{
    if (row < 0 || row >= count())
        return;
    // A copy is edited so that setSelection can compare the old set with the new one.
    QSet<QUuid> ids = m_selected;
    const QUuid& id = m_plan.relatedFiles[row].id;
    // remove reports whether the id was there, so one call decides both cases: a present id is
    // removed, an absent one inserted.
    if (!ids.remove(id))
        ids.insert(id);
    setSelection(std::move(ids));
}

void UninstallReviewModel::uninstall()
{
    // The store may have moved to another phase or plan since setStore, so the plan ids are
    // compared before the copy is sent.
    if (m_store && m_store->phase().kind == UninstallerPhase::Kind::reviewing && m_store->phase().plan.id == m_plan.id)
        m_store->uninstall(m_plan, m_selected);
}

QString UninstallReviewModel::reasonText(const RelatedFileReason& reason)
{
    using Rule = RelatedFileReason::Rule;
    // Each rule fills its translated text with the reason's place, its subject, or both;
    // baseIdentifier takes subject as the first argument and place as the second.
    switch (reason.rule) {
    case Rule::bundleIdentifier: return qtTrId("uninstaller.reason.bundleIdentifier").arg(reason.place);
    case Rule::applicationName: return qtTrId("uninstaller.reason.applicationName").arg(reason.place);
    case Rule::baseIdentifier: return qtTrId("uninstaller.reason.baseIdentifier").arg(reason.subject, reason.place);
    case Rule::nameWithoutDigits: return qtTrId("uninstaller.reason.nameWithoutDigits").arg(reason.place);
    case Rule::vendorFolder: return qtTrId("uninstaller.reason.vendorFolder").arg(reason.place);
    case Rule::groupContainer: return qtTrId("uninstaller.reason.groupContainer").arg(reason.subject);
    case Rule::containerMetadata: return qtTrId("uninstaller.reason.containerMetadata").arg(reason.subject);
    }
    // A rule value outside the listed cases gives an empty text.
    return {};
}

}  // namespace tovlin::ui
