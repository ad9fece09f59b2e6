#include "CleanupModules.h"
#include "CleanupPlan.h"
#include "HomeLayouts.h"
#include "StreamCollector.h"
#include "TempTree.h"
#include "Trash.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// A stand-in root: the system's folders and a user's home, all in a temporary folder
// that the place rule is pointed at in place of "/". Whatever the modules offer or remove
// here stays inside it.
struct StandInRoot {
    TempTree tree;
    QString home;
    SystemPaths system;

    StandInRoot()
    {
        home = tree.makeDir(QStringLiteral("home/u"));
        system.fileSystemRoot = tree.root();
        for (const char* file :
            { "etc/hosts", "etc/passwd", "usr/bin/git", "usr/lib/libz.so", "var/log/syslog", "home/u/.cache/app/blob",
                "home/u/Documents/thesis.tex", "home/u/Pictures/holiday.jpg", "home/u/.config/app/settings" })
            tree.writeFile(QString::fromLatin1(file), 2'000'000);
        // The same bytes twice in the system: offered as copies only if /usr is scanned.
        tree.writeFile(QStringLiteral("usr/bin/git-copy"), 2'000'000);
    }
    QString at(const QString& relative) const { return tree.path(relative); }
    HomeLocations places(const QProcessEnvironment& environment) const
    {
        return linuxPlaces(home, environment, system);
    }
    // What the module offers, each path below the stand-in root.
    QStringList offered(const HomeLocations& places, ModuleID module) const
    {
        QStringList paths;
        for (auto& candidate : makeCleanupModules({ places, system })) {
            if (candidate->id() != module)
                continue;
            for (const CleanupItem& item : collect(candidate->scan()).items)
                paths << item.path.toLocalFile().mid(tree.root().size() + 1);
        }
        paths.sort();
        return paths;
    }
};

QProcessEnvironment cacheHome(const QString& value)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), value);
    return environment;
}

}  // namespace

// A cache home set to the root, a system folder or the home itself once had the junk
// clean offer (and remove for good) the system and the user's documents.
TEST(HostilePlaces, ACacheHomeOutsideTheUsersCachesIsIgnoredAndSaysWhy)
{
    const StandInRoot root;
    const struct {
        QString value;
        PlaceRefusal reason;
    } cases[] = {
        { root.at(""), PlaceRefusal::fileSystemRoot },
        { root.at("etc"), PlaceRefusal::systemFolder },
        { root.at("usr/lib/"), PlaceRefusal::systemFolder },
        { root.home, PlaceRefusal::homeOrAbove },
        { root.home + QStringLiteral("/"), PlaceRefusal::homeOrAbove },
        { root.home + QStringLiteral("/Documents/.."), PlaceRefusal::homeOrAbove },
        { root.at("home"), PlaceRefusal::homeOrAbove },
        { root.home + QStringLiteral("/Documents"), PlaceRefusal::userFolder },
    };
    for (const auto& c : cases) {
        const HomeLocations places = root.places(cacheHome(c.value));
        EXPECT_EQ(root.offered(places, ModuleID::junk), QStringList({ "home/u/.cache/app" })) << c.value.toStdString();
        ASSERT_EQ(places.ignoredPlaces.size(), 1) << c.value.toStdString();
        EXPECT_EQ(places.ignoredPlaces[0],
            (IgnoredPlace { QStringLiteral("XDG_CACHE_HOME"), c.value, c.reason, root.home + "/.cache" }));
    }
    // A cache home of the user's own is used as it is, and nothing is said.
    root.tree.writeFile(QStringLiteral("home/u/elsewhere/cache/tool/x"), 5);
    const HomeLocations own = root.places(cacheHome(root.home + QStringLiteral("/elsewhere/cache/")));
    EXPECT_EQ(own.junkRoots, QStringList({ root.home + QStringLiteral("/elsewhere/cache") }));
    EXPECT_TRUE(own.ignoredPlaces.isEmpty());
}

TEST(HostilePlaces, UserFoldersInTheSystemAreIgnored)
{
    const StandInRoot root;
    root.tree.writeFile(QStringLiteral("home/u/.config/user-dirs.dirs"),
        "XDG_DOCUMENTS_DIR=\"" + root.at("usr").toUtf8()
            + "\"\n"
              "XDG_DOWNLOAD_DIR=\""
            + root.at("usr/lib").toUtf8()
            + "\"\n"
              "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    root.tree.writeFile(QStringLiteral("home/u/Documents/a.jpg"), 2'000'000, 'a');
    root.tree.writeFile(QStringLiteral("home/u/Bilder/a-copy.jpg"), 2'000'000, 'a');
    const HomeLocations places = root.places({});
    EXPECT_EQ(root.offered(places, ModuleID::duplicates), QStringList({ "home/u/Bilder/a-copy.jpg" }));
    ASSERT_EQ(places.ignoredPlaces.size(), 2);
    EXPECT_EQ(places.ignoredPlaces[0].setting,
        "XDG_DOCUMENTS_DIR in " + root.home + QStringLiteral("/.config/user-dirs.dirs"));
    EXPECT_EQ(places.ignoredPlaces[0].usedInstead, root.home + QStringLiteral("/Documents"));
    EXPECT_EQ(places.ignoredPlaces[1].reason, PlaceRefusal::systemFolder);
    EXPECT_EQ(places.downloads, root.home + QStringLiteral("/Downloads"));
    EXPECT_TRUE(places.ignoredPlaces[1].describe().contains(QLatin1String("is a system folder")));
}

// Whatever a scan offered, nothing is removed outside the user's own places: neither for
// good nor to the Trash.
TEST(HostilePlaces, RemovalRefusesItemsOutsideTheUsersPlaces)
{
    StandInRoot root;
    root.tree.symlink(root.at("etc"), QStringLiteral("home/u/.cache/linked"));
    const HomeLocations places = root.places({});
    const auto trash = std::make_shared<const Trash>(places.trash);
    const auto item = [&root](ModuleID module, const char* relative) {
        return CleanupItem::forFile(module, root.at(QString::fromLatin1(relative)), 2'000'000, QStringLiteral("x"));
    };
    const QList<CleanupItem> offered = {
        item(ModuleID::junk, "etc/passwd"),
        item(ModuleID::junk, "usr/lib"),
        item(ModuleID::junk, "home/u/.cache/linked/hosts"),
        item(ModuleID::dmg, "var/log/syslog"),
        item(ModuleID::junk, "home/u/.cache/app"),
        item(ModuleID::dmg, "home/u/Pictures/holiday.jpg"),
    };
    qint64 freed = 0;
    int failed = 0;
    QStringList reasons;
    const RemovalServices services{trash, nullptr, nullptr, std::make_shared<const PlaceContext>(places.placeContext)};
    performRemovals(planCleanup(offered), services, [&](const RemovalEvent& event) {
        freed += event.freed;
        failed += event.failed;
        if (event.failure)
            reasons << event.failure->reason;
    });
    EXPECT_EQ(failed, 4);
    ASSERT_EQ(reasons.size(), 4);
    for (const QString& reason : reasons)
        EXPECT_TRUE(reason.contains(QLatin1String("outside your own folders"))) << reason.toStdString();
    EXPECT_EQ(freed, 4'000'000);
    for (const char* kept :
        { "etc/passwd", "etc/hosts", "usr/lib/libz.so", "var/log/syslog", "home/u/Documents/thesis.tex" })
        EXPECT_TRUE(QFileInfo::exists(root.at(QString::fromLatin1(kept)))) << kept;
    EXPECT_FALSE(QFileInfo::exists(root.at(QStringLiteral("home/u/.cache/app"))));
    EXPECT_FALSE(QFileInfo::exists(root.at(QStringLiteral("home/u/Pictures/holiday.jpg"))));
}
