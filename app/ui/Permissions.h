#pragma once

#include "UiEnums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tovlin {
class PhotoLibrary;
class ScanStore;
struct HelperInstallation;
}  // namespace tovlin

namespace tovlin::ui {

// Where the permissions of the module screens stand, and their actions. Every probe and
// every action touches the disk or runs a program (launchctl, pkexec), so each runs on a
// worker thread and only its result is applied here, on the main thread.
//
// - Full Disk Access: the user's Mail folder can be listed.
// - Photos: the photo library's authorisation; asking records the user's answer in it.
// - The privileged helper: installed by the helper client's rule; installed through
//   pkexec (which waits for an administrator's password) only when Tovlin runs from its
//   installed location, never from a build folder.
class Permissions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the permissions")
    Q_PROPERTY(bool fdaGranted READ fdaGranted NOTIFY changed)
    Q_PROPERTY(int photosStatus READ photosStatusValue NOTIFY changed)  // a PhotoAccess value
    Q_PROPERTY(bool photosGranted READ photosGranted NOTIFY changed)
    Q_PROPERTY(bool helperInstalled READ helperInstalled NOTIFY changed)
    Q_PROPERTY(bool helperInstalling READ helperInstalling NOTIFY changed)
    // The last installation failure as a module screen words it; empty when none.
    Q_PROPERTY(QString helperError READ helperError NOTIFY changed)
    // The same failure as the error reported it: its description followed by
    // " (domain=<domain> code=<code>)", for the settings screen's own wording.
    Q_PROPERTY(QString helperFailure READ helperFailure NOTIFY changed)
    Q_PROPERTY(bool canInstallHelper READ canInstallHelper NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)

public:
    struct Environment {
        QString mailFolder;                  // listed for Full Disk Access
        PhotoLibrary* photoLibrary = nullptr;  // none: photos are never granted
        std::function<bool()> helperInstalledProbe;
        std::function<void()> registerHelper;  // throws a registration error
        bool installedLocation = false;
    };
    // The production environment: the user's mail folder (Full Disk Access is whether it
    // can be listed) and photo library.
    static Environment production(const QString& mailFolder, PhotoLibrary& photoLibrary);
    // Whether a program at path runs from an installed location (below /usr or /opt).
    static bool isInstalledLocation(const QString& programPath);

    Permissions(Environment environment, ScanStore& store, QObject* parent = nullptr);
    ~Permissions() override;

    bool fdaGranted() const { return m_fdaGranted; }
    PhotoAccess::Value photosStatus() const { return m_photosStatus; }
    int photosStatusValue() const { return int(m_photosStatus); }
    bool photosGranted() const;
    bool helperInstalled() const { return m_helperInstalled; }
    bool helperInstalling() const { return m_helperInstalling; }
    QString helperError() const;
    QString helperFailure() const { return m_helperFailure; }
    bool canInstallHelper() const { return m_environment.installedLocation; }
    // Where the program runs from decides whether it may install the helper; the
    // gallery shows both cases.
    void setInstalledLocation(bool installed);
    bool refreshing() const { return m_refreshes > 0; }
    // Whether permission (a PermissionRequirement value) is granted now.
    Q_INVOKABLE bool isGranted(int permission) const;

    // Probes all three again; called whenever a module screen is shown.
    Q_INVOKABLE void refresh();
    // Records the user's answer to the photo request (allow or not); when the answer
    // grants access, the module's scan (a ModuleID value, -1 for none) starts at once.
    Q_INVOKABLE void answerPhotosRequest(bool allow, int scanModuleID);
    // Installs the helper (a password prompt); the window keeps working meanwhile.
    Q_INVOKABLE void installHelper();

Q_SIGNALS:
    void changed();

private:
    void runOnWorker(std::function<std::function<void()>()> work);

    Environment m_environment;
    ScanStore& m_store;
    bool m_fdaGranted = false;
    PhotoAccess::Value m_photosStatus = PhotoAccess::NotDetermined;
    bool m_helperInstalled = false;
    bool m_helperInstalling = false;
    QString m_helperFailure;
    int m_refreshes = 0;
    quint64 m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace tovlin::ui
