#pragma once

#include "FileError.h"
#include "HomeLocations.h"
#include "TrashInfo.h"
#include "UniqueFd.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tovlin {

struct ScanRoot;

// The user's Trash: a folder of trashed items and, beside it, a folder with one record
// per item saying where it came from and when (the desktop's own Trash keeps both in
// $XDG_DATA_HOME/Trash; the macos layout keeps the items in ~/.Trash and our records
// beside the settings). Moving an item there is a rename, so it is only possible on the
// Trash's own volume; an item elsewhere is refused and stays where it is.
class Trash {
public:
    explicit Trash(const TrashPlaces& places);

    const QString& folder() const { return m_folder; }

    // Moves the item at path (a link is moved, never what it points to) into the Trash
    // under its own name, or under the first free name "name 2.ext", "name 3.ext", … when
    // that one is taken, and returns where it went. The record is written (created
    // exclusively, so the name is taken in both folders) before the move and removed
    // again when the move fails. Creates the Trash (mode 0700) when it is missing. Never
    // replaces anything already in the Trash. Throws FileError; an item already gone
    // throws one with posixError() == ENOENT.
    //
    // The move is one rename between two held folders: the item's folder (reached beneath
    // root when one is given, see SafeFiles.h) and the Trash, opened without following a
    // link. A folder swapped for a link meanwhile makes the move fail, never go elsewhere.
    QString trashItem(const QString& path) const;
    QString trashItem(const ScanRoot& root, const QString& path) const;

    // The name tried for the n-th attempt (n = 1 is the name itself). A name that would be
    // longer than maxBytes has its stem shortened, whole characters at a time, so that it
    // fits. The Trash passes the longest name whose record name still fits in a file name.
    static QString candidateName(const QString& name, int attempt, qsizetype maxBytes = 255);

    struct TrashedItem {
        QString name;          // its name in the Trash: what restore asks for
        QString path;          // where it lies in the Trash
        QString originalPath;  // where it came from
        QDateTime deletionDate;
    };
    // The items of the Trash that have a record (whoever trashed them), in the order the
    // records are listed. Records whose item is gone are left out.
    std::vector<TrashedItem> trashedItems() const;

    // Puts the item called name back where its record says, or at originalPath when one
    // is given, creating missing parent folders. Never replaces anything: something at
    // the original place makes it fail with WriteFileExists and nothing changes. The
    // record goes once the item is back. Returns the path it went back to. Throws FileError.
    QString restoreItem(const QString& name, const std::optional<QString>& originalPath = std::nullopt) const;

    // Drops the record of an item that was removed from the Trash for good.
    void forgetItem(const QString& trashedPath) const;

private:
    QString trash(const ScanRoot* root, const QString& path) const;
    // The Trash folder, opened without following a link; created (0700) when missing.
    UniqueFd openFolder() const;
    QString m_folder;
    TrashRecords m_records;
};

}  // namespace tovlin
