/*
 * Mirrors the store's undo list for a view: the list is copied at construction and compared with
 * the store's list on each deletedItemsChanged. A single removal becomes one row removal, so the
 * view keeps its other rows; any other difference resets the model. The store is held by
 * reference, so it must outlive the model.
 */
#include "DeletedItemsModel.h"

#include "ByteCountFormatter.h"
#include "ScanStore.h"

namespace tovlin::ui {

DeletedItemsModel::DeletedItemsModel(ScanStore& store, QObject* parent)
    : QAbstractListModel(parent)
    , m_store(store)
    , m_records(store.deletedItems())
{
    connect(&store, &ScanStore::deletedItemsChanged, this, &DeletedItemsModel::update);
}

int DeletedItemsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_records.size()); }

QHash<int, QByteArray> DeletedItemsModel::roleNames() const
{
    return {{RecordIDRole, "recordID"}, {NameRole, "name"}, {SizeTextRole, "sizeText"}};
}

QVariant DeletedItemsModel::data(const QModelIndex& index, int role) const
{
    // Rows past the end of the copy get an empty value instead of an out-of-range read.
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const DeletedItemRecord& record = m_records[index.row()];
    switch (role) {
    case RecordIDRole: return record.id.toString(QUuid::WithoutBraces);
    case Qt::DisplayRole:
    case NameRole: return record.displayName;
    case SizeTextRole: return formatByteCount(record.size);
    }
    return {};
}

void DeletedItemsModel::update()
{
    // A restore takes one record out; anything else replaces the list.
    const QList<DeletedItemRecord>& now = m_store.deletedItems();
    // A list exactly one shorter may be a single removal. removed starts at now.size(), which
    // covers the last record being the one dropped.
    if (now.size() == m_records.size() - 1) {
        qsizetype removed = now.size();
        for (qsizetype i = 0; i < now.size(); ++i) {
            if (now[i].id != m_records[i].id) {
                removed = i;
                break;
            }
        }
        // This confirms that the old list minus that one record equals the new one. For example,
        // old A,B,C and new A,C stop the loop at 1, and A + C matches. If old A,B,C becomes X,C,
        // it fails here and falls through to a reset.
        if (m_records.mid(0, removed) + m_records.mid(removed + 1) == now) {
            beginRemoveRows({}, int(removed), int(removed));
            m_records.removeAt(removed);
            endRemoveRows();
            return;
        }
    }
    beginResetModel();
    m_records = now;
    endResetModel();
}

}  // namespace tovlin::ui
