#include "AppContainer.h"

#include "FileSystem.h"
#include "HelperProtocol.h"
#include "Updater.h"

#include <QProcessEnvironment>

namespace tovlin {

// Apart from AppContainer.cpp so that a program that builds its own environment (the
// command line) does not link the updater.
ContainerEnvironment ContainerEnvironment::production()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const SystemPaths system = SystemPaths::production();
    HomeLayout layout = defaultHomeLayout;
    try {
        layout = chooseHomeLayout(std::nullopt, environment);
    } catch (const HomeLayoutError&) {
        // An unknown layout name in the environment: the default serves.
    }
    ContainerEnvironment production{HomeLocations::forLayout(layout, homeDirectory(), system, environment), system,
                                    QString::fromLatin1(helper::kSocketPath)};
    production.makeUpdater = [] {
        auto updater = std::make_unique<Updater>(Updater::productionFeed(), AppContainer::version());
        updater->start();
        return updater;
    };
    return production;
}

}  // namespace tovlin
