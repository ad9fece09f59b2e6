/*
 * Exercises PhotoLibrary through PhotoFixture. It covers authorisation recorded in a file,
 * filtered and ordered fetches, byte counts, access limits, error kinds for damaged or locked
 * catalogues, and deletion with its report of files left behind. Most tests import dated assets of
 * given sizes and set an authorisation. They then compare identifiers, files on disk and raw
 * catalogue rows. errorKind turns a thrown PhotoLibraryError into its kind, so each failure mode
 * can be checked in one line.
 */
#include "PhotoLibrary.h"

#include "PhotoFixture.h"
#include "PhotoLibraryError.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace tovlin;
using namespace tovlin::test;
using Status = PhotoAuthorizationStatus;

namespace {

// A fixed UTC time on day d of one month, so a larger d sorts as newer.
QDateTime day(int d) { return QDateTime(QDate(2024, 5, d), QTime(10, 0), Qt::UTC); }

QStringList identifiers(const std::vector<PhotoAsset>& assets)
{
    QStringList ids;
    for (const PhotoAsset& asset : assets)
        ids << asset.localIdentifier;
    return ids;
}

// Returns the kind of the PhotoLibraryError that the operation throws and checks that its
// description is not empty. Any other exception escapes. If nothing is thrown, the helper records
// a test failure and returns failed.
PhotoLibraryError::Kind errorKind(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const PhotoLibraryError& error) {
        EXPECT_FALSE(error.localizedDescription().isEmpty());
        return error.kind();
    }
    ADD_FAILURE() << "no PhotoLibraryError";
    return PhotoLibraryError::Kind::failed;
}

}  // namespace

TEST(PhotoLibrary, AuthorizationIsRecordedPerUserAndRequestedOnce)
{
    PhotoFixture photos;
    PhotoLibrary& library = *photos.library;
    EXPECT_EQ(library.authorizationStatus(), Status::notDetermined);
    // The first request from notDetermined grants authorized.
    EXPECT_EQ(library.requestAuthorization(), Status::authorized);
    EXPECT_EQ(library.authorizationStatus(), Status::authorized);

    library.setAuthorization(Status::denied);
    EXPECT_EQ(library.requestAuthorization(), Status::denied);  // an answer given stands

    library.setAuthorization(Status::limited, {"A", "B"});
    EXPECT_EQ(library.authorizationStatus(), Status::limited);
    EXPECT_EQ(library.sharedIdentifiers(), QStringList({"A", "B"}));

    // Another object over the same record sees the same answer.
    PhotoLibrary other(library.libraryPath(), photos.tree.path("Library/Application Support/Tovlin/auth.json"));
    EXPECT_EQ(other.authorizationStatus(), Status::limited);

    library.setAuthorization(Status::notDetermined);
    EXPECT_EQ(library.authorizationStatus(), Status::notDetermined);

    // A truncated JSON record is read as no answer, not as an error.
    photos.tree.writeFile("Library/Application Support/Tovlin/auth.json", QByteArray("{\"status\": \"authorised\""));
    EXPECT_EQ(library.authorizationStatus(), Status::notDetermined);
}

TEST(PhotoLibrary, FetchesNewestFirstWithUndatedAssetsLast)
{
    PhotoFixture photos;
    photos.authorize();
    const QString undated = photos.addVideo(5, std::nullopt);
    const QString old = photos.addVideo(5, day(1));
    const QString recent = photos.addVideo(5, day(3));
    const QString shot = photos.addScreenshot(5, day(2));
    const QString photo = photos.add(PhotoMediaType::image, 5, day(4), photosubtype::hdr);
    const QString livePortraitShot = photos.add(PhotoMediaType::image, 5, day(5), photosubtype::screenshot | photosubtype::live);

    // Videos come newest first: day 3, then day 1, then the one with no date.
    EXPECT_EQ(identifiers(photos.library->fetchAssets({.mediaType = PhotoMediaType::video, .anySubtypes = 0})),
              QStringList({recent, old, undated}));
    // anySubtypes matches assets carrying any of the given bits, so the screenshot that is also
    // live counts. The HDR photo does not.
    EXPECT_EQ(identifiers(photos.library->fetchAssets({.mediaType = std::nullopt, .anySubtypes = photosubtype::screenshot})),
              QStringList({livePortraitShot, shot}));
    // An empty filter returns all six assets.
    EXPECT_EQ(photos.library->fetchAssets({}).size(), 6u);
    Q_UNUSED(photo);

    const auto asset = photos.library->asset(shot);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->pixelWidth, 2880);
    EXPECT_EQ(asset->pixelHeight, 1800);
    EXPECT_EQ(asset->creationDate, day(2));
    // An undated asset has no creation date rather than a default one.
    EXPECT_FALSE(photos.library->asset(undated)->creationDate);
}

TEST(PhotoLibrary, ByteCountSumsTheResourceFilesThatExist)
{
    PhotoFixture photos;
    photos.authorize();
    const QString a = photos.library->importAsset(
        {PhotoMediaType::video, 0, 3, 0, 0, day(1),
         {{PhotoResourceType::video, photos.tree.writeFile("s/v.mov", 300)},
          {PhotoResourceType::photo, photos.tree.writeFile("s/p.jpg", 40)},
          {PhotoResourceType::audio, photos.tree.writeFile("s/a.m4a", 2)}}});
    // The three resources add up to 300 + 40 + 2 = 342 bytes.
    EXPECT_EQ(photos.library->asset(a)->byteCount, 342);
    ASSERT_TRUE(QFile::remove(photos.resourceFile(a)));
    // The first resource, the 300-byte video, is gone, so 40 + 2 remain. The missing file counts
    // as nothing rather than causing a failure.
    EXPECT_EQ(photos.library->asset(a)->byteCount, 42);
}

TEST(PhotoLibrary, WithoutAccessNothingIsSeenAndWithLimitedAccessOnlyWhatWasShared)
{
    PhotoFixture photos;
    const QString a = photos.addScreenshot(5, day(1));
    const QString b = photos.addScreenshot(5, day(2));
    // Each of these statuses hides every asset, from fetches and from single lookups alike.
    for (Status status : {Status::notDetermined, Status::restricted, Status::denied}) {
        photos.authorize(status);
        EXPECT_TRUE(photos.library->fetchAssets({}).empty());
        EXPECT_FALSE(photos.library->asset(a));
    }
    // The shared list is matched without regard to case.
    photos.authorize(Status::limited, {a.toLower()});
    EXPECT_EQ(identifiers(photos.library->fetchAssets({})), QStringList({a}));
    EXPECT_FALSE(photos.library->asset(b));
}

TEST(PhotoLibrary, UnreadableCataloguesAreClearErrors)
{
    using Kind = PhotoLibraryError::Kind;
    struct Case {
        const char* name;
        std::function<void(PhotoFixture&)> damage;
        Kind expected;
    };
    // Each case damages a fresh library that holds one asset. Both a read and a write must then
    // report the same kind.
    const std::vector<Case> cases = {
        {"library folder missing", [](PhotoFixture& p) { QDir(p.library->libraryPath()).removeRecursively(); },
         Kind::libraryMissing},
        {"catalogue missing", [](PhotoFixture& p) { QFile::remove(p.library->cataloguePath()); }, Kind::catalogueMissing},
        {"not a database",
         [](PhotoFixture& p) {
             QFile::remove(p.library->cataloguePath());
             p.tree.writeFile("Pictures/Tovlin Photos.library/catalogue.sqlite", QByteArray(4096, 'z'));
         },
         Kind::corrupt},
        {"a database but not a catalogue",
         [](PhotoFixture& p) {
             QFile::remove(p.library->cataloguePath());
             // The file was just removed, so query's sqlite3_open makes a new empty database. It
             // is valid SQLite but has none of the catalogue's tables.
             p.query(QStringLiteral("CREATE TABLE other (x)"));
         },
         Kind::corrupt},
        {"damaged pages",
         [](PhotoFixture& p) {
             // Fifty imports grow the catalogue past its first 4096-byte page. Overwriting
             // everything after that page keeps the SQLite header readable while the data pages
             // become garbage.
             for (int i = 0; i < 50; ++i)
                 p.addScreenshot(5, day(1));
             QFile file(p.library->cataloguePath());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(4096);
             file.write(QByteArray(file.size() - 4096, '\xff'));
         },
         Kind::corrupt},
        {"another version", [](PhotoFixture& p) { p.query(QStringLiteral("PRAGMA user_version = 7")); },
         Kind::unsupportedVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoFixture photos;
        photos.authorize();
        const QString id = photos.addScreenshot(5, day(1));
        c.damage(photos);
        EXPECT_EQ(errorKind([&] { photos.library->fetchAssets({}); }), c.expected);
        EXPECT_EQ(errorKind([&] { photos.library->deleteAssets({id}); }), c.expected);
    }
}

TEST(PhotoLibrary, ACatalogueHeldByAnotherProgramIsReportedAndLeftIntact)
{
    PhotoFixture photos;
    photos.authorize();
    const QString id = photos.addScreenshot(5, day(1));
    const QString file = photos.resourceFile(id);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(photos.library->cataloguePath()).constData(), &other), SQLITE_OK);
    // An exclusive transaction on a second connection blocks both reads and writes.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(errorKind([&] { photos.library->deleteAssets({id}); }), PhotoLibraryError::Kind::locked);
    EXPECT_EQ(errorKind([&] { photos.library->fetchAssets({}); }), PhotoLibraryError::Kind::locked);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The refused deletion removed neither the file nor the row.
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(photos.library->fetchAssets({}).size(), 1u);
}

TEST(PhotoLibrary, DeletingAMixedGroupReportsOnlyWhatWasDeleted)
{
    PhotoFixture photos;
    const QString keep = photos.addScreenshot(5, day(1));
    const QString a = photos.addScreenshot(5, day(2));
    const QString b = photos.addVideo(5, day(3));
    const QString unshared = photos.addVideo(5, day(4));
    const QString keepFile = photos.resourceFile(keep);
    const QString aFile = photos.resourceFile(a);
    const QString bFile = photos.resourceFile(b);
    const QString unsharedFile = photos.resourceFile(unshared);

    photos.authorize(Status::denied);
    // Denied access refuses deletion outright with notAuthorized and removes nothing.
    EXPECT_EQ(errorKind([&] { photos.library->deleteAssets({a}); }), PhotoLibraryError::Kind::notAuthorized);
    EXPECT_TRUE(QFile::exists(aFile));

    photos.authorize(Status::limited, {a, b, keep});
    // Identifiers come back from URLs lower-cased; they still name the same assets.
    const QStringList deleted = photos.library->deleteAssets({a, "NO-SUCH/L0/001", b.toLower(), a, unshared});
    // The unknown id, the repeat of a and the unshared asset are dropped. a and b are reported
    // once each, in their own spelling and in the order requested.
    EXPECT_EQ(deleted, QStringList({a, b}));
    EXPECT_FALSE(QFile::exists(aFile));
    EXPECT_FALSE(QFile::exists(bFile));
    EXPECT_TRUE(QFile::exists(keepFile));
    EXPECT_TRUE(QFile::exists(unsharedFile));

    photos.authorize();
    // With full access, the two untouched assets remain, newest first.
    EXPECT_EQ(identifiers(photos.library->fetchAssets({})), QStringList({unshared, keep}));
    // No file is still waiting to be removed.
    EXPECT_TRUE(photos.query("SELECT file FROM pending_removals").isEmpty());
    // An empty request deletes nothing.
    EXPECT_TRUE(photos.library->deleteAssets({}).isEmpty());
}

TEST(PhotoLibrary, AFileThatCannotBeRemovedIsReportedAndRetried)
{
    PhotoFixture photos;
    photos.authorize();
    const QString a = photos.addScreenshot(5, day(1));
    const QString b = photos.addScreenshot(5, day(2));
    const QString aFile = photos.resourceFile(a);
    const QString folder = QFileInfo(aFile).path();

    // The asset's folder is swapped for a link: removal must not go through it.
    const QString moved = photos.tree.path("moved");
    ASSERT_TRUE(QDir().rename(folder, moved));
    ASSERT_EQ(::symlink(QFile::encodeName(moved).constData(), QFile::encodeName(folder).constData()), 0);

    // The catalogue row goes, but the file behind the link stays. So the asset counts as deleted
    // and its path is listed in filesLeft.
    const PhotoLibrary::DeletionReport report = photos.library->deleteAssetsReporting({a});
    EXPECT_EQ(report.deleted, QStringList({a}));
    EXPECT_EQ(report.filesLeft, QStringList({aFile}));
    EXPECT_TRUE(QFile::exists(moved + "/" + QFileInfo(aFile).fileName()));
    EXPECT_EQ(identifiers(photos.library->fetchAssets({})), QStringList({b}));

    // Once the folder is back, the next deletion finishes the job.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().rename(moved, folder));
    // Deleting b also retries a's recorded file, which is now reachable through a real folder.
    const PhotoLibrary::DeletionReport next = photos.library->deleteAssetsReporting({b});
    EXPECT_TRUE(next.filesLeft.isEmpty());
    EXPECT_FALSE(QFile::exists(aFile));
    EXPECT_TRUE(photos.query("SELECT file FROM pending_removals").isEmpty());
}

TEST(PhotoLibrary, ResourcesOutsideTheOriginalsFolderAreNeverTouched)
{
    PhotoFixture photos;
    photos.authorize();
    const QString outside = photos.tree.writeFile("precious.txt", 10);
    const QString inside = photos.tree.writeFile("Pictures/Tovlin Photos.library/notes.txt", 10);
    const QString id = photos.addScreenshot(5, day(1));
    // Adds rows that point up out of originals, to an absolute path outside the library, and to
    // two files in the library root, one of them the catalogue itself.
    for (const QString& file : {QStringLiteral("originals/../../../precious.txt"), outside,
                                QStringLiteral("notes.txt"), QStringLiteral("catalogue.sqlite")})
        photos.query(QStringLiteral("INSERT INTO resources (asset, position, type, file) VALUES ('%1', (SELECT "
                                    "count(*) FROM resources), 1, '%2')")
                         .arg(id, file));
    // Only the real 5-byte resource is counted; the added rows contribute nothing.
    EXPECT_EQ(photos.library->asset(id)->byteCount, 5);
    EXPECT_EQ(photos.library->deleteAssets({id}), QStringList({id}));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(inside));
    EXPECT_TRUE(QFile::exists(photos.library->cataloguePath()));
    EXPECT_TRUE(photos.library->fetchAssets({}).empty());
}

TEST(PhotoLibrary, MediaFilesForPreview)
{
    PhotoFixture photos;
    photos.authorize();
    const QString video = photos.addVideo(50, day(1));
    const QString shot = photos.addScreenshot(50, day(2));
    // A video's playable path is its first resource file. Screenshots have no playable path, and
    // image paths exist only for images.
    EXPECT_EQ(photos.library->playableMediaPath(video), photos.resourceFile(video));
    EXPECT_FALSE(photos.library->playableMediaPath(shot));
    EXPECT_EQ(photos.library->imageFilePath(shot), photos.resourceFile(shot));
    EXPECT_FALSE(photos.library->imageFilePath(video));
    EXPECT_FALSE(photos.library->playableMediaPath("NO-SUCH/L0/001"));
}

TEST(PhotoLibrary, AssetURLsCarryTheIdentifier)
{
    const QString id = QStringLiteral("9F1C2D3E-0000-4000-8000-ABCDEFABCDEF/L0/001");
    const QUrl url = photoAssetURL(id);
    EXPECT_EQ(url.scheme(), QLatin1String("photos"));
    // Case is ignored because the identifier may come back lower-cased.
    EXPECT_EQ(url.toString().compare(QStringLiteral("photos://") + id, Qt::CaseInsensitive), 0);
    EXPECT_EQ(localIdentifierFromURL(url).compare(id, Qt::CaseInsensitive), 0);
    // An identifier that cannot form a URL host gives the /dev/null file URL instead.
    EXPECT_EQ(photoAssetURL(QStringLiteral("bad host/x")), QUrl::fromLocalFile(QStringLiteral("/dev/null")));
}

TEST(PhotoLibrary, CreatingOverAnExistingCatalogueIsRefused)
{
    PhotoFixture photos;
    photos.authorize();
    photos.addScreenshot(5, day(1));
    // Creating over an existing catalogue throws Error and leaves its assets in place.
    EXPECT_THROW(PhotoLibrary::create(photos.library->libraryPath()), Error);
    EXPECT_EQ(photos.library->fetchAssets({}).size(), 1u);
}
