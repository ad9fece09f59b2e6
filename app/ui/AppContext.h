#pragma once

#include "AppSettings.h"
#include "CleanupFailuresModel.h"
#include "DeletedItemsModel.h"
#include "MemoryInfoStore.h"
#include "Navigation.h"
#include "Permissions.h"
#include "ResultsModel.h"
#include "ScanStore.h"
#include "SecurityStore.h"
#include "SystemStatsStore.h"
#include "UninstallerStore.h"
#include "Updater.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tovlin {
class PhotoLibrary;
}

namespace tovlin::ui {

// The stores the screens read and act on, as QML sees them: the singleton App. The
// stores belong to whoever built them (the application's container, or a gallery or
// test fixture) and outlive the QML engine; QML never creates or deletes them. The view
// state that is not a store's (the sidebar selection, the results list's order) lives
// here too.
class AppContext : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(tovlin::ScanStore* scanStore READ scanStore CONSTANT)
    Q_PROPERTY(tovlin::AppSettings* settings READ settings CONSTANT)
    Q_PROPERTY(tovlin::SecurityStore* securityStore READ securityStore CONSTANT)
    Q_PROPERTY(tovlin::UninstallerStore* uninstallerStore READ uninstallerStore CONSTANT)
    Q_PROPERTY(tovlin::MemoryInfoStore* memoryStore READ memoryStore CONSTANT)
    Q_PROPERTY(tovlin::SystemStatsStore* systemStatsStore READ systemStatsStore CONSTANT)
    Q_PROPERTY(tovlin::ui::Navigation* navigation READ navigation CONSTANT)
    Q_PROPERTY(tovlin::ui::ResultsModel* results READ results CONSTANT)
    Q_PROPERTY(tovlin::ui::DeletedItemsModel* deletedItems READ deletedItems CONSTANT)
    Q_PROPERTY(tovlin::ui::CleanupFailuresModel* cleanupFailures READ cleanupFailures CONSTANT)
    Q_PROPERTY(tovlin::ui::Permissions* permissions READ permissions CONSTANT)
    Q_PROPERTY(tovlin::Updater* updater READ updater CONSTANT)

public:
    struct Stores {
        ScanStore& scanStore;
        AppSettings& settings;
        SecurityStore& securityStore;
        UninstallerStore& uninstallerStore;
        MemoryInfoStore& memoryStore;
        SystemStatsStore& systemStatsStore;
        Updater& updater;
        PhotoLibrary* photoLibrary = nullptr;  // pictures of photo items; none without
    };

    AppContext(const Stores& stores, Permissions::Environment permissions, QObject* parent = nullptr);
    ~AppContext() override;

    // Makes this the App of engine (and gives it the photo pictures); call before
    // loading any QML into it.
    void attach(QQmlEngine& engine);
    // QML's factory: the context attached to engine.
    static AppContext* create(QQmlEngine* engine, QJSEngine*);

    ScanStore* scanStore() const { return &m_stores.scanStore; }
    AppSettings* settings() const { return &m_stores.settings; }
    SecurityStore* securityStore() const { return &m_stores.securityStore; }
    UninstallerStore* uninstallerStore() const { return &m_stores.uninstallerStore; }
    MemoryInfoStore* memoryStore() const { return &m_stores.memoryStore; }
    SystemStatsStore* systemStatsStore() const { return &m_stores.systemStatsStore; }
    Navigation* navigation() const { return m_navigation; }
    ResultsModel* results() const { return m_results; }
    DeletedItemsModel* deletedItems() const { return m_deletedItems; }
    CleanupFailuresModel* cleanupFailures() const { return m_cleanupFailures; }
    Permissions* permissions() const { return m_permissions; }
    Updater* updater() const { return &m_stores.updater; }
    PhotoLibrary* photoLibrary() const { return m_stores.photoLibrary; }

    // Starts this program again once this process has gone (after a language change).
    Q_INVOKABLE bool relaunch();

    // Asks the main window to explain a permission (a PermissionRequirement value): what
    // it means on this system and how to grant it.
    Q_INVOKABLE void explainPermission(int permission) { Q_EMIT permissionHelpRequested(permission); }
    // Asks the main window to ask the user for photo-library access; an answer that
    // grants it starts the scan of moduleID (a ModuleID value, -1 for none).
    Q_INVOKABLE void requestPhotosAccess(int moduleID) { Q_EMIT photosAccessRequested(moduleID); }

Q_SIGNALS:
    void permissionHelpRequested(int permission);
    void photosAccessRequested(int moduleID);

private:
    Stores m_stores;
    Navigation* m_navigation;
    ResultsModel* m_results;
    DeletedItemsModel* m_deletedItems;
    CleanupFailuresModel* m_cleanupFailures;
    Permissions* m_permissions;
};

}  // namespace tovlin::ui
