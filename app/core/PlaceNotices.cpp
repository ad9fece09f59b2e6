/*
 * Builds the user-facing sentences about refused places: one for each environment setting the
 * place rule ignored, naming what serves instead, and one for a home that is not the user's to
 * change. The same home check also switches the settings store to refusing writes.
 */
#include "PlaceNotices.h"

#include "DefaultsDatabase.h"
#include "LocalizedText.h"

namespace tovlin {

namespace {

// The sentence for one refusal: %1 the setting, %2 its value, %3 what serves instead.
QString ignoredSentence(PlaceRefusal reason)
{
    // none has no sentence and yields an empty string; every other refusal has its own wording.
    switch (reason) {
    case PlaceRefusal::notAbsolute:
        return localizedText(
            "places.ignored.notAbsolute", "%1 was ignored: “%2” is not a full path. Tovlin uses “%3” instead.");
    case PlaceRefusal::notFolder:
        return localizedText(
            "places.ignored.notFolder", "%1 was ignored: “%2” is not a folder. Tovlin uses “%3” instead.");
    case PlaceRefusal::throughLink:
        return localizedText("places.ignored.throughLink",
            "%1 was ignored: “%2” is reached through a symbolic link. Tovlin uses “%3” instead.");
    case PlaceRefusal::notOwned:
        return localizedText(
            "places.ignored.notOwned", "%1 was ignored: “%2” belongs to another user. Tovlin uses “%3” instead.");
    case PlaceRefusal::fileSystemRoot:
        return localizedText(
            "places.ignored.fileSystemRoot", "%1 was ignored: “%2” is the top of the disk. Tovlin uses “%3” instead.");
    case PlaceRefusal::systemFolder:
        return localizedText(
            "places.ignored.systemFolder", "%1 was ignored: “%2” is a system folder. Tovlin uses “%3” instead.");
    case PlaceRefusal::homeOrAbove:
        return localizedText("places.ignored.homeOrAbove",
            "%1 was ignored: “%2” is your home folder or contains it. Tovlin uses “%3” instead.");
    case PlaceRefusal::otherUsersHome:
        return localizedText("places.ignored.otherUsersHome",
            "%1 was ignored: “%2” is in another user’s home folder. Tovlin uses “%3” instead.");
    case PlaceRefusal::userFolder:
        return localizedText("places.ignored.userFolder",
            "%1 was ignored: “%2” is one of your personal folders, not a cache. Tovlin uses “%3” instead.");
    case PlaceRefusal::none:
        break;
    }
    return {};
}

}  // namespace

QString ignoredPlaceNotice(const IgnoredPlace& place)
{
    // The three-argument arg fills %1, %2 and %3 in one pass, so a setting value that itself
    // contains "%2" is not substituted again.
    return ignoredSentence(place.reason).arg(place.setting, place.value, place.usedInstead);
}

QString homeRefusalNotice(const QString& home, PlaceRefusal refusal)
{
    // Only notOwned has its own sentence; any other refusal is reported with the not-a-folder
    // wording.
    if (refusal == PlaceRefusal::notOwned)
        return localizedText("places.home.notOwned",
            "The home folder “%1” belongs to another user. Tovlin doesn’t clean, restore or change settings there.")
            .arg(home);
    return localizedText("places.home.notFolder",
        "The home folder “%1” is not a folder. Tovlin doesn’t clean, restore or change settings there.")
        .arg(home);
}

QStringList placeNotices(const HomeLocations& places, uid_t uid)
{
    QStringList notices;
    // The home's notice goes first, then the ignored places in their stored order.
    if (const PlaceRefusal home = checkHomeForChanges(places.home, uid); home != PlaceRefusal::none)
        notices << homeRefusalNotice(places.home, home);
    for (const IgnoredPlace& place : places.ignoredPlaces)
        notices << ignoredPlaceNotice(place);
    return notices;
}

void refuseSettingsWritesInAnotherUsersHome(DefaultsDatabase& settings, const HomeLocations& places)
{
    // Takes the uid from the place context rather than as an argument, unlike placeNotices.
    if (const PlaceRefusal home = checkHomeForChanges(places.home, places.placeContext.uid); home != PlaceRefusal::none)
        settings.refuseWrites(homeRefusalNotice(places.home, home));
}

}  // namespace tovlin
