#pragma once

#include "Error.h"

#include <QString>

namespace tovlin {

// Where the pieces of the helper's registration are. A development build carries the
// helper program, its systemd units (the stand-in for the daemon property list
// "launchd.plist") and the installer in one folder; registering copies them into the
// system with root rights. An installed Tovlin (the package) has the helper and its
// units in place already; registering enables the socket.
struct HelperInstallation {
    QString bundledFolder;       // the folder with the helper's installer (and, in a build, its units)
    QString unitFolder;          // where the system keeps the installed units
    QString systemctl;
    QString pkexec;
    QString launchctl;           // the replacement launchctl, once installed
    bool installedPackage = false;  // the units are the package's, in unitFolder from the start

    // The installed layout when <applicationFolder>/../libexec/tovlin holds the installer,
    // otherwise the build's helper folder.
    static HelperInstallation production(const QString& applicationFolder);
};

// The registration states of the helper daemon, numbered like the platform's.
enum class HelperServiceStatus : int {
    NotRegistered = 0,     // shipped with the application, not installed (package: socket not enabled)
    Enabled = 1,           // installed and its socket enabled
    RequiresApproval = 2,  // installed but not enabled (package: masked): an administrator has to allow it
    NotFound = 3,          // the application does not carry the helper
};

// A registration failure: domain, code and description like the platform's error.
// Code 1: the helper is not found in the application; 2: the system did not allow it
// (authorization refused or dismissed); 3: the installation itself failed.
class RegistrationError final : public Error {
public:
    RegistrationError(int code, QString description);
    static const QString& errorDomain();
    const QString& domain() const { return errorDomain(); }
    int code() const { return m_code; }
    QString localizedDescription() const override { return m_description; }

private:
    int m_code;
    QString m_description;
};

// The daemon service object of the helper (the stand-in for the platform's daemon
// service created from "launchd.plist").
class HelperDaemonService {
public:
    explicit HelperDaemonService(HelperInstallation installation);

    HelperServiceStatus status() const;
    // Installs and enables the helper with root rights (through pkexec); throws RegistrationError.
    void registerService() const;
    // Disables and removes it again; throws RegistrationError.
    void unregisterService() const;

    const HelperInstallation& installation() const { return m_installation; }

private:
    HelperInstallation m_installation;
};

// Registers the daemon; throws RegistrationError.
void registerHelper(const HelperInstallation& installation);
// Asks launchctl whether the helper's job exists ("launchctl print system/…", status 0).
// False when launchctl cannot be started. Blocks until launchctl ends.
bool isHelperLoaded(const QString& launchctl);
// Enabled or awaiting approval counts as installed; otherwise, for a build's helper,
// whether the job is loaded.
bool helperInstalled(const HelperInstallation& installation);

// The text to show for a registration failure message: the not-found key's text when the
// message holds the code 1 or "notFound", else the not-allowed key's text for code 2 or
// "notAllowed", else the message itself. A code counts only as a whole number: "code=12"
// is code 12, not code 1.
QString helperErrorKey(const QString& message, const char* notFoundKey, const char* notAllowedKey);

}  // namespace tovlin
