#pragma once

#include "HomeLocations.h"

#include <QStringList>

#include <sys/types.h>

namespace tovlin {

class DefaultsDatabase;

// What the window tells the user about the places it was given: each setting of the
// environment that the place rule refused (and what serves instead), and a home in which
// nothing may be changed. In the interface language.
QString ignoredPlaceNotice(const IgnoredPlace& place);
QString homeRefusalNotice(const QString& home, PlaceRefusal refusal);
// Every notice for places, the home's refusal first; empty when all is well. uid is the
// running user's.
QStringList placeNotices(const HomeLocations& places, uid_t uid);

// Makes settings refuse every write when the home of places is not the user's to change
// (see checkHomeForChanges), so that nothing of theirs is left in someone else's home.
void refuseSettingsWritesInAnotherUsersHome(DefaultsDatabase& settings, const HomeLocations& places);

}  // namespace tovlin
