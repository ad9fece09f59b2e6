#pragma once

#include "SystemPaths.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace tovlin {

// The place rule: whether a folder named by the environment (an XDG variable, a line of
// user-dirs.dirs, a Trash record, a scanned item) may be read, written or cleaned for the
// running user. Everything the environment names is hostile until it passes here: a
// variable set to "/" or "/etc" must not turn a cache clean into the removal of the system.
//
// checkPlace() is THE rule, the one function every place of the linux home layout goes
// through; checkRemovalPlace() applies it to the folder an item is removed from.

// Why a place was refused; none when it may be used.
enum class PlaceRefusal {
    none,
    notAbsolute, // empty or relative: it would change with the current folder
    notFolder, // something other than a folder is there
    throughLink, // a symbolic link on the way, other than on the home's own path
    notOwned, // the folder (or, when missing, the nearest folder above it) belongs to another user
    fileSystemRoot, // the root of the file system
    systemFolder, // /usr, /etc, /var, … or inside one
    homeOrAbove, // the home folder itself or a folder that holds it
    otherUsersHome, // another account's home folder or inside one
    userFolder, // the cache home is one of the user folders (Documents, …) or inside one
};

// The reason in a few English words, for the command line ("is a system folder").
QString placeRefusalText(PlaceRefusal refusal);

// What the rule compares a place against: who runs, where they live, where the system is.
struct PlaceContext {
    QString home; // absolute and cleaned
    uid_t uid = 0;
    QString fileSystemRoot = QStringLiteral("/"); // tests point it at a temporary folder
    QStringList otherUsersHomes; // other accounts' home folders, cleaned

    // The running user (getuid) with home, the root from system and the other homes from
    // the password database. Reads the password database: build it once, on one thread.
    static PlaceContext forRunningUser(const QString& home, const SystemPaths& system);
};

// The path made absolute-and-clean ("/a/b/../c/" → "/a/c"), or an empty string when it
// is empty or relative.
QString cleanPlacePath(const QString& path);

// THE place rule. A place is used only when it is a folder owned by the user (a place not
// created yet: the nearest folder above it), reached without a symbolic link other than
// those on the home's own path, and none of: the root, a system folder or anything inside
// one (the root's home only when it is the user's own), the home or a folder that holds
// it, another user's home or anything inside it. Places inside the user's own home are
// never judged system folders, whatever the home's own path is.
PlaceRefusal checkPlace(const QString& path, const PlaceContext& context);

// The same for the cache home, which also must not be a user folder nor lie inside one:
// everything in it is offered as disposable.
PlaceRefusal checkCachePlace(const QString& path, const QStringList& userFolders, const PlaceContext& context);

// Whether the item at itemPath may be removed (permanently or to the Trash): the item is
// not the root, a system folder, the home or above it, nor in another user's home, and
// the folder holding it passes checkPlace. Whatever a scan offered, removal asks this.
PlaceRefusal checkRemovalPlace(const QString& itemPath, const PlaceContext& context);

// Whether the user may change anything in home (clean, restore, write settings): a home
// that exists must be a folder the user owns (notFolder, notOwned otherwise). Root working
// in another user's home (a HOME kept through sudo) would leave files there that their
// owner can neither change nor remove. A home not made yet belongs to no one else.
PlaceRefusal checkHomeForChanges(const QString& home, uid_t uid);

// One line for the command line saying that home is refused for changes, and why.
QString homeRefusalText(const QString& home, PlaceRefusal refusal);

// checkRemovalPlace for the many items of one clean: the verdict on each folder is kept,
// so the files of one folder cost one walk down to it. One per clean, on one thread.
class RemovalPlaceCheck {
public:
    explicit RemovalPlaceCheck(PlaceContext context);
    // Every item is refused in a home the user may not change (checkHomeForChanges).
    PlaceRefusal check(const QString& itemPath);
    PlaceRefusal homeRefusal() const { return m_home; }

private:
    PlaceContext m_context;
    PlaceRefusal m_home = PlaceRefusal::none;
    QHash<QString, PlaceRefusal> m_folders;
};

}  // namespace tovlin
