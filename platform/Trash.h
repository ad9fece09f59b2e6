#pragma once

#include "FileError.h"
#include "HomeLocations.h"

#include <QString>

namespace tovlin {

// The user's Trash: the folder ".Trash" in the home folder. Moving an item there is a
// rename, so it is only possible on the home folder's volume; an item elsewhere is
// refused and stays where it is.
class Trash {
public:
    explicit Trash(const TrashPlaces& places);

    const QString& folder() const { return m_folder; }

    // Moves the item at path (a link is moved, never what it points to) into the Trash
    // under its own name, or under the first free name "name 2.ext", "name 3.ext", … when
    // that one is taken, and returns where it went. Creates the Trash (mode 0700) when it
    // is missing. Never replaces anything already in the Trash. Throws FileError.
    QString trashItem(const QString& path) const;

    // The name tried for the n-th attempt (n = 1 is the name itself).
    static QString candidateName(const QString& name, int attempt);

private:
    void ensureFolder() const;
    QString m_folder;
};

}  // namespace tovlin
