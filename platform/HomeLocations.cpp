/*
 * Works out where the program's places lie in a home folder under one of two layouts: a Library
 * tree below home, or the XDG base directories and user folders of a Linux desktop.
 * chooseHomeLayout picks the layout from an option or an environment variable, and
 * HomeLocations::forLayout fills every path the modules use in one pass. For the Linux layout it
 * first reads the XDG config, data and cache homes, then user-dirs.dirs under the config home.
 * Each value a place check refuses is swapped for its default and recorded as an IgnoredPlace. The
 * developer-cache table feeds both layouts, one column each.
 */
#include "HomeLocations.h"

#include "DefaultsDatabase.h"
#include "PosixPath.h"

#include "BoundedFile.h"

#include <QDir>

#include <array>
#include <functional>

namespace tovlin {

namespace {

// A path below base written with "/" between components.
QString below(const QString& base, QStringView relative)
{
    // Built in place: the table below calls this some 150 times at every start.
    QString path;
    // Components are joined with exactly one "/": below("/home/u/", "a//b") gives "/home/u/a/b",
    // and an empty relative returns base unchanged. An empty base still gets the slash, so
    // below("", u"x") is "/x"; systemFolder in forLayout checks for that.
    path.reserve(base.size() + relative.size() + 1);
    path.append(base);
    for (QStringView component : relative.tokenize(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!path.endsWith(QLatin1Char('/')))
            path.append(QLatin1Char('/'));
        path.append(component);
    }
    return path;
}

// ---------------------------------------------------------------------------------------
// The developer-cache table: one row per tool, with its folders in each layout. In the
// Linux column "~cache/", "~config/" and "~data/" stand for the XDG base directories;
// any other path is below the home folder.

struct TargetRow {
    // Becomes the name of the CacheTarget built from this row.
    const char* displayName;
    // Each path is taken below the home folder in the macos layout, in this order.
    std::initializer_list<const char*> macosPaths;
    // A row with an empty list here still yields a target in the linux layout, one with no paths.
    std::initializer_list<const char*> linuxPaths;
};

// Built once, on first use, and kept for the program's run. The element count is part of the type,
// so a row beyond it fails to compile.
const std::array<TargetRow, 90>& targetRows()
{
    static const std::array<TargetRow, 90> rows = {{
        {"Xcode DerivedData", {"Library/Developer/Xcode/DerivedData"}, {}},
        {"Xcode cache", {"Library/Caches/com.apple.dt.Xcode"}, {}},
        {"Xcode build cache", {"Library/Caches/com.apple.dt.XCBuild"}, {}},
        {"Instruments cache", {"Library/Caches/com.apple.dt.instruments"}, {}},
        {"Simulator cache", {"Library/Caches/com.apple.simulatord"}, {}},
        {"Xcode logs", {"Library/Logs/Xcode"}, {}},
        {"Simulator logs", {"Library/Logs/CoreSimulator"}, {}},
        {"Swift PM cache", {"Library/Caches/org.swift.swiftpm", ".swiftpm/cache"}, {"~cache/org.swift.swiftpm", ".swiftpm/cache"}},
        {"JetBrains IDE cache", {"Library/Caches/JetBrains"}, {"~cache/JetBrains"}},
        {"Cursor cache", {"Library/Caches/io.cursor.Cursor"}, {"~config/Cursor/Cache"}},
        {"VSCode app cache", {"Library/Caches/com.microsoft.VSCode"}, {}},
        {"VSCode cache", {"Library/Application Support/Code/Cache"}, {"~config/Code/Cache"}},
        {"VSCode cached data", {"Library/Application Support/Code/CachedData"}, {"~config/Code/CachedData"}},
        {"VSCode extension cache", {"Library/Application Support/Code/CachedExtensionVSIXs"}, {"~config/Code/CachedExtensionVSIXs"}},
        {"Zed cache", {"Library/Caches/io.zed.zed"}, {"~cache/zed"}},
        {"npm cache", {".npm/_cacache"}, {".npm/_cacache"}},
        {"Yarn cache", {"Library/Caches/Yarn/v6", ".yarn/cache"}, {"~cache/yarn/v6", ".yarn/cache"}},
        {"pnpm store", {".local/share/pnpm/store", ".pnpm-store"}, {"~data/pnpm/store", ".pnpm-store"}},
        {"Bun cache", {".bun/install/cache"}, {".bun/install/cache"}},
        {"Deno cache", {".deno/deps", ".cache/deno"}, {".deno/deps", "~cache/deno"}},
        {"Node.js cache", {"Library/Caches/node", ".cache/node"}, {"~cache/node"}},
        {"TypeScript cache", {".cache/typescript", "Library/Caches/typescript"}, {"~cache/typescript"}},
        {"node-gyp cache", {"Library/Caches/node-gyp"}, {"~cache/node-gyp"}},
        {"Playwright cache", {"Library/Caches/ms-playwright"}, {"~cache/ms-playwright"}},
        {"GitHub Copilot cache", {"Library/Caches/copilot"}, {}},
        {"Turbo cache", {".turbo/cache"}, {".turbo/cache"}},
        {"Electron cache", {"Library/Caches/electron", "Library/Caches/com.electron.ollama"}, {"~cache/electron"}},
        {"electron-builder cache", {"Library/Caches/electron-builder"}, {"~cache/electron-builder"}},
        {"pip cache", {"Library/Caches/pip", ".cache/pip"}, {"~cache/pip"}},
        {"Poetry cache", {"Library/Caches/pypoetry"}, {"~cache/pypoetry"}},
        {"uv cache", {"Library/Caches/uv", ".cache/uv"}, {"~cache/uv"}},
        {"pipenv cache", {".cache/pipenv", "Library/Caches/pipenv"}, {"~cache/pipenv"}},
        {"pdm cache", {"Library/Caches/pdm"}, {"~cache/pdm"}},
        {"Hatch cache", {"Library/Caches/hatch"}, {"~cache/hatch"}},
        {"conda packages", {"miniconda3/pkgs", "anaconda3/pkgs", "Library/Caches/conda"}, {"miniconda3/pkgs", "anaconda3/pkgs"}},
        {"Bundler cache", {"Library/Caches/bundler"}, {".bundle/cache"}},
        {"RubyGems cache", {".gem"}, {".gem"}},
        {"rbenv cache", {".rbenv/cache"}, {".rbenv/cache"}},
        {"RVM cache", {".rvm/cache"}, {".rvm/cache"}},
        {"Composer cache", {"Library/Caches/composer", ".composer/cache"}, {"~cache/composer", ".composer/cache"}},
        {"Go build cache", {"Library/Caches/go-build", ".cache/go-build"}, {"~cache/go-build"}},
        {"Go module cache", {"go/pkg/mod/cache"}, {"go/pkg/mod/cache"}},
        {"Cargo registry cache", {".cargo/registry/cache"}, {".cargo/registry/cache"}},
        {"Cargo git cache", {".cargo/git/db"}, {".cargo/git/db"}},
        {"Maven repository", {".m2/repository"}, {".m2/repository"}},
        {"Gradle cache", {".gradle/caches"}, {".gradle/caches"}},
        {"Gradle wrapper", {".gradle/wrapper/dists"}, {".gradle/wrapper/dists"}},
        {"Ivy cache", {".ivy2/cache"}, {".ivy2/cache"}},
        {"SBT boot cache", {".sbt/boot"}, {".sbt/boot"}},
        {"Coursier cache", {"Library/Caches/Coursier", ".cache/coursier"}, {"~cache/coursier"}},
        {"Kotlin cache", {"Library/Caches/kotlin"}, {}},
        {"Leiningen cache", {".lein"}, {".lein"}},
        {"CocoaPods cache", {"Library/Caches/CocoaPods"}, {}},
        {"Carthage cache", {"Library/Caches/org.carthage.CarthageKit"}, {}},
        {"Pub cache", {".pub-cache", "Library/Caches/pub-cache"}, {".pub-cache"}},
        {"Flutter cache", {"Library/Caches/flutter"}, {}},
        {"Conan cache", {".conan2/p"}, {".conan2/p"}},
        {"NuGet cache", {".nuget/packages"}, {".nuget/packages"}},
        {"Paket cache", {".paket"}, {".paket"}},
        {"Stack cache", {".stack"}, {".stack"}},
        {"Cabal cache", {".cabal"}, {".cabal", "~cache/cabal"}},
        {"Hex cache", {".hex", "Library/Caches/hex"}, {".hex", "~cache/hex"}},
        {"Mix cache", {".mix"}, {".mix"}},
        {"opam cache", {".opam"}, {".opam"}},
        {"Zig cache", {"Library/Caches/zig", ".cache/zig"}, {"~cache/zig"}},
        {"Nim cache", {".nimble", ".cache/nim"}, {".nimble", "~cache/nim"}},
        {"Crystal cache", {".cache/crystal"}, {"~cache/crystal"}},
        {"Julia packages", {".julia/packages"}, {".julia/packages"}},
        {"Julia compiled", {".julia/compiled"}, {".julia/compiled"}},
        {"Julia artifacts", {".julia/artifacts"}, {".julia/artifacts"}},
        {"LuaRocks cache", {".luarocks"}, {".luarocks"}},
        {"Perl CPAN cache", {".cpan"}, {".cpan"}},
        {"Perl cpanm cache", {".cpanm"}, {".cpanm"}},
        {"Homebrew cache", {"Library/Caches/Homebrew"}, {"~cache/Homebrew"}},
        {"Helm cache", {"Library/Caches/helm"}, {"~cache/helm"}},
        {"Terraform cache", {".terraform.d/plugin-cache"}, {".terraform.d/plugin-cache"}},
        {"Ansible cache", {".ansible/tmp"}, {".ansible/tmp"}},
        {"Kubernetes cache", {".kube/cache"}, {".kube/cache"}},
        {"Homebrew logs", {"Library/Logs/Homebrew"}, {}},
        {"Docker logs", {"Library/Logs/Docker Desktop", "Library/Logs/docker-secrets-engine"}, {}},
        {"Node.js logs", {"Library/Logs/node-gyp", "Library/Logs/checkpoint-nodejs", "Library/Logs/claude-cli-nodejs", "Library/Logs/prisma-nodejs"}, {}},
        {"Python logs", {"Library/Logs/com.apple.python"}, {}},
        {"Claude CLI logs", {"Library/Logs/Claude"}, {}},
        {"Ollama", {".ollama", "Library/Caches/ollama"}, {".ollama"}},
        {"HuggingFace cache", {".cache/huggingface", "Library/Caches/huggingface"}, {"~cache/huggingface"}},
        {"LM Studio cache", {"Library/Caches/ai.lmstudio.app"}, {}},
        {"Claude Desktop cache", {"Library/Caches/com.anthropic.claude"}, {}},
        {"ChatGPT cache", {"Library/Caches/com.openai.chat"}, {}},
        {"Whisper models", {"Library/Caches/whisper"}, {"~cache/whisper"}},
        {"Mozilla cache", {"Library/Caches/Mozilla"}, {}},
    }};
    return rows;
}

// ---------------------------------------------------------------------------------------

// One XDG base directory: the variable's value when the place rule accepts it, else
// fallback. An unset or empty variable is simply not set; anything else that is refused
// (a relative path included) is reported.
QString environmentPlace(const QProcessEnvironment& environment, const char* name, const QString& fallback,
                         const std::function<PlaceRefusal(const QString&)>& check, QList<IgnoredPlace>* ignored)
{
    // An unset and an empty variable both read as empty and fall back without a report.
    const QString value = environment.value(QString::fromLatin1(name));
    if (value.isEmpty())
        return fallback;
    const PlaceRefusal refusal = check(value);
    // The check sees the value as written; only an accepted value is cleaned before use.
    if (refusal == PlaceRefusal::none)
        return cleanPlacePath(value);
    // ignored may be null; the refusal then goes unreported, but the fallback is used either way.
    if (ignored)
        ignored->append({QString::fromLatin1(name), value, refusal, fallback});
    return fallback;
}

// One value of user-dirs.dirs: a double-quoted string, backslash escaping the next
// character, that is "$HOME" optionally followed by "/…", or an absolute path.
std::optional<QString> userDirValue(const QString& home, QStringView text)
{
    // Text after the closing quote is ignored. A backslash takes the next character literally, so
    // a backslash before a quote adds a quote instead of ending the string.
    text = text.trimmed();
    if (!text.startsWith(QLatin1Char('"')))
        return std::nullopt;
    QString value;
    bool closed = false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            value += text[++i];
        } else if (c == QLatin1Char('"')) {
            closed = true;
            break;
        } else {
            value += c;
        }
    }
    // An unterminated string is refused whole.
    if (!closed)
        return std::nullopt;
    const QString homeWord = QStringLiteral("$HOME");
    // "$HOME/Work" becomes home plus "/Work", cleaned. "$HOMEX" is refused because the rest does
    // not start with a slash. "$HOME" alone becomes the home folder itself, which parse then
    // drops.
    if (value.startsWith(homeWord)) {
        const QString rest = value.mid(homeWord.size());
        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('/')))
            return std::nullopt;
        return QDir::cleanPath(home + rest);
    }
    // Otherwise only an absolute path is accepted; a relative one gives nullopt, so the default
    // stays.
    if (value.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(value);
    return std::nullopt;
}

}  // namespace

// Exact, case-sensitive names only.
std::optional<HomeLayout> homeLayoutNamed(const QString& name)
{
    if (name == QLatin1String("linux"))
        return HomeLayout::linux;
    if (name == QLatin1String("macos"))
        return HomeLayout::macos;
    return std::nullopt;
}

QString homeLayoutName(HomeLayout layout)
{
    // Any layout other than linux is named macos.
    return layout == HomeLayout::linux ? QStringLiteral("linux") : QStringLiteral("macos");
}

QString HomeLayoutError::localizedDescription() const
{
    return QStringLiteral("unknown home layout '%1' in %2 (use linux or macos)").arg(m_value, m_source);
}

// A given option, even an empty one, hides the environment variable entirely. An empty option or
// variable means the default layout; an unknown name throws with its source named, for the
// message.
HomeLayout chooseHomeLayout(const std::optional<QString>& option, const QProcessEnvironment& environment)
{
    if (option) {
        if (option->isEmpty())
            return defaultHomeLayout;
        if (const auto layout = homeLayoutNamed(*option))
            return *layout;
        throw HomeLayoutError(*option, QStringLiteral("--home-layout"));
    }
    const QString value = environment.value(QString::fromLatin1(homeLayoutVariable));
    if (value.isEmpty())
        return defaultHomeLayout;
    if (const auto layout = homeLayoutNamed(value))
        return *layout;
    throw HomeLayoutError(value, QString::fromLatin1(homeLayoutVariable));
}

QString IgnoredPlace::describe() const
{
    return QStringLiteral("ignoring %1=\"%2\": it %3; using %4 instead")
        .arg(setting, value, placeRefusalText(reason), usedInstead);
}

XdgBaseDirectories XdgBaseDirectories::read(const QString& home, const QProcessEnvironment& environment,
                                            const PlaceContext& context, QList<IgnoredPlace>* ignored)
{
    // Both checks capture by reference and run only inside this call.
    const auto check = [&context](const QString& path) { return checkPlace(path, context); };
    XdgBaseDirectories dirs;
    // The config home must be set before the cache home: checkCache reads user-dirs.dirs from
    // dirs.configHome through its reference capture.
    dirs.configHome = environmentPlace(environment, "XDG_CONFIG_HOME", below(home, u".config"), check, ignored);
    dirs.dataHome = environmentPlace(environment, "XDG_DATA_HOME", below(home, u".local/share"), check, ignored);
    // Runs only for a non-empty XDG_CACHE_HOME, since environmentPlace returns the fallback before
    // calling the check. The user folders are read here without an ignored list, so their refusals
    // are not reported from this call.
    const auto checkCache = [&](const QString& path) {
        // Only a cache home set by the environment costs the reading of the user folders.
        const UserDirectories user = UserDirectories::read(home, dirs.configHome, context);
        return checkCachePlace(path,
                               {user.desktop, user.documents, user.downloads, user.music, user.pictures, user.videos},
                               context);
    };
    dirs.cacheHome = environmentPlace(environment, "XDG_CACHE_HOME", below(home, u".cache"), checkCache, ignored);
    return dirs;
}

UserDirectories UserDirectories::parse(const QString& home, const QByteArray& text)
{
    // Starts from the English folder names below home; a key missing from text keeps its default,
    // so an empty text gives the defaults alone.
    UserDirectories dirs{below(home, u"Desktop"), below(home, u"Documents"), below(home, u"Downloads"),
                         below(home, u"Music"),   below(home, u"Pictures"),  below(home, u"Videos")};
    const std::array<std::pair<QLatin1StringView, QString*>, 6> keys = {{
        {QLatin1StringView("XDG_DESKTOP_DIR"), &dirs.desktop},
        {QLatin1StringView("XDG_DOCUMENTS_DIR"), &dirs.documents},
        {QLatin1StringView("XDG_DOWNLOAD_DIR"), &dirs.downloads},
        {QLatin1StringView("XDG_MUSIC_DIR"), &dirs.music},
        {QLatin1StringView("XDG_PICTURES_DIR"), &dirs.pictures},
        {QLatin1StringView("XDG_VIDEOS_DIR"), &dirs.videos},
    }};
    const QString cleanHome = QDir::cleanPath(home);
    // Lines are split on newline only; a carriage return before one is removed by the trimming.
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = QStringView(line).trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        // A line with no "=" or one that starts with "=" has no key and is skipped.
        if (equals <= 0)
            continue;
        const QStringView key = trimmed.left(equals).trimmed();
        // Every matching line is applied, so a key repeated in the file ends with its last
        // accepted value.
        for (const auto& [name, target] : keys) {
            if (key != name)
                continue;
            // "$HOME" alone is how the desktop switches a folder off; the program then
            // uses the English default rather than offering the whole home folder.
            const auto value = userDirValue(home, trimmed.mid(equals + 1));
            // Compared with the cleaned home so that "$HOME/" is caught too: it cleans to the same
            // path. "/" is refused for the same reason, as it is not one user folder.
            if (value && *value != cleanHome && *value != QLatin1String("/"))
                *target = *value;
        }
    }
    return dirs;
}

UserDirectories UserDirectories::read(const QString& home, const QString& configHome, const PlaceContext& context,
                                      QList<IgnoredPlace>* ignored)
{
    const QString path = below(configHome, u"user-dirs.dirs");
    // The file is a few hundred bytes; anything far larger is not one. A FIFO or a device
    // put there is refused at once instead of holding the program.
    const RegularFileContent file = readRegularFile(path, 64 * 1024);
    // A file that is missing, too large or not regular parses as empty text, which gives every
    // default.
    UserDirectories dirs = parse(home, file.ok() ? file.bytes : QByteArray());
    // The same parse with no text. It both marks which folders the file left alone and supplies
    // the replacement for refused ones.
    const UserDirectories defaults = parse(home, QByteArray());
    const std::array<std::tuple<const char*, QString*, const QString*>, 6> folders = {{
        {"XDG_DESKTOP_DIR", &dirs.desktop, &defaults.desktop},
        {"XDG_DOCUMENTS_DIR", &dirs.documents, &defaults.documents},
        {"XDG_DOWNLOAD_DIR", &dirs.downloads, &defaults.downloads},
        {"XDG_MUSIC_DIR", &dirs.music, &defaults.music},
        {"XDG_PICTURES_DIR", &dirs.pictures, &defaults.pictures},
        {"XDG_VIDEOS_DIR", &dirs.videos, &defaults.videos},
    }};
    for (const auto& [name, folder, fallback] : folders) {
        // A default is never checked, so only a folder the file moved can be refused.
        if (*folder == *fallback)
            continue;
        const PlaceRefusal refusal = checkPlace(*folder, context);
        if (refusal == PlaceRefusal::none)
            continue;
        // The setting is reported as the key followed by "in" and the file's path. The folder is
        // reset to its default even when ignored is null.
        if (ignored)
            ignored->append({QStringLiteral("%1 in %2").arg(QLatin1String(name), path), *folder, refusal, *fallback});
        *folder = *fallback;
    }
    return dirs;
}

namespace {

QString settingsFileIn(const XdgBaseDirectories& xdg)
{
    return below(xdg.configHome, u"tovlin/com.tovlinsoft.tovlin.plist");
}

TrashPlaces trashIn(const XdgBaseDirectories& xdg, const QString& home)
{
    return {below(xdg.dataHome, u"Trash/files"), below(xdg.dataHome, u"Trash/info"), true, xdg.dataHome, home};
}

TrashPlaces macosTrash(const QString& home)
{
    // Our own records of what we moved to the Trash, beside the settings.
    return {below(home, u".Trash"), below(home, u"Library/Preferences/com.tovlinsoft.tovlin.trashinfo"), false, home,
            home};
}

}  // namespace

// The macos layout uses neither environment nor system. The linux layout reads the XDG variables
// again on every call, with a fresh place context, and reports refusals into ignored.
QString HomeLocations::settingsFileFor(HomeLayout layout, const QString& home, const SystemPaths& system,
                                       const QProcessEnvironment& environment, QList<IgnoredPlace>* ignored)
{
    if (layout == HomeLayout::macos)
        return DefaultsDatabase::standardPath(home);
    return settingsFileIn(
        XdgBaseDirectories::read(home, environment, PlaceContext::forRunningUser(home, system), ignored));
}

// The same choice as settingsFileFor, for the trash folders.
TrashPlaces HomeLocations::trashFor(HomeLayout layout, const QString& home, const SystemPaths& system,
                                    const QProcessEnvironment& environment, QList<IgnoredPlace>* ignored)
{
    if (layout == HomeLayout::macos)
        return macosTrash(home);
    return trashIn(XdgBaseDirectories::read(home, environment, PlaceContext::forRunningUser(home, system), ignored),
                   home);
}

HomeLocations HomeLocations::forLayout(HomeLayout layout, const QString& home, const SystemPaths& system,
                                       const QProcessEnvironment& environment)
{
    // placeContext is filled before the branch because the linux layout passes it to every XDG and
    // user-dirs read.
    HomeLocations places;
    places.home = home;
    places.placeContext = PlaceContext::forRunningUser(home, system);
    // Room for the six folders the macos branch appends; the linux branch assigns its list whole.
    places.duplicateFolders.reserve(6);

    // The macos layout reads neither the environment nor any file: every path is fixed below home
    // or the system library.
    if (layout == HomeLayout::macos) {
        const QString library = below(home, u"Library");
        const QString caches = below(library, u"Caches");
        const QString appSupport = below(library, u"Application Support");
        places.settingsFile = DefaultsDatabase::standardPath(home);
        places.trash = macosTrash(home);
        places.junkRoots = {caches, below(library, u"Logs")};
        // Names below the junk roots that are claimed by other modules, like the linux list
        // further down.
        places.junkOwnedNames = {
            QStringLiteral("Google"),           QStringLiteral("Microsoft Edge"),
            QStringLiteral("BraveSoftware"),    QStringLiteral("com.operasoftware.Opera"),
            QStringLiteral("com.apple.Safari"), QStringLiteral("Company"),
            QStringLiteral("Vivaldi"),          QStringLiteral("Firefox"),
            QStringLiteral("com.apple.Music"),  QStringLiteral("com.apple.iTunes"),
            QStringLiteral("com.apple.itunescloudd"), QStringLiteral("com.apple.AMPLibraryAgent"),
            QStringLiteral("com.apple.AppleMediaServices"),
        };
        // Each row becomes one CacheTarget whose paths all lie below home, in the row's order.
        for (const TargetRow& row : targetRows()) {
            CacheTarget target{QString::fromUtf8(row.displayName), {}};
            for (const char* relative : row.macosPaths)
                target.paths << below(home, QString::fromUtf8(relative));
            places.devCacheTargets << target;
        }
        places.devToolCacheRoots = {caches, below(library, u"Logs")};
        // One browser can have several roots, for example one under Caches and one under
        // Application Support; each is its own entry under the same name.
        places.browserCaches.chromiumRoots = {
            {QStringLiteral("Google Chrome"), below(caches, u"Google/Chrome")},
            {QStringLiteral("Chrome Canary"), below(caches, u"Google/Chrome Canary")},
            {QStringLiteral("Microsoft Edge"), below(caches, u"Microsoft Edge")},
            {QStringLiteral("Microsoft Edge"), below(appSupport, u"Microsoft Edge")},
            {QStringLiteral("Brave"), below(caches, u"BraveSoftware/Brave-Browser")},
            {QStringLiteral("Brave"), below(appSupport, u"BraveSoftware/Brave-Browser")},
            {QStringLiteral("Opera"), below(caches, u"com.operasoftware.Opera")},
            {QStringLiteral("Opera"), below(appSupport, u"com.operasoftware.Opera")},
            {QStringLiteral("Arc"), below(appSupport, u"Arc/User Data")},
            {QStringLiteral("Vivaldi"), below(caches, u"Vivaldi")},
            {QStringLiteral("Vivaldi"), below(appSupport, u"Vivaldi")},
        };
        places.browserCaches.safariCache = below(caches, u"com.apple.Safari");
        places.browserCaches.firefoxProfileRoots = {below(caches, u"Firefox/Profiles"),
                                                    below(appSupport, u"Firefox/Profiles")};
        places.screenshotFolders.clear();
        for (const char16_t* folder : {u"Desktop", u"Documents", u"Downloads", u"Pictures", u"Movies", u"Music"})
            places.screenshotFolders << below(home, QStringView(folder));
        places.screenshotPrefixes = {QStringLiteral("Screenshot "), QStringLiteral("スクリーンショット "),
                                     QStringLiteral("Screen Shot ")};
        places.downloads = below(home, u"Downloads");
        places.diskImageExtensions = {QStringLiteral("dmg")};
        for (const char16_t* folder : {u"Documents", u"Downloads", u"Desktop", u"Movies", u"Music", u"Pictures"})
            places.duplicateFolders << below(home, QStringView(folder));
        places.mailFolder = below(library, u"Mail");
        // An empty systemLibrary gives an empty path, rather than the "/LaunchAgents" that below
        // would build from an empty base.
        const auto systemFolder = [&system](QStringView name) {
            return system.systemLibrary.isEmpty() ? QString() : below(system.systemLibrary, name);
        };
        using Format = LaunchItemFolder::Format;
        places.launchItemFolders = {
            {below(library, u"LaunchAgents"), Format::propertyList, false, true},
            {systemFolder(u"LaunchAgents"), Format::propertyList, false, false},
            {systemFolder(u"LaunchDaemons"), Format::propertyList, true, false},
        };
        places.browserProfiles = {
            below(appSupport, u"Google/Chrome/Default/Preferences"),
            below(library, u"Preferences/com.apple.Safari.plist"),
            below(library, u"Safari/Extensions/Extensions.plist"),
            {below(appSupport, u"Google/Chrome/Default/Extensions"),
             below(appSupport, u"Microsoft Edge/Default/Extensions"),
             below(appSupport, u"BraveSoftware/Brave-Browser/Default/Extensions")},
            {below(appSupport, u"Firefox/Profiles")},
        };
        return places;
    }

    // Refusals go straight into places.ignoredPlaces, which stays empty in the macos layout.
    const XdgBaseDirectories xdg =
        XdgBaseDirectories::read(home, environment, places.placeContext, &places.ignoredPlaces);
    // Read after the XDG homes because the file is looked up in the config home they settled on.
    const UserDirectories user =
        UserDirectories::read(home, xdg.configHome, places.placeContext, &places.ignoredPlaces);
    // References into xdg, which lives until this function returns.
    const QString& cache = xdg.cacheHome;
    const QString& config = xdg.configHome;
    places.settingsFile = settingsFileIn(xdg);
    places.trash = trashIn(xdg, home);
    // Caches are disposable by convention; ~/.config and ~/.local/state hold data and
    // are never offered wholesale.
    places.junkRoots = {cache};
    // The browsers' caches belong to the browser-cache module.
    places.junkOwnedNames = {
        QStringLiteral("google-chrome"),      QStringLiteral("google-chrome-beta"),
        QStringLiteral("google-chrome-unstable"), QStringLiteral("chromium"),
        QStringLiteral("mozilla"),            QStringLiteral("BraveSoftware"),
        QStringLiteral("microsoft-edge"),     QStringLiteral("microsoft-edge-beta"),
        QStringLiteral("microsoft-edge-dev"), QStringLiteral("vivaldi"),
        QStringLiteral("opera"),
    };
    for (const TargetRow& row : targetRows()) {
        CacheTarget target{QString::fromUtf8(row.displayName), {}};
        for (const char* spec : row.linuxPaths) {
            const QString text = QString::fromUtf8(spec);
            // The prefix is cut off by its length: 7 for "~cache/", 8 for "~config/", 6 for
            // "~data/". So "~cache/zig" becomes below(cache, "zig"); a path with none of these
            // prefixes is taken below home.
            if (text.startsWith(QLatin1String("~cache/")))
                target.paths << below(cache, QStringView(text).mid(7));
            else if (text.startsWith(QLatin1String("~config/")))
                target.paths << below(config, QStringView(text).mid(8));
            else if (text.startsWith(QLatin1String("~data/")))
                target.paths << below(xdg.dataHome, QStringView(text).mid(6));
            else
                target.paths << below(home, text);
        }
        // A row whose linux list is empty still adds a target, one with no paths.
        places.devCacheTargets << target;
    }
    places.devToolCacheRoots = {cache};
    const std::array<std::pair<QString, QLatin1StringView>, 7> chromium = {{
        {QStringLiteral("Google Chrome"), QLatin1StringView("google-chrome")},
        {QStringLiteral("Chromium"), QLatin1StringView("chromium")},
        {QStringLiteral("Microsoft Edge"), QLatin1StringView("microsoft-edge")},
        {QStringLiteral("Brave"), QLatin1StringView("BraveSoftware/Brave-Browser")},
        {QStringLiteral("Opera"), QLatin1StringView("opera")},
        {QStringLiteral("Vivaldi"), QLatin1StringView("vivaldi")},
        {QStringLiteral("Chrome Beta"), QLatin1StringView("google-chrome-beta")},
    }};
    // Each browser gets two roots under the same name: its folder below the cache home and the
    // same folder below the config home.
    for (const auto& [name, folder] : chromium) {
        places.browserCaches.chromiumRoots << ChromiumRoot{name, below(cache, QString(folder))}
                                           << ChromiumRoot{name, below(config, QString(folder))};
    }
    places.browserCaches.firefoxProfileRoots = {below(cache, u"mozilla/firefox")};
    // The Screenshots folder the desktop saves into lies inside Pictures and is walked
    // with it.
    places.screenshotFolders = {user.pictures, user.desktop};
    places.screenshotPrefixes = {
        QStringLiteral("Screenshot "),  // GNOME: "Screenshot from …"; also the Mac names below
        QStringLiteral("Screenshot_"),  // KDE Spectacle
        QStringLiteral("スクリーンショット "),
        QStringLiteral("Screen Shot "),
        QStringLiteral("Bildschirmfoto vom "),
        QStringLiteral("Capture d’écran du "),
        QStringLiteral("Captura de pantalla de "),
    };
    // Downloads and the duplicate folders come from user-dirs.dirs, so a folder moved there is the
    // one used.
    places.downloads = user.downloads;
    places.diskImageExtensions = {QStringLiteral("dmg"), QStringLiteral("iso"), QStringLiteral("img")};
    places.duplicateFolders = {user.documents, user.downloads, user.desktop, user.videos, user.music, user.pictures};
    // No mail folder in this layout; the path is left empty.
    places.mailFolder.clear();
    using Format = LaunchItemFolder::Format;
    // Two per-user folders below the config home come first, then the system's autostart and
    // systemd folders as SystemPaths gives them.
    places.launchItemFolders = {
        {below(config, u"autostart"), Format::desktopEntry, false, true},
        {below(config, u"systemd/user"), Format::systemdUnits, false, true},
        {system.xdgAutostartFolder, Format::desktopEntry, false, false},
        {system.systemdUserUnitFolder, Format::systemdUnits, false, false},
        {system.systemdSystemUnitFolder, Format::systemdUnits, true, false},
    };
    places.browserProfiles.chromePreferences = below(config, u"google-chrome/Default/Preferences");
    places.browserProfiles.chromiumExtensionFolders = {
        below(config, u"google-chrome/Default/Extensions"),
        below(config, u"chromium/Default/Extensions"),
        below(config, u"microsoft-edge/Default/Extensions"),
        below(config, u"BraveSoftware/Brave-Browser/Default/Extensions"),
    };
    // Profiles are looked for both under .mozilla in the home folder and below the config home.
    places.browserProfiles.firefoxProfileRoots = {below(home, u".mozilla/firefox"), below(config, u"mozilla/firefox")};
    return places;
}

}  // namespace tovlin
