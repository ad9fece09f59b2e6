/*
 * Builds the QML singleton App from stores created elsewhere and the view models it creates and
 * owns, and hands it to a QML engine. attach stores this object as a dynamic property on the
 * engine, and create, the factory QML calls for the singleton, reads it back from there, so attach
 * must run before any QML that uses App is loaded.
 */
#include "AppContext.h"

#include "AppSettings.h"
#include "MemoryInfoStore.h"
#include "DeletedItemsModel.h"
#include "Navigation.h"
#include "PhotoImageProvider.h"
#include "Relaunch.h"
#include "ResultsModel.h"
#include "ScanStore.h"
#include "SecurityStore.h"
#include "SystemStatsStore.h"
#include "UninstallerStore.h"

#include <QQmlEngine>

namespace tovlin::ui {

namespace {
// The engine property through which attach hands the context to create.
constexpr char kEngineProperty[] = "_tovlinAppContext";
}

// The five models are children of this object and are deleted with it; the stores are held only by
// reference.
AppContext::AppContext(const Stores& stores, Permissions::Environment permissions, QObject* parent)
    : QObject(parent)
    , m_stores(stores)
    , m_navigation(new Navigation(stores.scanStore, this))
    , m_results(new ResultsModel(stores.scanStore, this))
    , m_deletedItems(new DeletedItemsModel(stores.scanStore, this))
    , m_cleanupFailures(new CleanupFailuresModel(stores.scanStore, this))
    , m_permissions(new Permissions(std::move(permissions), stores.scanStore, this))
{
}

AppContext::~AppContext() = default;

void AppContext::attach(QQmlEngine& engine)
{
    // Stored as a QObject* so create can read it back with qobject_cast.
    engine.setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // Everything reached from here belongs to C++, never to the JavaScript collector.
    for (QObject* object : {static_cast<QObject*>(this), static_cast<QObject*>(scanStore()),
                            static_cast<QObject*>(settings()), static_cast<QObject*>(securityStore()),
                            static_cast<QObject*>(uninstallerStore()), static_cast<QObject*>(memoryStore()),
                            static_cast<QObject*>(systemStatsStore()), static_cast<QObject*>(m_navigation),
                            static_cast<QObject*>(m_results), static_cast<QObject*>(m_deletedItems),
                            static_cast<QObject*>(m_cleanupFailures),
                            static_cast<QObject*>(m_permissions), static_cast<QObject*>(&m_stores.updater)})
        if (object)
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    // The image provider is registered only when a photo library was given; the engine takes
    // ownership of it.
    if (m_stores.photoLibrary)
        engine.addImageProvider(QStringLiteral("photos"), new PhotoImageProvider(*m_stores.photoLibrary));
}

bool AppContext::relaunch() { return relaunchApplication(); }

AppContext* AppContext::create(QQmlEngine* engine, QJSEngine*)
{
    auto* context = qobject_cast<AppContext*>(engine->property(kEngineProperty).value<QObject*>());
    // Q_ASSERT_X checks only in debug builds; without attach a release build returns null here.
    Q_ASSERT_X(context, "AppContext::create", "attach() the application's context before loading QML");
    return context;
}

}  // namespace tovlin::ui
