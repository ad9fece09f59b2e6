#pragma once

#include "Error.h"
#include "PlaceRule.h"
#include "SystemPaths.h"

#include <QList>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovlin {

// Which convention the user's home folder follows. `macos` keeps everything in
// ~/Library and ~/.Trash; `linux` uses the desktop's own places: the XDG base
// directories, the user folders of user-dirs.dirs and the freedesktop.org Trash.
enum class HomeLayout { macos, linux };

inline constexpr HomeLayout defaultHomeLayout = HomeLayout::linux;

// "linux" or "macos"; nothing for any other text.
std::optional<HomeLayout> homeLayoutNamed(const QString& name);
QString homeLayoutName(HomeLayout layout);

// The environment variable that selects the layout.
inline constexpr const char* homeLayoutVariable = "TOVLIN_HOME_LAYOUT";

// The layout chosen for this run: the command-line value when there is one (the
// variable is then not looked at), else the variable, else the default. An empty value
// means the default. Any other text throws HomeLayoutError naming it.
HomeLayout chooseHomeLayout(const std::optional<QString>& option, const QProcessEnvironment& environment);

class HomeLayoutError final : public Error {
public:
    HomeLayoutError(QString value, QString source) : m_value(std::move(value)), m_source(std::move(source)) {}
    const QString& value() const { return m_value; }
    QString localizedDescription() const override;

private:
    QString m_value;
    QString m_source;
};

// A place the environment named that the place rule refused: the default was used instead.
struct IgnoredPlace {
    QString setting;      // "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR in /home/u/.config/user-dirs.dirs"
    QString value;        // the place as it was given
    PlaceRefusal reason = PlaceRefusal::none;
    QString usedInstead;  // the default that serves in its place

    // One English line for the command line: which setting, its value, why, and what
    // serves instead.
    QString describe() const;
    friend bool operator==(const IgnoredPlace&, const IgnoredPlace&) = default;
};

// The XDG base directories. A variable that is unset or empty gives its default under
// the home folder; a value the place rule refuses (a relative path included) gives the
// default too, and is reported in ignored. The cache home is in addition never one of the
// user folders nor inside one (everything in it is offered as disposable).
struct XdgBaseDirectories {
    QString configHome;  // $XDG_CONFIG_HOME or ~/.config
    QString cacheHome;   // $XDG_CACHE_HOME or ~/.cache
    QString dataHome;    // $XDG_DATA_HOME or ~/.local/share

    static XdgBaseDirectories read(const QString& home, const QProcessEnvironment& environment,
                                   const PlaceContext& context, QList<IgnoredPlace>* ignored = nullptr);
};

// The user's own folders as user-dirs.dirs names them (often translated). A folder
// missing from the file, or set to the home folder itself, is its English default
// under the home folder.
struct UserDirectories {
    QString desktop;
    QString documents;
    QString downloads;
    QString music;
    QString pictures;
    QString videos;

    // Reads <configHome>/user-dirs.dirs as a bounded regular file (a FIFO or a device
    // there is refused at once); a missing or unreadable file gives the defaults. A folder
    // the place rule refuses gives its default and is reported in ignored.
    static UserDirectories read(const QString& home, const QString& configHome, const PlaceContext& context,
                                QList<IgnoredPlace>* ignored = nullptr);
    // The file's text, parsed: XDG_<NAME>_DIR="$HOME/…" or "/absolute" lines. Only the
    // words are looked at: read() applies the place rule.
    static UserDirectories parse(const QString& home, const QByteArray& text);
};

// One developer-tool cache: the folders where it may live, in preference order.
struct CacheTarget {
    QString displayName;
    QStringList paths;  // absolute
};

// One Chromium-family folder that holds profile folders ("Default", "Profile 1", …).
struct ChromiumRoot {
    QString browserName;
    QString path;
};

// Where the browser-cache module looks, each list in scan order.
struct BrowserCachePlaces {
    QList<ChromiumRoot> chromiumRoots;
    QString safariCache;                // empty where there is no Safari
    QStringList firefoxProfileRoots;    // folders holding one folder per Firefox profile
};

// A folder of items that start programs at login or at boot, and how its entries are
// written.
struct LaunchItemFolder {
    enum class Format {
        propertyList,   // *.plist launch agents and daemons
        desktopEntry,   // *.desktop autostart entries
        systemdUnits,   // a systemd unit folder: the units its *.wants folders enable
    };
    QString path;
    Format format = Format::propertyList;
    bool isDaemon = false;       // runs for the whole system rather than for the user
    bool isUserOwned = false;    // the user can remove it without administrator rights
};

// Where the security scan reads browser settings and extensions.
struct BrowserProfilePlaces {
    QString chromePreferences;            // Chrome's default profile "Preferences" file
    QString safariPreferences;            // empty where there is no Safari
    QString safariExtensions;             // Safari's Extensions.plist; empty where none
    QStringList chromiumExtensionFolders; // "Extensions" folders of Chromium-family profiles
    QStringList firefoxProfileRoots;      // folders holding one folder per Firefox profile
};

// The Trash as one pair of folders: the trashed items, and one "<name>.trashinfo"
// record per item saying where it came from and when.
struct TrashPlaces {
    QString filesFolder = {};
    QString infoFolder = {};
    // A Trash that does not exist yet holds nothing (the desktop creates it on first
    // use); otherwise a missing Trash folder is an error.
    bool missingMeansEmpty = false;
    // The folder the Trash lives in (the data home, or the home folder): each folder of
    // the Trash is opened beneath it without following a link. Empty: the folder that
    // holds filesFolder.
    QString base = {};
    // The user's home folder: items go back only to places below it.
    QString home = {};
};

// Every place in the user's home folder the program reads or writes, for one layout.
// This is the only code that knows which layout is in force: everything else is given
// the folders it works on.
struct HomeLocations {
    QString home;
    // Who runs and where the system is, for the place rule that bounds every removal.
    PlaceContext placeContext;
    // The places the environment named that the place rule refused, in the order read.
    QList<IgnoredPlace> ignoredPlaces;

    QString settingsFile;
    TrashPlaces trash;

    QStringList junkRoots;
    QSet<QString> junkOwnedNames;        // entry names the junk module leaves to others
    QList<CacheTarget> devCacheTargets;  // in their fixed order
    QStringList devToolCacheRoots;       // where tool-named cache folders are discovered
    BrowserCachePlaces browserCaches;
    QStringList screenshotFolders;
    QStringList screenshotPrefixes;      // file-name beginnings of screenshot tools
    QString downloads;
    QStringList diskImageExtensions;     // lower case, without the dot
    QStringList duplicateFolders;
    QString mailFolder;                  // empty when no mail client's folder is known
    QList<LaunchItemFolder> launchItemFolders;  // user folders first, then the system's
    BrowserProfilePlaces browserProfiles;

    // The places of layout for the user whose home folder is home. environment gives
    // the XDG variables; system the fixed system folders the security scan reads.
    static HomeLocations forLayout(HomeLayout layout, const QString& home, const SystemPaths& system,
                                   const QProcessEnvironment& environment = QProcessEnvironment());

    // Two of those places on their own, for commands that need nothing else: building the
    // whole table costs more than the rest of such a command's start.
    // Refused places they met are added to ignored.
    static QString settingsFileFor(HomeLayout layout, const QString& home, const SystemPaths& system,
                                   const QProcessEnvironment& environment, QList<IgnoredPlace>* ignored = nullptr);
    static TrashPlaces trashFor(HomeLayout layout, const QString& home, const SystemPaths& system,
                                const QProcessEnvironment& environment, QList<IgnoredPlace>* ignored = nullptr);
};

}  // namespace tovlin
