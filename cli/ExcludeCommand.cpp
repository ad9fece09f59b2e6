#include "Commands.h"

#include "AppSettings.h"
#include "DefaultsDatabase.h"
#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace tovlin::cli {

int runExclude(const Arguments& arguments)
{
    static const char* usageLine = "usage: tovlin-cli exclude list [--json] | add PATH | remove PATH\n";
    const QStringList& words = arguments.positional;
    const QString action = words.value(0);
    const bool list = action == QLatin1String("list") && words.size() == 1;
    const bool add = action == QLatin1String("add") && words.size() == 2;
    const bool remove = action == QLatin1String("remove") && words.size() == 2;
    if (!list && !add && !remove) {
        err() << usageLine;
        return ExitUsage;
    }

    // The same store the application builds, over the same file; listing writes nothing.
    DefaultsDatabase defaults(homeLocations().settingsFile);
    AppSettings settings(defaults, list ? AppSettings::Loading::readOnly : AppSettings::Loading::writeBack);
    if (!settings.setAsideFile().isEmpty())
        err() << "tovlin-cli: the settings file could not be used as it was; it was kept as '"
              << settings.setAsideFile() << "'\n";
    auto saveFailed = [&] {
        err() << "tovlin-cli: the settings could not be saved: " << settings.writeError() << '\n';
        return ExitFailed;
    };

    if (list) {
        if (arguments.has(QStringLiteral("--json"))) {
            printJsonLine({{QStringLiteral("excludedFolders"), QJsonArray::fromStringList(settings.excludedFolders())}});
        } else {
            for (const QString& folder : settings.excludedFolders())
                out() << folder << '\n';
        }
        return ExitOk;
    }

    // A folder as a folder picker would give it: absolute, without "." or "..".
    const QString folder = QDir::cleanPath(QFileInfo(words[1]).absoluteFilePath());
    if (add) {
        if (!isDirectoryFollowingLinks(folder)) {
            err() << "tovlin-cli: '" << folder << "' is not a folder\n";
            return ExitUsage;
        }
        const bool added = settings.addExcludedFolder(folder);
        if (!settings.writeError().isEmpty())
            return saveFailed();
        out() << (added ? "Excluded: " : "Already excluded: ") << folder << '\n';
        return ExitOk;
    }
    // Removal takes the entry as written first, so a listed entry that no longer names
    // a folder (or was stored in another form) can still be removed.
    const bool removed = settings.removeExcludedFolder(words[1]) || settings.removeExcludedFolder(folder);
    if (!settings.writeError().isEmpty())
        return saveFailed();
    if (removed) {
        out() << "No longer excluded: " << words[1] << '\n';
        return ExitOk;
    }
    err() << "tovlin-cli: '" << words[1] << "' is not in the excluded folders\n";
    return ExitFailed;
}

}  // namespace tovlin::cli
