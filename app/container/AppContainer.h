#pragma once

#include "AppSettings.h"
#include "HomeLocations.h"
#include "SystemPaths.h"

#include <QString>

#include <functional>
#include <memory>

namespace tovlin {

class DefaultsDatabase;
class HelperConnection;
class MemoryInfoStore;
class PhotoLibrary;
class ScanStore;
class SecurityStore;
class SystemStatsStore;
class ThreatIgnoreList;
class UninstallerStore;
class Updater;

// What the application is built from: the places of the user's home folder (in the
// layout in force), the fixed system paths and the helper's socket.
struct ContainerEnvironment {
    HomeLocations places;
    SystemPaths system;
    QString helperSocket;
    // Commands that only read load the settings without writing anything back.
    AppSettings::Loading settingsLoading = AppSettings::Loading::writeBack;
    // Builds the window's updater, started. Commands of the command line build none, and
    // so never load the network library it needs.
    std::function<std::unique_ptr<Updater>()> makeUpdater = nullptr;

    // The running user's home in the layout TOVLIN_HOME_LAYOUT names (else the default),
    // the production paths, the installed helper's socket and the updater.
    static ContainerEnvironment production();
};

// Builds every long-lived object of the application once, in a fixed order (later ones
// are given earlier ones), and owns them until the process ends. The window and the
// command line both start from here; nothing is built anywhere else. Main thread only.
class AppContainer {
public:
    explicit AppContainer(const ContainerEnvironment& environment = ContainerEnvironment::production());
    ~AppContainer();
    AppContainer(const AppContainer&) = delete;
    AppContainer& operator=(const AppContainer&) = delete;

    const ContainerEnvironment& environment() const { return m_environment; }
    HelperConnection& helperConnection() const { return *m_helperConnection; }
    AppSettings& settings() const { return *m_settings; }
    ScanStore& store() const { return *m_store; }
    UninstallerStore& uninstallerStore() const { return *m_uninstallerStore; }
    SecurityStore& securityStore() const { return *m_securityStore; }
    MemoryInfoStore& memoryStore() const { return *m_memoryStore; }
    SystemStatsStore& systemStatsStore() const { return *m_systemStatsStore; }
    // The user's photo library, shared with the scan store (which deletes through it).
    PhotoLibrary& photoLibrary() const { return *m_photoLibrary; }
    // Started when built: its check command becomes available on the event loop. Only
    // in an environment that builds one (production's).
    Updater& updater() const { return *m_updater; }
    // This program's version, which the updater compares with the feed's.
    static QString version();

private:
    ContainerEnvironment m_environment;
    // Members are destroyed in reverse order: every store goes before what it was given.
    std::unique_ptr<HelperConnection> m_helperConnection;
    std::unique_ptr<DefaultsDatabase> m_defaults;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<ThreatIgnoreList> m_ignoreList;
    std::unique_ptr<SecurityStore> m_securityStore;
    std::unique_ptr<MemoryInfoStore> m_memoryStore;
    std::unique_ptr<SystemStatsStore> m_systemStatsStore;
    std::shared_ptr<PhotoLibrary> m_photoLibrary;
    std::unique_ptr<ScanStore> m_store;
    std::unique_ptr<UninstallerStore> m_uninstallerStore;
    std::unique_ptr<Updater> m_updater;
};

}  // namespace tovlin
