/*
 * Lists, adds or removes the folders that scans pass over, working on the application's settings
 * file through AppSettings. list loads it read-only and only prints; add and remove load it for
 * writing, finish the writes, and check for a write error before reporting success.
 */
#include "Commands.h"

#include "AppSettings.h"
#include "DefaultsDatabase.h"
#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace tovlin::cli {

int runExclude(const CommandLine& commandLine)
{
    const QStringList& words = commandLine.arguments();
    const QString action = words.value(0);
    const bool list = action == QLatin1String("list");
    const bool add = action == QLatin1String("add");
    const bool remove = action == QLatin1String("remove");
    // The parser only bounds the count to one or two words, so the action and its PATH are checked
    // here: "list" must stand alone, "add" and "remove" need a second word.
    if (!list && !add && !remove)
        return commandLine.usageError(QStringLiteral("unknown action '%1'").arg(printable(action)));
    if (list && words.size() > 1)
        return commandLine.usageError(QStringLiteral("unexpected argument '%1'").arg(printable(words[1])));
    if (!list && words.size() < 2)
        return commandLine.usageError(QStringLiteral("'%1' needs a PATH").arg(action));

    // The same store the application builds, over the same file; listing writes nothing.
    DefaultsDatabase defaults(settingsFile());
    AppSettings settings(defaults, list ? AppSettings::Loading::readOnly : AppSettings::Loading::writeBack);
    // A non-empty path means the file could not be used as it was and was kept aside under that
    // name; the command still goes on with the settings it loaded.
    if (!settings.setAsideFile().isEmpty())
        err() << "tovlin-cli: the settings file could not be used as it was; it was kept as '"
              << settings.setAsideFile() << "'\n";
    auto saveFailed = [&] {
        err() << "tovlin-cli: the settings could not be saved: " << settings.writeError() << '\n';
        return ExitFailed;
    };

    if (list) {
        if (commandLine.isSet(QStringLiteral("json"))) {
            printJsonLine({{QStringLiteral("excludedFolders"), QJsonArray::fromStringList(settings.excludedFolders())}});
        } else {
            for (const QString& folder : settings.excludedFolders())
                out() << printable(folder) << '\n';
        }
        return ExitOk;
    }

    // A folder as a folder picker would give it: absolute, without "." or "..".
    const QString folder = QDir::cleanPath(QFileInfo(words[1]).absoluteFilePath());
    if (add) {
        if (!isDirectoryFollowingLinks(folder)) {
            err() << "tovlin-cli: '" << printable(folder) << "' is not a folder\n";
            return ExitUsage;
        }
        const bool added = settings.addExcludedFolder(folder);
        // writeError is only read after finishWrites, so a failed save is reported instead of the
        // success line.
        settings.finishWrites();
        if (!settings.writeError().isEmpty())
            return saveFailed();
        out() << (added ? "Excluded: " : "Already excluded: ") << printable(folder) << '\n';
        return ExitOk;
    }
    // Removal takes the entry as written first, so a listed entry that no longer names
    // a folder (or was stored in another form) can still be removed.
    const bool removed = settings.removeExcludedFolder(words[1]) || settings.removeExcludedFolder(folder);
    settings.finishWrites();
    if (!settings.writeError().isEmpty())
        return saveFailed();
    // The message names the entry as the user wrote it, whichever of the two forms matched.
    if (removed) {
        out() << "No longer excluded: " << printable(words[1]) << '\n';
        return ExitOk;
    }
    // Neither form matched: exit 1, not the usage status that a non-folder gets on add.
    err() << "tovlin-cli: '" << printable(words[1]) << "' is not in the excluded folders\n";
    return ExitFailed;
}

}  // namespace tovlin::cli
