#pragma once

#include "SecurityPorts.h"
#include "ThreatModel.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace tovlin {

// The model behind the security scan screen: runs scans of a SecurityModule, drops the
// findings the user ignored, publishes findings and a progress label as they arrive, and
// resolves findings (user launch agents go to the Trash; anything else is ignored from
// then on). Lives on the main thread; every member is called there.
class SecurityStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(StateKind state READ stateKind NOTIFY stateChanged)
    Q_PROPERTY(QString progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QVariantList findings READ findingList NOTIFY findingsChanged)
    Q_PROPERTY(QStringList selectedFindingIDs READ selectedFindingIDList WRITE setSelectedFindingIDList NOTIFY
                   selectedFindingIDsChanged)
    Q_PROPERTY(int criticalCount READ criticalCount NOTIFY findingsChanged)
    Q_PROPERTY(int warningCount READ warningCount NOTIFY findingsChanged)

public:
    enum class StateKind { scanning, idle, results, remediating };
    Q_ENUM(StateKind)

    struct State {
        StateKind kind = StateKind::idle;
        QString progress;  // the label while scanning; empty otherwise
        bool operator==(const State&) const = default;
    };

    // The label shown while a scan runs, before any finding and after one of category.
    static QString startingLabel();
    static QString progressLabel(ThreatCategory category);

    SecurityStore(std::shared_ptr<SecurityModule> scanner, ThreatIgnoreList& settings,
                  std::shared_ptr<const ThreatTrash> trash, QObject* parent = nullptr);
    ~SecurityStore() override;

    const State& state() const { return m_state; }
    StateKind stateKind() const { return m_state.kind; }
    QString progress() const { return m_state.progress; }
    const std::vector<ThreatFinding>& findings() const { return m_findings; }
    QVariantList findingList() const;
    const QSet<QUuid>& selectedFindingIDs() const { return m_selected; }
    void setSelectedFindingIDs(QSet<QUuid> ids);
    QStringList selectedFindingIDList() const;
    void setSelectedFindingIDList(const QStringList& ids);
    int criticalCount() const;
    int warningCount() const;

    // Starts a scan (cancelling a running one first) and returns at once.
    Q_INVOKABLE void startScan();
    // Cancels the running scan, keeping the findings shown so far, and returns to idle.
    Q_INVOKABLE void cancelScan();

    // Resolves one finding. Resolutions run one at a time in the order asked; done, when
    // given, is called on the main thread once this one has finished.
    void remediate(const QUuid& id, std::function<void()> done = {});
    Q_INVOKABLE void remediate(const QString& id);
    // Resolves every selected finding, one after the other, and clears the selection.
    Q_INVOKABLE void remediateSelected() { remediateSelected(nullptr); }
    void remediateSelected(std::function<void()> done);

Q_SIGNALS:
    void stateChanged();
    void findingsChanged();
    void selectedFindingIDsChanged();
    // A finding's file could not be moved to the Trash; it stays listed.
    void remediationFailed(const QString& path, const QString& reason);

private:
    struct Resolution {
        QUuid id;
        std::function<void()> done;
    };
    void setState(State state);
    void onFindings(std::vector<ThreatFinding>&& batch, const QSet<QString>& ignored);
    void resolveNext();
    void finishResolution(const QUuid& id, bool removed);
    void removeFinding(const QUuid& id);

    std::shared_ptr<SecurityModule> m_scanner;
    ThreatIgnoreList& m_settings;
    std::shared_ptr<const ThreatTrash> m_trash;
    State m_state;
    std::vector<ThreatFinding> m_findings;
    QSet<QUuid> m_selected;
    std::unique_ptr<ItemStream<ThreatFinding>> m_scanTask;
    quint64 m_scanGeneration = 0;
    std::deque<Resolution> m_resolutions;
    bool m_resolving = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace tovlin
