#include "HomeLayouts.h"
#include "HomeLocations.h"
#include "PlaceRule.h"
#include "TempTree.h"

#include <gtest/gtest.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

QProcessEnvironment environmentWith(std::initializer_list<std::pair<const char*, const char*>> values)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : values)
        environment.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return environment;
}

}  // namespace

TEST(HomeLayout, TheOptionWinsOverTheVariableAndBadValuesAreNamed)
{
    const struct {
        std::optional<const char*> option;
        std::optional<const char*> variable;
        std::optional<HomeLayout> expected;  // nullopt: an error naming `named`
        const char* named;
    } cases[] = {
        {std::nullopt, std::nullopt, HomeLayout::linux, ""},
        {std::nullopt, "", HomeLayout::linux, ""},
        {std::nullopt, "macos", HomeLayout::macos, ""},
        {std::nullopt, "linux", HomeLayout::linux, ""},
        {std::nullopt, "Linux", std::nullopt, "Linux"},
        {std::nullopt, "windows", std::nullopt, "windows"},
        {"macos", "windows", HomeLayout::macos, ""},  // a bad variable does not matter then
        {"linux", "macos", HomeLayout::linux, ""},
        {"bsd", "macos", std::nullopt, "bsd"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        if (c.variable)
            environment.insert(QStringLiteral("TOVLIN_HOME_LAYOUT"), QString::fromUtf8(*c.variable));
        const std::optional<QString> option =
            c.option ? std::optional<QString>(QString::fromUtf8(*c.option)) : std::nullopt;
        const std::string label = std::string(c.option.value_or("-")) + " / " + c.variable.value_or("-");
        if (c.expected) {
            EXPECT_EQ(chooseHomeLayout(option, environment), *c.expected) << label;
            continue;
        }
        try {
            chooseHomeLayout(option, environment);
            ADD_FAILURE() << label << ": accepted";
        } catch (const HomeLayoutError& error) {
            EXPECT_EQ(error.value(), QString::fromUtf8(c.named)) << label;
            EXPECT_TRUE(error.localizedDescription().contains(QLatin1Char('\'') + QString::fromUtf8(c.named) + QLatin1Char('\'')));
        }
    }
}

TEST(XdgBaseDirectories, EmptyValuesAreUnsetAndRelativeOnesAreIgnoredAndSaidSo)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    const QString conf = tree.makeDir("conf");
    const PlaceContext context = PlaceContext::forRunningUser(home, SystemPaths{});
    QList<IgnoredPlace> ignored;
    const auto dirs = XdgBaseDirectories::read(
        home,
        environmentWith({{"XDG_CONFIG_HOME", (conf + "/").toUtf8().constData()}, {"XDG_CACHE_HOME", "relative/cache"},
                         {"XDG_DATA_HOME", ""}}),
        context, &ignored);
    EXPECT_EQ(dirs.configHome, conf);
    EXPECT_EQ(dirs.cacheHome, home + "/.cache");
    EXPECT_EQ(dirs.dataHome, home + "/.local/share");
    EXPECT_EQ(ignored, QList<IgnoredPlace>({{"XDG_CACHE_HOME", "relative/cache", PlaceRefusal::notAbsolute,
                                             home + "/.cache"}}));
}

TEST(UserDirectories, TranslatedNamesAbsolutePathsAndEnglishDefaults)
{
    const QByteArray file = "# written by xdg-user-dirs-update\n"
                            "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                            "XDG_DOWNLOAD_DIR=\"$HOME/T\\\"el\\\\e\"\n"  // escaped quote and backslash
                            "XDG_PICTURES_DIR=\"/data/Bilder\"\n"
                            "XDG_MUSIC_DIR=\"$HOME\"\n"               // switched off: not the home itself
                            "XDG_VIDEOS_DIR=$HOME/Unquoted\n"         // not a valid value
                            "XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n"     // not $HOME
                            "XDG_TEMPLATES_DIR=\"$HOME/Vorlagen\"\n";
    const UserDirectories dirs = UserDirectories::parse("/home/u", file);
    EXPECT_EQ(dirs.desktop, "/home/u/Schreibtisch");
    EXPECT_EQ(dirs.downloads, "/home/u/T\"el\\e");
    EXPECT_EQ(dirs.pictures, "/data/Bilder");
    EXPECT_EQ(dirs.music, "/home/u/Music");
    EXPECT_EQ(dirs.videos, "/home/u/Videos");
    EXPECT_EQ(dirs.documents, "/home/u/Documents");
}

TEST(UserDirectories, AreReadFromTheConfigHome)
{
    TempTree tree;
    tree.writeFile("conf/user-dirs.dirs", QByteArray("XDG_VIDEOS_DIR=\"$HOME/Vidéos\"\n"));
    tree.writeFile("home/.config/user-dirs.dirs", QByteArray("XDG_VIDEOS_DIR=\"$HOME/Wrong\"\n"));
    const HomeLocations places = test::linuxPlaces(
        tree.path("home"), environmentWith({{"XDG_CONFIG_HOME", tree.path("conf").toUtf8().constData()}}));
    EXPECT_EQ(places.duplicateFolders,
              QStringList({tree.path("home/Documents"), tree.path("home/Downloads"), tree.path("home/Desktop"),
                           tree.path("home/Vidéos"), tree.path("home/Music"), tree.path("home/Pictures")}));
    EXPECT_EQ(places.settingsFile, tree.path("conf/tovlin/com.tovlinsoft.tovlin.plist"));

    // Without any file every folder is its English default.
    const HomeLocations plain = test::linuxPlaces(tree.path("elsewhere"));
    EXPECT_EQ(plain.downloads, tree.path("elsewhere/Downloads"));
    EXPECT_EQ(plain.screenshotFolders, QStringList({tree.path("elsewhere/Pictures"), tree.path("elsewhere/Desktop")}));
}

TEST(HomeLocations, EachLayoutKeepsItsOwnPlaces)
{
    const HomeLocations mac = test::macosPlaces("/home/u");
    const HomeLocations desktop = test::linuxPlaces(
        "/home/u", environmentWith({{"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}, {"XDG_CONFIG_HOME", "/f"}}));

    EXPECT_EQ(mac.settingsFile, "/home/u/Library/Preferences/com.tovlinsoft.tovlin.plist");
    EXPECT_EQ(mac.trash.filesFolder, "/home/u/.Trash");
    EXPECT_FALSE(mac.trash.missingMeansEmpty);
    EXPECT_EQ(mac.junkRoots, QStringList({"/home/u/Library/Caches", "/home/u/Library/Logs"}));
    EXPECT_EQ(mac.mailFolder, "/home/u/Library/Mail");

    EXPECT_EQ(desktop.settingsFile, "/f/tovlin/com.tovlinsoft.tovlin.plist");
    EXPECT_EQ(desktop.trash.filesFolder, "/d/Trash/files");
    EXPECT_EQ(desktop.trash.infoFolder, "/d/Trash/info");
    EXPECT_TRUE(desktop.trash.missingMeansEmpty);
    EXPECT_EQ(desktop.junkRoots, QStringList({"/c"}));
    EXPECT_TRUE(desktop.mailFolder.isEmpty());
    EXPECT_EQ(desktop.diskImageExtensions, QStringList({"dmg", "iso", "img"}));

    // Both tables keep the ninety developer-cache rows in the same order; a row may have
    // no Linux place, and none of the Linux places is inside ~/Library.
    ASSERT_EQ(mac.devCacheTargets.size(), 90);
    ASSERT_EQ(desktop.devCacheTargets.size(), 90);
    for (int i = 0; i < 90; ++i) {
        EXPECT_EQ(mac.devCacheTargets[i].displayName, desktop.devCacheTargets[i].displayName);
        for (const QString& path : desktop.devCacheTargets[i].paths)
            EXPECT_FALSE(path.contains("/Library/")) << path.toStdString();
    }
    EXPECT_EQ(desktop.devCacheTargets[28].paths, QStringList({"/c/pip"}));
    EXPECT_EQ(desktop.devCacheTargets[17].paths, QStringList({"/d/pnpm/store", "/home/u/.pnpm-store"}));
}
