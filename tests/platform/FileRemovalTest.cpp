#include "FileError.h"
#include "FileRemoval.h"
#include "TempTree.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using namespace tovlin;
using namespace tovlin::test;

namespace {
bool exists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
}  // namespace

TEST(RemoveItem, RemovesFilesFoldersAndLinksWithoutFollowingLinks)
{
    TempTree tree;
    tree.writeFile("keep/precious", 100);
    tree.writeFile("victim/a/b/c", 10);
    tree.writeFile("victim/.hidden", 1);
    tree.symlink(tree.path("keep"), "victim/a/to-keep");
    tree.symlink(tree.path("keep/precious"), "victim/file-link");
    tree.symlink(tree.path("keep"), "top-link");

    removeItem(tree.path("victim"));
    EXPECT_FALSE(exists(tree.path("victim")));
    removeItem(tree.path("top-link"));
    EXPECT_FALSE(exists(tree.path("top-link")));
    EXPECT_TRUE(exists(tree.path("keep/precious")));
    EXPECT_EQ(QFileInfo(tree.path("keep/precious")).size(), 100);
}

TEST(RemoveItem, AMissingItemIsAnError)
{
    TempTree tree;
    EXPECT_THROW(removeItem(tree.path("nothing")), FileError);
    EXPECT_THROW(removeItem(QStringLiteral("/")), FileError);
}

TEST(RemoveItem, KeepsGoingPastWhatItCannotRemoveAndReportsIt)
{
    TempTree tree;
    tree.writeFile("d/locked/x", 1);
    tree.writeFile("d/free", 1);
    for (const char* open : {"", "d"})
        ::chmod(QFile::encodeName(tree.path(open)).constData(), 0777);
    ::chmod(QFile::encodeName(tree.path("d/locked")).constData(), 0555);
    const QString d = tree.path("d");
    EXPECT_TRUE(runUnprivileged([&] {
        try {
            removeItem(d);
            return false;
        } catch (const FileError& error) {
            return error.code() == FileError::WriteNoPermission && !exists(d + "/free") && exists(d + "/locked/x");
        }
    }));
    ::chmod(QFile::encodeName(tree.path("d/locked")).constData(), 0700);
}
