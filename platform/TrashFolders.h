#pragma once

#include "Error.h"
#include "FileError.h"
#include "HomeLocations.h"
#include "UniqueFd.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

namespace tovlin {

// The folders of one Trash, each opened beneath the folder the Trash lives in
// (TrashPlaces::base) with no symbolic link allowed on the way, and held. Whatever the
// Trash then reads, moves or removes goes through these descriptors: a folder swapped for
// a link after the open changes nothing, and a link there from the start is refused with
// an error that says so, before anything is read from it or moved into it.
// A folder of the Trash is a symbolic link. Nothing is read through it or moved into it
// until the user mends it, and the error says so.
class TrashLinkError final : public Error {
public:
    explicit TrashLinkError(QString path) : m_path(std::move(path)) {}
    const QString& path() const { return m_path; }
    QString localizedDescription() const override;

private:
    QString m_path;
};

// Opens the folder dirPath/components… beneath the held folder dirFd one component at a
// time, none of them a symbolic link, making the missing ones with makeMode (before the
// umask) when it is set. Invalid, errno ENOENT, when one is missing and not made. Throws
// FileError for any other failure, with posixError() ELOOP when a component is a link.
UniqueFd openFolderChain(int dirFd, const QString& dirPath, const QStringList& components,
                         std::optional<mode_t> makeMode);

class TrashFolders {
public:
    enum class Missing {
        create,  // missing folders are made one by one, private to the user (0700)
        leave,   // a missing folder stays missing and its descriptor is invalid
    };

    // Throws TrashLinkError for a link on the way, FileError for why a folder could not be
    // opened or made.
    static TrashFolders open(const TrashPlaces& places, Missing missing);

    // The Trash's own folder ("Trash", or ".Trash"): the one every writer locks.
    int trash() const { return m_trash.get(); }
    // The folder of trashed items; invalid when missing (Missing::leave).
    int files() const { return m_files.get(); }
    // The folder of records; invalid when missing or when the places name none.
    int info() const { return m_info.get(); }

    // Holds the Trash for one change (an item moved in, put back or removed for good),
    // so that changes of two processes, or of two threads with their own TrashFolders,
    // never interleave. A lock is taken on this object's own open of the Trash folder:
    // two locks from one TrashFolders do not exclude each other.
    class Lock {
    public:
        explicit Lock(int fd);
        Lock(Lock&& other) noexcept;
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        Lock& operator=(Lock&&) = delete;
        ~Lock();

    private:
        int m_fd;
    };
    // Waits for the lock. Throws FileError when the Trash is missing or cannot be locked.
    Lock lock() const;

private:
    TrashFolders() = default;
    QString m_trashPath;
    UniqueFd m_trash;
    UniqueFd m_files;
    UniqueFd m_info;
};

}  // namespace tovlin
