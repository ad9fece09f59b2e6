#pragma once

#include "Error.h"
#include "FileError.h"
#include "FileRemoval.h"
#include "HomeLocations.h"
#include "TrashFolders.h"
#include "TrashInfo.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <stop_token>
#include <vector>

namespace tovlin {

struct ScanRoot;
class OpenTrash;

// A record of the Trash that is not followed: where it says the item came from is no
// place an item may go back to (see Trash::refusalOfOriginal), or the record is broken.
class TrashRecordError final : public Error {
public:
    TrashRecordError(QString name, QString reason) : m_name(std::move(name)), m_reason(std::move(reason)) {}
    const QString& name() const { return m_name; }
    const QString& reason() const { return m_reason; }
    QString localizedDescription() const override;

private:
    QString m_name;
    QString m_reason;
};

// The user's Trash: a folder of trashed items and, beside it, a folder with one record
// per item saying where it came from and when (the desktop's own Trash keeps both in
// $XDG_DATA_HOME/Trash; the macos layout keeps the items in ~/.Trash and our records
// beside the settings). Moving an item there is a rename, so it is only possible on the
// Trash's own volume; an item elsewhere is refused and stays where it is.
//
// Every operation opens the Trash's folders once, without following a link (see
// TrashFolders), and works through them; a Trash folder that is a link is refused with an
// error that says so. Changes (moving in, putting back, removing for good) each hold the
// Trash's lock, so two processes never interleave them: an item is put back whole or
// emptied, never part of each.
class Trash {
public:
    explicit Trash(const TrashPlaces& places);

    const QString& folder() const { return m_places.filesFolder; }
    const TrashPlaces& places() const { return m_places; }

    // Opens the Trash for a batch of work (a listing, a restore of many items); see
    // OpenTrash. Throws FileError.
    OpenTrash open(TrashFolders::Missing missing = TrashFolders::Missing::leave) const;

    // Moves the item at path (a link is moved, never what it points to) into the Trash
    // under its own name, or under the first free name "name 2.ext", "name 3.ext", … when
    // that one is taken, and returns where it went. The record is written (created
    // exclusively, so the name is taken in both folders) before the move and removed
    // again when the move fails. Creates the Trash (mode 0700) when it is missing. Never
    // replaces anything already in the Trash. Throws FileError; an item already gone
    // throws one with posixError() == ENOENT.
    //
    // The move is one rename between two held folders: the item's folder (reached beneath
    // root when one is given, see SafeFiles.h) and the Trash. A folder swapped for a link
    // meanwhile makes the move fail, never go elsewhere.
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
    struct RefusedRecord {
        QString name;
        QString reason;
    };
    struct Listing {
        std::vector<TrashedItem> items;     // in the order the records are listed
        std::vector<RefusedRecord> refused; // records whose item is there but cannot go back
    };
    // The items of the Trash that have a valid record (whoever trashed them). Records
    // whose item is gone are left out, and removed once they are older than a move takes.
    std::vector<TrashedItem> trashedItems() const;

    // Puts the item called name back where its record says, or at originalPath when one
    // is given; see OpenTrash::restore. Throws FileError or TrashRecordError.
    QString restoreItem(const QString& name, const std::optional<QString>& originalPath = std::nullopt) const;

    // Removes the item at path (an entry of the Trash's items folder, as a scan of root
    // found it) for good, with its record; see OpenTrash::removeForGood. Throws FileError.
    void removeItem(const ScanRoot& root, const QString& path, FreedBytes* freed = nullptr) const;

    // Why an item may not go back to path (empty when it may): only a place strictly
    // below the home folder, named without "." or "..", takes an item back.
    static QString refusalOfOriginal(const QString& path, const QString& home);

private:
    QString trash(const ScanRoot* root, const QString& path) const;
    TrashPlaces m_places;
};

// The Trash opened once: its folders held (TrashFolders), and the home folder where items
// go back. Meant for one thread; another thread opens its own.
class OpenTrash {
public:
    OpenTrash(const TrashPlaces& places, TrashFolders folders);

    // False when the items' folder does not exist (a Trash never used).
    bool exists() const { return m_folders.files() >= 0; }
    const TrashFolders& folders() const { return m_folders; }

    // Every record with its item, refused ones with their reason, in listing order.
    // Records whose item is gone are passed over; those older than a move takes are
    // removed (records left by a clean stopped between writing a record and moving its
    // item). Throws FileError when the records cannot be listed.
    Trash::Listing list() const;

    // Bytes the item called name holds: a file's own size; for a folder, every regular
    // file below it, hidden ones included. 0 when it cannot be read.
    qint64 itemSize(const QString& name, std::stop_token stop = {}) const;

    // Puts the item called name back where its record says, or at originalPath when one
    // is given. The record is read again and checked (see TrashInfo::parse and
    // Trash::refusalOfOriginal); the item goes back with one rename into its original
    // folder, reached from the home folder without following a link, missing folders made
    // one by one. Never replaces anything: something at the original place makes it fail
    // with WriteFileExists. A folder on the way that is a link makes it fail (ELOOP),
    // never go elsewhere. The record goes once the item is back. Returns the path it went
    // back to. Throws FileError (ReadNoSuchFile when the Trash has no such item) or
    // TrashRecordError.
    QString restore(const QString& name, const std::optional<QString>& originalPath = std::nullopt) const;

    // Removes the entry name of the items' folder for good, and its record. root is the
    // items' folder as the scan that offered the entry saw it: another folder there now is
    // refused (ESTALE). Under the lock the entry is looked up again, so an item put back
    // meanwhile throws a FileError with posixError() == ENOENT and is left alone. freed,
    // when given, is added to as files go (see FileRemoval.h).
    void removeForGood(const ScanRoot& root, const QByteArray& name, FreedBytes* freed = nullptr) const;

private:
    friend class Trash;
    QString moveIn(const ScanRoot* root, const QString& path) const;
    void dropIfOrphan(const QString& name) const;

    TrashPlaces m_places;
    TrashFolders m_folders;
    TrashRecords m_records;
};

}  // namespace tovlin
