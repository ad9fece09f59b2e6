/*
 * Tests AppSettings, the typed settings store kept in a property-list defaults file through
 * DefaultsDatabase. Missing or wrongly typed keys load as defaults and are written back, without
 * undoing what another process stored meanwhile. A load writes nothing when the file is complete
 * or when loading is readOnly. Writes run off the caller's thread and are completed by
 * finishWrites() or by destroying the store, and concurrent writers through separate databases all
 * keep their additions. A failed write is published through writeError, and each setter emits its
 * signal before its value reaches the disk.
 */
#include "AppSettings.h"
#include "DefaultsDatabase.h"
#include "PropertyList.h"
#include "TempTree.h"
#include "UniqueFd.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// Each test gets its own temporary home. path is the standard place of the defaults file under
// that home, and onDisk() reads that file directly with plist::readFile, apart from any database
// object.
struct Fixture {
    TempTree tree;
    QString path = DefaultsDatabase::standardPath(tree.path(QStringLiteral("home")));
    std::unique_ptr<DefaultsDatabase> defaults = std::make_unique<DefaultsDatabase>(path);

    QVariantMap onDisk() const { return plist::readFile(path).toMap(); }
    // Writes through f.defaults, so tests can plant values before an AppSettings reads them.
    void store(const QString& key, const QVariant& value) const { defaults->setObject(key, value); }
};

}  // namespace

TEST(AppSettings, MissingKeysLoadAsDefaultsAndAreWrittenBack)
{
    Fixture f;
    AppSettings settings(*f.defaults);

    // The scan date is optional; a missing one loads empty, so the check on it is false.
    EXPECT_FALSE(settings.lastScanDate());
    EXPECT_EQ(settings.lastFreedSize(), 0);
    EXPECT_EQ(settings.lastScanTotalSize(), 0);
    EXPECT_TRUE(settings.excludedFolders().isEmpty());
    EXPECT_FALSE(settings.isOnboardingComplete());
    EXPECT_TRUE(settings.ignoredThreatSignatures().isEmpty());

    const QVariantMap disk = f.onDisk();
    // QVariantMap keys come back sorted. lastScanDate is absent because its default is no date,
    // which is stored by leaving the key out.
    EXPECT_EQ(disk.keys(), (QStringList{QStringLiteral("excludedFolders"), QStringLiteral("ignoredThreatSignatures"),
                                        QStringLiteral("isOnboardingComplete"), QStringLiteral("lastFreedSize"),
                                        QStringLiteral("lastScanTotalSize")}));
    // The size is stored as a 64-bit integer, so sizes past the 32-bit range survive.
    EXPECT_EQ(disk.value(QStringLiteral("lastFreedSize")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(disk.value(QStringLiteral("lastScanTotalSize")), QVariant(qint64(0)));
    EXPECT_EQ(disk.value(QStringLiteral("excludedFolders")), QVariant(QVariantList()));
    EXPECT_EQ(disk.value(QStringLiteral("isOnboardingComplete")), QVariant(false));
    EXPECT_EQ(disk.value(QStringLiteral("ignoredThreatSignatures")), QVariant(QVariantList()));
}

// The store's write-back of missing keys must not undo what another process stored after
// this one read the file.
TEST(AppSettings, WritingBackMissingKeysKeepsWhatAnotherProcessStoredMeanwhile)
{
    Fixture f;  // f.defaults read the file while nothing was stored
    {
        // A second database and store on the same file write /x and 7 while f.defaults still holds
        // its earlier read of an empty file.
        DefaultsDatabase other(f.path);
        AppSettings elsewhere(other);
        ASSERT_TRUE(elsewhere.addExcludedFolder(QStringLiteral("/x")));
        elsewhere.setLastFreedSize(7);
    }
    // This store finds the keys missing in its stale read; its write-back must leave /x and 7 in
    // place and also load them.
    AppSettings late(*f.defaults);

    const QVariantMap disk = f.onDisk();
    EXPECT_EQ(disk.value(QStringLiteral("excludedFolders")), QVariant(QVariantList{QStringLiteral("/x")}));
    EXPECT_EQ(disk.value(QStringLiteral("lastFreedSize")), QVariant(qint64(7)));
    EXPECT_EQ(late.excludedFolders(), QStringList{QStringLiteral("/x")});
    EXPECT_EQ(late.lastFreedSize(), 7);
}

TEST(AppSettings, LoadsStoredValues)
{
    Fixture f;
    // A fixed UTC time, so the stored and loaded values compare equal whatever the local zone is.
    const QDateTime date = QDateTime::fromSecsSinceEpoch(1765500000, Qt::UTC);
    f.store(QStringLiteral("lastScanDate"), date);
    // Above the 32-bit range, so a read as int would fail this check.
    f.store(QStringLiteral("lastFreedSize"), qint64(5'000'000'000LL));
    f.store(QStringLiteral("lastScanTotalSize"), qint64(42));
    // Stored out of order: the folders must load in their stored order, not sorted.
    f.store(QStringLiteral("excludedFolders"), QVariantList{QStringLiteral("/b"), QStringLiteral("/a")});
    f.store(QStringLiteral("isOnboardingComplete"), true);
    f.store(QStringLiteral("ignoredThreatSignatures"), QVariantList{QStringLiteral("s1"), QStringLiteral("s2")});

    AppSettings settings(*f.defaults);
    EXPECT_EQ(settings.lastScanDate(), date);
    EXPECT_EQ(settings.lastFreedSize(), 5'000'000'000LL);
    EXPECT_EQ(settings.lastScanTotalSize(), 42);
    EXPECT_EQ(settings.excludedFolders(), (QStringList{QStringLiteral("/b"), QStringLiteral("/a")}));
    EXPECT_TRUE(settings.isOnboardingComplete());
    // Signatures load as a QSet, so the order of s1 and s2 does not matter.
    EXPECT_EQ(settings.ignoredThreatSignatures(), (QSet<QString>{QStringLiteral("s1"), QStringLiteral("s2")}));
}

TEST(AppSettings, AValueOfTheWrongTypeCountsAsMissing)
{
    Fixture f;
    // Each key gets a value of another type: the date and a size as strings, a size as a list, a
    // list as a string, and the flag as an integer.
    f.store(QStringLiteral("lastScanDate"), QStringLiteral("2026-01-01"));
    f.store(QStringLiteral("lastFreedSize"), QStringLiteral("123"));
    f.store(QStringLiteral("lastScanTotalSize"), QVariantList{qint64(1)});
    f.store(QStringLiteral("excludedFolders"), QStringLiteral("/a"));
    f.store(QStringLiteral("isOnboardingComplete"), qint64(1));
    f.store(QStringLiteral("ignoredThreatSignatures"), QStringLiteral("s1"));

    AppSettings settings(*f.defaults);
    EXPECT_FALSE(settings.lastScanDate());
    EXPECT_EQ(settings.lastFreedSize(), 0);
    EXPECT_EQ(settings.lastScanTotalSize(), 0);
    EXPECT_TRUE(settings.excludedFolders().isEmpty());
    EXPECT_FALSE(settings.isOnboardingComplete());
    EXPECT_TRUE(settings.ignoredThreatSignatures().isEmpty());
    // Written back in the right form.
    const QVariantMap disk = f.onDisk();
    // The wrongly typed date is removed rather than rewritten, because its default is no date.
    EXPECT_FALSE(disk.contains(QStringLiteral("lastScanDate")));
    EXPECT_EQ(disk.value(QStringLiteral("lastFreedSize")), QVariant(qint64(0)));
    EXPECT_EQ(disk.value(QStringLiteral("isOnboardingComplete")), QVariant(false));
}

TEST(AppSettings, EntriesOfTheWrongTypeInAListAreDroppedAndTheFileKeptAside)
{
    Fixture f;
    // Only the wrongly typed entries are dropped; the good ones keep their order.
    f.store(QStringLiteral("excludedFolders"), QVariantList{QStringLiteral("/a"), qint64(5), QStringLiteral("/b")});
    f.store(QStringLiteral("ignoredThreatSignatures"), QVariantList{QStringLiteral("s1"), true});
    QFile original(f.path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The raw bytes are read before AppSettings loads, to compare them with the copy it sets
    // aside.
    const QByteArray before = original.readAll();

    AppSettings settings(*f.defaults);
    EXPECT_EQ(settings.excludedFolders(), (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
    EXPECT_EQ(settings.ignoredThreatSignatures(), QSet<QString>{QStringLiteral("s1")});
    EXPECT_EQ(f.onDisk().value(QStringLiteral("excludedFolders")),
              QVariant(QVariantList{QStringLiteral("/a"), QStringLiteral("/b")}));
    // Dropping entries rewrites the file, so the original is copied aside first; setAsideFile()
    // names that copy.
    ASSERT_FALSE(settings.setAsideFile().isEmpty());
    QFile aside(settings.setAsideFile());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), before);
}

TEST(AppSettings, LoadingWritesOnlyWhatIsMissingAndNothingWhenReadOnly)
{
    Fixture f;
    // Returns the file's inode, or 0 if the file does not exist. An unchanged inode is taken to
    // mean the file was not written again.
    auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(f.path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    { AppSettings readOnly(*f.defaults, AppSettings::Loading::readOnly); }
    EXPECT_EQ(inode(), ino_t(0)) << "a read-only load created the file";

    { AppSettings first(*f.defaults); }
    const ino_t written = inode();
    ASSERT_NE(written, ino_t(0));
    { AppSettings second(*f.defaults); }
    // A second normal load of a complete file must not write it again.
    EXPECT_EQ(inode(), written) << "a complete file was written again";

    // Storing an empty QVariant takes lastFreedSize out of the file.
    f.store(QStringLiteral("lastFreedSize"), QVariant());
    const ino_t withoutKey = inode();
    { AppSettings readOnly(*f.defaults, AppSettings::Loading::readOnly); }
    // A readOnly load leaves the missing key missing; the normal load that follows writes back its
    // default of 0.
    EXPECT_EQ(inode(), withoutKey);
    { AppSettings third(*f.defaults); }
    EXPECT_EQ(f.onDisk().value(QStringLiteral("lastFreedSize")), QVariant(qint64(0)));
}

TEST(AppSettings, ConcurrentAdditionsFromSeveralProcessesAreAllKept)
{
    Fixture f;
    { AppSettings settings(*f.defaults); }
    // Each thread stands for one "exclude add": its own database and store, built before
    // any of the others has written.
    constexpr int writers = 20;
    std::vector<std::unique_ptr<DefaultsDatabase>> databases;
    std::vector<std::unique_ptr<AppSettings>> stores;
    // Every store is built before any thread runs, so each store's read of the file lacks the
    // others' folders. Writing back only its own read would lose them.
    for (int i = 0; i < writers; ++i) {
        databases.push_back(std::make_unique<DefaultsDatabase>(f.path));
        stores.push_back(std::make_unique<AppSettings>(*databases.back()));
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < writers; ++i)
        threads.emplace_back([&, i] { stores[i]->addExcludedFolder(QStringLiteral("/f%1").arg(i)); });
    for (auto& thread : threads)
        thread.join();
    // addExcludedFolder only queues the write; finishWrites waits for each store's write to be
    // done.
    for (auto& store : stores)
        store->finishWrites();
    // The 20 distinct folders /f0 to /f19 must all be in the file.
    EXPECT_EQ(f.onDisk().value(QStringLiteral("excludedFolders")).toList().size(), writers);

    // Removal likewise keeps what others added meanwhile.
    stores[0]->removeExcludedFolder(QStringLiteral("/f1"));
    stores[0]->finishWrites();
    // stores[0] never added /f1 itself, yet removing it leaves 19 on disk and 19 in its own list,
    // which now also holds the others' additions.
    EXPECT_EQ(f.onDisk().value(QStringLiteral("excludedFolders")).toList().size(), writers - 1);
    EXPECT_EQ(stores[0]->excludedFolders().size(), writers - 1);
}

TEST(AppSettings, AFailedWriteIsPublished)
{
    TempTree tree;
    tree.writeFile(QStringLiteral("home/Library"), 1);  // no preferences folder can be made
    DefaultsDatabase defaults(DefaultsDatabase::standardPath(tree.path(QStringLiteral("home"))));
    // readOnly keeps the constructor from writing, so the only write attempt is the one queued by
    // addExcludedFolder.
    AppSettings settings(defaults, AppSettings::Loading::readOnly);
    QSignalSpy errorChanged(&settings, &AppSettings::writeErrorChanged);

    settings.addExcludedFolder(QStringLiteral("/x"));
    settings.finishWrites();
    EXPECT_FALSE(settings.writeError().isEmpty());
    // Exactly one writeErrorChanged for the one failed write.
    EXPECT_EQ(errorChanged.count(), 1);
    EXPECT_EQ(settings.excludedFolders(), QStringList{QStringLiteral("/x")});  // kept for this run
}

TEST(AppSettings, ChangesAreWrittenOffTheCallersThreadAndFinishedBeforeTheStoreGoes)
{
    Fixture f;
    auto settings = std::make_unique<AppSettings>(*f.defaults);
    // Another writer holds the lock of the settings folder for a while: a write made on
    // the caller's thread would wait for it.
    UniqueFd lock(::open(QFile::encodeName(f.path.left(f.path.lastIndexOf(QLatin1Char('/')))).constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(lock);
    // The test expects the store's writes to take this same lock on the folder, so they wait until
    // otherWriter closes the descriptor after 2 s.
    ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);
    std::thread otherWriter([&] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // Closing the descriptor through reset() releases the flock.
        lock.reset();
    });

    QElapsedTimer timer;
    timer.start();
    settings->addExcludedFolder(QStringLiteral("/x"));
    settings->setPreferredLanguage(QStringLiteral("de"));
    // Both setters return in under 1 s although no write can go through for 2 s, so the writes
    // were queued and not made on this thread.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(settings->excludedFolders(), QStringList{QStringLiteral("/x")});
    EXPECT_EQ(settings->preferredLanguage(), QStringLiteral("de"));
    // While the lock is held, the language has not reached the disk yet.
    EXPECT_FALSE(f.onDisk().contains(QStringLiteral("AppleLanguages")));

    // Gone (the application quitting) while its writes still wait: they are made first.
    settings.reset();
    // settings.reset() returns only after the queued writes are made; joining afterwards keeps
    // lock alive until the thread has finished with it.
    otherWriter.join();
    EXPECT_EQ(f.onDisk().value(QStringLiteral("excludedFolders")), QVariant(QVariantList{QStringLiteral("/x")}));
    EXPECT_EQ(f.onDisk().value(QStringLiteral("AppleLanguages")), QVariant(QVariantList{QStringLiteral("de")}));
}

TEST(AppSettings, AssignmentNotifiesThenStores)
{
    Fixture f;
    AppSettings settings(*f.defaults);
    QVariantMap seenAtNotification;
    bool notified = false;
    // The slot runs at once on emission, since sender and receiver share a thread, and it reads
    // the file at that moment.
    QObject::connect(&settings, &AppSettings::lastFreedSizeChanged, &settings, [&] {
        notified = true;
        seenAtNotification = f.onDisk();
    });

    settings.setLastFreedSize(5);
    ASSERT_TRUE(notified);
    // At notification time the file still holds the default 0: the signal comes before the value
    // is stored.
    EXPECT_EQ(seenAtNotification.value(QStringLiteral("lastFreedSize")), QVariant(qint64(0)));
    settings.finishWrites();
    EXPECT_EQ(f.onDisk().value(QStringLiteral("lastFreedSize")), QVariant(qint64(5)));

    const QDateTime date = QDateTime::fromSecsSinceEpoch(1765500000, Qt::UTC);
    settings.setLastScanDate(date);
    settings.finishWrites();
    EXPECT_EQ(f.onDisk().value(QStringLiteral("lastScanDate")).toDateTime(), date);
    // nullopt removes the key rather than writing an empty date.
    settings.setLastScanDate(std::nullopt);
    settings.finishWrites();
    EXPECT_FALSE(f.onDisk().contains(QStringLiteral("lastScanDate")));

    // A second store on the same file sees what the first wrote.
    settings.setLastScanTotalSize(77);
    settings.setOnboardingComplete(true);
    settings.finishWrites();
    // A fresh database reads the file anew, so this checks what reached the disk and not the first
    // store's memory.
    DefaultsDatabase again(f.path);
    AppSettings other(again);
    EXPECT_EQ(other.lastScanTotalSize(), 77);
    EXPECT_EQ(other.lastFreedSize(), 5);
    EXPECT_TRUE(other.isOnboardingComplete());
}

TEST(AppSettings, IgnoredSignaturesAreASet)
{
    Fixture f;
    AppSettings settings(*f.defaults);
    QSignalSpy changed(&settings, &AppSettings::ignoredThreatSignaturesChanged);
    settings.insertIgnoredThreatSignature(QStringLiteral("b"));
    settings.insertIgnoredThreatSignature(QStringLiteral("a"));
    settings.insertIgnoredThreatSignature(QStringLiteral("b"));

    // The repeated b emits nothing: two signals for three insertions.
    EXPECT_EQ(changed.count(), 2);
    settings.finishWrites();
    EXPECT_EQ(changed.count(), 2);  // the lists as stored are the ones already shown
    QStringList stored;
    for (const QVariant& value : f.onDisk().value(QStringLiteral("ignoredThreatSignatures")).toList())
        stored << value.toString();
    stored.sort();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(AppSettings, ExcludedFolderRules)
{
    Fixture f;
    AppSettings settings(*f.defaults);
    // addExcludedFolder returns whether the folder was new; adding /x a second time returns false.
    EXPECT_TRUE(settings.addExcludedFolder(QStringLiteral("/x")));
    EXPECT_TRUE(settings.addExcludedFolder(QStringLiteral("/y")));
    EXPECT_FALSE(settings.addExcludedFolder(QStringLiteral("/x")));
    // A list stored by someone else may repeat an entry; removing drops every copy.
    settings.setExcludedFolders({QStringLiteral("/x"), QStringLiteral("/y"), QStringLiteral("/x")});
    // Returns true because copies were removed; the second call finds none and returns false.
    EXPECT_TRUE(settings.removeExcludedFolder(QStringLiteral("/x")));
    EXPECT_FALSE(settings.removeExcludedFolder(QStringLiteral("/x")));
    EXPECT_EQ(settings.excludedFolders(), QStringList{QStringLiteral("/y")});
    settings.finishWrites();
    // After the write completes, the list in memory is still only /y.
    EXPECT_EQ(settings.excludedFolders(), QStringList{QStringLiteral("/y")});
    EXPECT_EQ(f.onDisk().value(QStringLiteral("excludedFolders")), QVariant(QVariantList{QStringLiteral("/y")}));
}

TEST(AppSettings, PreferredLanguageIsReadAndWrittenDirectly)
{
    Fixture f;
    AppSettings settings(*f.defaults);
    // No stored language reads as an empty string, the same code languageOptions() gives the
    // system language.
    EXPECT_EQ(settings.preferredLanguage(), QString());

    settings.setPreferredLanguage(QStringLiteral("de"));
    EXPECT_EQ(settings.preferredLanguage(), QStringLiteral("de"));  // before it is written, too
    settings.finishWrites();
    // Stored as a one-element array under the language key.
    EXPECT_EQ(f.onDisk().value(QStringLiteral("AppleLanguages")), QVariant(QVariantList{QStringLiteral("de")}));
    // An empty string removes the key rather than storing an empty array.
    settings.setPreferredLanguage(QString());
    EXPECT_EQ(settings.preferredLanguage(), QString());
    settings.finishWrites();
    EXPECT_FALSE(f.onDisk().contains(QStringLiteral("AppleLanguages")));

    // Only an array whose entries are all strings counts, and its first entry is the language;
    // anything else reads as empty.
    const struct {
        const char* what;
        QVariant stored;
        const char* expected;
    } cases[] = {
        {"first of several", QVariantList{QStringLiteral("fr"), QStringLiteral("en")}, "fr"},
        {"empty array", QVariantList{}, ""},
        {"not an array", QStringLiteral("fr"), ""},
        {"array with a number", QVariantList{QStringLiteral("fr"), qint64(3)}, ""},
    };
    // Each case overwrites the value stored by the previous one, read through the same store
    // instance.
    for (const auto& c : cases) {
        f.store(QStringLiteral("AppleLanguages"), c.stored);  // behind the store's back: not cached
        EXPECT_EQ(settings.preferredLanguage(), QString::fromUtf8(c.expected)) << c.what;
    }
}

TEST(AppSettings, LanguageOptionsInOrder)
{
    // languageOptions() is static: no store is needed to list the choices.
    const QList<LanguageOption> options = AppSettings::languageOptions();
    QStringList codes;
    for (const LanguageOption& option : options)
        codes << option.code;
    // The empty code comes first and stands for following the system language.
    EXPECT_EQ(codes, (QStringList{QString(), QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("zh-Hans"),
                                  QStringLiteral("ko"), QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("fr")}));
    EXPECT_EQ(options[0].localizedLabel(), QStringLiteral("System Language"));
    // options[3] is zh-Hans; its label is written in that language's own script, not in English.
    EXPECT_EQ(options[3].localizedLabel(), QStringLiteral("中文(简体)"));
}
