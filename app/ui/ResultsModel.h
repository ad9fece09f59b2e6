#pragma once

#include "UiEnums.h"

#include <QAbstractListModel>
#include <QCollator>
#include <QCollatorSortKey>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace tovlin {
class ScanStore;
}

namespace tovlin::ui {

// The scan store's items as the results list shows them: sorted (the store's own order
// is left alone), with each row's category, selection and formatted size. Rows arrive
// one insertion per batch the store appends; the list is put in order once the scan
// ends and whenever the order changes (a layout change, not a reset). Items that
// compare equal keep the order they were found in.
class ResultsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the results")
    Q_PROPERTY(int sort READ sortValue NOTIFY sortChanged)  // a ResultSort value
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY selectionChanged)
    Q_PROPERTY(bool someSelected READ someSelected NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionSymbol READ selectionSymbol NOTIFY selectionChanged)
    Q_PROPERTY(QString nameArrow READ nameArrow NOTIFY sortChanged)
    Q_PROPERTY(QString sizeArrow READ sizeArrow NOTIFY sortChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedSizeText READ selectedSizeText NOTIFY selectionChanged)

public:
    enum Role {
        ItemIDRole = Qt::UserRole + 1,
        NameRole,
        SizeRole,
        SizeTextRole,
        CategoryRole,
        ModuleRole,
        SelectedRole,
        IsPhotoRole,
        LocalIdentifierRole,
        PathRole,
    };
    Q_ENUM(Role)

    explicit ResultsModel(ScanStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    ResultSort::Value sort() const { return m_sort; }
    int sortValue() const { return int(m_sort); }
    void setSort(ResultSort::Value sort);
    bool allSelected() const;
    bool someSelected() const;
    // "checkmark.square.fill", "minus.square.fill" or "square".
    QString selectionSymbol() const;
    // "arrow.up", "arrow.down" or empty: the arrow beside each column header.
    QString nameArrow() const;
    QString sizeArrow() const;
    QString selectedText() const;
    QString selectedSizeText() const;

    // The column headers and the selection boxes.
    Q_INVOKABLE void pressNameHeader();
    Q_INVOKABLE void pressSizeHeader();
    Q_INVOKABLE void pressSelectionBox();
    Q_INVOKABLE void toggle(int row);

    // The category of an item at path: the log label, the cache label or the module's name.
    static QString category(const QString& path, int moduleID);
    // The store index shown at row.
    int storeIndex(int row) const { return m_order[std::size_t(row)]; }

Q_SIGNALS:
    void sortChanged();
    void selectionChanged();

private:
    void append(int first, int count);
    void rebuild();
    void arrange();
    void selectionToggled(int storeIndex);
    void selectedIDsChanged();
    const QCollatorSortKey& nameKey(int storeIndex) const;

    ScanStore& m_store;
    ResultSort::Value m_sort = ResultSort::SizeDesc;
    std::vector<int> m_order;  // row → store index
    std::vector<int> m_rowOf;  // store index → row
    bool m_arranged = true;    // m_order follows m_sort
    bool m_toggling = false;
    QCollator m_collator;
    mutable std::vector<std::optional<QCollatorSortKey>> m_nameKeys;
};

}  // namespace tovlin::ui
