#include "PlaceRule.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// A stand-in root holding the system's folders, the user's home, another user's home and
// a second disk; the rule is pointed at it instead of the real "/".
struct StandInRoot {
    TempTree tree;
    PlaceContext context;

    StandInRoot()
    {
        for (const char* folder : { "etc", "usr/lib", "usr/share/doc", "var/cache", "lib64", "opt", "root",
                 "home/u/Documents/thesis", "home/u/Pictures", "home/u/.cache/app", "home/u/.config",
                 "home/neighbour/.cache", "home/listed/.cache", "data/Documents", "tmp" })
            tree.makeDir(QString::fromLatin1(folder));
        tree.writeFile(QStringLiteral("home/u/notes.txt"), 3);
        tree.symlink(tree.path(QStringLiteral("etc")), QStringLiteral("home/u/.cache-link"));
        tree.symlink(tree.path(QStringLiteral("data")), QStringLiteral("home/u/data-link"));
        // As root the neighbour's home really belongs to someone else; otherwise the
        // password database's list is what marks it (the "listed" row below).
        if (::geteuid() == 0)
            (void)!::chown(tree.path(QStringLiteral("home/neighbour")).toLocal8Bit().constData(), 65534, 65534);
        context.home = tree.path(QStringLiteral("home/u"));
        context.uid = ::geteuid();
        context.fileSystemRoot = tree.root();
        context.otherUsersHomes = { tree.path(QStringLiteral("home/listed")), QStringLiteral("/") };
    }
    QString at(const char* relative) const { return tree.path(QString::fromUtf8(relative)); }
};

}  // namespace

TEST(PlaceRule, RefusesEveryPlaceOutsideTheUsersOwnFolders)
{
    const StandInRoot root;
    const struct {
        const char* relative; // below the stand-in root
        PlaceRefusal expected;
    } cases[] = {
        { "", PlaceRefusal::fileSystemRoot },
        { "etc", PlaceRefusal::systemFolder },
        { "usr/lib", PlaceRefusal::systemFolder },
        { "usr/share/doc", PlaceRefusal::systemFolder },
        { "var/cache", PlaceRefusal::systemFolder },
        { "lib64", PlaceRefusal::systemFolder },
        { "root", PlaceRefusal::systemFolder }, // not this user's home
        { "opt/missing/cache", PlaceRefusal::systemFolder },
        { "home", PlaceRefusal::homeOrAbove },
        { "home/u", PlaceRefusal::homeOrAbove },
        { "home/u/", PlaceRefusal::homeOrAbove },
        { "home/u/Documents/..", PlaceRefusal::homeOrAbove },
        { "home/u/./.", PlaceRefusal::homeOrAbove },
        { "home/u/../u/.cache/../..", PlaceRefusal::homeOrAbove },
        { "home/listed/.cache", PlaceRefusal::otherUsersHome },
        { "home/u/.cache-link", PlaceRefusal::throughLink },
        { "home/u/.cache-link/x", PlaceRefusal::throughLink },
        { "home/u/data-link/Documents", PlaceRefusal::throughLink },
        { "home/u/notes.txt", PlaceRefusal::notFolder },
        { "home/u/.cache", PlaceRefusal::none },
        { "home/u/.cache/", PlaceRefusal::none },
        { "home/u/x/../.config", PlaceRefusal::none },
        { "home/u/not-made-yet/cache", PlaceRefusal::none },
        { "data/Documents", PlaceRefusal::none }, // a user folder on another disk
        { "tmp/cache", PlaceRefusal::none },
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkPlace(root.at(c.relative), root.context), c.expected) << c.relative;

    for (const char* text : { "", "relative/cache", "~/cache" })
        EXPECT_EQ(checkPlace(QString::fromUtf8(text), root.context), PlaceRefusal::notAbsolute) << text;
    EXPECT_EQ(checkPlace(QStringLiteral("/"), root.context), PlaceRefusal::fileSystemRoot);
}

TEST(PlaceRule, AnotherUsersFolderIsRefusedEvenWhenRootMayWriteIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const StandInRoot root;
    EXPECT_EQ(checkPlace(root.at("home/neighbour/.cache"), root.context), PlaceRefusal::otherUsersHome);
    const QString given = root.at("data/given");
    root.tree.makeDir(QStringLiteral("data/given"));
    ASSERT_EQ(::chown(given.toLocal8Bit().constData(), 65534, 65534), 0);
    EXPECT_EQ(checkPlace(given, root.context), PlaceRefusal::notOwned);
    EXPECT_EQ(checkPlace(given + QStringLiteral("/not-made-yet"), root.context), PlaceRefusal::notOwned);
}

TEST(PlaceRule, TheRootsHomeIsNoSystemFolderToTheRoot)
{
    StandInRoot root;
    root.context.home = root.at("root");
    root.tree.makeDir(QStringLiteral("root/.cache"));
    EXPECT_EQ(checkPlace(root.at("root/.cache"), root.context), PlaceRefusal::none);
    EXPECT_EQ(checkPlace(root.at("root"), root.context), PlaceRefusal::homeOrAbove);
    EXPECT_EQ(checkPlace(root.at("etc"), root.context), PlaceRefusal::systemFolder);
}

// HOME set to the root or to a system folder must not make the system the user's own.
TEST(PlaceRule, TheRootOrASystemFolderAsHomeOwnsNothingOfTheSystem)
{
    StandInRoot root;
    for (const char* home : { "", "etc", "usr" }) {
        root.context.home = root.at(home);
        EXPECT_EQ(checkPlace(root.at("etc/ssl"), root.context), PlaceRefusal::systemFolder) << home;
        EXPECT_EQ(checkPlace(root.at("usr/lib"), root.context), PlaceRefusal::systemFolder) << home;
        EXPECT_EQ(checkRemovalPlace(root.at("etc/passwd"), root.context), PlaceRefusal::systemFolder) << home;
    }
}

TEST(PlaceRule, TheCacheHomeIsNoUserFolder)
{
    const StandInRoot root;
    const QStringList userFolders
        = { root.at("home/u/Documents"), root.at("home/u/Pictures"), root.at("data/Documents") };
    EXPECT_EQ(checkCachePlace(root.at("home/u/Documents"), userFolders, root.context), PlaceRefusal::userFolder);
    EXPECT_EQ(checkCachePlace(root.at("home/u/Documents/thesis"), userFolders, root.context), PlaceRefusal::userFolder);
    EXPECT_EQ(checkCachePlace(root.at("data/Documents/"), userFolders, root.context), PlaceRefusal::userFolder);
    EXPECT_EQ(checkCachePlace(root.at("home/u/.cache"), userFolders, root.context), PlaceRefusal::none);
    EXPECT_EQ(checkCachePlace(root.at("etc"), userFolders, root.context), PlaceRefusal::systemFolder);
}

TEST(PlaceRule, RemovalIsRefusedOutsideTheUsersPlaces)
{
    const StandInRoot root;
    root.tree.writeFile(QStringLiteral("etc/passwd"), 5);
    root.tree.writeFile(QStringLiteral("home/u/.cache/app/blob"), 5);
    root.tree.writeFile(QStringLiteral("home/u/.cache-link/hosts"), 5); // lands in etc/
    const struct {
        const char* relative;
        PlaceRefusal expected;
    } cases[] = {
        { "etc/passwd", PlaceRefusal::systemFolder },
        { "etc", PlaceRefusal::systemFolder },
        { "home", PlaceRefusal::homeOrAbove },
        { "home/u", PlaceRefusal::homeOrAbove },
        { "home/listed/.cache", PlaceRefusal::otherUsersHome },
        { "home/u/.cache-link/hosts", PlaceRefusal::throughLink },
        { "home/u/.cache/app/blob", PlaceRefusal::none },
        { "home/u/.cache/app", PlaceRefusal::none },
        { "home/u/.cache", PlaceRefusal::none }, // an item right in the home: ~/.gem, ~/.npm
        { "home/u/Documents/thesis", PlaceRefusal::none },
        { "data/Documents/copy.txt", PlaceRefusal::none },
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkRemovalPlace(root.at(c.relative), root.context), c.expected) << c.relative;
    EXPECT_EQ(checkRemovalPlace(QStringLiteral("/"), root.context), PlaceRefusal::fileSystemRoot);
}

TEST(PlaceRule, TheRunningUsersContextComesFromThePasswordDatabase)
{
    SystemPaths system;
    system.fileSystemRoot = QStringLiteral("/tmp/stand-in/");
    const PlaceContext context = PlaceContext::forRunningUser(QStringLiteral("/home/u/"), system);
    EXPECT_EQ(context.home, "/home/u");
    EXPECT_EQ(context.uid, ::getuid());
    EXPECT_EQ(context.fileSystemRoot, "/tmp/stand-in");
    // Every account but ours; root's home is another user's unless we are root.
    EXPECT_EQ(context.otherUsersHomes.contains(QStringLiteral("/root")), ::getuid() != 0);
}
