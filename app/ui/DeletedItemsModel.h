#pragma once

#include "DeletedItemRecord.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace tovlin {
class ScanStore;
}

namespace tovlin::ui {

// The undo list of the last cleanup: what went to the Trash and can be put back.
class DeletedItemsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the undo list")

public:
    enum Role { RecordIDRole = Qt::UserRole + 1, NameRole, SizeTextRole };

    explicit DeletedItemsModel(ScanStore& store, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void update();

    ScanStore& m_store;
    QList<DeletedItemRecord> m_records;  // what the view shows, updated from the store
};

}  // namespace tovlin::ui
