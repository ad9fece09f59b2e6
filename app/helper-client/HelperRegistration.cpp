/*
 * Finds where the helper's installer and systemd units are, reads the socket unit's registration
 * state through systemctl, and registers or unregisters it by running the installer under pkexec.
 * Each failure becomes a RegistrationError with code 1 (not found), 2 (not allowed) or 3 (failed).
 * helperInstalled combines that state with a launchctl check for a build's helper, and
 * helperErrorKey turns messages carrying those codes into translated texts. Every check here runs
 * an external program and blocks until it ends.
 */
#include "HelperRegistration.h"

#include "HelperProtocol.h"
#include "InstallPaths.h"
#include "PosixPath.h"
#include "ProcessRunner.h"

#include <QDir>
#include <QFileInfo>

namespace tovlin {

using namespace tovlin::helper;

namespace {

QString socketUnit()
{
    // The unit's name is looked up both in the system's unit folder and in the bundled folder.
    return QString::fromLatin1(kServiceName) + QStringLiteral(".socket");
}

// True when text holds "code=" followed by exactly this number (not a longer one).
bool containsCode(const QString& text, int code)
{
    const QString marker = QStringLiteral("code=") + QString::number(code);
    // For "code=12 code=1" and code 1, the first match is followed by '2' and is skipped; the
    // second match ends the text and counts.
    for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1)) {
        const qsizetype end = at + marker.size();
        if (end == text.size() || !text.at(end).isDigit())
            return true;
    }
    return false;
}

}  // namespace

HelperInstallation HelperInstallation::production(const QString& applicationFolder)
{
    HelperInstallation installation;
    installation.systemctl = QStringLiteral("/usr/bin/systemctl");
    installation.pkexec = QStringLiteral("/usr/bin/pkexec");
    // Installed: <prefix>/bin/Tovlin beside <prefix>/libexec/tovlin/tovlin-helper-install.
    const QString libexec = QDir::cleanPath(applicationFolder + QStringLiteral("/../libexec/tovlin"));
    // For example, an application folder of /usr/bin is checked for
    // /usr/libexec/tovlin/tovlin-helper-install.
    if (QFileInfo::exists(joinPath(libexec, QStringLiteral("tovlin-helper-install")))) {
        installation.bundledFolder = libexec;
        installation.unitFolder = QString::fromUtf8(install::kSystemdUnitDir);
        installation.launchctl = joinPath(libexec, QStringLiteral("launchctl"));
        installation.installedPackage = true;
        return installation;
    }
    // Without that installer, the build's helper folder is used, with the units copied to
    // /etc/systemd/system.
    installation.bundledFolder = QStringLiteral(TOVLIN_HELPER_BUNDLE);
    installation.unitFolder = QStringLiteral("/etc/systemd/system");
    installation.launchctl = QStringLiteral("/usr/local/libexec/tovlin/launchctl");
    return installation;
}

RegistrationError::RegistrationError(int code, QString description) : m_code(code), m_description(std::move(description)) {}

const QString& RegistrationError::errorDomain()
{
    static const QString domain = QStringLiteral("SMAppServiceErrorDomain");
    return domain;
}

HelperDaemonService::HelperDaemonService(HelperInstallation installation) : m_installation(std::move(installation)) {}

HelperServiceStatus HelperDaemonService::status() const
{
    if (m_installation.installedPackage) {
        // The package's units are always there; registered means the socket is enabled.
        if (!QFileInfo::exists(joinPath(m_installation.unitFolder, socketUnit())))
            return HelperServiceStatus::NotFound;
        const auto state = runCLI(m_installation.systemctl, {QStringLiteral("is-enabled"), socketUnit()});
        const QString answer = state ? state->trimmed() : QString();
        if (answer == QLatin1String("enabled"))
            return HelperServiceStatus::Enabled;
        // Any "masked" state counts as awaiting approval; any other answer, including no answer at
        // all, counts as not registered.
        if (answer.startsWith(QLatin1String("masked")))
            return HelperServiceStatus::RequiresApproval;
        return HelperServiceStatus::NotRegistered;
    }
    // In a build, the unit's presence in the system folder means it was installed; a shipped unit
    // that was never copied is only NotRegistered.
    if (!QFileInfo::exists(joinPath(m_installation.unitFolder, socketUnit()))) {
        const bool shipped = QFileInfo::exists(joinPath(m_installation.bundledFolder, socketUnit()));
        return shipped ? HelperServiceStatus::NotRegistered : HelperServiceStatus::NotFound;
    }
    const auto state = runCLI(m_installation.systemctl, {QStringLiteral("is-enabled"), socketUnit()});
    if (state && state->trimmed() == QLatin1String("enabled"))
        return HelperServiceStatus::Enabled;
    return HelperServiceStatus::RequiresApproval;
}

namespace {

void runInstaller(const HelperInstallation& installation, const QString& action)
{
    const QString installer = joinPath(installation.bundledFolder, QStringLiteral("tovlin-helper-install"));
    // Code 1 is checked before anything runs: the installer must be executable and the socket unit
    // must lie where that layout keeps it.
    const QString shippedUnits = installation.installedPackage ? installation.unitFolder : installation.bundledFolder;
    if (!QFileInfo(installer).isExecutable() || !QFileInfo::exists(joinPath(shippedUnits, socketUnit())))
        throw RegistrationError(1, QStringLiteral("The helper was not found in the application."));
    // runProcess gives no result when pkexec could not be started, which is reported as code 2.
    const auto result = runProcess(installation.pkexec, {installer, action, installation.bundledFolder});
    if (!result)
        throw RegistrationError(2, QStringLiteral("The system could not ask for permission to install the helper."));
    if (result->crashed)
        throw RegistrationError(3, QStringLiteral("The helper installer stopped unexpectedly."));
    // pkexec: 126 when the user dismissed the request, 127 when authorization failed.
    if (result->exitCode == 126 || result->exitCode == 127)
        throw RegistrationError(2, QStringLiteral("The helper was not allowed to be installed."));
    // Any other non-zero exit becomes code 3, with the status in the message.
    if (result->exitCode != 0)
        throw RegistrationError(3, QStringLiteral("The helper installer failed with status %1.").arg(result->exitCode));
}

}  // namespace

void HelperDaemonService::registerService() const
{
    runInstaller(m_installation, QStringLiteral("install"));
}

void HelperDaemonService::unregisterService() const
{
    runInstaller(m_installation, QStringLiteral("uninstall"));
}

void registerHelper(const HelperInstallation& installation)
{
    HelperDaemonService(installation).registerService();
}

bool isHelperLoaded(const QString& launchctl)
{
    const auto result = runProcess(launchctl, {QStringLiteral("print"), QString::fromLatin1(kJobTarget)});
    // Loaded only when launchctl ran, did not crash and exited with 0.
    return result && !result->crashed && result->exitCode == 0;
}

bool helperInstalled(const HelperInstallation& installation)
{
    switch (HelperDaemonService(installation).status()) {
    case HelperServiceStatus::Enabled:
    case HelperServiceStatus::RequiresApproval:
        return true;
    default:
        // The package's units are always loaded, so launchctl's answer would say nothing
        // about registration there.
        return !installation.installedPackage && isHelperLoaded(installation.launchctl);
    }
}

QString helperErrorKey(const QString& message, const char* notFoundKey, const char* notAllowedKey)
{
    // Code 1 is tested first, so a message holding both code=1 and code=2 gets the not-found text.
    if (containsCode(message, 1) || message.contains(QLatin1String("notFound")))
        return qtTrId(notFoundKey);
    if (containsCode(message, 2) || message.contains(QLatin1String("notAllowed")))
        return qtTrId(notAllowedKey);
    return message;
}

}  // namespace tovlin
