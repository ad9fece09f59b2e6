#include "CleanupPlan.h"

#include "DockerPruning.h"
#include "Error.h"
#include "FileError.h"
#include "FileRemoval.h"
#include "LocalizedText.h"
#include "PhotoLibraryPort.h"
#include "PlaceRule.h"
#include "Trash.h"

#include <QDir>

#include <cerrno>
#include <QSet>

#include <algorithm>
#include <array>

namespace tovlin {

namespace {

enum class Group { mail, devCacheFiles, browserCache, screenshots, dmg, photoLibrary, devCacheDocker, trash, junk, duplicates, none };

constexpr std::array<std::pair<Group, RemovalRoute>, 10> stepOrder = {{
    {Group::mail, RemovalRoute::moveToTrash},
    {Group::devCacheFiles, RemovalRoute::moveToTrash},
    {Group::browserCache, RemovalRoute::moveToTrash},
    {Group::screenshots, RemovalRoute::moveToTrash},
    {Group::dmg, RemovalRoute::moveToTrash},
    {Group::photoLibrary, RemovalRoute::deletePhotos},
    {Group::devCacheDocker, RemovalRoute::pruneDocker},
    {Group::trash, RemovalRoute::removeForever},
    {Group::junk, RemovalRoute::removeForever},
    {Group::duplicates, RemovalRoute::removeForever},
}};

Group groupOf(const CleanupItem& item)
{
    switch (item.moduleID) {
    case ModuleID::mail: return Group::mail;
    case ModuleID::devCache:
        if (item.path.scheme() == QLatin1String("file"))
            return Group::devCacheFiles;
        if (item.path.scheme() == QLatin1String("docker"))
            return Group::devCacheDocker;
        return Group::none;
    case ModuleID::browserCache: return Group::browserCache;
    case ModuleID::screenshots: return Group::screenshots;
    case ModuleID::dmg: return Group::dmg;
    case ModuleID::photoLibrary: return Group::photoLibrary;
    case ModuleID::trash: return Group::trash;
    case ModuleID::junk: return Group::junk;
    case ModuleID::duplicates: return Group::duplicates;
    case ModuleID::appUninstaller: return Group::none;
    }
    return Group::none;
}

bool usesFiles(RemovalRoute route) { return route == RemovalRoute::moveToTrash || route == RemovalRoute::removeForever; }

// The absolute, cleaned file path of an item, or an empty string when it has none.
QString filePath(const CleanupItem& item)
{
    if (!item.path.isLocalFile())
        return {};
    const QString path = QDir::cleanPath(item.path.toLocalFile());
    return path.startsWith(QLatin1Char('/')) && path != QLatin1String("/") ? path : QString();
}

// An item gone before its turn (another clean, or the user, removed it) frees nothing
// here and is not a failure either.
bool alreadyGone(const std::exception& error)
{
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    return fileError && fileError->posixError() == ENOENT;
}

QString failureReason(const std::exception& error)
{
    if (const auto* fileError = dynamic_cast<const FileError*>(&error))
        return fileError->localizedReason();
    if (const auto* described = dynamic_cast<const Error*>(&error))
        return described->localizedDescription();
    return QString::fromLocal8Bit(error.what());
}

// The event of an item that could not be removed; freed is what went before it failed.
RemovalEvent failedEvent(RemovalRoute route, const CleanupItem& item, const std::exception& error, qint64 freed = 0)
{
    if (alreadyGone(error))
        return {freed, std::nullopt, 0, std::nullopt};
    const QString path = filePath(item);
    return {freed, std::nullopt, 1,
            RemovalFailure{route, path.isEmpty() ? item.displayName : path, failureReason(error)}};
}

// How an item's size was measured by its scan: the Trash counts hidden files, the other
// modules leave them out (itemSize). The removal counts what it frees the same way, so
// that its figure can be held against the scanned size.
bool measuresHiddenFiles(ModuleID module) { return module == ModuleID::trash; }

void removeForever(const CleanupItem& item, const Trash* trash, const std::function<void(RemovalEvent)>& report)
{
    const QString path = filePath(item);
    FreedBytes freed{.countHidden = measuresHiddenFiles(item.moduleID)};
    try {
        if (path.isEmpty())
            throw FileError::fromErrno(EINVAL, FileError::Access::Write, item.path.toString());
        // The Trash's own items go under its lock, with their records: a restore running
        // beside this clean gets each item back whole or not at all.
        if (trash && item.moduleID == ModuleID::trash)
            trash->removeItem(item.scanRoot, path, &freed);
        else if (item.scanRoot.isSet())
            removeItem(item.scanRoot, path, &freed);
        else
            removeItem(path, &freed);
        report({std::min(freed.bytes, item.size), std::nullopt, 0, std::nullopt});
    } catch (const std::exception& error) {
        report(failedEvent(RemovalRoute::removeForever, item, error, std::min(freed.bytes, item.size)));
    }
}

void moveToTrash(const CleanupItem& item, const Trash* trash, const std::function<void(RemovalEvent)>& report)
{
    const QString path = filePath(item);
    try {
        if (path.isEmpty() || !trash)
            throw FileError::fromErrno(EINVAL, FileError::Access::Write, item.path.toString());
        const QString trashed = item.scanRoot.isSet() ? trash->trashItem(item.scanRoot, path) : trash->trashItem(path);
        report({item.size,
                DeletedItemRecord{item.id, item.displayName, QUrl::fromLocalFile(path), QUrl::fromLocalFile(trashed),
                                  item.size, item.moduleID},
                0, std::nullopt});
    } catch (const std::exception& error) {
        report(failedEvent(RemovalRoute::moveToTrash, item, error));
    }
}

void deletePhotos(const std::vector<CleanupItem>& items, PhotoLibraryPort* photos,
                  const std::function<void(RemovalEvent)>& report)
{
    const int count = int(items.size());
    const auto allFailed = [&](const QString& reason) {
        report({0, std::nullopt, count, RemovalFailure{RemovalRoute::deletePhotos, items.front().displayName, reason}});
    };
    if (!photos) {
        allFailed(localizedText("error.cleanup.photosUnavailable", "The photo library isn’t available."));
        return;
    }
    try {
        // Limited access is not enough to delete.
        if (photos->authorizationStatus() != PhotoAuthorizationStatus::authorized) {
            allFailed(localizedText("error.cleanup.photosNotAuthorized",
                                    "Tovlin isn’t allowed to delete photos from the library."));
            return;
        }
        QStringList identifiers;
        for (const CleanupItem& item : items)
            identifiers << photoAssetIdentifier(item.path);
        // Identifiers compare without regard to case: a URL's host comes back lower-cased,
        // and the library matches identifiers that way too.
        QSet<QString> deleted;
        for (const QString& identifier : photos->deleteAssets(identifiers))
            deleted.insert(identifier.toLower());
        // Only what the library really deleted counts: an asset gone since the scan frees nothing.
        qint64 freed = 0;
        int failed = 0;
        QString firstFailed;
        for (const CleanupItem& item : items) {
            if (deleted.contains(photoAssetIdentifier(item.path).toLower())) {
                freed += item.size;
            } else {
                if (failed++ == 0)
                    firstFailed = item.displayName;
            }
        }
        std::optional<RemovalFailure> failure;
        if (failed > 0)
            failure = RemovalFailure{RemovalRoute::deletePhotos, firstFailed,
                                     localizedText("error.cleanup.photoNotDeleted",
                                                   "The photo library no longer holds it or didn’t delete it.")};
        report({freed, std::nullopt, failed, failure});
    } catch (const std::exception& error) {
        allFailed(failureReason(error));
    }
}

}  // namespace

QString photoAssetIdentifier(const QUrl& path)
{
    // The identifier is everything after "photos://": the URL's host followed by its path.
    const QString prefix = QStringLiteral("photos://");
    const QString text = path.toString(QUrl::FullyDecoded);
    if (text.startsWith(prefix))
        return text.mid(prefix.size());
    return path.host(QUrl::FullyDecoded) + path.path(QUrl::FullyDecoded);
}

std::vector<CleanupStep> planCleanup(const QList<CleanupItem>& selected)
{
    std::array<std::vector<CleanupItem>, stepOrder.size()> groups;

    // Every selected file path, to find items that lie inside another selected item.
    QSet<QString> selectedPaths;
    for (const CleanupItem& item : selected) {
        const Group group = groupOf(item);
        for (const auto& [stepGroup, route] : stepOrder) {
            if (stepGroup == group && usesFiles(route)) {
                const QString path = filePath(item);
                if (!path.isEmpty())
                    selectedPaths.insert(path);
            }
        }
    }
    QSet<QString> taken;
    for (const CleanupItem& item : selected) {
        const Group group = groupOf(item);
        if (group == Group::none)
            continue;
        std::size_t index = 0;
        while (stepOrder[index].first != group)
            ++index;
        if (usesFiles(stepOrder[index].second)) {
            const QString path = filePath(item);
            if (!path.isEmpty()) {
                bool nested = false;
                for (qsizetype slash = path.lastIndexOf(QLatin1Char('/')); slash > 0 && !nested;
                     slash = path.lastIndexOf(QLatin1Char('/'), slash - 1))
                    nested = selectedPaths.contains(path.left(slash));
                if (nested || taken.contains(path))
                    continue;
                taken.insert(path);
            }
        }
        groups[index].push_back(item);
    }
    std::vector<CleanupStep> steps;
    for (std::size_t i = 0; i < stepOrder.size(); ++i) {
        if (!groups[i].empty())
            steps.push_back({stepOrder[i].second, std::move(groups[i])});
    }
    return steps;
}

namespace {

// Why the place rule left an item alone, in the interface language.
QString placeRefusalReason(const RemovalPlaceCheck& places)
{
    if (places.homeRefusal() != PlaceRefusal::none)
        return localizedText("error.cleanup.homeOfAnotherUser",
                             "The home folder belongs to another user, so nothing was removed there.");
    return localizedText("error.cleanup.outsideUserPlaces",
                         "It lies outside your own folders (in a system folder, in another user’s home or behind a "
                         "link), so it was left alone.");
}

}  // namespace

void performRemovals(const std::vector<CleanupStep>& steps, const RemovalServices& services,
                     const std::function<void(RemovalEvent)>& report)
{
    std::optional<RemovalPlaceCheck> places;
    if (services.places)
        places.emplace(*services.places);
    // A file item in a place the rule refuses fails before anything touches it.
    const auto refused = [&places, &report](RemovalRoute route, const CleanupItem& item) {
        const QString path = filePath(item);
        if (!places || places->check(path) == PlaceRefusal::none)
            return false;
        report({0, std::nullopt, 1,
                RemovalFailure{route, path.isEmpty() ? item.displayName : path, placeRefusalReason(*places)}});
        return true;
    };
    for (const CleanupStep& step : steps) {
        switch (step.route) {
        case RemovalRoute::moveToTrash:
            for (const CleanupItem& item : step.items) {
                if (!refused(step.route, item))
                    moveToTrash(item, services.trash.get(), report);
            }
            break;
        case RemovalRoute::deletePhotos:
            // The photo library lives in the home: not changed in someone else's.
            if (places && places->homeRefusal() != PlaceRefusal::none) {
                report({0, std::nullopt, int(step.items.size()),
                         RemovalFailure{step.route, step.items.front().displayName, placeRefusalReason(*places)}});
            } else {
                deletePhotos(step.items, services.photos.get(), report);
            }
            break;
        case RemovalRoute::pruneDocker:
            for (const CleanupItem& item : step.items) {
                const qint64 freed = services.docker ? services.docker->pruneDocker(item) : 0;
                report({freed, std::nullopt, 0, std::nullopt});
            }
            break;
        case RemovalRoute::removeForever:
            for (const CleanupItem& item : step.items) {
                if (!refused(step.route, item))
                    removeForever(item, services.trash.get(), report);
            }
            break;
        }
    }
}

}  // namespace tovlin
