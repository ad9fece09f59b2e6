#include "FileSystem.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

QStringList walkedNames(const QString& root, const WalkOptions& options)
{
    QStringList names;
    walkTree(root, options, [&](const FileEntry& entry) {
        names << entry.path.mid(root.size() + 1);
        return WalkControl::Continue;
    });
    names.sort();
    return names;
}

}  // namespace

TEST(ListDirectory, ReportsEntriesWithTheirOwnAttributes)
{
    TempTree tree;
    tree.writeFile("dir/file.txt", 10);
    tree.writeFile("dir/.hidden", 5);
    tree.makeDir("dir/sub");
    tree.symlink(tree.path("dir/sub"), "dir/link");

    const ListResult all = listDirectory(tree.path("dir"));
    ASSERT_FALSE(all.error);
    ASSERT_EQ(all.entries.size(), 4u);
    for (const FileEntry& e : all.entries) {
        EXPECT_TRUE(e.hasAttributes) << e.name.toStdString();
        if (e.name == "file.txt") {
            EXPECT_TRUE(e.isRegularFile());
            EXPECT_EQ(e.size, 10);
        } else if (e.name == "link") {
            EXPECT_TRUE(e.isSymbolicLink());  // the link, not its folder
            EXPECT_FALSE(e.isDirectory());
        } else if (e.name == "sub") {
            EXPECT_TRUE(e.isDirectory());
        }
    }

    const ListResult visible = listDirectory(tree.path("dir"), {.skipHidden = true});
    EXPECT_EQ(visible.entries.size(), 3u);
}

TEST(ListDirectory, FailuresCarryCocoaCodes)
{
    TempTree tree;
    tree.writeFile("plain", 1);
    tree.makeDir("real");
    tree.symlink(tree.path("real"), "linked");

    EXPECT_EQ(listDirectory(tree.path("missing")).error->code(), FileError::ReadNoSuchFile);
    EXPECT_TRUE(listDirectory(tree.path("plain")).error.has_value());
    // A symbolic link to a folder is not listed through.
    EXPECT_TRUE(listDirectory(tree.path("linked")).error.has_value());
}

TEST(WalkTree, SkipsHiddenAndPackageDescendantsOnRequest)
{
    TempTree tree;
    tree.writeFile("a/one", 1);
    tree.writeFile("a/.hidden/two", 1);
    tree.writeFile("Foo.app/Contents/bin", 1);
    tree.writeFile("b/c/d/three", 1);
    tree.symlink(tree.path("b"), "a/loop");

    EXPECT_EQ(walkedNames(tree.root(), {}),
              QStringList({"Foo.app", "Foo.app/Contents", "Foo.app/Contents/bin", "a", "a/.hidden", "a/.hidden/two",
                           "a/loop", "a/one", "b", "b/c", "b/c/d", "b/c/d/three"}));
    EXPECT_EQ(walkedNames(tree.root(), {.skipHidden = true, .skipPackageDescendants = true}),
              QStringList({"Foo.app", "a", "a/loop", "a/one", "b", "b/c", "b/c/d", "b/c/d/three"}));
    // A name filter passes over files, links and the like, never folders or what they hold.
    EXPECT_EQ(walkedNames(tree.root(), {.skipHidden = true, .fileNameFilter = [](QByteArrayView name) {
                                            return name.endsWith("e");
                                        }}),
              QStringList({"Foo.app", "Foo.app/Contents", "a", "a/one", "b", "b/c", "b/c/d", "b/c/d/three"}));
}

TEST(WalkTree, VisitsAFolderBeforeItsContentsAndCanSkipOrStop)
{
    TempTree tree;
    tree.writeFile("x/y/z", 1);
    tree.writeFile("w/v", 1);
    QStringList order;
    walkTree(tree.root(), {}, [&](const FileEntry& e) {
        order << e.name;
        return e.name == "w" ? WalkControl::SkipDescendants : WalkControl::Continue;
    });
    EXPECT_FALSE(order.contains("v"));
    EXPECT_LT(order.indexOf("x"), order.indexOf("y"));
    EXPECT_LT(order.indexOf("y"), order.indexOf("z"));

    int visited = 0;
    walkTree(tree.root(), {}, [&](const FileEntry&) {
        ++visited;
        return WalkControl::Stop;
    });
    EXPECT_EQ(visited, 1);
}

TEST(IsPackageExtension, MatchesKnownExtensionsInAnyCase)
{
    struct Case {
        const char* name;
        bool package;
    } cases[] = {{"Foo.app", true}, {"Foo.APP", true}, {"X.framework", true}, {"Lib.photoslibrary", true},
                 {"app", false},    {".app", false},   {"notes.txt", false},  {"Foo.app.zip", false}};
    for (const Case& c : cases)
        EXPECT_EQ(isPackageExtension(QString::fromUtf8(c.name)), c.package) << c.name;
}
