/*
 * Lays the latest per-core loads out as a square grid of cells for the dashboard and maps a load
 * to its colour. setCores chooses between a full reset, when the column count changes, and a
 * single dataChanged over the cells that differ.
 */
#include "CoreGridModel.h"

#include "MonitorDisplay.h"

namespace tovlin::ui {

QColor loadColor(double load)
{
    const DisplayColour colour = tovlin::loadColour(load);
    // A colour without a name is used as its own components and opacity; a named one becomes a
    // fixed yellow or orange, and any other name the red.
    if (!colour.isNamed())
        return QColor::fromRgbF(float(colour.red), float(colour.green), float(colour.blue), float(colour.opacity));
    // The system's yellow, orange and red, which read on light and dark cards alike.
    if (colour.name == QLatin1String("yellow"))
        return QColor::fromRgbF(1.0f, 0.80f, 0.0f);
    if (colour.name == QLatin1String("orange"))
        return QColor::fromRgbF(1.0f, 0.584f, 0.0f);
    return QColor::fromRgbF(1.0f, 0.231f, 0.188f);
}

CoreGridModel::CoreGridModel(QObject* parent) : QAbstractListModel(parent) {}

void CoreGridModel::setCores(const QList<double>& cores)
{
    const int columns = coreGridColumns(cores.size());
    // A new column count changes the number of cells, so the grid is rebuilt and columnsChanged
    // lets the screen lay it out again.
    if (columns != m_columns) {
        beginResetModel();
        m_cores = cores;
        m_columns = columns;
        endResetModel();
        Q_EMIT columnsChanged();
        return;
    }
    const QList<double> previous = std::exchange(m_cores, cores);
    // Only the cells whose core changed are redrawn.
    const qsizetype cells = qsizetype(m_columns) * m_columns;
    qsizetype first = -1;
    qsizetype last = -1;
    // One dataChanged spans the first to the last differing cell, including the unchanged cells
    // between them: old {0.1,0.2,0.3,0.4} and new {0.1,0.5,0.3,0.6} mark cells 1 to 3. A cell that
    // gains or loses its core counts as changed.
    for (qsizetype i = 0; i < cells; ++i) {
        const bool had = i < previous.size();
        const bool has = i < m_cores.size();
        if (had != has || (has && previous[i] != m_cores[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first >= 0)
        Q_EMIT dataChanged(index(int(first)), index(int(last)));
}

int CoreGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns * m_columns;
}

QVariant CoreGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // List row r is grid row r / columns and column r % columns; an empty core result marks a cell
    // past the last core.
    const auto core = coreAtCell(index.row() / m_columns, index.row() % m_columns, m_cores.size());
    switch (role) {
    case HasLoadRole: return core.has_value();
    // An empty cell has load 0 and no colour of its own (the screen draws it faintly).
    case LoadRole: return core ? m_cores[*core] : 0.0;
    case CellColorRole: return core ? loadColor(m_cores[*core]) : QColor(Qt::transparent);
    }
    return {};
}

QHash<int, QByteArray> CoreGridModel::roleNames() const
{
    return {{HasLoadRole, "hasLoad"}, {LoadRole, "load"}, {CellColorRole, "cellColor"}};
}

}  // namespace tovlin::ui
