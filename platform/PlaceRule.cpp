#include "PlaceRule.h"

#include "PathBytes.h"
#include "PosixPath.h"

#include <QDir>

#include <array>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin {

namespace {

// The folders of the system, by their name at the root. Every name beginning with "lib"
// (lib, lib32, lib64, libx32) is one too.
constexpr std::array<QLatin1StringView, 13> systemFolderNames = {{
    QLatin1StringView("usr"),
    QLatin1StringView("etc"),
    QLatin1StringView("var"),
    QLatin1StringView("opt"),
    QLatin1StringView("srv"),
    QLatin1StringView("boot"),
    QLatin1StringView("bin"),
    QLatin1StringView("sbin"),
    QLatin1StringView("proc"),
    QLatin1StringView("sys"),
    QLatin1StringView("dev"),
    QLatin1StringView("run"),
    QLatin1StringView("root"),
}};

bool isSystemFolderName(QStringView name)
{
    if (name.startsWith(QLatin1StringView("lib")))
        return true;
    for (QLatin1StringView system : systemFolderNames) {
        if (name == system)
            return true;
    }
    return false;
}

// The first component of path below root, or nothing when path is not below it.
QStringView topFolderBelow(const QString& path, const QString& root)
{
    if (!isSameOrInside(path, root) || path.size() == root.size())
        return {};
    QStringView rest = QStringView(path).mid(root.endsWith(QLatin1Char('/')) ? root.size() : root.size() + 1);
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    return slash < 0 ? rest : rest.left(slash);
}

bool homeOwnsWhatItHolds(const QString& home, const QString& root)
{
    if (home.isEmpty() || home == root || home == QLatin1String("/"))
        return false;
    const QStringView top = topFolderBelow(home, root);
    const bool isTopFolder = home == joinPath(root, top.toString());
    return !(isTopFolder && isSystemFolderName(top) && top != QLatin1StringView("root"));
}

bool sameObject(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(encodePath(a).constData(), &first) == 0 && ::stat(encodePath(b).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The checks that look only at the words of the path.
PlaceRefusal checkWhere(const QString& path, const PlaceContext& context)
{
    const QString root = cleanPlacePath(context.fileSystemRoot);
    if (path == root || path == QLatin1String("/"))
        return PlaceRefusal::fileSystemRoot;
    if (!context.home.isEmpty() && isSameOrInside(context.home, path))
        return PlaceRefusal::homeOrAbove;
    // A home kept below a system folder (the administrator's /root, a service account's
    // /var/lib/…) still owns what is inside it. The root or a system folder itself is
    // nobody's home: with HOME=/ or HOME=/etc the whole system would lie "inside the home".
    const bool insideHome = homeOwnsWhatItHolds(context.home, root) && isSameOrInside(path, context.home)
        && path != context.home;
    if (!insideHome) {
        const QStringView top = topFolderBelow(path, root);
        if (!top.isEmpty() && isSystemFolderName(top))
            return PlaceRefusal::systemFolder;
    }
    for (const QString& other : context.otherUsersHomes) {
        // An account whose "home" holds ours ("/", a shared parent) says nothing about
        // this place; the root and system checks above have spoken for those.
        if (other.isEmpty() || isSameOrInside(context.home, other))
            continue;
        if (isSameOrInside(path, other))
            return PlaceRefusal::otherUsersHome;
    }
    // Folders in <root>/home that belong to someone else are their homes, whether or not
    // the password database lists them (network accounts, a second system's users).
    const QString homes = joinPath(root, QStringLiteral("home"));
    if (const QStringView user = topFolderBelow(path, homes); !user.isEmpty()) {
        const QString userHome = joinPath(homes, user.toString());
        struct stat status {};
        if (!isSameOrInside(context.home, userHome) && ::lstat(encodePath(userHome).constData(), &status) == 0
            && S_ISDIR(status.st_mode) && status.st_uid != context.uid)
            return PlaceRefusal::otherUsersHome;
    }
    return PlaceRefusal::none;
}

// The checks that look at the disk: every component from the top is lstat'ed, so a link
// anywhere on the way is seen (links on the home's own path were put there by whoever
// made the account and are followed as the home is). The deepest component that exists
// must be a folder owned by the user.
PlaceRefusal checkOnDisk(const QString& path, const PlaceContext& context)
{
    struct stat status {};
    if (::lstat("/", &status) != 0)
        return PlaceRefusal::notFolder;
    qsizetype end = 0;
    while (end < path.size()) {
        end = path.indexOf(QLatin1Char('/'), end + 1);
        if (end < 0)
            end = path.size();
        const QString component = path.left(end);
        struct stat next {};
        if (::lstat(encodePath(component).constData(), &next) != 0) {
            if (errno == ENOENT)
                break; // not made yet: the folder above speaks for it
            return PlaceRefusal::notFolder;
        }
        if (S_ISLNK(next.st_mode)) {
            if (!isSameOrInside(context.home, component))
                return PlaceRefusal::throughLink;
            if (::stat(encodePath(component).constData(), &next) != 0)
                return PlaceRefusal::notFolder;
        }
        status = next;
    }
    if (!S_ISDIR(status.st_mode))
        return PlaceRefusal::notFolder;
    if (status.st_uid != context.uid)
        return PlaceRefusal::notOwned;
    return PlaceRefusal::none;
}

PlaceRefusal checkCleaned(const QString& path, const PlaceContext& context)
{
    if (path.isEmpty())
        return PlaceRefusal::notAbsolute;
    if (const PlaceRefusal where = checkWhere(path, context); where != PlaceRefusal::none)
        return where;
    // The same folder as the home under another name (a bind mount, the home's link
    // resolved by hand).
    if (sameObject(path, context.home))
        return PlaceRefusal::homeOrAbove;
    return checkOnDisk(path, context);
}

}  // namespace

QString placeRefusalText(PlaceRefusal refusal)
{
    switch (refusal) {
    case PlaceRefusal::none:
        return {};
    case PlaceRefusal::notAbsolute:
        return QStringLiteral("is not an absolute path");
    case PlaceRefusal::notFolder:
        return QStringLiteral("is not a folder");
    case PlaceRefusal::throughLink:
        return QStringLiteral("is reached through a symbolic link");
    case PlaceRefusal::notOwned:
        return QStringLiteral("belongs to another user");
    case PlaceRefusal::fileSystemRoot:
        return QStringLiteral("is the root of the file system");
    case PlaceRefusal::systemFolder:
        return QStringLiteral("is a system folder");
    case PlaceRefusal::homeOrAbove:
        return QStringLiteral("is the home folder or holds it");
    case PlaceRefusal::otherUsersHome:
        return QStringLiteral("is in another user's home folder");
    case PlaceRefusal::userFolder:
        return QStringLiteral("is one of the user folders or inside one");
    }
    return {};
}

PlaceContext PlaceContext::forRunningUser(const QString& home, const SystemPaths& system)
{
    PlaceContext context;
    context.home = cleanPlacePath(home);
    context.uid = ::getuid();
    context.fileSystemRoot = cleanPlacePath(system.fileSystemRoot);
    if (context.fileSystemRoot.isEmpty())
        context.fileSystemRoot = QStringLiteral("/");
    ::setpwent();
    while (const passwd* entry = ::getpwent()) {
        if (entry->pw_uid == context.uid || !entry->pw_dir)
            continue;
        const QString other = cleanPlacePath(decodePath(entry->pw_dir));
        if (!other.isEmpty() && !context.otherUsersHomes.contains(other))
            context.otherUsersHomes << other;
    }
    ::endpwent();
    return context;
}

QString cleanPlacePath(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    // QDir::cleanPath drops "." and trailing slashes and folds "..", never above "/".
    return QDir::cleanPath(path);
}

PlaceRefusal checkPlace(const QString& path, const PlaceContext& context)
{
    return checkCleaned(cleanPlacePath(path), context);
}

PlaceRefusal checkCachePlace(const QString& path, const QStringList& userFolders, const PlaceContext& context)
{
    const QString cleaned = cleanPlacePath(path);
    if (const PlaceRefusal refusal = checkCleaned(cleaned, context); refusal != PlaceRefusal::none)
        return refusal;
    for (const QString& folder : userFolders) {
        const QString user = cleanPlacePath(folder);
        if (!user.isEmpty() && (isSameOrInside(cleaned, user) || sameObject(cleaned, user)))
            return PlaceRefusal::userFolder;
    }
    return PlaceRefusal::none;
}

namespace {

// The folder that holds item ("/a/b" → "/a", "/a" → "/").
QString folderOf(const QString& item)
{
    return item.left(qMax<qsizetype>(1, item.lastIndexOf(QLatin1Char('/'))));
}

PlaceRefusal checkRemovalFolder(const QString& folder, const PlaceContext& context)
{
    // Items right in the home (~/.gem, ~/.npm) are removed from the home itself.
    if (folder == context.home)
        return checkOnDisk(folder, context);
    return checkCleaned(folder, context);
}

}  // namespace

PlaceRefusal checkRemovalPlace(const QString& itemPath, const PlaceContext& context)
{
    const QString item = cleanPlacePath(itemPath);
    if (item.isEmpty())
        return PlaceRefusal::notAbsolute;
    if (const PlaceRefusal where = checkWhere(item, context); where != PlaceRefusal::none)
        return where;
    return checkRemovalFolder(folderOf(item), context);
}

PlaceRefusal checkHomeForChanges(const QString& home, uid_t uid)
{
    struct stat status {};
    // The home's own path may pass through links its administrator made (/home → /var/home).
    if (::stat(encodePath(home).constData(), &status) != 0)
        return errno == ENOENT ? PlaceRefusal::none : PlaceRefusal::notFolder;
    if (!S_ISDIR(status.st_mode))
        return PlaceRefusal::notFolder;
    return status.st_uid == uid ? PlaceRefusal::none : PlaceRefusal::notOwned;
}

QString homeRefusalText(const QString& home, PlaceRefusal refusal)
{
    if (refusal == PlaceRefusal::notOwned) {
        return QStringLiteral("the home folder %1 belongs to another user; nothing is cleaned, restored or "
                              "written in another user's home")
            .arg(home);
    }
    return QStringLiteral("the home folder %1 %2; nothing is cleaned, restored or written there")
        .arg(home, placeRefusalText(refusal));
}

RemovalPlaceCheck::RemovalPlaceCheck(PlaceContext context)
    : m_context(std::move(context))
    , m_home(checkHomeForChanges(m_context.home, m_context.uid))
{
}

PlaceRefusal RemovalPlaceCheck::check(const QString& itemPath)
{
    if (m_home != PlaceRefusal::none)
        return m_home;
    const QString item = cleanPlacePath(itemPath);
    if (item.isEmpty())
        return PlaceRefusal::notAbsolute;
    if (const PlaceRefusal where = checkWhere(item, m_context); where != PlaceRefusal::none)
        return where;
    const QString folder = folderOf(item);
    const auto known = m_folders.constFind(folder);
    if (known != m_folders.cend())
        return *known;
    const PlaceRefusal verdict = checkRemovalFolder(folder, m_context);
    m_folders.insert(folder, verdict);
    return verdict;
}

}  // namespace tovlin
