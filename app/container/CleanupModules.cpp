#include "CleanupModules.h"

#include "BrowserCacheCleaner.h"
#include "DMGCleaner.h"
#include "DevCacheCleaner.h"
#include "DuplicateFinder.h"
#include "JunkScanner.h"
#include "MailCleaner.h"
#include "PhotoLibraryCleaner.h"
#include "PhotoLibraryFactory.h"
#include "PosixPath.h"
#include "ScreenshotCleaner.h"
#include "TrashEmptier.h"

namespace tovlin {

std::vector<std::unique_ptr<CleanupModule>> makeCleanupModules(const ModuleEnvironment& environment)
{
    const QString& home = environment.home;
    const QString library = joinPath(home, QStringLiteral("Library"));
    QStringList duplicateFolders;
    for (const char* folder : {"Documents", "Downloads", "Desktop", "Movies", "Music", "Pictures"})
        duplicateFolders << joinPath(home, QString::fromLatin1(folder));

    std::vector<std::unique_ptr<CleanupModule>> modules;
    modules.push_back(std::make_unique<JunkScanner>(home));
    modules.push_back(std::make_unique<DMGCleaner>(joinPath(home, QStringLiteral("Downloads"))));
    modules.push_back(std::make_unique<TrashEmptier>(joinPath(home, QStringLiteral(".Trash"))));
    modules.push_back(std::make_unique<MailCleaner>(joinPath(library, QStringLiteral("Mail"))));
    modules.push_back(std::make_unique<DuplicateFinder>(duplicateFolders, DuplicateFinder::defaultMinimumFileSize));
    modules.push_back(std::make_unique<PhotoLibraryCleaner>(makePhotoLibrary(home),
                                                            PhotoLibraryCleaner::defaultLargeVideoThreshold));
    modules.push_back(std::make_unique<DevCacheCleaner>(environment.home, environment.system.dockerCandidates));
    modules.push_back(std::make_unique<ScreenshotCleaner>(ScreenshotCleaner::defaultSearchPaths(home)));
    modules.push_back(std::make_unique<BrowserCacheCleaner>(joinPath(library, QStringLiteral("Caches")),
                                                            joinPath(library, QStringLiteral("Application Support"))));
    return modules;
}

}  // namespace tovlin
