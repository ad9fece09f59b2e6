#pragma once

#include "AppDiscovery.h"
#include "AppListOrder.h"

#include <QAbstractListModel>
#include <QCollator>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tovlin {
class UninstallerStore;
}

namespace tovlin::ui {

// The uninstaller's application list as the screen shows it: the store's applications
// that contain the search text, in the order of the column headers. The search text and
// the order belong to the screen that creates the model and live as long as it does.
// Typing changes the rows by removals and insertions, so rows that stay keep their
// delegates (and their icons); a new order or a new list resets the rows.
class AppListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tovlin::UninstallerStore* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(Sort sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(QString nameArrow READ nameArrow NOTIFY sortChanged)
    Q_PROPERTY(QString sizeArrow READ sizeArrow NOTIFY sortChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The orders of AppSort, by name for QML.
    enum Sort {
        NameAscending = int(AppSort::nameAsc),
        NameDescending = int(AppSort::nameDesc),
        SizeDescending = int(AppSort::sizeDesc),
        SizeAscending = int(AppSort::sizeAsc),
    };
    Q_ENUM(Sort)

    enum Role { NameRole = Qt::UserRole + 1, SizeRole, SizeTextRole, PathRole, AppIDRole };
    Q_ENUM(Role)

    explicit AppListModel(QObject* parent = nullptr);
    explicit AppListModel(UninstallerStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    UninstallerStore* store() const { return m_store; }
    void setStore(UninstallerStore* store);
    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    Sort sort() const { return Sort(m_sort); }
    void setSort(Sort sort);
    // "arrow.up", "arrow.down" or empty: the arrow beside each header.
    QString nameArrow() const;
    QString sizeArrow() const;
    int count() const { return int(m_rows.size()); }

    Q_INVOKABLE void pressNameHeader();
    Q_INVOKABLE void pressSizeHeader();
    // Starts the leftover search for the application at row.
    Q_INVOKABLE void open(int row);
    // The application shown at row.
    const AppInfo& app(int row) const { return m_apps[std::size_t(m_rows[std::size_t(row)])]; }

Q_SIGNALS:
    void storeChanged();
    void searchTextChanged();
    void sortChanged();
    void countChanged();

private:
    void reload();
    void arrange();
    void filter();
    // The sorted order's indexes whose name matches the search text.
    std::vector<int> matchingRows() const;
    // Moves the rows to shown (indices into m_apps, in m_order's order) with removals
    // and insertions when one list holds the other, else with a reset.
    void showRows(std::vector<int> shown);

    QPointer<UninstallerStore> m_store;
    QMetaObject::Connection m_appsConnection;
    QString m_searchText;
    AppSort m_sort = AppSort::nameAsc;
    QCollator m_collator;
    QList<AppInfo> m_apps;     // the store's list
    std::vector<int> m_order;  // every index of m_apps, in m_sort's order
    std::vector<int> m_rows;   // row → index into m_apps
};

}  // namespace tovlin::ui
