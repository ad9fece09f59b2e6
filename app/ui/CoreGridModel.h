#pragma once

#include "MonitorStats.h"

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// The dashboard's core grid: a square of columns × columns cells, row by row, where the
// cell in row r and column k shows core r·columns + k, and the cells past the last core
// stay empty. Each sample changes the cells' data in place; the cells themselves are
// only rebuilt when the number of cores changes.
class CoreGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard owns its core grid")
    Q_PROPERTY(int columns READ columns NOTIFY columnsChanged)

public:
    enum Role { HasLoadRole = Qt::UserRole + 1, LoadRole, CellColorRole };

    explicit CoreGridModel(QObject* parent = nullptr);

    int columns() const { return m_columns; }
    void setCores(const QList<double>& cores);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void columnsChanged();

private:
    QList<double> m_cores;
    int m_columns = 1;
};

// The colour of a load on a core cell or the GPU bar, with its opacity in the alpha.
QColor loadColor(double load);

}  // namespace tovlin::ui
