/*
 * Builds the cleanup modules a scan store runs over, each from the part of the home locations or
 * system paths it needs. The vector keeps the order in which they are pushed here, so that order
 * is the order the modules come in.
 */
#include "CleanupModules.h"

#include "BrowserCacheCleaner.h"
#include "DMGCleaner.h"
#include "DevCacheCleaner.h"
#include "DuplicateFinder.h"
#include "JunkScanner.h"
#include "MailCleaner.h"
#include "PhotoLibraryCleaner.h"
#include "PhotoLibraryFactory.h"
#include "ScreenshotCleaner.h"
#include "TrashEmptier.h"

namespace tovlin {

std::vector<std::unique_ptr<CleanupModule>> makeCleanupModules(const ModuleEnvironment& environment)
{
    const HomeLocations& places = environment.places;
    std::vector<std::unique_ptr<CleanupModule>> modules;
    modules.push_back(std::make_unique<JunkScanner>(places));
    modules.push_back(std::make_unique<DMGCleaner>(places.downloads, places.diskImageExtensions));
    modules.push_back(std::make_unique<TrashEmptier>(places.trash));
    modules.push_back(std::make_unique<MailCleaner>(places.mailFolder));
    modules.push_back(std::make_unique<DuplicateFinder>(places.duplicateFolders, DuplicateFinder::defaultMinimumFileSize));
    // The photo cleaner gets a new library object from its own makePhotoLibrary call, so it shares
    // no instance with whatever library a caller hands the scan store.
    modules.push_back(std::make_unique<PhotoLibraryCleaner>(makePhotoLibrary(places.home),
                                                            PhotoLibraryCleaner::defaultLargeVideoThreshold));
    modules.push_back(std::make_unique<DevCacheCleaner>(places, environment.system.dockerCandidates));
    modules.push_back(std::make_unique<ScreenshotCleaner>(places.screenshotFolders, places.screenshotPrefixes));
    modules.push_back(std::make_unique<BrowserCacheCleaner>(places.browserCaches));
    // Nine modules are pushed on every call and none is optional.
    return modules;
}

}  // namespace tovlin
