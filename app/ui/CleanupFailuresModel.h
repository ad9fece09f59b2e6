#pragma once

#include "CleanupFailures.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tovlin {
class ScanStore;
}

namespace tovlin::ui {

// Why the last cleanup left items where they were: one row per cause, with how many items
// it held back on which route and the first of them.
class CleanupFailuresModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the list of failures")

public:
    enum Role { SummaryRole = Qt::UserRole + 1, ReasonRole, ExampleRole };

    explicit CleanupFailuresModel(ScanStore& store, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void update();

    ScanStore& m_store;
    std::vector<CleanupFailures::Group> m_groups;  // what the view shows
};

}  // namespace tovlin::ui
