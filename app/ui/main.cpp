// Tovlin: the desktop application.
#include "AppContainer.h"
#include "AppContext.h"
#include "AppSettings.h"
#include "UiEngine.h"
#include "WindowFrameMemory.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// Imports the statically linked TovlinPlugin, so its QML types can be used by the engine created
// below.
Q_IMPORT_QML_PLUGIN(TovlinPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tovlin"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tovlin"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("tovlinsoft.com"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.tovlinsoft.tovlin"));

    tovlin::AppContainer container;
    // Runs before the QML engine exists, with the saved language choice and the system's UI
    // languages.
    tovlin::ui::prepareApplication(container.settings().preferredLanguage(), QLocale::system().uiLanguages());

    // The context takes the container's stores, settings, updater and photo library along with
    // production permissions built from the mail folder. The container must outlive the context
    // and the engine; it is declared first, so it is destroyed last.
    tovlin::ui::AppContext context({container.store(), container.settings(), container.securityStore(),
                                    container.uninstallerStore(), container.memoryStore(), container.systemStatsStore(),
                                    container.updater(), &container.photoLibrary()},
                                   tovlin::ui::Permissions::production(container.environment().places.mailFolder,
                                                                       container.photoLibrary()));
    QQmlApplicationEngine engine;
    tovlin::ui::prepareEngine(engine, context);
    engine.load(QUrl(QString::fromLatin1(tovlin::ui::kMainWindowUrl)));
    // window is null when the load produced no root object or the first one is not a QQuickWindow,
    // and the program then exits with 1.
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    // Where the user left it, before it first appears. Not kept in another user's home,
    // where the file written would be out of its owner's reach.
    const tovlin::HomeLocations& places = container.environment().places;
    // Only a result of PlaceRefusal::none counts as the user's own home; for any other result an
    // empty path is given to WindowFrameMemory.
    const bool ownHome = tovlin::checkHomeForChanges(places.home, places.placeContext.uid) == tovlin::PlaceRefusal::none;
    tovlin::ui::WindowFrameMemory frame(*window, ownHome ? places.settingsFile : QString(), QStringLiteral("main"));
    window->show();
    // frame is a local of main, so it stays alive for the whole event loop.
    return QGuiApplication::exec();
}
