/*
 * Builds the production probe environment and holds the permission state QML reads. Each probe or
 * action runs through runOnWorker: its work runs on a producer thread and returns a closure that
 * is posted back to this object and applied there. A generation counter decides which result wins.
 * A refresh applies its values only if no newer refresh or photo answer started after it, and a
 * photo answer bumps the counter itself. The worker holds only a weak reference to m_alive, so
 * once the object is gone its closure is not posted.
 */
#include "Permissions.h"

#include "Error.h"
#include "HelperRegistration.h"
#include "ItemStream.h"
#include "PhotoLibrary.h"
#include "ScanStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dirent.h>

namespace tovlin::ui {

namespace {

// Whether the folder's entries can be read (opening it for listing succeeds).
bool canList(const QString& folder)
{
    // Any failure to open, whether the folder is missing or access is refused, counts as not
    // listable.
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return false;
    ::closedir(directory);
    return true;
}

}  // namespace

Permissions::Environment Permissions::production(const QString& mailFolder, PhotoLibrary& photoLibrary)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    HelperInstallation installation = HelperInstallation::production(programFolder);
    // The helper, its units and its installer are shipped beside the program's libexec.
    installation.bundledFolder = QDir::cleanPath(programFolder + QStringLiteral("/../libexec/tovlin-helper"));
    Environment environment;
    environment.mailFolder = mailFolder;
    environment.photoLibrary = &photoLibrary;
    // Both closures capture their own copy of installation, so they outlive this function's
    // locals.
    environment.helperInstalledProbe = [installation] { return tovlin::helperInstalled(installation); };
    environment.registerHelper = [installation] { tovlin::registerHelper(installation); };
    environment.installedLocation = isInstalledLocation(QCoreApplication::applicationFilePath());
    return environment;
}

bool Permissions::isInstalledLocation(const QString& programPath)
{
    const QString path = QDir::cleanPath(programPath);
    // Checked on the cleaned path: /usr/local/../../home/x/tovlin cleans to /home/x/tovlin and is
    // not taken as installed.
    return path.startsWith(QLatin1String("/usr/")) || path.startsWith(QLatin1String("/opt/"));
}

Permissions::Permissions(Environment environment, ScanStore& store, QObject* parent)
    : QObject(parent)
    , m_environment(std::move(environment))
    , m_store(store)
{
}

Permissions::~Permissions() { *m_alive = false; }

bool Permissions::photosGranted() const
{
    // Limited access counts as granted, the same as Authorized.
    return m_photosStatus == PhotoAccess::Authorized || m_photosStatus == PhotoAccess::Limited;
}

bool Permissions::isGranted(int permission) const
{
    // Values outside the three requirements fall through to false.
    switch (PermissionRequirement(permission)) {
    case PermissionRequirement::fullDiskAccess: return m_fdaGranted;
    case PermissionRequirement::photosAccess: return photosGranted();
    case PermissionRequirement::privilegedHelper: return m_helperInstalled;
    }
    return false;
}

void Permissions::runOnWorker(std::function<std::function<void()>()> work)
{
    // work runs on the producer thread; only the closure it returns is posted to this object, and
    // only if the object still exists when work finishes.
    detail::startProducer([this, alive = std::weak_ptr<bool>(m_alive), work = std::move(work)] {
        std::function<void()> apply = work();
        if (alive.lock())  // the object is deleted on the main thread only, after m_alive is cleared
            detail::postTo(this, std::move(apply));
    });
}

void Permissions::refresh()
{
    // m_refreshes counts refreshes in flight, so refreshing stays true until the last of several
    // overlapping ones returns; each result decrements it, even one that a newer generation
    // discards.
    ++m_refreshes;
    const quint64 generation = ++m_generation;
    Q_EMIT changed();
    // A copy, so the worker never reads m_environment while setInstalledLocation may change it.
    const Environment environment = m_environment;
    runOnWorker([this, environment, generation]() -> std::function<void()> {
        const bool fda = canList(environment.mailFolder);
        PhotoAccess::Value photos = PhotoAccess::NotDetermined;
        if (environment.photoLibrary)
            photos = PhotoAccess::Value(int(environment.photoLibrary->authorizationStatus()));
        // An absent probe counts as not installed.
        const bool helper = environment.helperInstalledProbe && environment.helperInstalledProbe();
        return [this, fda, photos, helper, generation] {
            --m_refreshes;
            // A later refresh has the last word.
            if (generation == m_generation) {
                m_fdaGranted = fda;
                m_photosStatus = photos;
                m_helperInstalled = helper;
            }
            // Emitted even for a stale result, since refreshing may have just turned false.
            Q_EMIT changed();
        };
    });
}

void Permissions::answerPhotosRequest(bool allow, int scanModuleID)
{
    PhotoLibrary* library = m_environment.photoLibrary;
    if (!library)
        return;
    runOnWorker([this, library, allow, scanModuleID]() -> std::function<void()> {
        PhotoAuthorizationStatus status = library->authorizationStatus();
        // An earlier answer stands; only an open question is answered here.
        if (status == PhotoAuthorizationStatus::notDetermined) {
            try {
                // A failure to record the answer is swallowed; the status read again below then
                // shows what stands.
                library->setAuthorization(allow ? PhotoAuthorizationStatus::authorized : PhotoAuthorizationStatus::denied);
            } catch (...) {
            }
            status = library->authorizationStatus();
        }
        return [this, status, scanModuleID] {
            ++m_generation;  // newer than any refresh under way
            m_photosStatus = PhotoAccess::Value(int(status));
            Q_EMIT changed();
            // With scanModuleID -1 the answer is only recorded; a denied or still open status
            // starts no scan.
            if (photosGranted() && scanModuleID >= 0)
                m_store.startScan(scanModuleID);
        };
    });
}

void Permissions::installHelper()
{
    // A press while an install runs, or an environment with no registration, does nothing.
    if (m_helperInstalling || !m_environment.registerHelper)
        return;
    m_helperInstalling = true;
    m_helperFailure.clear();
    Q_EMIT changed();
    auto registerHelper = m_environment.registerHelper;
    runOnWorker([this, registerHelper]() -> std::function<void()> {
        QString failure;
        try {
            registerHelper();
        } catch (const RegistrationError& error) {
            // The domain and code stay with the text: the screens tell a missing helper
            // (code 1) and a refusal (code 2) apart by them.
            failure = error.localizedDescription() + QStringLiteral(" (domain=") + error.domain()
                + QStringLiteral(" code=") + QString::number(error.code()) + QLatin1Char(')');
        } catch (...) {
            failure = describeException(std::current_exception());
        }
        return [this, failure] {
            m_helperInstalling = false;
            m_helperFailure = failure;
            Q_EMIT changed();
            // Probes again afterwards, whether it failed or not, so helperInstalled shows what the
            // registration actually left behind.
            refresh();
        };
    });
}

QString Permissions::helperError() const
{
    if (m_helperFailure.isEmpty())
        return {};
    // The key is chosen from the raw failure text, between the not-found and the not-allowed
    // message.
    return helperErrorKey(m_helperFailure, "modulescan.error.helper.notFound", "modulescan.error.helper.notAllowed");
}

void Permissions::setInstalledLocation(bool installed)
{
    if (installed == m_environment.installedLocation)
        return;
    m_environment.installedLocation = installed;
    Q_EMIT changed();
}

}  // namespace tovlin::ui
