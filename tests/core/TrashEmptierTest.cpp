/*
 * Checks that the Trash emptier offers each top-level Trash entry with the full size of everything
 * below it, ends cleanly on an empty Trash, reports listing errors, and stops between entries when
 * asked. Tests build a temporary home with a .Trash folder, then either collect the whole scan
 * stream or call listTrash directly with a callback.
 */
#include "TrashEmptier.h"

#include "StreamCollector.h"
#include "TempTree.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

using namespace tovlin;
using tovlin::test::TempTree;
using tovlin::test::answerUnprivileged;

namespace {

// Keys by display name. std::map keeps them sorted, so the comparison does not depend on listing
// order, and a repeated name would keep its last size.
std::map<QString, qint64> sizesByName(const std::vector<CleanupItem>& items)
{
    std::map<QString, qint64> sizes;
    for (const CleanupItem& item : items)
        sizes[item.displayName] = item.size;
    return sizes;
}

TEST(TrashEmptier, OffersEveryTopLevelEntryCountingHiddenFilesAndPackages)
{
    TempTree home;
    const QString trash = home.makeDir(QStringLiteral(".Trash"));
    home.writeFile(QStringLiteral(".Trash/Folder/.hidden"), 4);
    home.writeFile(QStringLiteral(".Trash/Folder/visible"), 6);
    home.writeFile(QStringLiteral(".Trash/Nested/.git/objects/pack"), 100);
    home.writeFile(QStringLiteral(".Trash/Nested/a/b/c"), 5);
    home.writeFile(QStringLiteral(".Trash/Old.app/Contents/MacOS/Old"), 7);
    home.writeFile(QStringLiteral(".Trash/.DS_Store"), 3);
    home.writeFile(QStringLiteral(".Trash/report.pdf"), 12);
    home.writeFile(QStringLiteral(".Trash/empty.txt"), 0);
    home.makeDir(QStringLiteral(".Trash/EmptyFolder"));

    TrashEmptier emptier(TrashPlaces{.filesFolder = trash});
    auto result = test::collect(emptier.scan());

    ASSERT_TRUE(result.ended);
    EXPECT_TRUE(result.end.finished());
    // Each top-level entry is one item sized over everything below it: Folder is 4 + 6 = 10
    // counting the hidden file, Nested is 100 + 5 = 105, and Old.app counts whole as 7. .DS_Store
    // is offered too, and empty files and folders count 0.
    EXPECT_EQ(sizesByName(result.items), (std::map<QString, qint64>{
                                              {QStringLiteral("Folder"), 10},
                                              {QStringLiteral("Nested"), 105},
                                              {QStringLiteral("Old.app"), 7},
                                              {QStringLiteral(".DS_Store"), 3},
                                              {QStringLiteral("report.pdf"), 12},
                                              {QStringLiteral("empty.txt"), 0},
                                              {QStringLiteral("EmptyFolder"), 0},
                                          }));
    for (const CleanupItem& item : result.items) {
        EXPECT_EQ(item.moduleID, ModuleID::trash);
        // Each item's path is the Trash folder joined with its display name.
        EXPECT_EQ(item.path.toLocalFile(), trash + QLatin1Char('/') + item.displayName);
    }
}

TEST(TrashEmptier, EmptyTrashFinishesWithNothing)
{
    TempTree home;
    auto result = test::collect(TrashEmptier(TrashPlaces{.filesFolder = home.makeDir(QStringLiteral(".Trash"))}).scan());
    EXPECT_TRUE(result.end.finished());
    EXPECT_TRUE(result.items.empty());
}

TEST(TrashEmptier, MissingTrashFailsWithTheListingError)
{
    TempTree home;
    // The Trash folder is never created, so the listing has nothing to open.
    auto result = test::collect(TrashEmptier(TrashPlaces{.filesFolder = home.path(QStringLiteral(".Trash"))}).scan());
    ASSERT_TRUE(result.end.failed());
    try {
        // Rethrows the stored end error to check its type; any other type is reported with its
        // description.
        std::rethrow_exception(result.end.error);
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileError::ReadNoSuchFile);
    } catch (...) {
        ADD_FAILURE() << "expected the listing's FileError, got: " << result.end.errorDescription().toStdString();
    }
}

TEST(TrashEmptier, RefusedListingFailsWithTrashAccessError)
{
    TempTree home;
    // Opens the temporary root to other users, so only the Trash folder's own mode of 0 blocks the
    // listing.
    ASSERT_EQ(::chmod(QFile::encodeName(home.root()).constData(), 0755), 0);
    home.writeFile(QStringLiteral(".Trash/secret"), 5);
    const QString trashFolder = home.path(QStringLiteral(".Trash"));
    ASSERT_EQ(::chmod(QFile::encodeName(trashFolder).constData(), 0), 0);

    // The listing runs inside answerUnprivileged and its outcome is turned into text, so a
    // success, the expected TrashAccessError and any other exception all compare against one
    // string.
    const std::string answer = answerUnprivileged([&]() -> std::string {
        try {
            TrashEmptier::listTrash(TrashPlaces{.filesFolder = trashFolder}, [](CleanupItem) {});
            return "listed";
        } catch (const TrashAccessError& error) {
            return "TrashAccessError: " + error.localizedDescription().toStdString();
        } catch (const std::exception& error) {
            return std::string("other error: ") + error.what();
        }
    });
    ::chmod(QFile::encodeName(trashFolder).constData(), 0755);

    EXPECT_EQ(answer,
              "TrashAccessError: Full Disk Access is required to scan Trash.\n\n"
              "Open System Settings \u2192 Privacy & Security \u2192 Full Disk Access and enable Tovlin.");
}

TEST(TrashEmptier, StopBetweenEntriesEndsWithCancellation)
{
    TempTree home;
    const QString trash = home.makeDir(QStringLiteral(".Trash"));
    // Four entries, so more remain when stop is requested.
    for (int i = 0; i < 4; ++i)
        home.writeFile(QStringLiteral(".Trash/file%1").arg(i), 1);

    std::stop_source stop;
    int yielded = 0;
    EXPECT_THROW(TrashEmptier::listTrash(
                     TrashPlaces{.filesFolder = trash},
                     [&](CleanupItem) {
                         ++yielded;
                         // Stop is requested inside the first callback; listTrash checks the token
                         // before the next entry and throws, so exactly one item is yielded.
                         stop.request_stop();
                     },
                     stop.get_token()),
                 CancellationError);
    EXPECT_EQ(yielded, 1);
}

}  // namespace
