/*
 * Checks that each cleanup module finds the same kind of data under a macOS home layout and under
 * a Linux desktop layout, and leaves data of other modules and non-disposable data alone. scanHome
 * builds a fresh home in a TempTree and writes the listed files; on Linux it also writes
 * translated user folders from germanUserDirs. It then builds the modules with makeCleanupModules,
 * scans only the requested one through collect(), and returns the offered paths relative to the
 * home, sorted. Further tests cover the different ends of the Trash and mail scans on each layout,
 * and show that emptying the desktop Trash through planCleanup and performRemovals also deletes
 * each item's .trashinfo record.
 */
#include "CleanupModules.h"
#include "CleanupPlan.h"
#include "Trash.h"
#include "HomeLayouts.h"
#include "StreamCollector.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <utility>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// A home whose user folders carry translated names, as a German desktop writes them.
const QByteArray germanUserDirs = "XDG_DESKTOP_DIR=\"$HOME/Bilder/Schreibtisch\"\n"  // inside Pictures
                                  "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                                  "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                  "XDG_MUSIC_DIR=\"$HOME/Musik\"\n"
                                  "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                                  "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n";

// One file to create under the home; size is passed to TempTree::writeFile as the length to write.
struct File {
    const char* path;  // below the home folder
    qint64 size;
};

// One layout's input and expected result for one module; the table pairs a macOS Case with a Linux
// Case of the same module.
struct Case {
    ModuleID module;
    std::vector<File> files;
    QStringList expected;  // offered items, below the home folder, sorted
};

// end, when given, receives the scan's StreamEnd so callers can tell an empty success from a
// failure; the default nullptr discards it.
QStringList scanHome(HomeLayout layout, const std::vector<File>& files, ModuleID module, StreamEnd* end = nullptr)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    // Only the Linux home gets user-dirs.dirs, so only there do Pictures, Documents and Music take
    // translated names, with the desktop folder placed inside Pictures.
    if (layout == HomeLayout::linux)
        tree.writeFile("home/.config/user-dirs.dirs", germanUserDirs);
    for (const File& file : files)
        tree.writeFile(QStringLiteral("home/") + QString::fromUtf8(file.path), file.size);
    // No environment is passed to linuxPlaces, so no environment variable moves any place.
    const HomeLocations places = layout == HomeLayout::linux ? linuxPlaces(home) : macosPlaces(home);
    // All modules are built, but only the one with the requested id is scanned; the loop returns
    // on the first match.
    for (auto& candidate : makeCleanupModules({places, SystemPaths{}})) {
        if (candidate->id() != module)
            continue;
        auto result = collect(candidate->scan());
        if (end)
            *end = result.end;
        QStringList paths;
        for (const CleanupItem& item : result.items)
            paths << item.path.toLocalFile().mid(home.size() + 1);
        paths.sort();
        return paths;
    }
    // Reached only if makeCleanupModules built no module with this id.
    ADD_FAILURE() << "no module";
    return {};
}

}  // namespace

// The same kind of data, kept where each layout keeps it, is found by the same module;
// data of another module, or data that is not disposable, is not.
TEST(HomeLayouts, EachModuleFindsTheCorrespondingItems)
{
    // The expected lists encode the rules. Junk offers a cache's first-level folder, not the files
    // inside it. On Linux, files in subfolders of Downloads count, and the extension check ignores
    // case (.ISO). Duplicates offers one copy and keeps the other, and on Linux Documents/film.bin
    // is not scanned because the user folders moved Documents to Dokumente. The screenshot in
    // Bilder/Schreibtisch is offered once, though both the desktop and Pictures lead to it.
    // Desktop/Screenshot 1.png is not offered there, because Desktop is not that user's desktop.
    const std::pair<Case, Case> cases[] = {
        {{ModuleID::junk,
          {{"Library/Caches/com.example.app/a", 10}, {"Library/Logs/app.log", 5}, {"Library/Caches/Google/x", 9},
           {"Library/Caches/pip/x", 9}},
          {"Library/Caches/com.example.app", "Library/Logs/app.log"}},
         {ModuleID::junk,
          {{".cache/example-app/a", 10}, {".cache/thumbnails/normal/b.png", 5},
           // the browser caches, a developer cache and tool-named folders belong to others
           {".cache/google-chrome/Default/Cache/x", 9}, {".cache/mozilla/firefox/p/cache2/x", 9},
           {".cache/chromium/Default/Cache/x", 9}, {".cache/pip/x", 9}, {".cache/node-gyp/x", 9},
           // settings and state hold data
           {".config/example-app/settings", 9}, {".local/state/example-app/history", 9}},
          {".cache/example-app", ".cache/thumbnails"}}},
        {{ModuleID::devCache,
          {{"Library/Caches/pip/x", 10}, {"Library/Caches/gradle-extra/x", 4}},
          {"Library/Caches/gradle-extra", "Library/Caches/pip"}},
         {ModuleID::devCache,
          {{".cache/pip/x", 10}, {".cache/gradle-extra/x", 4}, {".config/Code/CachedData/y", 3},
           {".cache/mozilla/firefox/p/cache2/x", 9}},
          {".cache/gradle-extra", ".cache/pip", ".config/Code/CachedData"}}},
        {{ModuleID::browserCache,
          {{"Library/Caches/Google/Chrome/Default/Cache/d", 10},
           {"Library/Application Support/Firefox/Profiles/ab.default/cache2/e", 5}},
          {"Library/Application Support/Firefox/Profiles/ab.default/cache2", "Library/Caches/Google/Chrome/Default/Cache"}},
         {ModuleID::browserCache,
          {{".cache/google-chrome/Default/Cache/d", 10}, {".config/google-chrome/Default/GPUCache/g", 3},
           {".cache/chromium/Profile 1/Code Cache/js/c", 4}, {".cache/mozilla/firefox/ab.default/cache2/e", 5},
           {".config/google-chrome/Default/Preferences", 5}},
          {".cache/chromium/Profile 1/Code Cache", ".cache/google-chrome/Default/Cache",
           ".cache/mozilla/firefox/ab.default/cache2", ".config/google-chrome/Default/GPUCache"}}},
        {{ModuleID::screenshots,
          {{"Desktop/Screenshot 2024-05-01 at 10.00.00.png", 10}, {"Desktop/Screenshot_20240501_100000.png", 10}},
          {"Desktop/Screenshot 2024-05-01 at 10.00.00.png"}},
         {ModuleID::screenshots,
          {{"Bilder/Screenshots/Screenshot from 2024-05-01 10-00-00.png", 10},
           {"Bilder/Schreibtisch/Screenshot_20240501_100000.png", 10},  // reached through both folders
           {"Bilder/Bildschirmfoto vom 2024-05-01 10-00-00.png", 10},
           {"Desktop/Screenshot 1.png", 10},  // not the user's desktop here
           {"Bilder/holiday.png", 10}},
          {"Bilder/Bildschirmfoto vom 2024-05-01 10-00-00.png", "Bilder/Schreibtisch/Screenshot_20240501_100000.png",
           "Bilder/Screenshots/Screenshot from 2024-05-01 10-00-00.png"}}},
        {{ModuleID::dmg,
          {{"Downloads/tool.dmg", 10}, {"Downloads/debian.iso", 10}},
          {"Downloads/tool.dmg"}},
         {ModuleID::dmg,
          {{"Downloads/tool.dmg", 10}, {"Downloads/debian.ISO", 10}, {"Downloads/sd/card.img", 10},
           {"Downloads/notes.txt", 10}},
          {"Downloads/debian.ISO", "Downloads/sd/card.img", "Downloads/tool.dmg"}}},
        {{ModuleID::duplicates,
          {{"Documents/film.bin", 2'000'000}, {"Movies/film.bin", 2'000'000}},
          {"Movies/film.bin"}},
         {ModuleID::duplicates,
          {{"Dokumente/film.bin", 2'000'000}, {"Videos/film.bin", 2'000'000}, {"Documents/film.bin", 2'000'000}},
          {"Videos/film.bin"}}},
    };
    // Each module gets two scans in fresh trees; the label written after each check says which
    // layout and which module failed.
    for (const auto& [mac, desktop] : cases) {
        const std::string name = moduleid::rawValue(mac.module).toStdString();
        EXPECT_EQ(scanHome(HomeLayout::macos, mac.files, mac.module), mac.expected) << "macos " << name;
        EXPECT_EQ(scanHome(HomeLayout::linux, desktop.files, desktop.module), desktop.expected) << "linux " << name;
    }
}

TEST(HomeLayouts, AMissingDesktopTrashIsEmptyWhileAMissingMacTrashIsAnError)
{
    StreamEnd end;
    // An absent Linux Trash folder counts as an empty trash: no items, and the scan ends finished.
    EXPECT_TRUE(scanHome(HomeLayout::linux, {}, ModuleID::trash, &end).isEmpty());
    EXPECT_TRUE(end.finished());

    // end is reused from the previous call; only the returned paths are checked here.
    EXPECT_EQ(scanHome(HomeLayout::linux, {{".local/share/Trash/files/old.txt", 7}}, ModuleID::trash, &end),
              QStringList({".local/share/Trash/files/old.txt"}));

    // An absent macOS Trash ends the scan failed instead, still with no items.
    EXPECT_TRUE(scanHome(HomeLayout::macos, {}, ModuleID::trash, &end).isEmpty());
    EXPECT_TRUE(end.failed());
}

TEST(HomeLayouts, MailSaysNoMailClientIsKnownOnTheDesktop)
{
    StreamEnd end;
    // The Linux scan fails even though an attachment file exists under a mail client's folder, and
    // its message must not point to System Settings.
    scanHome(HomeLayout::linux, {{".thunderbird/x/Attachments/a.pdf", 10}}, ModuleID::mail, &end);
    ASSERT_TRUE(end.failed());
    const QString text = end.errorDescription();
    EXPECT_TRUE(text.contains(QLatin1String("No mail client"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("System Settings"))) << text.toStdString();

    // On macOS the same module offers the attachment file itself.
    EXPECT_EQ(scanHome(HomeLayout::macos, {{"Library/Mail/V10/m/Attachments/1/a.pdf", 10}}, ModuleID::mail, &end),
              QStringList({"Library/Mail/V10/m/Attachments/1/a.pdf"}));
}

// Emptying the desktop's Trash removes each item's record with it, so the file manager
// shows no entry for something that is gone.
TEST(HomeLayouts, EmptyingTheDesktopTrashTakesTheRecordsAlong)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    const HomeLocations places = linuxPlaces(home);
    // One Trash object both trashes the file here and later serves as the removal service that
    // empties it.
    auto trash = std::make_shared<const Trash>(places.trash);
    const QString trashed = trash->trashItem(tree.writeFile("home/Documents/old.txt", QByteArray("old")));
    // The record takes the trashed file's name plus .trashinfo, in the Trash's info folder.
    const QString record = places.trash.infoFolder + "/old.txt.trashinfo";
    ASSERT_TRUE(QFileInfo::exists(record));

    std::vector<CleanupItem> offered;
    for (auto& module : makeCleanupModules({places, SystemPaths{}})) {
        if (module->id() == ModuleID::trash)
            offered = collect(module->scan()).items;
    }
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].path.toLocalFile(), trashed);
    // RemovalServices gets the Trash as its first service and nullptr for the other three. The
    // event callback ignores events, because the outcome is checked on disk.
    performRemovals(planCleanup({offered[0]}), RemovalServices{trash, nullptr, nullptr, nullptr}, [](RemovalEvent) {});
    EXPECT_FALSE(QFileInfo::exists(trashed));
    EXPECT_FALSE(QFileInfo::exists(record));
}
