#pragma once

#include "AppDiscovery.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

namespace tovlin {
class UninstallerStore;
}

namespace tovlin::ui {

// The review of one uninstall plan: the application, its related files each with a
// switch, and the total to be freed. Built from the plan the store is reviewing when the
// store is given; every related file starts selected. A review screen creates its own,
// so the selection starts afresh for every plan.
class UninstallReviewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tovlin::UninstallerStore* store READ store WRITE setStore NOTIFY planChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY planChanged)
    Q_PROPERTY(QString appPath READ appPath NOTIFY planChanged)
    Q_PROPERTY(QString appSizeText READ appSizeText NOTIFY planChanged)
    Q_PROPERTY(int count READ count NOTIFY planChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(qint64 totalSize READ totalSize NOTIFY selectionChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY selectionChanged)

public:
    enum Role { PathRole = Qt::UserRole + 1, SizeTextRole, CategoryRole, ReasonRole, SelectedRole };
    Q_ENUM(Role)

    explicit UninstallReviewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    UninstallerStore* store() const { return m_store; }
    void setStore(UninstallerStore* store);
    const UninstallPlan& plan() const { return m_plan; }
    const QSet<QUuid>& selectedFileIDs() const { return m_selected; }
    QString appName() const { return m_plan.app.name; }
    QString appPath() const { return m_plan.app.path(); }
    QString appSizeText() const;
    int count() const { return int(m_plan.relatedFiles.size()); }
    int selectedCount() const { return int(m_selected.size()); }
    // The application's size and the sizes of the selected related files.
    qint64 totalSize() const;
    QString totalText() const;

    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectNone();
    Q_INVOKABLE void toggle(int row);
    // Removes the application and the selected related files.
    Q_INVOKABLE void uninstall();

    // Why the search took a file for a leftover, in the interface language.
    static QString reasonText(const RelatedFileReason& reason);

Q_SIGNALS:
    void planChanged();
    void selectionChanged();

private:
    void setSelection(QSet<QUuid> ids);

    QPointer<UninstallerStore> m_store;
    UninstallPlan m_plan;
    QSet<QUuid> m_selected;
};

}  // namespace tovlin::ui
