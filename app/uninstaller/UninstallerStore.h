#pragma once

#include "AppDiscovery.h"
#include "HelperConnecting.h"
#include "ItemStream.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <exception>
#include <memory>

namespace tovlin {

// Where the uninstaller looks: the folders holding applications (in order) and the
// roots of the Library folders it searches for leftovers.
struct UninstallerEnvironment {
    QStringList applicationFolders;
    RelatedFileRoots roots;
    // How long the helper may take to answer before the bundle is handed to it.
    double helperTimeoutSeconds = 10.0;
};

// Where the uninstaller is, with what the screen shows in that state.
struct UninstallerPhase {
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(tovlin::AppInfo app MEMBER app)
    Q_PROPERTY(tovlin::UninstallPlan plan MEMBER plan)
    Q_PROPERTY(qint64 freed MEMBER freed)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum class Kind { idle, loading, ready, searchingRelated, reviewing, uninstalling, complete, error };
    Q_ENUM(Kind)

    Kind kind = Kind::idle;
    AppInfo app;         // searchingRelated: the application examined
    UninstallPlan plan;  // reviewing: the plan shown for confirmation
    qint64 freed = 0;    // complete: bytes removed
    QString message;     // error: what could not be removed

    static UninstallerPhase idle() { return {}; }
    static UninstallerPhase loading() { return of(Kind::loading); }
    static UninstallerPhase ready() { return of(Kind::ready); }
    static UninstallerPhase searchingRelated(AppInfo app);
    static UninstallerPhase reviewing(UninstallPlan plan);
    static UninstallerPhase uninstalling() { return of(Kind::uninstalling); }
    static UninstallerPhase complete(qint64 freed);
    static UninstallerPhase error(QString message);

    friend bool operator==(const UninstallerPhase&, const UninstallerPhase&) = default;

private:
    static UninstallerPhase of(Kind kind)
    {
        UninstallerPhase phase;
        phase.kind = kind;
        return phase;
    }
};

// Removal progress in items.
struct StatusProgress {
    Q_GADGET
    Q_PROPERTY(qint64 done MEMBER done)
    Q_PROPERTY(qint64 total MEMBER total)

public:
    qint64 done = 0;
    qint64 total = 0;

    // The share handled as a whole percentage, rounded down; 0 while there is no total.
    int percent() const { return total > 0 ? int(std::clamp<qint64>(done, 0, total) * 100 / total) : 0; }
    // The share handled between 0 and 1, for a progress bar; 0 while there is no total.
    double fraction() const { return total > 0 ? double(std::clamp<qint64>(done, 0, total)) / double(total) : 0.0; }

    friend bool operator==(const StatusProgress&, const StatusProgress&) = default;
};

// The fixed start of the error message of a removal that left something behind, before
// the failures joined with ", ".
const QString& removalFailurePrefix();

// The state and actions behind the uninstaller screen: lists the installed applications,
// searches the leftovers of the one picked, and removes the application with the
// leftovers the user kept selected, permanently. What the user cannot remove goes to the
// privileged helper. Lives on the main thread; the file-system work runs on workers.
class UninstallerStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(tovlin::UninstallerPhase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QList<tovlin::AppInfo> apps READ apps NOTIFY appsChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)
    Q_PROPERTY(tovlin::StatusProgress statusProgress READ statusProgress NOTIFY statusProgressChanged)

public:
    UninstallerStore(HelperConnecting& helper, UninstallerEnvironment environment, QObject* parent = nullptr);
    ~UninstallerStore() override;

    const UninstallerPhase& phase() const { return m_phase; }
    const QList<AppInfo>& apps() const { return m_apps; }
    const QString& statusMessage() const { return m_statusMessage; }
    const StatusProgress& statusProgress() const { return m_statusProgress; }

    // Builds the application list off the main thread; ready when it is in.
    Q_INVOKABLE void loadApps();
    // Starts the leftover search for app; reviewing once its plan is in.
    Q_INVOKABLE void selectApp(const tovlin::AppInfo& app);
    // Abandons a search or a review; a search still running is dropped when it ends.
    Q_INVOKABLE void cancelReview();
    // Removes the plan's application and those of its related files whose id is in
    // selectedFileIDs; ends complete or error.
    void uninstall(const UninstallPlan& plan, const QSet<QUuid>& selectedFileIDs);
    Q_INVOKABLE void backToList();

Q_SIGNALS:
    void phaseChanged();
    void appsChanged();
    void statusMessageChanged();
    void statusProgressChanged();

private:
    struct Removal;

    void setPhase(UninstallerPhase phase);
    void setStatus(const QString& message, StatusProgress progress);
    void removeNextFile(const std::shared_ptr<Removal>& removal);
    void removeFileLocally(const std::shared_ptr<Removal>& removal, const RelatedFile& file);
    void fileHandled(const std::shared_ptr<Removal>& removal, const RelatedFile& file, bool removed);
    void removeApplication(const std::shared_ptr<Removal>& removal);
    void handApplicationToHelper(const std::shared_ptr<Removal>& removal);
    void applicationHandled(const std::shared_ptr<Removal>& removal, bool removed, const std::exception_ptr& error);
    void finish(const std::shared_ptr<Removal>& removal);
    bool isSystemLibraryPath(const QString& path) const;
    // Removes path permanently on a worker; done gets the failure, or null, on this thread.
    void removeInBackground(const QString& path, std::function<void(std::exception_ptr)> done);

    HelperConnecting& m_helper;
    UninstallerEnvironment m_environment;
    UninstallerPhase m_phase;
    QList<AppInfo> m_apps;
    QString m_statusMessage;
    StatusProgress m_statusProgress;

    ItemStream<QList<AppInfo>> m_loadTask;
    ItemStream<UninstallPlan> m_searchTask;
    ItemStream<std::exception_ptr> m_removalTask;
    std::shared_ptr<Removal> m_removal;
};

}  // namespace tovlin

Q_DECLARE_METATYPE(tovlin::UninstallerPhase)
Q_DECLARE_METATYPE(tovlin::StatusProgress)
