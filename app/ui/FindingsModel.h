#pragma once

#include "SecurityStore.h"
#include "ThreatModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tovlin::ui {

// The security store's findings as the security screen lists them: grouped critical,
// then warnings, then info, in arrival order within a group, each row with what it
// shows and whether it is ticked (the store's selection). Findings arriving during a
// scan are inserted at the end of their group, a batch at a time; resolved ones are
// removed. Also forwards the store's state, and keeps the message of the last failed
// move to the Trash until it is dismissed or a new scan starts.
class FindingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tovlin::SecurityStore* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureMessageChanged)

public:
    enum State {
        Scanning = int(SecurityStore::StateKind::scanning),
        Idle = int(SecurityStore::StateKind::idle),
        Results = int(SecurityStore::StateKind::results),
        Remediating = int(SecurityStore::StateKind::remediating),
    };
    Q_ENUM(State)

    enum Role {
        FindingIDRole = Qt::UserRole + 1,
        SeverityRole,    // "critical", "warning" or "info"
        SectionRole,     // "Critical", "Warnings" or "Info" in the interface language
        BadgeRole,       // "CRITICAL", "WARNING" or "INFO"
        SymbolRole,      // the category's symbol
        TitleRole,
        DetailRole,
        PathRole,        // empty for findings about system state
        CanRemediateRole,
        HintRole,        // empty when there is none
        SelectedRole,
    };
    Q_ENUM(Role)

    explicit FindingsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    SecurityStore* store() const { return m_store; }
    void setStore(SecurityStore* store);
    State state() const { return m_store ? State(m_store->stateKind()) : Idle; }
    int count() const { return int(m_rows.size()); }
    int selectedCount() const { return m_store ? int(m_store->selectedFindingIDs().size()) : 0; }
    const QString& failureMessage() const { return m_failureMessage; }
    const ThreatFinding& finding(int row) const { return m_rows[std::size_t(row)]; }

    // Ticks or unticks the finding at row in the store's selection.
    Q_INVOKABLE void setSelected(int row, bool selected);
    Q_INVOKABLE void toggle(int row) { setSelected(row, !data(index(row), SelectedRole).toBool()); }
    // Resolves the finding at row (moves its file to the Trash, or ignores it).
    Q_INVOKABLE void remediate(int row);
    // What the remediation-hint sheet shows for the finding at row: title, detail, hint.
    Q_INVOKABLE QVariantMap sheet(int row) const;
    Q_INVOKABLE void dismissFailure() { setFailureMessage({}); }

    static QString sectionTitle(ThreatSeverity severity);
    static QString badgeText(ThreatSeverity severity);
    static QString categorySymbol(ThreatCategory category);

Q_SIGNALS:
    void storeChanged();
    void stateChanged();
    void countChanged();
    void selectionChanged();
    void failureMessageChanged();

private:
    void findingsChanged();
    void selectedIDsChanged();
    void remediationFailed(const QString& path, const QString& reason);
    void setFailureMessage(const QString& message);
    void reset();
    // The row after the last finding of severity or above: where the next one goes.
    int groupEnd(ThreatSeverity severity) const;

    QPointer<SecurityStore> m_store;
    std::vector<QMetaObject::Connection> m_connections;
    std::vector<ThreatFinding> m_rows;  // in grouped order
    std::vector<QUuid> m_arrival;       // ids of m_rows in the store's (arrival) order
    QString m_failureMessage;
};

}  // namespace tovlin::ui
