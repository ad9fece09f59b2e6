#include "AppContainer.h"

#include "AppSettings.h"
#include "CleanupModules.h"
#include "DefaultsDatabase.h"
#include "HelperConnection.h"
#include "HelperProtocol.h"
#include "MemoryInfoStore.h"
#include "PhotoLibraryFactory.h"
#include "PlaceNotices.h"
#include "ScanStore.h"
#include "SecurityAdapters.h"
#include "SecurityFactory.h"
#include "SecurityStore.h"
#include "SystemStatsStore.h"
#include "Trash.h"
#include "UninstallerStore.h"
#include "Updater.h"

namespace tovlin {

AppContainer::AppContainer(const ContainerEnvironment& environment)
    : m_environment(environment)
{
    const HomeLocations& places = environment.places;
    // 1. The helper client; it connects on first use.
    m_helperConnection = std::make_unique<HelperConnection>(environment.helperSocket);
    // 2. Settings, loaded at once.
    m_defaults = std::make_unique<DefaultsDatabase>(places.settingsFile);
    refuseSettingsWritesInAnotherUsersHome(*m_defaults, places);
    m_settings = std::make_unique<AppSettings>(*m_defaults, environment.settingsLoading);
    // 3. The security scanner and its store.
    m_ignoreList = std::make_unique<AppSettingsIgnoreList>(*m_settings);
    m_securityStore = std::make_unique<SecurityStore>(makeMalwareScanner(places, environment.system), *m_ignoreList,
                                                      std::make_shared<UserTrash>(places.trash));
    // 4–5. The monitor stores; their timers start when the dashboard asks.
    m_memoryStore = std::make_unique<MemoryInfoStore>(MemoryInfoStore::systemProvider(environment.system));
    m_systemStatsStore = std::make_unique<SystemStatsStore>(environment.system);
    // 6–7. The nine cleanup modules in their fixed order, and the scan store over them.
    m_photoLibrary = makePhotoLibrary(places.home);
    m_store = std::make_unique<ScanStore>(makeCleanupModules({places, environment.system}), *m_settings,
                                          Trash(places.trash), m_photoLibrary);
    m_store->setRemovalPlaces(std::make_shared<const PlaceContext>(places.placeContext));
    m_store->setPlaceNotices(placeNotices(places, places.placeContext.uid));
    // 8. The uninstaller: the system-wide applications folder first, then the user's.
    UninstallerEnvironment uninstaller;
    uninstaller.applicationFolders = environment.system.applicationFolders;
    uninstaller.roots = {places.home, environment.system.systemLibrary};
    m_uninstallerStore = std::make_unique<UninstallerStore>(*m_helperConnection, uninstaller);
    // 9. The updater, started at once.
    if (environment.makeUpdater)
        m_updater = environment.makeUpdater();
}

QString AppContainer::version() { return QStringLiteral(TOVLIN_VERSION); }

AppContainer::~AppContainer() = default;

}  // namespace tovlin
