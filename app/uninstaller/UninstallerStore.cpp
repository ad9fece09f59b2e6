/*
 * Drives the uninstaller through its phases. loadApps scans the application folders in the
 * background, selectApp searches for an application's leftovers and builds an UninstallPlan for
 * review, and uninstall removes the selected leftovers one after another and then the bundle. A
 * shared Removal carries one run's progress through a chain of callbacks. Each callback first
 * checks that m_removal is still that run, and drops its result otherwise. Leftovers under the
 * system Library go to the privileged helper, while other items are removed on a background
 * stream. A bundle refused for write reasons is retried through the helper, and finish turns freed
 * bytes and failures into the complete or error phase.
 */
#include "UninstallerStore.h"

#include "FileError.h"
#include "FileRemoval.h"
#include "PosixPath.h"

#include <QPointer>

#include <algorithm>
#include <optional>

namespace tovlin {

namespace {

const QString kRemovingPrefix = QStringLiteral("Removing ");
const QString kEllipsis = QStringLiteral("\u2026");
// removalFailurePrefix returns this same string; it starts the error message that finish builds.
const QString kFailurePrefix = QStringLiteral("Failed to remove: ");

// The file-system refusals after which the bundle is handed to the helper: no
// permission to write, and any other write failure.
bool helperMayRemove(const std::exception_ptr& error)
{
    try {
        // Rethrowing is how the stored exception's type is inspected. Anything that is not a
        // FileError is not handed to the helper.
        std::rethrow_exception(error);
    } catch (const FileError& fileError) {
        return fileError.code() == FileError::WriteNoPermission || fileError.code() == FileError::WriteUnknown;
    } catch (...) {
        return false;
    }
}

}  // namespace

const QString& removalFailurePrefix() { return kFailurePrefix; }

UninstallerPhase UninstallerPhase::searchingRelated(AppInfo app)
{
    UninstallerPhase phase = of(Kind::searchingRelated);
    phase.app = std::move(app);
    return phase;
}

UninstallerPhase UninstallerPhase::reviewing(UninstallPlan plan)
{
    UninstallerPhase phase = of(Kind::reviewing);
    phase.plan = std::move(plan);
    return phase;
}

UninstallerPhase UninstallerPhase::complete(qint64 freed)
{
    UninstallerPhase phase = of(Kind::complete);
    phase.freed = freed;
    return phase;
}

UninstallerPhase UninstallerPhase::error(QString message)
{
    UninstallerPhase phase = of(Kind::error);
    phase.message = std::move(message);
    return phase;
}

// One run of uninstall: the files still to handle and what has been handled so far.
struct UninstallerStore::Removal {
    UninstallPlan plan;
    QList<RelatedFile> files;
    // Index into files of the next leftover to handle.
    qsizetype next = 0;
    // Number of selected files plus one for the bundle.
    qint64 total = 0;
    qint64 freed = 0;
    QStringList failures;
    // Paths removed so far in this run, checked by removeNextFile to skip items inside them.
    QStringList removedPaths;
    bool applicationRemoved = false;
};

UninstallerStore::UninstallerStore(HelperConnecting& helper, UninstallerEnvironment environment, QObject* parent)
    : QObject(parent), m_helper(helper), m_environment(std::move(environment))
{
}

UninstallerStore::~UninstallerStore() = default;

void UninstallerStore::setPhase(UninstallerPhase phase)
{
    if (m_phase == phase)
        return;
    m_phase = std::move(phase);
    Q_EMIT phaseChanged();
}

void UninstallerStore::setStatus(const QString& message, StatusProgress progress)
{
    if (m_statusMessage != message) {
        m_statusMessage = message;
        Q_EMIT statusMessageChanged();
    }
    if (m_statusProgress != progress) {
        m_statusProgress = progress;
        Q_EMIT statusProgressChanged();
    }
}

void UninstallerStore::loadApps()
{
    setPhase(UninstallerPhase::loading());
    // A refresh while a scan runs replaces it; the replaced one ends cancelled and is ignored.
    m_loadTask = ItemStream<QList<AppInfo>>::run(
        [folders = m_environment.applicationFolders](StreamSink<QList<AppInfo>>& sink) {
            QList<AppInfo> apps = scanApplications(folders, sink.stopToken());
            sink.checkCancelled();
            sink.yield(std::move(apps));
        });
    // Shared between the item callback and the end callback; only the last list yielded is kept.
    auto result = std::make_shared<std::optional<QList<AppInfo>>>();
    m_loadTask.consume(
        this, [result](std::vector<QList<AppInfo>>&& lists) { *result = std::move(lists.back()); },
        [this, result](const StreamEnd& end) {
            // A cancelled or failed scan, or one that yielded nothing, leaves m_apps unchanged and
            // the phase at loading.
            if (!end.finished() || !*result)
                return;
            m_apps = std::move(**result);
            Q_EMIT appsChanged();
            setPhase(UninstallerPhase::ready());
        });
}

void UninstallerStore::selectApp(const AppInfo& app)
{
    // Only one search is awaited: the previous one's plan can no longer arrive.
    m_searchTask.detach();
    setPhase(UninstallerPhase::searchingRelated(app));
    // app and roots are captured by copy, so the task does not reach into the store.
    m_searchTask = ItemStream<UninstallPlan>::run([app, roots = m_environment.roots](StreamSink<UninstallPlan>& sink) {
        UninstallPlan plan;
        plan.id = QUuid::createUuid();
        plan.app = app;
        plan.relatedFiles = findRelatedFiles(app, roots, sink.stopToken());
        sink.checkCancelled();
        sink.yield(std::move(plan));
    });
    m_searchTask.consume(
        this,
        [this](std::vector<UninstallPlan>&& plans) {
            UninstallPlan& plan = plans.back();
            // A plan is shown only while its own application is still being searched.
            if (m_phase.kind == UninstallerPhase::Kind::searchingRelated && m_phase.app.id == plan.app.id)
                setPhase(UninstallerPhase::reviewing(std::move(plan)));
        },
        [](const StreamEnd&) {});
}

void UninstallerStore::cancelReview()
{
    // Detached before the phase changes, so a late plan cannot reopen the review.
    m_searchTask.detach();
    setPhase(UninstallerPhase::ready());
}

void UninstallerStore::backToList()
{
    setPhase(UninstallerPhase::ready());
    // Clears the text and progress left by the last run.
    setStatus(QString(), {0, 0});
}

void UninstallerStore::uninstall(const UninstallPlan& requested, const QSet<QUuid>& selectedFileIDs)
{
    // One removal at a time: a second run would interleave with the first.
    if (m_removal)
        return;
    // A copy: the plan may well be the one the phase holds, which the next line replaces.
    const UninstallPlan plan = requested;
    // Stops awaiting the search, so a late plan cannot switch the phase back to reviewing.
    m_searchTask.detach();
    setPhase(UninstallerPhase::uninstalling());
    setStatus(QString(), {0, 0});

    auto removal = std::make_shared<Removal>();
    removal->plan = plan;
    // Selected files keep their plan order; selected IDs that are not in the plan are ignored.
    for (const RelatedFile& file : plan.relatedFiles) {
        if (selectedFileIDs.contains(file.id))
            removal->files.push_back(file);
    }
    // Three selected files give total 4. Progress then runs 0/4, 1/4, 2/4, 3/4 for the bundle, and
    // 4/4 at finish.
    removal->total = removal->files.size() + 1;
    setStatus(QString(), {0, removal->total});
    m_removal = removal;
    removeNextFile(removal);
}

void UninstallerStore::removeNextFile(const std::shared_ptr<Removal>& removal)
{
    // Once every leftover is handled, the bundle comes last.
    if (removal->next == removal->files.size()) {
        removeApplication(removal);
        return;
    }
    const RelatedFile file = removal->files.at(removal->next);
    const QString path = file.path();
    setStatus(kRemovingPrefix + lastPathComponent(path) + kEllipsis, {removal->next, removal->total});

    // A leftover inside a folder removed earlier in this run went with it: it is neither
    // a failure nor a second count of the same bytes.
    const bool removedWithParent = std::any_of(removal->removedPaths.cbegin(), removal->removedPaths.cend(),
                                               [&path](const QString& removed) { return isSameOrInside(path, removed); });
    // A skipped leftover adds neither bytes nor a failure, and the next item follows at once. Only
    // folders that come earlier in the list can cover later items.
    if (removedWithParent) {
        ++removal->next;
        removeNextFile(removal);
        return;
    }

    // The helper answers later; a store destroyed in the meantime leaves self null and the
    // callbacks return.
    QPointer<UninstallerStore> self(this);
    auto removeIt = [self, removal, file, path] {
        if (!self || self->m_removal != removal)
            return;
        // For system Library paths only the helper's success is used; its error is not recorded.
        if (self->isSystemLibraryPath(path)) {
            self->m_helper.deletePrivilegedHelper(path, [self, removal, file](HelperOutcome<qint64> outcome) {
                if (self && self->m_removal == removal)
                    self->fileHandled(removal, file, outcome.succeeded());
            });
        } else {
            self->removeFileLocally(removal, file);
        }
    };
    // The removal runs as the unload's completion, whatever the unload's outcome.
    if (file.category == relatedcategory::launchAgent) {
        // Unloaded first so that launchd lets go of it; whether that worked does not matter.
        m_helper.unloadLaunchAgent(path, removeIt);
    } else {
        removeIt();
    }
}

void UninstallerStore::removeFileLocally(const std::shared_ptr<Removal>& removal, const RelatedFile& file)
{
    removeInBackground(file.path(), [this, removal, file](std::exception_ptr error) {
        // Drops a result for a run that is no longer current.
        if (m_removal == removal)
            fileHandled(removal, file, !error);
    });
}

void UninstallerStore::fileHandled(const std::shared_ptr<Removal>& removal, const RelatedFile& file, bool removed)
{
    if (removed) {
        // Adds the size measured when the plan was made.
        removal->freed += file.size;
        removal->removedPaths << file.path();
    } else {
        // Failed leftovers are named by their last path component only.
        removal->failures << lastPathComponent(file.path());
    }
    ++removal->next;
    removeNextFile(removal);
}

void UninstallerStore::removeApplication(const std::shared_ptr<Removal>& removal)
{
    const AppInfo& app = removal->plan.app;
    // Progress shows the files already handled: with 3 files, 3 of 4.
    setStatus(kRemovingPrefix + app.name + QStringLiteral(".app") + kEllipsis, {removal->files.size(), removal->total});
    removeInBackground(app.path(), [this, removal](std::exception_ptr error) {
        if (m_removal != removal)
            return;
        // If removed, the bundle is done; a write refusal goes to the helper; any other error
        // counts as a failure.
        if (!error)
            applicationHandled(removal, true, nullptr);
        else if (helperMayRemove(error))
            handApplicationToHelper(removal);
        else
            applicationHandled(removal, false, error);
    });
}

void UninstallerStore::handApplicationToHelper(const std::shared_ptr<Removal>& removal)
{
    // The time limit tells a helper that does not answer from one that is merely busy:
    // it applies to reaching the helper, not to removing a bundle that may be large.
    QPointer<UninstallerStore> self(this);
    HelperConnecting& helper = m_helper;
    // getVersion acts as the reachability check under the time limit. The deleteItems that follows
    // has no limit.
    withTimeout<QString>(
        m_environment.helperTimeoutSeconds, [&helper](HelperCompletion<QString> completion) { helper.getVersion(std::move(completion)); },
        [self, removal](HelperOutcome<QString> version) {
            if (!self || self->m_removal != removal)
                return;
            if (!version.succeeded()) {
                // If the helper cannot be reached in time, the bundle counts as failed, with the
                // helper's error as the reason.
                self->applicationHandled(removal, false, version.error);
                return;
            }
            self->m_helper.deleteItems({removal->plan.app.path()}, [self, removal](HelperOutcome<qint64> outcome) {
                if (self && self->m_removal == removal)
                    self->applicationHandled(removal, outcome.succeeded(), outcome.error);
            });
        });
}

void UninstallerStore::applicationHandled(const std::shared_ptr<Removal>& removal, bool removed,
                                          const std::exception_ptr& error)
{
    const AppInfo& app = removal->plan.app;
    if (removed) {
        removal->freed += app.size;
        removal->applicationRemoved = true;
    } else {
        // Gives an entry such as "Example.app (reason)".
        removal->failures << app.name + QStringLiteral(".app (") + describeException(error) + QLatin1Char(')');
    }
    finish(removal);
}

void UninstallerStore::finish(const std::shared_ptr<Removal>& removal)
{
    // Reset first, so uninstall accepts a new run and late callbacks for this run are dropped.
    m_removal.reset();
    // Keeps the last message and sets progress to full.
    setStatus(m_statusMessage, {removal->total, removal->total});
    if (removal->applicationRemoved) {
        const QUuid id = removal->plan.app.id;
        // Matched by the scan's id. If the app is already gone, the list is unchanged and no
        // signal is sent.
        if (m_apps.removeIf([&id](const AppInfo& app) { return app.id == id; }) > 0)
            Q_EMIT appsChanged();
    }
    // Failures "a.plist" and "Example.app (…)" give "Failed to remove: a.plist, Example.app (…)".
    if (removal->failures.isEmpty())
        setPhase(UninstallerPhase::complete(removal->freed));
    else
        setPhase(UninstallerPhase::error(kFailurePrefix + removal->failures.join(QStringLiteral(", "))));
}

bool UninstallerStore::isSystemLibraryPath(const QString& path) const
{
    QString prefix = m_environment.roots.systemLibrary;
    // The trailing slash stops "/LibraryX/…" from matching "/Library". The folder's own path does
    // not match either.
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    return path.startsWith(prefix);
}

void UninstallerStore::removeInBackground(const QString& path, std::function<void(std::exception_ptr)> done)
{
    // Each call replaces m_removalTask. Removals follow one another because each starts from the
    // previous one's callback.
    m_removalTask = ItemStream<std::exception_ptr>::run([path](StreamSink<std::exception_ptr>& sink) {
        std::exception_ptr failure;
        try {
            removeItem(path);
        } catch (...) {
            // The error is captured and delivered as a value; a null pointer means the item was
            // removed.
            failure = std::current_exception();
        }
        sink.yield(failure);
    });
    m_removalTask.consume(
        this, [done = std::move(done)](std::vector<std::exception_ptr>&& results) { done(results.back()); },
        [](const StreamEnd&) {});
}

}  // namespace tovlin
